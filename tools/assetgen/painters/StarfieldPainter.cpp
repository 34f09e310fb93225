/*
 * Paints a full-canvas background from a seed, either a star field or a warp. paint picks one by
 * style, and a star field then gets its section's sky on top. The star field is layered from back
 * to front: base colour, nebulae, dust, then small, medium and bright stars. One Rng runs through
 * the layers in turn, so an extra draw or a changed count alters everything placed after it.
 */
#include "assetgen/painters/StarfieldPainter.h"

#include "assetgen/Rng.h"
#include "assetgen/painters/SkyPainter.h"
#include "assetgen/painters/VerticalWrap.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// The sky's colours for a band: blue near home, violet in the middle, red and amber far out.
struct Sky {
    Color base;
    Color nebulaA;
    Color nebulaB;
};

// Blends through three anchor colours, near to middle and then middle to far, and both branches
// meet at the middle one. Band 7 gives t = 1/3, two thirds of the way from near to middle. Bands
// outside 0 to 21 are clamped to the end colours.
Sky skyFor(int band) {
    double t = std::clamp(band / 21.0, 0.0, 1.0);
    Sky sky;
    Color nearBase = Color::rgb(4, 8, 26), midBase = Color::rgb(12, 5, 30), farBase = Color::rgb(22, 5, 14);
    sky.base = t < 0.5 ? nearBase.mix(midBase, t * 2) : midBase.mix(farBase, (t - 0.5) * 2);
    Color nearA = Color::rgb(30, 90, 200), midA = Color::rgb(140, 40, 200), farA = Color::rgb(220, 50, 60);
    Color nearB = Color::rgb(0, 180, 170), midB = Color::rgb(230, 40, 160), farB = Color::rgb(255, 150, 50);
    sky.nebulaA = t < 0.5 ? nearA.mix(midA, t * 2) : midA.mix(farA, (t - 0.5) * 2);
    sky.nebulaB = t < 0.5 ? nearB.mix(midB, t * 2) : midB.mix(farB, (t - 0.5) * 2);
    return sky;
}

}  // namespace

void StarfieldPainter::paint(const Canvas& canvas, const SpriteSpec& sprite) {
    // The band falls back to a hash of the name, taken modulo 22 to land in 0 to 21, so a sprite
    // without one keeps the same colours on each run.
    if (sprite.style == "warp")
        warp(canvas, sprite.name);
    else
        starfield(canvas, sprite.name, sprite.attrs.getInt("band", static_cast<int>(Rng::hash(sprite.name) % 22)));
    // Comes second because the star field paints the whole canvas and would cover the sky. A warp
    // gets no sky.
    if (sprite.style == "starfield") SkyPainter::paint(canvas, sprite.attrs.get("subject"), sprite.name);
}

std::vector<std::string> StarfieldPainter::subjects() { return SkyPainter::subjects(); }

void StarfieldPainter::starfield(const Canvas& canvas, const std::string& seed, int band) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed, 7);
    double w = canvas.width(), h = canvas.height();
    Sky sky = skyFor(band);
    canvas.setColor(sky.base);
    cairo_paint(cr);

    // Integer division: 9 clouds at band 0 and 19 at band 21.
    int nebulae = 9 + band / 2;
    for (int i = 0; i < nebulae; ++i) {
        // Centres may fall a little outside the sides, so glows also reach in from there. Only the
        // vertical direction is wrapped.
        double x = rng.range(-0.1, 1.1) * w;
        double y = rng.range(0, 1) * h;
        double r = rng.range(0.18, 0.55) * w;
        Color col = sky.nebulaA.mix(sky.nebulaB, rng.unit()).withAlpha(rng.range(0.05, 0.13));
        // The random values are drawn before the lambda, since it may run more than once; drawing
        // them inside would make the copies at the two edges differ.
        drawWrapped(y, r, h, [&](double yy) { canvas.radialGlow(x, yy, r, col); });
    }
    // Dust: faint single points.
    double area = w * h;
    // Counts follow the area, so density stays the same at any size. A 1080 x 1920 canvas gets
    // 7975 dust points, 2073 small stars and 172 medium ones.
    int dust = static_cast<int>(area / 260);
    for (int i = 0; i < dust; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h);
        // Snapped to whole pixels, so a point stays sharp and does not straddle two rows; that is
        // why it is not wrapped.
        cairo_rectangle(cr, std::floor(x), std::floor(y), 1, 1);
        canvas.setColor(Color{0.75, 0.8, 1.0, rng.range(0.05, 0.22)});
        cairo_fill(cr);
    }
    int small = static_cast<int>(area / 1000);
    for (int i = 0; i < small; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(0.45, 1.25);
        Color col = Color{1, 1, 1, 1}.mix(i % 3 == 0   ? palette::kCyan
                                          : i % 3 == 1 ? palette::kAmber
                                                       : sky.nebulaB,
                                          rng.range(0.0, 0.35));
        // Set after the mix, so the tint has no effect on the brightness range.
        col.a = rng.range(0.35, 0.95);
        drawWrapped(y, r, h, [&](double yy) {
            canvas.circle(x, yy, r);
            canvas.setColor(col);
            cairo_fill(cr);
        });
    }
    int medium = static_cast<int>(area / 12000);
    for (int i = 0; i < medium; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(3.0, 7.0);
        Color col = Color{1, 1, 1, 1}.mix(rng.unit() < 0.5 ? palette::kCyan : palette::kMagenta, rng.range(0.1, 0.5));
        drawWrapped(y, r, h, [&](double yy) {
            canvas.radialGlow(x, yy, r, col.withAlpha(0.8));
            canvas.circle(x, yy, r * 0.22);
            canvas.setColor(Color{1, 1, 1, 0.95});
            cairo_fill(cr);
        });
    }
    int bright = 4 + rng.below(5);
    for (int i = 0; i < bright; ++i) {
        double x = rng.range(0.05, 0.95) * w, y = rng.range(0, h), r = rng.range(10.0, 22.0);
        Color col = Color{1, 1, 1, 1}.mix(sky.nebulaB, 0.3);
        // Wraps by twice r because the spikes reach that far, although the glow stops at r.
        // Passing r alone would cut spikes off at the seam.
        drawWrapped(y, r * 2, h, [&](double yy) {
            canvas.radialGlow(x, yy, r, col.withAlpha(0.7));
            cairo_set_line_width(cr, 1.0);
            for (int k = 0; k < 2; ++k) {
                // One horizontal and one vertical line, each with its own gradient along its
                // length, so the spikes fade out at both tips and peak at the star.
                cairo_pattern_t* g = k == 0 ? cairo_pattern_create_linear(x - r * 2, yy, x + r * 2, yy)
                                            : cairo_pattern_create_linear(x, yy - r * 2, x, yy + r * 2);
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
                cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.9);
                cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
                cairo_set_source(cr, g);
                cairo_new_path(cr);
                if (k == 0) {
                    cairo_move_to(cr, x - r * 2, yy);
                    cairo_line_to(cr, x + r * 2, yy);
                } else {
                    cairo_move_to(cr, x, yy - r * 2);
                    cairo_line_to(cr, x, yy + r * 2);
                }
                cairo_stroke(cr);
                cairo_pattern_destroy(g);
            }
            canvas.circle(x, yy, 2.2);
            canvas.setColor(Color{1, 1, 1, 1});
            cairo_fill(cr);
        });
    }
}

// Nothing here is wrapped, so unlike the star field this picture does not tile.
void StarfieldPainter::warp(const Canvas& canvas, const std::string& seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed, 9);
    double w = canvas.width(), h = canvas.height();
    double cx = w / 2, cy = h / 2;
    canvas.setColor(palette::kDeep);
    cairo_paint(cr);
    // Half the diagonal, the distance from the centre to a corner. The ranges below run from low
    // to high only when it is at least 75.
    double reach = std::hypot(w, h) / 2;
    canvas.radialGlow(cx, cy, reach * 0.9, Color::rgb(40, 20, 120, 0.7));
    for (int i = 0; i < 320; ++i) {
        double a = rng.range(0, 2 * M_PI);
        double r0 = rng.range(20, reach * 0.5);
        // A streak can end up to 1.3 × reach from the centre, past the corners, so the edges fill
        // too.
        double r1 = r0 + rng.range(60, reach * 0.8);
        double width = rng.range(0.8, 3.2);
        Color col = i % 3 == 0 ? palette::kCyan : i % 3 == 1 ? palette::kMagenta : palette::kWhite;
        double x0 = cx + std::cos(a) * r0, y0 = cy + std::sin(a) * r0;
        double x1 = cx + std::cos(a) * r1, y1 = cy + std::sin(a) * r1;
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
        // Transparent at the inner end and strongest at the outer one, which makes the streaks
        // seem to rush outwards.
        cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, rng.range(0.4, 0.95));
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    }
    // Drawn after the streaks so the bright core covers their inner ends.
    canvas.radialGlow(cx, cy, w * 0.35, Color::rgb(160, 255, 250, 0.85));
    canvas.radialGlow(cx, cy, w * 0.12, Color{1, 1, 1, 1});
}

}  // namespace assetgen
