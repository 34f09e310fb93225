/*
 * Scales screenshots into a grid of captioned cells and saves the grid as one PNG. write() takes
 * the cell shape from the first shot, sizes the sheet from the number of shots and then fills it
 * row by row. releaseFonts() drops the font caches that drawing text builds up, so it belongs
 * after the last write().
 */
#include "ContactSheet.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace gallery {
namespace {

constexpr int kColumns = 8;
constexpr double kThumbWidth = 240.0;
constexpr double kCaption = 22.0;
constexpr double kGap = 12.0;
constexpr double kHeader = 40.0;

}  // namespace

// cairo's caches go first: they hold fontconfig objects, which must be let go before FcFini().
void ContactSheet::releaseFonts() {
    cairo_debug_reset_static_data();
    FcFini();
}

bool ContactSheet::write(const std::vector<Shot>& shots, const std::string& title, const std::string& png) {
    if (shots.empty()) {
        return false;
    }
    // Every screen of one run has the same size; the first one gives it.
    cairo_surface_t* first = cairo_image_surface_create_from_png(shots.front().png.c_str());
    // cairo reports a failed load through an error surface, not a null pointer, and that surface
    // is still destroyed.
    if (cairo_surface_status(first) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(first);
        return false;
    }
    const double aspect =
        static_cast<double>(cairo_image_surface_get_height(first)) / cairo_image_surface_get_width(first);
    cairo_surface_destroy(first);
    const double thumbHeight = kThumbWidth * aspect;
    // Rounds up: 9 shots give (9 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((shots.size() + kColumns - 1) / kColumns);
    const int width = static_cast<int>(kColumns * (kThumbWidth + kGap) + kGap);
    const int height = static_cast<int>(kHeader + rows * (thumbHeight + kCaption + kGap) + kGap);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22.0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, kGap, 28.0);
    cairo_show_text(cr, title.c_str());
    cairo_set_font_size(cr, 14.0);
    for (size_t i = 0; i < shots.size(); ++i) {
        const size_t column = i % kColumns;
        const size_t row = i / kColumns;
        const double x = kGap + static_cast<double>(column) * (kThumbWidth + kGap);
        // For 640x1136 shots a thumbnail is 426 high, so shot 9 (column 1, row 1) lands at x =
        // 264, y = 500.
        const double y = kHeader + static_cast<double>(row) * (thumbHeight + kCaption + kGap);
        cairo_surface_t* shot = cairo_image_surface_create_from_png(shots[i].png.c_str());
        if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS) {
            const double scale = kThumbWidth / std::max(1, cairo_image_surface_get_width(shot));
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, shot, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        // An unreadable picture leaves its cell empty but keeps its caption, so the other shots
        // stay in place.
        cairo_surface_destroy(shot);
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_move_to(cr, x, y + thumbHeight + 16.0);
        cairo_show_text(cr, shots[i].name.c_str());
    }
    cairo_destroy(cr);
    // cairo errors stick to the surface, so a sheet that could not be created also ends up as
    // false here.
    const bool ok = cairo_surface_write_to_png(sheet, png.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace gallery
