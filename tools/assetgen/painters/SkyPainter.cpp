/*
 * Paints a whole-canvas sky for a named subject, chosen from a table of small functions that layer
 * tints, glows, streaks, sparkles, curtains and bodies. The sky is meant to repeat vertically, so
 * most items get a random height and go through drawWrapped, which is told how far they reach and
 * calls back with the heights to draw at; the others are placed away from the top and bottom
 * edges. SkyPainter::paint builds one Sky holding the canvas, its size and a seeded generator, and
 * the helpers share it. Since they all draw from that one generator, adding or reordering calls in
 * a sky changes what comes after.
 */
#include "assetgen/painters/SkyPainter.h"

#include "assetgen/Rng.h"
#include "assetgen/painters/BodyPainter.h"
#include "assetgen/painters/PlacePainter.h"
#include "assetgen/painters/SectionPainter.h"
#include "assetgen/painters/SphereKit.h"
#include "assetgen/painters/VerticalWrap.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace assetgen {
namespace {

using K = SphereKit;

// Holds references only, so it must not outlive the call that made it. The generator can still
// advance through a const Sky, because the constness does not reach through the reference.
struct Sky {
    const Canvas& c;
    double w, h;
    Rng& rng;
    const std::string& seed;
};

// Covers the whole canvas, so it has to come first in a sky or it would veil what is already
// there.
void tint(const Sky& s, const Color& col) {
    s.c.setColor(col);
    cairo_paint(s.c.cr());
}

// Radii are fractions of the width. Centres may lie 5 percent outside the left and right edges, so
// the glow does not thin out there.
void glows(const Sky& s, int count, double minR, double maxR, const Color& a, const Color& b, double alphaLo,
           double alphaHi) {
    for (int i = 0; i < count; ++i) {
        double x = s.rng.range(-0.05, 1.05) * s.w, y = s.rng.range(0, 1) * s.h, r = s.rng.range(minR, maxR) * s.w;
        Color col = a.mix(b, s.rng.unit()).withAlpha(s.rng.range(alphaLo, alphaHi));
        // Place, radius and colour are settled before the call. Drawing random values inside the
        // lambda would give the copies different looks and show the seam.
        drawWrapped(y, r, s.h, [&](double yy) { s.c.radialGlow(x, yy, r, col); });
    }
}

void streaks(const Sky& s, int count, double minLen, double maxLen, double angle, const Color& col) {
    cairo_t* cr = s.c.cr();
    for (int i = 0; i < count; ++i) {
        double x = s.rng.range(0, 1) * s.w, y = s.rng.range(0, 1) * s.h, len = s.rng.range(minLen, maxLen) * s.w;
        double width = s.rng.range(1.0, 2.6), alpha = col.a * s.rng.range(0.5, 1.0);
        // The full length is given as the reach, which covers the tail at any angle.
        drawWrapped(y, len, s.h, [&](double yy) {
            double ex = x - std::cos(angle) * len, ey = yy - std::sin(angle) * len;
            cairo_pattern_t* g = cairo_pattern_create_linear(x, yy, ex, ey);
            cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, alpha);
            cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
            cairo_set_source(cr, g);
            cairo_set_line_width(cr, width);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_new_path(cr);
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, ex, ey);
            cairo_stroke(cr);
            cairo_pattern_destroy(g);
        });
    }
}

// Sizes are in canvas units, not fractions of the width as in `glows`, so they do not grow with
// the picture.
void sparkles(const Sky& s, int count, double minSize, double maxSize, const Color& col) {
    for (int i = 0; i < count; ++i) {
        double x = s.rng.range(0.03, 0.97) * s.w, y = s.rng.range(0, 1) * s.h, size = s.rng.range(minSize, maxSize);
        drawWrapped(y, size, s.h, [&](double yy) { K::sparkle(s.c, x, yy, size, col); });
    }
}

// Vertical curtains whose sway repeats once per picture height, so they join the next copy.
void curtains(const Sky& s, int count, const Color& a, const Color& b, double alpha) {
    cairo_t* cr = s.c.cr();
    for (int i = 0; i < count; ++i) {
        double x = s.rng.range(0, 1) * s.w, sway = s.rng.range(10, 40), width = s.rng.range(20, 50);
        double phase = s.rng.range(0, 2 * M_PI);
        Color col = a.mix(b, s.rng.unit());
        cairo_new_path(cr);
        // The last point, k = 48, is at y = h, where the sine has gone through one full turn and x
        // is the same as at y = 0.
        for (int k = 0; k <= 48; ++k) {
            double y = s.h * k / 48.0;
            cairo_line_to(cr, x + std::sin(2 * M_PI * y / s.h + phase) * sway, y);
        }
        // Soft light with no hard core: a wide faint band under a narrower, brighter one.
        cairo_set_line_width(cr, width * 2);
        s.c.setColor(col.withAlpha(alpha * 0.4));
        // Keeps the path so that the narrower stroke below follows the very same curve.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, width);
        s.c.setColor(col.withAlpha(alpha * s.rng.range(0.5, 1.0)));
        cairo_stroke(cr);
    }
}

// Small bodies placed away from the seam, each drawn whole.
void bodies(const Sky& s, const char* subject, int count, double minSize, double maxSize) {
    for (int i = 0; i < count; ++i) {
        double size = s.rng.range(minSize, maxSize) * s.w;
        double x = s.rng.range(0.05, 0.95) * s.w - size / 2, y = s.rng.range(0, 1) * s.h;
        // The lambda gets the centre height and shifts up by half the size to reach the box's
        // corner. The reach given is the full size, twice what the body needs from its centre.
        drawWrapped(y, size, s.h, [&](double yy) {
            BodyPainter::paint(s.c, subject, x, yy - size / 2, size, size, s.seed + std::to_string(i));
        });
    }
}

void cloudSea(const Sky& s) {
    tint(s, Color::rgb(40, 90, 170, 0.35));
    glows(s, 40, 0.1, 0.28, Color::rgb(190, 220, 255), Color::rgb(255, 255, 255), 0.12, 0.3);
}

void stratosphere(const Sky& s) {
    tint(s, Color::rgb(20, 50, 140, 0.3));
    streaks(s, 16, 0.2, 0.5, M_PI * 0.02, Color::rgb(200, 225, 255, 0.18));
}

void meteorVeil(const Sky& s) { streaks(s, 18, 0.08, 0.22, M_PI * 0.3, Color::rgb(255, 210, 140, 0.75)); }

void karmanLine(const Sky& s) { curtains(s, 8, Color::rgb(60, 255, 170), Color::rgb(170, 90, 255), 0.1); }

void lowOrbit(const Sky& s) { sparkles(s, 10, 2, 4, Color::rgb(255, 200, 120, 0.8)); }

void silentRim(const Sky& s) { sparkles(s, 14, 3, 7, Color::rgb(220, 235, 255, 0.9)); }

// Each belt begins and ends 20 units outside the picture, so its ends are out of sight. Both
// control points are raised by `bulge`, which lifts the middle of the curve by three quarters of
// it, well within the reach of twice the bulge.
void vanAllen(const Sky& s) {
    cairo_t* cr = s.c.cr();
    for (int i = 0; i < 5; ++i) {
        double y = s.rng.range(0.1, 0.9) * s.h, bulge = s.rng.range(0.08, 0.16) * s.h;
        Color col = i % 2 == 0 ? palette::kMagenta : palette::kCyan;
        drawWrapped(y, bulge * 2, s.h, [&](double yy) {
            cairo_new_path(cr);
            cairo_move_to(cr, -20, yy);
            cairo_curve_to(cr, s.w * 0.3, yy - bulge, s.w * 0.7, yy - bulge, s.w + 20, yy);
            cairo_set_line_width(cr, 30);
            s.c.setColor(col.withAlpha(0.05));
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2);
            s.c.setColor(col.withAlpha(0.1));
            cairo_stroke(cr);
        });
    }
}

// These two are not wrapped, so their heights must keep them clear of the seam. Both sides of each
// box come from the width, which keeps the bodies round; the Earth's box ends at 0.62 h + 0.16 w.
void cislunar(const Sky& s) {
    BodyPainter::paint(s.c, "earth", s.w * 0.08, s.h * 0.62, s.w * 0.16, s.w * 0.16, s.seed);
    BodyPainter::paint(s.c, "moon", s.w * 0.78, s.h * 0.22, s.w * 0.08, s.w * 0.08, s.seed);
}

void lunarVeil(const Sky& s) {
    glows(s, 30, 0.12, 0.3, Color::rgb(150, 130, 110), Color::rgb(110, 100, 96), 0.08, 0.18);
}

void lagrangeShoals(const Sky& s) {
    glows(s, 14, 0.08, 0.2, Color::rgb(160, 140, 120), Color::rgb(120, 120, 140), 0.05, 0.12);
    bodies(s, "rock", 7, 0.02, 0.05);
}

void cometRoad(const Sky& s) {
    for (int i = 0; i < 4; ++i) {
        double size = s.rng.range(0.01, 0.02) * s.w, len = s.rng.range(0.2, 0.35) * s.w;
        // Heights step evenly from 0.12 h to 0.78 h instead of being random, as the comets are
        // drawn once each without wrapping.
        double x = s.rng.range(0.15, 0.85) * s.w, y = s.h * (0.12 + i * 0.22);
        PlacePainter::comet(s.c, x, y, size, len, M_PI * 0.3, 0.55);
    }
}

void glassNebula(const Sky& s) {
    glows(s, 18, 0.2, 0.45, Color::rgb(120, 255, 240), Color::rgb(170, 130, 255), 0.06, 0.14);
    sparkles(s, 30, 1.5, 4, Color::rgb(220, 255, 255, 0.8));
}

void emberDrift(const Sky& s) {
    for (int i = 0; i < 70; ++i) {
        double x = s.rng.range(0, 1) * s.w, y = s.rng.range(0, 1) * s.h, r = s.rng.range(1.2, 3.0);
        // The glow is the widest part, four times the ember's radius, so it sets the reach.
        drawWrapped(y, r * 4, s.h, [&](double yy) {
            s.c.radialGlow(x, yy, r * 4, Color::rgb(255, 110, 40, 0.35));
            s.c.circle(x, yy, r);
            s.c.setColor(Color::rgb(255, 190, 100, 0.85));
            cairo_fill(s.c.cr());
        });
    }
}

void sirenReach(const Sky& s) {
    cairo_t* cr = s.c.cr();
    for (int i = 0; i < 4; ++i) {
        double x = s.rng.range(0.1, 0.9) * s.w, y = s.rng.range(0, 1) * s.h;
        for (int k = 1; k <= 4; ++k) {
            // Rings at 34, 68, 102 and 136 units fade outward, from alpha 0.165 to 0.06. The
            // formula falls below zero at k = 6, which limits how many rings can be added. Each
            // ring wraps by its own radius.
            double r = k * 34.0;
            drawWrapped(y, r, s.h, [&](double yy) {
                cairo_new_path(cr);
                cairo_arc(cr, x, yy, r, 0, 2 * M_PI);
                cairo_set_line_width(cr, 2.0);
                s.c.setColor(Color::rgb(255, 110, 220, 0.2 - k * 0.035));
                cairo_stroke(cr);
            });
        }
    }
}

void ironfall(const Sky& s) {
    streaks(s, 10, 0.05, 0.12, -M_PI * 0.6, Color::rgb(170, 180, 200, 0.3));
    bodies(s, "moon", 6, 0.03, 0.06);
}

void abyssalCurrent(const Sky& s) {
    tint(s, Color::rgb(20, 0, 40, 0.25));
    curtains(s, 7, Color::rgb(120, 60, 255), Color::rgb(60, 20, 160), 0.12);
}

void haloOfNyx(const Sky& s) {
    glows(s, 10, 0.2, 0.4, Color::rgb(210, 220, 255), Color::rgb(180, 190, 230), 0.04, 0.09);
    sparkles(s, 8, 3, 6, Color::rgb(230, 235, 255, 0.8));
}

void stormglass(const Sky& s) {
    // Flashes in the glass dust: a bright cloud-lit burst with a hot point, and glints all round.
    for (int i = 0; i < 7; ++i) {
        double x = s.rng.range(0.08, 0.92) * s.w, y = s.rng.range(0, 1) * s.h, r = s.rng.range(60, 120);
        // The small hot point shares the centre, so the reach of the large glow covers both.
        drawWrapped(y, r, s.h, [&](double yy) {
            s.c.radialGlow(x, yy, r, Color::rgb(150, 240, 255, 0.14));
            s.c.radialGlow(x, yy, r * 0.3, Color::rgb(230, 255, 255, 0.3));
        });
    }
    sparkles(s, 28, 1.5, 4, Color::rgb(200, 250, 255, 0.85));
}

void violetExpanse(const Sky& s) {
    tint(s, Color::rgb(60, 20, 90, 0.2));
    glows(s, 14, 0.25, 0.5, Color::rgb(170, 80, 255), Color::rgb(255, 120, 200), 0.06, 0.12);
}

void redFrontier(const Sky& s) {
    glows(s, 12, 0.2, 0.45, Color::rgb(255, 80, 50), Color::rgb(200, 60, 30), 0.05, 0.1);
    // Drawn once at a set height away from the seam, and after the glows so that they do not
    // redden it.
    BodyPainter::paint(s.c, "mars", s.w * 0.7, s.h * 0.3, s.w * 0.14, s.w * 0.14, s.seed);
}

void orionsWake(const Sky& s) {
    // Orion large over the middle of the picture, clear of the seam; dimmed so the objects read.
    SectionPainter::orion(s.c, s.w * 0.1, s.h * 0.2, s.w * 0.8, s.h * 0.6, 0.75);
}

void beyondOrion(const Sky& s) {
    glows(s, 12, 0.2, 0.4, Color::rgb(255, 200, 110), Color::rgb(255, 150, 90), 0.05, 0.1);
    sparkles(s, 24, 2, 5, Color::rgb(255, 220, 150, 0.9));
}

using SkyFn = void (*)(const Sky&);
struct Entry {
    const char* subject;
    SkyFn draw;
};

// The names match those in SectionPainter.cpp, so a subject can have both a picture and a sky;
// subjects() lists them in this order.
const Entry kSkies[] = {
    {"cloud_sea", cloudSea},
    {"stratosphere", stratosphere},
    {"meteor_veil", meteorVeil},
    {"karman_line", karmanLine},
    {"low_orbit", lowOrbit},
    {"silent_rim", silentRim},
    {"van_allen", vanAllen},
    {"cislunar", cislunar},
    {"lunar_veil", lunarVeil},
    {"lagrange_shoals", lagrangeShoals},
    {"comet_road", cometRoad},
    {"glass_nebula", glassNebula},
    {"ember_drift", emberDrift},
    {"siren_reach", sirenReach},
    {"ironfall", ironfall},
    {"abyssal_current", abyssalCurrent},
    {"halo_of_nyx", haloOfNyx},
    {"stormglass", stormglass},
    {"violet_expanse", violetExpanse},
    {"red_frontier", redFrontier},
    {"orions_wake", orionsWake},
    {"beyond_orion", beyondOrion},
};

// Returns a row of the static table, or nullptr when no name matches.
const Entry* find(const std::string& subject) {
    auto it = std::find_if(std::begin(kSkies), std::end(kSkies), [&](const Entry& e) { return subject == e.subject; });
    return it == std::end(kSkies) ? nullptr : &*it;
}

}  // namespace

std::vector<std::string> SkyPainter::subjects() {
    std::vector<std::string> out;
    for (const auto& e : kSkies)
        out.emplace_back(e.subject);
    return out;
}

void SkyPainter::paint(const Canvas& c, const std::string& subject, const std::string& seed) {
    if (const Entry* e = find(subject)) {
        // Both the seed and the subject feed the generator, so one seed gives a different run of
        // values for each sky, and the same pair repeats its run.
        Rng rng(seed + "/" + subject, 83);
        // The temporary Sky lives until the draw call returns, which is long enough because the
        // helpers use it only during that call.
        e->draw(Sky{c, static_cast<double>(c.width()), static_cast<double>(c.height()), rng, seed});
    }
}

}  // namespace assetgen
