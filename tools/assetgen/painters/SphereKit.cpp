/*
 * Builds round bodies from layered cairo gradients and paths. The disc from fit is handed to the
 * other steps: halo and the back half of a ring go down first, beginSurface saves the cairo state
 * and clips to the ball, surface marks are painted inside that clip, and endSurface shades,
 * restores and adds the rim before the front half of a ring. Each beginSurface needs its
 * endSurface, or the clip and saved state leak into later drawing.
 */
#include "assetgen/painters/SphereKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

Disc SphereKit::fit(double x, double y, double w, double h, double margin) {
    return Disc{x + w / 2, y + h / 2, std::min(w, h) / 2 * margin};
}

void SphereKit::halo(const Canvas& c, const Disc& d, const Color& color, double reach) {
    cairo_t* cr = c.cr();
    double outer = d.r * (1 + reach);
    // Starts at 0.85 r, under the body, so no gap shows at the rim. Inside that circle cairo pads
    // with the full colour, so the body has to cover it. With reach 0.5 the halo ends at 1.5 r and
    // the rim lies about 0.23 of the way along.
    cairo_pattern_t* g = cairo_pattern_create_radial(d.cx, d.cy, d.r * 0.85, d.cx, d.cy, outer);
    cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(g, 0.3, color.r, color.g, color.b, color.a * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, d.cx, d.cy, outer, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void SphereKit::beginSurface(const Canvas& c, const Disc& d, const Color& base) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    c.circle(d.cx, d.cy, d.r);
    cairo_clip(cr);
    c.setColor(base);
    cairo_paint(cr);
}

void SphereKit::endSurface(const Canvas& c, const Disc& d, double night, const Color& rim) {
    cairo_t* cr = c.cr();
    // Both circles sit up and left of the centre, which puts the highlight there and the dark
    // stops at the bottom right. The far bottom-right edge falls near 0.85 of the gradient, so its
    // shade is about 0.75 × night. With night 0 only the white highlight remains.
    cairo_pattern_t* g = cairo_pattern_create_radial(d.cx - d.r * 0.42, d.cy - d.r * 0.45, 0, d.cx - d.r * 0.15,
                                                     d.cy - d.r * 0.15, d.r * 1.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.2);
    cairo_pattern_add_color_stop_rgba(g, 0.28, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0, 0, 0.03, 0.22 * night);
    cairo_pattern_add_color_stop_rgba(g, 0.82, 0, 0, 0.03, 0.72 * night);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.03, 0.92 * night);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Tested after the restore, so a rim with no alpha still leaves the clip lifted.
    if (rim.a <= 0) return;
    cairo_new_path(cr);
    // With y pointing down, the arc runs clockwise from just below due left to a little past the
    // top. It is inset so that the stroke's outer edge stays within the disc at ordinary sizes.
    cairo_arc(cr, d.cx, d.cy, d.r - std::max(0.5, d.r * 0.012), M_PI * 0.92, M_PI * 1.62);
    c.neonStroke(rim, std::max(0.8, d.r * 0.022), std::max(1.0, d.r * 0.035));
    cairo_new_path(cr);
}

// Only builds the path and leaves it current; the caller fills or strokes it.
void SphereKit::blob(const Canvas& c, double x, double y, double rx, double ry, Rng& rng, double rough) {
    cairo_t* cr = c.cr();
    const int n = 11;
    std::vector<double> px(n), py(n);
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n;
        // One factor moves x and y together, so a point slides along its own ray and the points
        // keep their order around the centre. Rough 0.2 gives factors from 0.8 to 1.2.
        double k = 1.0 - rough + rng.range(0, 2 * rough);
        px[static_cast<size_t>(i)] = x + std::cos(a) * rx * k;
        py[static_cast<size_t>(i)] = y + std::sin(a) * ry * k;
    }
    // Catmull-Rom through the points, as Bezier pieces, for a soft coastline.
    cairo_new_path(cr);
    cairo_move_to(cr, px[0], py[0]);
    for (int i = 0; i < n; ++i) {
        // Wraps the index so the curve closes smoothly: for i = 0 the point before is 10, and for
        // i = 10 the two after are 0 and 1.
        auto at = [&](int k) { return static_cast<size_t>((k + n) % n); };
        size_t p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        cairo_curve_to(cr, px[p1] + (px[p2] - px[p0]) / 6, py[p1] + (py[p2] - py[p0]) / 6,
                       px[p2] - (px[p3] - px[p1]) / 6, py[p2] - (py[p3] - py[p1]) / 6, px[p2], py[p2]);
    }
    cairo_close_path(cr);
}

// Strips span the full width of the disc's box, so this relies on the clip of beginSurface to stay
// on the ball. toneCount must be above zero when count is.
void SphereKit::bands(const Canvas& c, const Disc& d, const Color* tones, int toneCount, int count, Rng& rng,
                      double wave) {
    cairo_t* cr = c.cr();
    double step = 2 * d.r / count;
    for (int i = 0; i < count; ++i) {
        double top = d.cy - d.r + i * step + rng.range(-step * 0.2, step * 0.2);
        // Thickness varies on its own, so neighbours may overlap or leave the base showing. With r
        // 100 and 8 bands the step is 25, the top shifts by up to 5 and the thickness runs from
        // 17.5 to 32.5.
        double thick = step * rng.range(0.7, 1.3);
        double phase = rng.range(0, 2 * M_PI);
        cairo_new_path(cr);
        cairo_move_to(cr, d.cx - d.r, top);
        for (int k = 0; k <= 24; ++k) {
            double px = d.cx - d.r + k * d.r / 12;
            cairo_line_to(cr, px, top + std::sin(k * 0.8 + phase) * wave * step);
        }
        for (int k = 24; k >= 0; --k) {
            double px = d.cx - d.r + k * d.r / 12;
            cairo_line_to(cr, px, top + thick + std::sin(k * 0.7 + phase + 1.3) * wave * step);
        }
        cairo_close_path(cr);
        Color tone = tones[static_cast<size_t>(i % toneCount)];
        c.setColor(tone.withAlpha(rng.range(0.55, 0.9)));
        cairo_fill(cr);
    }
}

void SphereKit::craters(const Canvas& c, const Disc& d, Rng& rng, int count, const Color& base, double maxSize) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        double a = rng.range(0, 2 * M_PI);
        // The square root spreads the centres evenly over the area; a plain random distance would
        // crowd them in the middle.
        double dist = std::sqrt(rng.unit()) * d.r * 0.85;
        double x = d.cx + std::cos(a) * dist, y = d.cy + std::sin(a) * dist;
        double rr = d.r * rng.range(0.04, maxSize);
        // Foreshortened towards the limb, as on a ball.
        double squash = std::sqrt(std::max(0.15, 1 - (dist / d.r) * (dist / d.r)));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Turns the local x axis along the radius, so the squash narrows the crater only towards
        // the limb. At 0.85 r the width falls to about 0.53 of the height.
        cairo_rotate(cr, a);
        cairo_scale(cr, squash, 1.0);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, rr, 0, 2 * M_PI);
        // The path keeps its squashed shape after the restore, as cairo holds it already
        // transformed. The colour is set afterwards because the restore would undo it.
        cairo_restore(cr);
        c.setColor(base.darker(0.4).withAlpha(0.6));
        cairo_fill(cr);
        // Lit lower-right lip, shadowed upper-left wall: the light comes from the top left.
        cairo_new_path(cr);
        cairo_arc(cr, x, y, rr * 0.92, -0.2, M_PI * 0.8);
        cairo_set_line_width(cr, std::max(0.6, rr * 0.2));
        c.setColor(base.lighter(0.45).withAlpha(0.6));
        cairo_stroke(cr);
    }
}

void SphereKit::ring(const Canvas& c, const Disc& d, double inner, double outer, double tilt, double squash,
                     const Color& color, bool front) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, d.cx, d.cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, 1.0, squash);
    // The half of the ellipse below the centre line passes in front of the planet.
    cairo_new_path(cr);
    // Clips in the tilted frame, so the cut between the halves follows the ring's long axis. Both
    // halves must be called with the same numbers to meet there.
    cairo_rectangle(cr, -d.r * outer * 1.1, front ? 0 : -d.r * outer * 1.1, d.r * outer * 2.2, d.r * outer * 1.1);
    cairo_clip(cr);
    const int strips = 7;
    for (int i = 0; i < strips; ++i) {
        double r0 = d.r * (inner + (outer - inner) * i / strips);
        double r1 = d.r * (inner + (outer - inner) * (i + 1) / strips);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r1, 0, 2 * M_PI);
        // Runs against the outer arc, so the winding cancels and leaves a hole.
        cairo_arc_negative(cr, 0, 0, r0, 2 * M_PI, 0);
        // Strip 4 is kept faint as a gap in the ring. With inner 1.3 and outer 2.0 it covers 1.7 r
        // to 1.8 r.
        double alpha = (i == 4 ? 0.2 : 0.55 + 0.35 * std::sin(i * 1.7)) * color.a;
        Color tone = color.mix(palette::kWhite, (i % 3) * 0.12);
        cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, alpha);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void SphereKit::sparkle(const Canvas& c, double x, double y, double size, const Color& color) {
    c.radialGlow(x, y, size * 0.8, color.withAlpha(0.6 * color.a));
    c.starPath(x, y, size, size * 0.16, 4);
    c.setColor(color.lighter(0.6));
    cairo_fill(c.cr());
}

}  // namespace assetgen
