/*
 * Draws planets, moons and other round bodies, chosen by subject name. paint() looks the subject
 * up in a table, seeds one random generator and hands it to that body's function. Most functions
 * fit a disc into the box, lay a halo, then put their details between beginSurface() and
 * endSurface(); giant() packs those steps for banded worlds. The generator is shared by reference
 * with the helpers, so adding, removing or moving a random call changes whatever that body draws
 * after it. Sizes are mostly fractions of the disc's radius, so a body scales with its box.
 */
#include "assetgen/painters/BodyPainter.h"

#include "assetgen/Rng.h"
#include "assetgen/painters/SphereKit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace assetgen {
namespace {

using K = SphereKit;

// Swirling cloud strokes over a world's surface.
void cloudStreaks(const Canvas& c, const Disc& d, Rng& rng, int count, const Color& color, double width) {
    // Call this between beginSurface() and endSurface(), as the callers here do. The centres come
    // from a square, not the disc: a corner at 0.85 and 0.85 lies about 1.2 radii out.
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double x = d.cx + rng.range(-0.85, 0.85) * d.r, y = d.cy + rng.range(-0.85, 0.85) * d.r;
        double len = d.r * rng.range(0.25, 0.6), bend = rng.range(-0.5, 0.5);
        cairo_new_path(cr);
        cairo_move_to(cr, x - len / 2, y);
        // The two control points are pushed in opposite directions by the same bend, which makes a
        // flat S. A bend near zero gives an almost straight streak.
        cairo_curve_to(cr, x - len / 6, y + bend * len * 0.4, x + len / 6, y - bend * len * 0.4, x + len / 2,
                       y + bend * len * 0.1);
        cairo_set_line_width(cr, d.r * width * rng.range(0.6, 1.4));
        c.setColor(color.withAlpha(color.a * rng.range(0.5, 1.0)));
        cairo_stroke(cr);
    }
}

void blobs(const Canvas& c, const Disc& d, Rng& rng, int count, double size, const Color& color, double spread = 0.8) {
    for (int i = 0; i < count; ++i) {
        // The square root spreads the blobs evenly over the area; a plain random distance would
        // crowd them in the middle. A draw of 0.25 lands at half the reach, and a quarter of the
        // disc's area lies within that distance.
        double a = rng.range(0, 2 * M_PI), dist = std::sqrt(rng.unit()) * d.r * spread;
        // The height is taken from the width already drawn, at 0.5 to 1.0 of it, so a blob is not
        // taller than it is wide, apart from its wobble.
        double rx = d.r * size * rng.range(0.6, 1.3), ry = rx * rng.range(0.5, 1.0);
        K::blob(c, d.cx + std::cos(a) * dist, d.cy + std::sin(a) * dist, rx, ry, rng, 0.35);
        c.setColor(color.withAlpha(color.a * rng.range(0.6, 1.0)));
        cairo_fill(c.cr());
    }
}

// Glowing cracks: short bright polylines with a warm glow under them.
void cracks(const Canvas& c, const Disc& d, Rng& rng, int count, const Color& glow) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        double x = d.cx + rng.range(-0.8, 0.8) * d.r, y = d.cy + rng.range(-0.8, 0.8) * d.r;
        double a = rng.range(0, 2 * M_PI);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 5; ++k) {
            // The heading drifts by up to 0.9 radians a step instead of being drawn afresh, so the
            // crack wanders without jumping about. Five steps of 0.12 radii make it 0.6 radii
            // long.
            a += rng.range(-0.9, 0.9);
            x += std::cos(a) * d.r * 0.12;
            y += std::sin(a) * d.r * 0.12;
            cairo_line_to(cr, x, y);
        }
        c.neonStroke(glow, std::max(0.8, d.r * 0.018), d.r * 0.04);
    }
    // Drops the last crack's line, so it cannot become part of the next shape the caller fills or
    // strokes.
    cairo_new_path(cr);
}

// Bodies that draw far outside their disc pass a margin below the default to leave room. The
// siren, for example, uses 0.6 because its rings reach 1.68 radii.
Disc disc(double x, double y, double w, double h, double margin = 0.82) { return K::fit(x, y, w, h, margin); }

void earth(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    K::halo(c, d, Color::rgb(90, 170, 255, 0.6), 0.16);
    K::beginSurface(c, d, Color::rgb(22, 84, 178));
    c.radialGlow(d.cx - d.r * 0.3, d.cy - d.r * 0.3, d.r * 0.9, Color::rgb(50, 150, 220, 0.6));
    // Continents: each a few overlapping lobes of green, with dry brown hearts.
    struct Land {
        double x, y, size;
    };
    const Land lands[] = {{-0.35, -0.3, 0.3}, {0.3, -0.05, 0.34}, {-0.2, 0.4, 0.22}, {0.45, 0.55, 0.14}};
    // Positions are offsets from the centre in radii, with y pointing down, so the first entry
    // lies to the upper left. The jitter of 0.1 moves a whole continent, since its three lobes are
    // placed around the moved centre.
    for (const auto& land : lands) {
        double cx = d.cx + (land.x + rng.range(-0.1, 0.1)) * d.r, cy = d.cy + (land.y + rng.range(-0.1, 0.1)) * d.r;
        for (int lobe = 0; lobe < 3; ++lobe) {
            double lx = cx + rng.range(-0.5, 0.5) * land.size * d.r, ly = cy + rng.range(-0.6, 0.6) * land.size * d.r;
            double rx = d.r * land.size * rng.range(0.5, 0.8), ry = d.r * land.size * rng.range(0.45, 0.75);
            K::blob(c, lx, ly, rx, ry, rng, 0.45);
            c.setColor(Color::rgb(58, 150, 72));
            cairo_fill(c.cr());
            // The brown heart is painted with its lobe, so a later lobe of green may cover part of
            // it. That breaks up the hearts where lobes overlap.
            K::blob(c, lx + rx * 0.1, ly + ry * 0.1, rx * 0.45, ry * 0.4, rng, 0.5);
            c.setColor(Color::rgb(164, 142, 86, 0.7));
            cairo_fill(c.cr());
        }
    }
    // The step of 2 skips zero, leaving the two poles. Each cap is centred at 0.97 radii with a
    // half height of 0.16, so it runs past the disc's edge and shows no gap there.
    for (int pole = -1; pole <= 1; pole += 2) {
        K::blob(c, d.cx, d.cy + pole * d.r * 0.97, d.r * 0.55, d.r * 0.16, rng, 0.3);
        c.setColor(Color::rgb(240, 248, 255, 0.95));
        cairo_fill(c.cr());
    }
    // Clouds come after land and ice because they have to lie over both, and before endSurface()
    // so that the shading covers them too.
    cloudStreaks(c, d, rng, 9, Color::rgb(255, 255, 255, 0.8), 0.06);
    blobs(c, d, rng, 7, 0.08, Color::rgb(255, 255, 255, 0.7), 0.85);
    K::endSurface(c, d, 0.85, Color::rgb(150, 215, 255, 0.9));
}

void moon(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h, 0.88);
    Color grey = Color::rgb(172, 174, 184);
    K::halo(c, d, Color::rgb(200, 210, 255, 0.28), 0.1);
    K::beginSurface(c, d, grey);
    blobs(c, d, rng, 5, 0.24, Color::rgb(108, 110, 124, 0.6), 0.6);
    // The craters follow the dark patches; in the other order the patches would tint and blur
    // them.
    K::craters(c, d, rng, 20, grey, 0.15);
    K::endSurface(c, d, 0.9, Color::rgb(235, 240, 255, 0.7));
}

void mars(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    K::halo(c, d, Color::rgb(255, 110, 70, 0.4), 0.12);
    K::beginSurface(c, d, Color::rgb(200, 86, 46));
    blobs(c, d, rng, 5, 0.26, Color::rgb(120, 44, 28, 0.55));
    blobs(c, d, rng, 3, 0.22, Color::rgb(236, 150, 96, 0.35));
    cairo_t* cr = c.cr();
    // The great canyon across the middle.
    cairo_new_path(cr);
    cairo_move_to(cr, d.cx - d.r * 0.6, d.cy + d.r * 0.05);
    cairo_curve_to(cr, d.cx - d.r * 0.2, d.cy - d.r * 0.05, d.cx + d.r * 0.1, d.cy + d.r * 0.2, d.cx + d.r * 0.5,
                   d.cy + d.r * 0.1);
    cairo_set_line_width(cr, d.r * 0.05);
    c.setColor(Color::rgb(96, 30, 20, 0.7));
    cairo_stroke(cr);
    // Only the top pole gets a cap: y grows downward, so subtracting 0.92 radii moves it up.
    K::blob(c, d.cx - d.r * 0.1, d.cy - d.r * 0.92, d.r * 0.32, d.r * 0.12, rng, 0.3);
    c.setColor(Color::rgb(250, 240, 235, 0.95));
    cairo_fill(cr);
    K::craters(c, d, rng, 6, Color::rgb(200, 86, 46), 0.07);
    K::endSurface(c, d, 0.85, Color::rgb(255, 180, 130, 0.85));
}

// Shared by the banded worlds. The tones array carries no length, so toneCount must match it and
// be at least 1, as tones[0] is also the base colour and the source of the streaks. The surface is
// finished on return, so whatever a caller draws afterwards lies on top of the shaded globe.
void giant(const Canvas& c, const Disc& d, Rng& rng, const Color* tones, int toneCount, int bandCount,
           const Color& haloColor, const Color& rim, double night) {
    K::halo(c, d, haloColor, 0.14);
    K::beginSurface(c, d, tones[0]);
    K::bands(c, d, tones, toneCount, bandCount, rng, 0.18);
    cloudStreaks(c, d, rng, 8, tones[0].lighter(0.4).withAlpha(0.35), 0.04);
    K::endSurface(c, d, night, rim);
}

void jupiter(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    const Color tones[] = {Color::rgb(226, 206, 170), Color::rgb(184, 128, 86), Color::rgb(240, 226, 200),
                           Color::rgb(160, 98, 64)};
    giant(c, d, rng, tones, 4, 10, Color::rgb(255, 200, 150, 0.35), Color::rgb(255, 230, 190, 0.8), 0.85);
    // The great storm sits on the lit side so it reads.
    cairo_save(c.cr());
    // giant() has already ended its surface, so the storm sets up its own clip. Save and restore
    // confine both the clip and the squashed scale to these lines.
    c.circle(d.cx, d.cy, d.r);
    cairo_clip(c.cr());
    cairo_translate(c.cr(), d.cx - d.r * 0.25, d.cy + d.r * 0.3);
    // Scaling after the translation flattens the storm itself, to 0.2 by 0.12 radii, without
    // moving its centre.
    cairo_scale(c.cr(), 1.0, 0.6);
    c.circle(0, 0, d.r * 0.2);
    c.setColor(Color::rgb(196, 84, 56, 0.9));
    cairo_fill(c.cr());
    cairo_restore(c.cr());
}

void aurelia(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    const Color tones[] = {Color::rgb(255, 206, 92), Color::rgb(230, 160, 40), Color::rgb(255, 232, 150),
                           Color::rgb(210, 130, 30)};
    giant(c, d, rng, tones, 4, 8, Color::rgb(255, 200, 80, 0.55), Color::rgb(255, 240, 170, 0.95), 0.8);
}

void kael(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h, 0.8);
    c.radialGlow(d.cx, d.cy, d.r * 1.5, Color::rgb(255, 70, 20, 0.45));
    const Color tones[] = {Color::rgb(60, 16, 10), Color::rgb(255, 96, 24), Color::rgb(90, 22, 12),
                           Color::rgb(255, 160, 50)};
    giant(c, d, rng, tones, 4, 9, Color::rgb(255, 90, 30, 0.6), Color::rgb(255, 190, 90, 0.95), 0.55);
    // Drawn after the shading so the heat shows through it. The centre is about 0.28 radii out and
    // the glow reaches 0.7 further, so it stays just inside the disc without a clip.
    c.radialGlow(d.cx - d.r * 0.2, d.cy - d.r * 0.2, d.r * 0.7, Color::rgb(255, 150, 60, 0.25));
}

void saturn(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h, 0.44);
    const double tilt = -0.32, squash = 0.3;
    Color ringColor = Color::rgb(236, 214, 170, 0.95);
    // The two ring calls differ only in the last flag and stand on either side of giant(), so one
    // part lies under the globe and the other over it. Radii, tilt, squash and colour must stay
    // equal in both, or the parts will not meet.
    K::ring(c, d, 1.3, 2.2, tilt, squash, ringColor, false);
    const Color tones[] = {Color::rgb(232, 206, 150), Color::rgb(200, 160, 100), Color::rgb(246, 230, 190)};
    giant(c, d, rng, tones, 3, 8, Color::rgb(255, 220, 160, 0.35), Color::rgb(255, 240, 200, 0.85), 0.85);
    K::ring(c, d, 1.3, 2.2, tilt, squash, ringColor, true);
}

void thalassa(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    K::halo(c, d, Color::rgb(60, 200, 255, 0.5), 0.15);
    K::beginSurface(c, d, Color::rgb(10, 56, 140));
    blobs(c, d, rng, 6, 0.3, Color::rgb(20, 120, 190, 0.45));
    blobs(c, d, rng, 4, 0.14, Color::rgb(60, 200, 210, 0.35));
    // A hurricane spiral: nothing but sea and storm.
    cairo_t* cr = c.cr();
    double sx = d.cx + d.r * 0.15, sy = d.cy - d.r * 0.1;
    cairo_new_path(cr);
    // The angle and the radius grow together, giving 2.25 turns out to 0.32 radii. At k = 30, t is
    // 0.5 and the radius 0.16. The first line_to on an empty path acts as a move_to, so no
    // separate start is needed.
    for (int k = 0; k <= 60; ++k) {
        double t = k / 60.0, a = t * 4.5 * M_PI, rr = d.r * 0.32 * t;
        cairo_line_to(cr, sx + std::cos(a) * rr, sy + std::sin(a) * rr * 0.8);
    }
    cairo_set_line_width(cr, d.r * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.setColor(Color::rgb(240, 250, 255, 0.85));
    cairo_stroke(cr);
    cloudStreaks(c, d, rng, 6, Color::rgb(230, 245, 255, 0.6), 0.04);
    K::endSurface(c, d, 0.85, Color::rgb(120, 230, 255, 0.9));
}

void ice(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    K::halo(c, d, Color::rgb(160, 230, 255, 0.4), 0.12);
    K::beginSurface(c, d, Color::rgb(200, 232, 246));
    blobs(c, d, rng, 6, 0.25, Color::rgb(150, 200, 230, 0.5));
    cairo_t* cr = c.cr();
    for (int i = 0; i < 9; ++i) {
        cairo_new_path(cr);
        double y0 = d.cy + rng.range(-0.9, 0.9) * d.r;
        // The lines start and end a full radius left and right of the centre, which is on or
        // beyond the disc's edge at any height, so no loose end shows on the surface.
        cairo_move_to(cr, d.cx - d.r, y0);
        cairo_curve_to(cr, d.cx - d.r * 0.3, y0 + rng.range(-0.4, 0.4) * d.r, d.cx + d.r * 0.3,
                       y0 + rng.range(-0.4, 0.4) * d.r, d.cx + d.r, y0 + rng.range(-0.3, 0.3) * d.r);
        cairo_set_line_width(cr, std::max(0.8, d.r * 0.015));
        c.setColor(Color::rgb(70, 130, 190, 0.6));
        cairo_stroke(cr);
    }
    K::endSurface(c, d, 0.8, Color::rgb(220, 250, 255, 0.9));
}

void glass(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    K::halo(c, d, Color::rgb(120, 255, 240, 0.45), 0.16);
    K::beginSurface(c, d, Color::rgb(40, 120, 140, 0.55));
    cairo_t* cr = c.cr();
    // Facets of glass, each a triangle catching the light a little differently.
    for (int i = 0; i < 26; ++i) {
        double ax = d.cx + rng.range(-1, 1) * d.r, ay = d.cy + rng.range(-1, 1) * d.r;
        cairo_new_path(cr);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, ax + rng.range(-0.5, 0.5) * d.r, ay + rng.range(-0.5, 0.5) * d.r);
        cairo_line_to(cr, ax + rng.range(-0.5, 0.5) * d.r, ay + rng.range(-0.5, 0.5) * d.r);
        cairo_close_path(cr);
        Color tint = Color::rgb(150, 255, 240).mix(Color::rgb(200, 180, 255), rng.unit());
        c.setColor(tint.withAlpha(rng.range(0.08, 0.3)));
        // The path is kept for the outline below; a plain fill would clear it and leave nothing to
        // stroke.
        cairo_fill_preserve(cr);
        c.setColor(Color{1, 1, 1, 0.35});
        cairo_set_line_width(cr, std::max(0.6, d.r * 0.01));
        cairo_stroke(cr);
    }
    K::sparkle(c, d.cx - d.r * 0.35, d.cy - d.r * 0.4, d.r * 0.22, palette::kWhite);
    K::endSurface(c, d, 0.55, Color::rgb(160, 255, 245, 0.95));
}

void vesper(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h, 0.74);
    c.radialGlow(d.cx, d.cy, d.r * 1.35, Color::rgb(255, 236, 180, 0.55));
    K::beginSurface(c, d, Color::rgb(244, 222, 160));
    cloudStreaks(c, d, rng, 14, Color::rgb(255, 246, 220, 0.7), 0.09);
    cloudStreaks(c, d, rng, 6, Color::rgb(210, 170, 100, 0.4), 0.06);
    K::endSurface(c, d, 0.75, Color::rgb(255, 250, 220, 0.95));
    // Placed after endSurface() because it sits about 1.06 radii from the centre, just outside the
    // disc. The sparkle in glass() lies on the surface and so comes before the shading.
    K::sparkle(c, d.cx + d.r * 0.75, d.cy - d.r * 0.75, d.r * 0.28, Color::rgb(255, 250, 230));
}

void cinder(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    K::halo(c, d, Color::rgb(255, 80, 30, 0.35), 0.12);
    K::beginSurface(c, d, Color::rgb(48, 38, 36));
    blobs(c, d, rng, 5, 0.22, Color::rgb(28, 22, 22, 0.7));
    K::craters(c, d, rng, 8, Color::rgb(60, 48, 44), 0.1);
    // The cracks come last, so neither the dark patches nor the craters dim their glow.
    cracks(c, d, rng, 9, Color::rgb(255, 120, 40, 0.95));
    K::endSurface(c, d, 0.7, Color::rgb(255, 140, 70, 0.8));
}

void nyx(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    K::halo(c, d, Color::rgb(190, 200, 255, 0.3), 0.12);
    K::beginSurface(c, d, Color::rgb(150, 158, 190));
    K::craters(c, d, rng, 8, Color::rgb(150, 158, 190), 0.1);
    // The face turned away: a shadow covers all but a thin mirrored crescent.
    c.circle(d.cx + d.r * 0.32, d.cy + d.r * 0.22, d.r * 1.02);
    // The shadow's centre is about 0.39 radii to the lower right and its radius is 1.02, so its
    // edge passes 0.63 radii from the disc's centre on the upper left. The lit crescent is
    // therefore about 0.37 radii wide at its thickest; a larger offset widens it.
    c.setColor(Color::rgb(8, 10, 26, 0.96));
    cairo_fill(c.cr());
    K::endSurface(c, d, 0.4, Color::rgb(230, 235, 255, 0.95));
}

void rock(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h, 0.86);
    Color sand = Color::rgb(176, 130, 90);
    K::halo(c, d, Color::rgb(255, 190, 130, 0.25), 0.1);
    K::beginSurface(c, d, sand);
    blobs(c, d, rng, 6, 0.24, Color::rgb(120, 84, 60, 0.55));
    K::craters(c, d, rng, 12, sand, 0.13);
    K::endSurface(c, d, 0.85, Color::rgb(255, 210, 160, 0.75));
}

void neptune(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h, 0.6);
    // The same numbers are written out again in the second ring call below; change both together.
    K::ring(c, d, 1.35, 1.6, 0.4, 0.25, Color::rgb(150, 200, 255, 0.5), false);
    const Color tones[] = {Color::rgb(50, 110, 220), Color::rgb(80, 150, 240), Color::rgb(36, 80, 190)};
    giant(c, d, rng, tones, 3, 7, Color::rgb(80, 150, 255, 0.5), Color::rgb(170, 220, 255, 0.9), 0.85);
    K::ring(c, d, 1.35, 1.6, 0.4, 0.25, Color::rgb(150, 200, 255, 0.5), true);
}

void lava(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h, 0.84);
    K::halo(c, d, Color::rgb(255, 120, 30, 0.5), 0.14);
    K::beginSurface(c, d, Color::rgb(230, 90, 20));
    // The other way round from cinder(): the base is the bright melt, and these nearly opaque
    // blobs are the crust, with gaps between them left glowing.
    blobs(c, d, rng, 9, 0.22, Color::rgb(50, 26, 20, 0.92));
    cracks(c, d, rng, 6, Color::rgb(255, 210, 80, 0.9));
    K::endSurface(c, d, 0.65, Color::rgb(255, 200, 100, 0.9));
}

void dustBall(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    // A ball of dust, soft at its edge: opaque well past the Moon behind it (so the rubbing reveals
    // the Moon), then thinning out in puffs and swirls.
    Disc d = disc(x, y, w, h, 0.92);
    cairo_t* cr = c.cr();
    // Puffs are centred at 0.7 to 0.95 radii and reach up to 0.24 further, so some stick out past
    // the ball. They come first, so the opaque core hides their inner parts.
    for (int i = 0; i < 46; ++i) {
        double a = rng.range(0, 2 * M_PI), dist = d.r * rng.range(0.7, 0.95);
        c.radialGlow(d.cx + std::cos(a) * dist, d.cy + std::sin(a) * dist, d.r * rng.range(0.12, 0.24),
                     Color::rgb(160, 146, 128, rng.range(0.3, 0.6)));
    }
    Color dust = Color::rgb(138, 126, 112);
    cairo_pattern_t* g = cairo_pattern_create_radial(d.cx, d.cy, 0, d.cx, d.cy, d.r);
    cairo_pattern_add_color_stop_rgba(g, 0, dust.r, dust.g, dust.b, 1);
    // Full opacity holds out to 0.88 radii and then falls to nothing at the edge. Moving this stop
    // inward would let the picture behind show through sooner.
    cairo_pattern_add_color_stop_rgba(g, 0.88, dust.r, dust.g, dust.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dust.r, dust.g, dust.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, d.cx, d.cy, d.r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source; this releases the
    // one from creation, which would otherwise leak.
    cairo_pattern_destroy(g);
    for (int i = 0; i < 30; ++i) {
        // At most 0.75 radii out plus a glow of 0.25, so the mottling ends at the ball's edge.
        double a = rng.range(0, 2 * M_PI), dist = std::sqrt(rng.unit()) * d.r * 0.75;
        Color tone = rng.unit() < 0.5 ? Color::rgb(180, 166, 146) : Color::rgb(100, 90, 82);
        c.radialGlow(d.cx + std::cos(a) * dist, d.cy + std::sin(a) * dist, d.r * rng.range(0.1, 0.25),
                     tone.withAlpha(rng.range(0.25, 0.5)));
    }
    // Lit from the top left like every world, without a hard rim.
    cairo_pattern_t* light = cairo_pattern_create_radial(d.cx - d.r * 0.4, d.cy - d.r * 0.45, 0, d.cx, d.cy, d.r * 1.1);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(light, 0.4, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0.03, 0.45);
    cairo_set_source(cr, light);
    cairo_new_path(cr);
    // The shading stops at 0.9 radii, close to where the dust starts to thin, so it draws no dark
    // outline around the soft edge.
    cairo_arc(cr, d.cx, d.cy, d.r * 0.9, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

void storm(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    K::halo(c, d, Color::rgb(120, 240, 255, 0.4), 0.14);
    const Color tones[] = {Color::rgb(40, 90, 120), Color::rgb(70, 140, 170), Color::rgb(30, 64, 96)};
    K::beginSurface(c, d, tones[0]);
    K::bands(c, d, tones, 3, 7, rng, 0.4);
    cloudStreaks(c, d, rng, 10, Color::rgb(190, 240, 255, 0.4), 0.07);
    cairo_t* cr = c.cr();
    // Lightning: glass dust flashing in the storms.
    for (int i = 0; i < 4; ++i) {
        // A bolt falls 0.4 radii from its start, so starting no lower than 0.3 keeps its tip
        // within 0.7 radii below the centre. The upper limit needs no such allowance.
        double lx = d.cx + rng.range(-0.6, 0.6) * d.r, ly = d.cy + rng.range(-0.6, 0.3) * d.r;
        cairo_new_path(cr);
        cairo_move_to(cr, lx, ly);
        for (int k = 0; k < 4; ++k) {
            lx += rng.range(-0.1, 0.1) * d.r;
            ly += d.r * 0.1;
            cairo_line_to(cr, lx, ly);
        }
        c.neonStroke(Color::rgb(230, 255, 255), std::max(0.8, d.r * 0.015), d.r * 0.05);
    }
    cairo_new_path(cr);
    K::endSurface(c, d, 0.8, Color::rgb(170, 250, 255, 0.9));
}

void siren(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h, 0.6);
    cairo_t* cr = c.cr();
    // The song: rings of radio waves spreading from the world.
    for (int i = 1; i <= 4; ++i) {
        for (int side = 0; side < 2; ++side) {
            // Each arc needs an empty path, because cairo_arc would otherwise join it to the
            // previous one with a straight line.
            cairo_new_path(cr);
            double mid = side == 0 ? M_PI : 0;
            // Each pass draws one arc on the left and one on the right, about 57 degrees wide.
            // From the first ring to the fourth the radius grows from 1.17 to 1.68 radii while the
            // opacity falls from 0.65 to 0.2.
            cairo_arc(cr, d.cx, d.cy, d.r * (1.0 + i * 0.17), mid - 0.5, mid + 0.5);
            c.neonStroke(Color::rgb(255, 120, 220, 0.8 - i * 0.15), std::max(0.8, d.r * 0.025), d.r * 0.04);
        }
    }
    cairo_new_path(cr);
    const Color tones[] = {Color::rgb(170, 70, 190), Color::rgb(230, 120, 210), Color::rgb(120, 50, 160)};
    giant(c, d, rng, tones, 3, 7, Color::rgb(255, 110, 220, 0.45), Color::rgb(255, 190, 240, 0.9), 0.8);
}

void violet(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h);
    const Color tones[] = {Color::rgb(130, 70, 210), Color::rgb(190, 120, 255), Color::rgb(100, 40, 170),
                           Color::rgb(230, 170, 255)};
    giant(c, d, rng, tones, 4, 9, Color::rgb(190, 110, 255, 0.55), Color::rgb(235, 200, 255, 0.95), 0.75);
}

void haloMoon(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    Disc d = disc(x, y, w, h, 0.6);
    // A pale corona all round: the moon's face is never lit.
    K::halo(c, d, Color::rgb(220, 230, 255, 0.75), 0.55);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 28; ++i) {
        // Neighbouring rays are about 0.224 radians apart, and the jitter can bring them closer by
        // 0.1 at most, so they keep their order and do not cross.
        double a = 2 * M_PI * i / 28 + rng.range(-0.05, 0.05);
        double len = d.r * rng.range(0.25, 0.6);
        cairo_new_path(cr);
        cairo_move_to(cr, d.cx + std::cos(a) * d.r, d.cy + std::sin(a) * d.r);
        cairo_line_to(cr, d.cx + std::cos(a) * (d.r + len), d.cy + std::sin(a) * (d.r + len));
        cairo_set_line_width(cr, std::max(0.8, d.r * 0.02));
        c.setColor(Color::rgb(230, 236, 255, 0.3));
        cairo_stroke(cr);
    }
    K::beginSurface(c, d, Color::rgb(14, 16, 34));
    K::craters(c, d, rng, 6, Color::rgb(30, 32, 54), 0.12);
    K::endSurface(c, d, 0.3, Color::rgb(240, 244, 255, 0.9));
}

using BodyFn = void (*)(const Canvas&, double, double, double, double, Rng&);
struct Body {
    const char* subject;
    BodyFn draw;
};

// A new body needs a draw function with this signature and a row here; knows(), subjects() and
// paint() all read this table. Keep the subjects unique, since the search stops at the first
// match.
const Body kBodies[] = {
    {"earth", earth},     {"moon", moon},          {"mars", mars},
    {"jupiter", jupiter}, {"aurelia", aurelia},    {"kael", kael},
    {"saturn", saturn},   {"thalassa", thalassa},  {"ice", ice},
    {"glass", glass},     {"vesper", vesper},      {"cinder", cinder},
    {"nyx", nyx},         {"rock", rock},          {"neptune", neptune},
    {"lava", lava},       {"dust_ball", dustBall}, {"storm", storm},
    {"siren", siren},     {"violet", violet},      {"halo_moon", haloMoon},
};

// The pointer refers to the constant table, so it stays valid and must not be freed. An unknown
// subject gives nullptr.
const Body* find(const std::string& subject) {
    auto it = std::find_if(std::begin(kBodies), std::end(kBodies), [&](const Body& b) { return subject == b.subject; });
    return it == std::end(kBodies) ? nullptr : &*it;
}

}  // namespace

bool BodyPainter::knows(const std::string& subject) { return find(subject) != nullptr; }

std::vector<std::string> BodyPainter::subjects() {
    std::vector<std::string> out;
    for (const auto& b : kBodies)
        out.emplace_back(b.subject);
    return out;
}

void BodyPainter::paint(const Canvas& c, const std::string& subject, double x, double y, double w, double h,
                        const std::string& seed) {
    // An unknown subject draws nothing and reports nothing; a caller that needs to tell the
    // difference asks knows() first.
    if (const Body* body = find(subject)) {
        // A new generator for each call keeps a body independent of what was painted before it.
        // The subject is part of the seed text, so "a" with mars becomes "a/mars" and two bodies
        // sharing a seed still start from different texts.
        Rng rng(seed + "/" + subject, 61);
        body->draw(c, x, y, w, h, rng);
    }
}

}  // namespace assetgen
