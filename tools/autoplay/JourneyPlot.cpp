/*
 * Draws the journey log as a PNG chart with cairo: distance on a log scale, purchases as a step
 * line, and section arrivals as vertical marks, all against game time. The scales are worked out
 * first from the session length, the farthest sample and the number of purchases, and every curve
 * is then placed through them. Later drawing covers earlier, so the background and grid come first
 * and the curves after. The picture is written only once everything is drawn.
 */
#include "JourneyPlot.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace autoplay {
namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 700;
constexpr double kLeft = 90.0;
constexpr double kRight = 80.0;
constexpr double kTop = 50.0;
constexpr double kBottom = 60.0;
constexpr double kMinKm = 1.0;  // the log scale starts at 1 km

// Maps hours, kilometres and purchase counts to pixels inside the margins, an area 1030 wide and
// 590 high. All three divisors must be above zero. Pixel y grows downwards, so heights are
// subtracted from the bottom edge at 640.
struct Frame {
    double hours = 1.0;
    double decades = 8.0;  // 1 km to 10^decades km
    int purchases = 1;
    double x(double h) const { return kLeft + (kWidth - kLeft - kRight) * h / hours; }
    double yKm(double km) const {
        // Anything under 1 km sits on the bottom line, which also keeps zero out of the logarithm.
        // With 6 decades, 1000 km gives d = 3 and y = 640 - 590 * 3 / 6 = 345.
        const double d = std::log10(std::max(km, kMinKm));
        return kHeight - kBottom - (kHeight - kTop - kBottom) * d / decades;
    }
    double yCount(int n) const { return kHeight - kBottom - (kHeight - kTop - kBottom) * n / purchases; }
};

// x is the left end of the text for alignX 0, its middle for 0.5 and its right end for 1; y is the
// baseline.
void text(cairo_t* cr, double x, double y, const std::string& s, double alignX = 0.0) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    cairo_move_to(cr, x - ext.width * alignX, y);
    cairo_show_text(cr, s.c_str());
}

}  // namespace

bool JourneyPlot::write(const JourneyLog& log, double seconds, const std::string& path, std::string& error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    Frame f;
    // At least one minute, so an empty session does not divide by zero.
    f.hours = std::max(seconds / 3600.0, 1.0 / 60.0);
    // Starting at 10 km keeps at least one decade on the axis.
    double far = kMinKm * 10.0;
    for (const Sample& s : log.samples()) {
        far = std::max(far, s.distance);
    }
    // Rounded up so the top grid line is a whole power of ten: 2,500,000 km has a logarithm of
    // about 6.4 and gets 7 decades.
    f.decades = std::max(1.0, std::ceil(std::log10(far)));
    // With no purchases the axis still runs to 1, which keeps yCount from dividing by zero.
    f.purchases = std::max<int>(1, static_cast<int>(log.purchases().size()));

    cairo_set_source_rgb(cr, 0.06, 0.07, 0.12);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13.0);

    // Grid: a line per decade of distance, about ten lines of time.
    cairo_set_line_width(cr, 1.0);
    for (int d = 0; d <= static_cast<int>(f.decades); ++d) {
        const double y = f.yKm(std::pow(10.0, d));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
        cairo_move_to(cr, kLeft, y);
        cairo_line_to(cr, kWidth - kRight, y);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.75, 0.8, 0.9);
        char label[32];
        std::snprintf(label, sizeof label, "1e%d km", d);
        text(cr, kLeft - 8, y + 4, label, 1.0);
    }
    // A 7 hour session gets a line every hour, a 30 hour one every 5 hours.
    const double tick = f.hours <= 2 ? 0.25 : f.hours <= 10 ? 1.0 : f.hours <= 40 ? 5.0 : 10.0;
    // The small slack keeps the last line when adding up ticks lands a hair past the end.
    for (double h = 0; h <= f.hours + 1e-9; h += tick) {
        const double x = f.x(h);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
        cairo_move_to(cr, x, kTop);
        cairo_line_to(cr, x, kHeight - kBottom);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.75, 0.8, 0.9);
        char label[32];
        std::snprintf(label, sizeof label, "%gh", h);
        text(cr, x, kHeight - kBottom + 18, label, 0.5);
    }

    // Sections: a faint line and the number where each was reached.
    for (const SectionArrival& a : log.arrivals()) {
        const double x = f.x(a.seconds / 3600.0);
        cairo_set_source_rgba(cr, 1.0, 0.8, 0.3, 0.25);
        cairo_move_to(cr, x, kTop);
        cairo_line_to(cr, x, kHeight - kBottom);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 1.0, 0.8, 0.3);
        // Odd sections are written 12 pixels higher, so the numbers of neighbours reached close
        // together stay readable.
        text(cr, x + 2, kTop - 6 - (a.section % 2) * 12, std::to_string(a.section), 0.0);
    }

    // Purchases made so far, a step line against the right axis.
    cairo_set_source_rgb(cr, 0.35, 0.9, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, f.x(0), f.yCount(0));
    int n = 0;
    for (const Purchase& p : log.purchases()) {
        const double x = f.x(p.seconds / 3600.0);
        // Across at the old count, then up by one at the moment of purchase. Purchases with the
        // same time stack into one taller rise.
        cairo_line_to(cr, x, f.yCount(n));
        ++n;
        cairo_line_to(cr, x, f.yCount(n));
    }
    // Carries the last count on to the right edge, so the time since the last purchase shows as a
    // flat stretch.
    cairo_line_to(cr, f.x(f.hours), f.yCount(n));
    cairo_stroke(cr);
    text(cr, kWidth - kRight + 8, f.yCount(f.purchases) + 4, std::to_string(f.purchases));
    text(cr, kWidth - kRight + 8, f.yCount(0) + 4, "0");

    // Distance.
    cairo_set_source_rgb(cr, 0.4, 0.7, 1.0);
    cairo_set_line_width(cr, 2.0);
    bool started = false;
    for (const Sample& s : log.samples()) {
        const double x = f.x(s.seconds / 3600.0);
        const double y = f.yKm(s.distance);
        // The first sample only places the pen; a line from the axis corner would show travel that
        // was not sampled.
        if (!started) {
            cairo_move_to(cr, x, y);
            started = true;
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_stroke(cr);

    cairo_set_font_size(cr, 16.0);
    cairo_set_source_rgb(cr, 0.4, 0.7, 1.0);
    text(cr, kLeft, 22, "distance (log scale)");
    cairo_set_source_rgb(cr, 0.35, 0.9, 0.45);
    text(cr, kLeft + 220, 22, "purchases (right axis)");
    cairo_set_source_rgb(cr, 1.0, 0.8, 0.3);
    text(cr, kLeft + 440, 22, "sections reached");
    cairo_set_source_rgb(cr, 0.75, 0.8, 0.9);
    text(cr, kWidth / 2.0, kHeight - 14, "game time", 0.5);

    // The context is done with, but the surface holds the pixels and has to live until the PNG is
    // written.
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    // The text drawn above filled cairo's and fontconfig's caches; a plot is drawn once, so they go.
    cairo_debug_reset_static_data();
    // Cairo's cached fonts hold on to fontconfig data, so fontconfig is shut down after cairo has
    // let go.
    FcFini();
    // The status was kept from the write, so a failed write goes through the same cleanup before
    // it is reported.
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace autoplay
