/*
 * Paints a picture for a named subject by looking the name up in a table of scene functions.
 * SectionPainter::paint seeds a random generator from the sprite's name and subject, lets the
 * chosen scene draw into a temporary group, then lays that group down through a round mask; a name
 * that is not in the table gets a planet instead. The scenes share small helpers for streaks,
 * horizon, nebula and satellites, and leave planets, comets, asteroids and clouds to the other
 * painters. They all have one signature so the table can hold them, which is why some ignore the
 * generator or the seed. The Orion figure stands outside the table and draws straight onto the
 * canvas it is given.
 */
#include "assetgen/painters/SectionPainter.h"

#include "assetgen/Rng.h"
#include "assetgen/painters/BodyPainter.h"
#include "assetgen/painters/PlacePainter.h"
#include "assetgen/painters/SphereKit.h"
#include "assetgen/painters/UnitPainter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace assetgen {
namespace {

using K = SphereKit;

// The bright head is at (x, y) and the line fades to nothing at its far end, so the angle is the
// way the tail points, not the way the streak flies. With y down, M_PI * 0.7 sends the tail to the
// left and down.
void streak(const Canvas& c, double x, double y, double len, double angle, double width, const Color& col) {
    cairo_t* cr = c.cr();
    double ex = x + std::cos(angle) * len, ey = y + std::sin(angle) * len;
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, ex, ey);
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, col.a);
    // Same colour with alpha 0, so the tail thins out without changing hue.
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern while it is the source, so only ours is
    // dropped here. Leaving this out would leak one pattern per streak.
    cairo_pattern_destroy(g);
    // The glow grows with the line: a streak 2 wide gets a white glow of radius 5 on its head.
    c.radialGlow(x, y, width * 2.5, Color{1, 1, 1, col.a});
}

// The curve of a big world far below, filling the bottom of the picture.
void horizon(const Canvas& c, double w, double h, double top) {
    // The centre lies one radius below `top`, so the highest point of the curve touches `top`
    // exactly, in the middle of the picture. With w = 100 the radius is 140 and the curve has
    // dropped by about 9 at the left and right edges.
    double r = w * 1.4;
    Disc d{w / 2, top + r, r};
    K::halo(c, d, Color::rgb(90, 170, 255, 0.8), 0.08);
    K::beginSurface(c, d, Color::rgb(24, 84, 170));
    // A fixed seed of its own: the cloud patches come out the same for a given size whichever
    // scene asks, and the caller's generator is not advanced.
    Rng rng("horizon", 3);
    for (int i = 0; i < 7; ++i) {
        K::blob(c, rng.range(0, w), top + rng.range(0.05, 0.3) * h, w * rng.range(0.08, 0.18), h * 0.04, rng, 0.4);
        c.setColor(Color::rgb(250, 252, 255, 0.8));
        cairo_fill(c.cr());
    }
    // Closes what beginSurface opened, with the same disc. The patches are painted between the two
    // calls, so anything drawn here lies over them.
    K::endSurface(c, d, 0.3, Color::rgb(170, 225, 255, 0.95));
}

// Each cloud steps 2.4 radians (about 137 degrees) round an ellipse, so neighbours in the loop
// land far apart and the ring fills without visible order. Only the size is random. The first
// centre is at 0.78 w, and at the largest width of 0.5 w that cloud reaches 1.03 w; the mask in
// paint takes off what spills over. The index in the seed tells the clouds apart.
void cloudSea(const Canvas& c, double w, double h, Rng& rng, const std::string& seed) {
    for (int i = 0; i < 9; ++i) {
        double cw = w * rng.range(0.35, 0.5), ch = cw * 0.6;
        double cx = w * (0.5 + 0.28 * std::cos(i * 2.4)), cy = h * (0.5 + 0.26 * std::sin(i * 2.4));
        UnitPainter::cloud(c, cx - cw / 2, cy - ch / 2, cw, ch, seed + std::to_string(i));
    }
}

// The streaks stay above the world in a square picture: the lowest head is at 0.4 h and the
// longest tail drops 0.2 * sin(0.7 pi), about 0.16, ending near 0.56 against a horizon at 0.58.
void stratosphere(const Canvas& c, double w, double h, Rng& rng, const std::string&) {
    horizon(c, w, h, h * 0.58);
    for (int i = 0; i < 5; ++i)
        streak(c, rng.range(0.1, 0.9) * w, rng.range(0.05, 0.4) * h, w * rng.range(0.1, 0.2), M_PI * 0.7, 2.0,
               Color::rgb(255, 220, 180, 0.7));
}

// Heads start no further left than 0.2 w because the tails run left, by up to about 0.31 w. The
// star in the middle is drawn last so that no streak crosses it.
void meteorVeil(const Canvas& c, double w, double h, Rng& rng, const std::string&) {
    for (int i = 0; i < 14; ++i)
        streak(c, rng.range(0.2, 1.0) * w, rng.range(0.0, 0.8) * h, w * rng.range(0.15, 0.4), M_PI * 0.78,
               rng.range(1.5, 4.0), Color::rgb(255, 200, 120, rng.range(0.6, 0.95)));
    // The one that never burns out.
    K::sparkle(c, w * 0.5, h * 0.5, w * 0.09, Color::rgb(255, 236, 120));
}

void karmanLine(const Canvas& c, double w, double h, Rng& rng, const std::string&) {
    cairo_t* cr = c.cr();
    // Aurora curtains hanging over the Earth's edge.
    for (int i = 0; i < 18; ++i) {
        // Eighteen curtains stand 0.05 w apart, from 0.05 w to 0.9 w, each nudged by up to 8 units
        // so the spacing does not look ruled.
        double x = w * (0.05 + i * 0.05) + rng.range(-8, 8);
        double top = h * rng.range(0.12, 0.3), bottom = h * 0.66;
        // The gradient runs only in y, so its x values do not matter. It is clear at both ends and
        // strongest at 70 percent of the way down, which leaves no hard cut at the top or the foot
        // of a curtain.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
        Color col = i % 3 == 0 ? Color::rgb(200, 90, 255) : Color::rgb(80, 255, 170);
        cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.7, col.r, col.g, col.b, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
        cairo_set_source(cr, g);
        cairo_new_path(cr);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + 12, top + (bottom - top) * 0.3, x - 12, top + (bottom - top) * 0.6, x + 6, bottom);
        cairo_set_line_width(cr, w * rng.range(0.03, 0.06));
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    }
    // Must follow the curtains. They reach down to 0.66 h while the world begins at 0.62 h, so it
    // covers their feet around the middle; towards the sides, where the curve falls away, the
    // gradient has already faded them.
    horizon(c, w, h, h * 0.62);
}

void lowOrbit(const Canvas& c, double w, double h, Rng&, const std::string& seed) {
    PlacePainter::paint(c, "beacon_world", 0, 0, w, h, seed);
}

// In a square picture the sparkles sit on a circle of 0.42 w, outside the body's half width of
// 0.35 w and just inside 0.43 w, where the mask in paint starts to fade.
void silentRim(const Canvas& c, double w, double h, Rng& rng, const std::string& seed) {
    BodyPainter::paint(c, "ice", w * 0.15, h * 0.15, w * 0.7, h * 0.7, seed);
    for (int i = 0; i < 8; ++i) {
        double a = rng.range(0, 2 * M_PI);
        K::sparkle(c, w / 2 + std::cos(a) * w * 0.42, h / 2 + std::sin(a) * h * 0.42, w * rng.range(0.012, 0.025),
                   Color::rgb(220, 235, 255, 0.9));
    }
}

// Two passes put the planet inside its belts: the first draws the rings with the front flag off,
// then the planet goes over them, then the second draws the rings with the flag on.
void vanAllen(const Canvas& c, double w, double h, Rng&, const std::string& seed) {
    Disc d{w / 2, h / 2, w * 0.2};
    for (int front = 0; front < 2; ++front) {
        // The box is wider than the disc by 1 / 0.82 and shares its centre: at w = 100 the disc's
        // radius is 20 and the box is about 48.8 wide.
        if (front == 1)
            BodyPainter::paint(c, "earth", d.cx - d.r / 0.82, d.cy - d.r / 0.82, d.r * 2 / 0.82, d.r * 2 / 0.82, seed);
        for (int belt = 0; belt < 2; ++belt) {
            Color col = belt == 0 ? Color::rgb(255, 80, 200, 0.55) : Color::rgb(0, 255, 218, 0.5);
            // The belts span 1.25 to 1.55 and 1.75 to 2.2, so a gap stays between them; changing
            // either factor can close it.
            K::ring(c, d, 1.25 + belt * 0.5, 1.55 + belt * 0.65, -0.2, 0.42, col, front == 1);
        }
    }
}

// The dashed path goes down first so that the two bodies cover its ends. It starts by the middle
// of the Earth's box, (0.28, 0.68), and ends by the middle of the moon's, (0.75, 0.29); move a
// body and the path's end has to move with it.
void cislunar(const Canvas& c, double w, double h, Rng&, const std::string& seed) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.3, h * 0.68);
    cairo_curve_to(cr, w * 0.4, h * 0.3, w * 0.6, h * 0.25, w * 0.74, h * 0.3);
    double dash[] = {6, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2.0);
    c.setColor(palette::kCyan.withAlpha(0.7));
    cairo_stroke(cr);
    // The dash pattern belongs to the context, so without this reset later strokes in the scene
    // would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    BodyPainter::paint(c, "earth", w * 0.02, h * 0.42, w * 0.52, h * 0.52, seed);
    BodyPainter::paint(c, "moon", w * 0.64, h * 0.18, w * 0.22, h * 0.22, seed);
}

void lunarVeil(const Canvas& c, double w, double h, Rng&, const std::string& seed) {
    BodyPainter::paint(c, "dust_ball", 0, 0, w, h, seed);
}

// Everything is drawn round the origin of a moved and turned frame, with `s` as the unit. Each
// panel runs from 0.25 s to 0.95 s, starting where the body ends, so the whole craft is 1.9 s
// wide.
void satellite(const Canvas& c, double x, double y, double s, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, side > 0 ? s * 0.25 : -s * 0.95, -s * 0.18, s * 0.7, s * 0.36);
        c.fillVertical(-s * 0.18, s * 0.18, Color::rgb(70, 110, 200), Color::rgb(30, 40, 100));
    }
    cairo_new_path(cr);
    c.roundedRect(-s * 0.25, -s * 0.3, s * 0.5, s * 0.6, s * 0.08);
    c.fillVertical(-s * 0.3, s * 0.3, Color::rgb(230, 200, 120), Color::rgb(130, 100, 50));
    c.neonStroke(palette::kAmber.withAlpha(0.6), 0.8, 1.2);
    cairo_restore(cr);
    // cairo_restore brings back the frame and the settings but not the path, which is not part of
    // the saved state, so the path is cleared by hand.
    cairo_new_path(cr);
}

// Painted from back to front: faint dust, then rocks, then three satellites at set places, where
// no rock can hide them.
void lagrangeShoals(const Canvas& c, double w, double h, Rng& rng, const std::string& seed) {
    for (int i = 0; i < 30; ++i)
        c.radialGlow(rng.range(0.1, 0.9) * w, rng.range(0.1, 0.9) * h, w * rng.range(0.04, 0.1),
                     Color::rgb(170, 150, 130, 0.18));
    // Boxes start at 0.8 at most and are at most 0.16 wide, so in a square picture they end by
    // 0.96.
    for (int i = 0; i < 7; ++i) {
        double s = w * rng.range(0.08, 0.16);
        UnitPainter::asteroid(c, rng.range(0.05, 0.8) * w, rng.range(0.05, 0.8) * h, s, s, seed + std::to_string(i), i);
    }
    satellite(c, w * 0.32, h * 0.36, w * 0.12, 0.5);
    satellite(c, w * 0.7, h * 0.62, w * 0.09, -0.7);
    satellite(c, w * 0.62, h * 0.22, w * 0.06, 1.2);
}

// One shared angle makes the three comets travel together; size, tail and alpha shrink from one to
// the next, so the later ones look further off.
void cometRoad(const Canvas& c, double w, double h, Rng&, const std::string&) {
    PlacePainter::comet(c, w * 0.3, h * 0.22, w * 0.05, w * 0.55, M_PI * 0.3, 1.0);
    PlacePainter::comet(c, w * 0.62, h * 0.3, w * 0.035, w * 0.4, M_PI * 0.3, 0.85);
    PlacePainter::comet(c, w * 0.22, h * 0.6, w * 0.03, w * 0.35, M_PI * 0.3, 0.75);
}

// The square root spreads the puffs evenly over the area instead of crowding the middle: a draw of
// 0.25 gives half the radius, and half the radius encloses a quarter of the disc. Each puff is
// faint, so the depth of colour comes from overlap.
void nebula(const Canvas& c, double w, double h, Rng& rng, const Color& a, const Color& b, int puffs) {
    for (int i = 0; i < puffs; ++i) {
        double ang = rng.range(0, 2 * M_PI), dist = std::sqrt(rng.unit()) * w * 0.32;
        c.radialGlow(w / 2 + std::cos(ang) * dist, h / 2 + std::sin(ang) * dist * 0.8, w * rng.range(0.12, 0.3),
                     a.mix(b, rng.unit()).withAlpha(rng.range(0.15, 0.35)));
    }
}

void glassNebula(const Canvas& c, double w, double h, Rng& rng, const std::string&) {
    nebula(c, w, h, rng, Color::rgb(120, 255, 240), Color::rgb(170, 120, 255), 40);
    c.radialGlow(w / 2, h / 2, w * 0.2, Color::rgb(230, 255, 255, 0.5));
    cairo_t* cr = c.cr();
    for (int i = 0; i < 22; ++i) {
        double x = rng.range(0.15, 0.85) * w, y = rng.range(0.15, 0.85) * h, s = w * rng.range(0.015, 0.04);
        // Each shard is a diamond twice as tall as it is wide: 2 s by s.
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - s);
        cairo_line_to(cr, x + s * 0.5, y);
        cairo_line_to(cr, x, y + s);
        cairo_line_to(cr, x - s * 0.5, y);
        cairo_close_path(cr);
        c.setColor(Color::rgb(220, 255, 255, 0.7));
        cairo_fill(cr);
    }
    for (int i = 0; i < 8; ++i)
        K::sparkle(c, rng.range(0.2, 0.8) * w, rng.range(0.2, 0.8) * h, w * 0.025, palette::kWhite);
}

// Embers keep at least 0.12 w from the centre, twice the radius of the star's ball. The star is
// painted last, so its wider glow of 0.16 w washes over the nearest ones.
void emberDrift(const Canvas& c, double w, double h, Rng& rng, const std::string&) {
    c.radialGlow(w / 2, h / 2, w * 0.45, Color::rgb(255, 110, 40, 0.3));
    for (int i = 0; i < 60; ++i) {
        double ang = rng.range(0, 2 * M_PI), dist = w * rng.range(0.12, 0.46);
        double x = w / 2 + std::cos(ang) * dist, y = h / 2 + std::sin(ang) * dist;
        double s = w * rng.range(0.004, 0.014);
        c.radialGlow(x, y, s * 4, Color::rgb(255, 120, 40, 0.5));
        c.circle(x, y, s);
        c.setColor(Color::rgb(255, 200, 110));
        cairo_fill(c.cr());
    }
    // The dead star itself: small, white and still hot.
    c.radialGlow(w / 2, h / 2, w * 0.16, Color::rgb(255, 240, 220, 0.9));
    c.shadedBall(w / 2, h / 2, w * 0.06, Color::rgb(250, 240, 230));
}

// Each drop gives its centre and its diameter as fractions of the picture. The streak starts at
// the centre and points up and a little left, so the moon painted over it hides the head and only
// the trail shows.
void ironfall(const Canvas& c, double w, double h, Rng&, const std::string& seed) {
    struct Drop {
        double x, y, s;
    };
    const Drop drops[] = {{0.28, 0.3, 0.3}, {0.66, 0.5, 0.22}, {0.36, 0.72, 0.18}, {0.78, 0.2, 0.14}, {0.14, 0.6, 0.1}};
    for (const auto& d : drops) {
        double x = d.x * w, y = d.y * h, s = d.s * w;
        streak(c, x, y, s * 1.1, -M_PI * 0.6, s * 0.5, Color::rgb(170, 180, 200, 0.25));
        // The x value in the seed tells the drops apart; two drops with the same x would get the
        // same seed.
        BodyPainter::paint(c, "moon", x - s / 2, y - s / 2, s, s, seed + std::to_string(d.x));
        // Iron, not rock: a steel-blue tint over the grey and a hard metal glint.
        c.circle(x, y, s / 2 * 0.88);
        c.setColor(Color::rgb(80, 100, 150, 0.45));
        cairo_fill(c.cr());
        c.radialGlow(x - s * 0.16, y - s * 0.18, s * 0.16, Color::rgb(230, 240, 255, 0.7));
    }
}

void abyssalCurrent(const Canvas& c, double w, double h, Rng& rng, const std::string&) {
    cairo_t* cr = c.cr();
    c.radialGlow(w / 2, h / 2, w * 0.5, Color::rgb(60, 20, 120, 0.6));
    for (int arm = 0; arm < 5; ++arm) {
        cairo_new_path(cr);
        for (int k = 0; k <= 50; ++k) {
            // Each arm starts a fifth of a turn after the last and winds 3.2 radians, a little
            // over half a turn, while the radius grows evenly from the centre to 0.46 w.
            double t = k / 50.0, a = arm * 2 * M_PI / 5 + t * 3.2, r = w * 0.46 * t;
            // With no current point after cairo_new_path, the first call acts as a move, so no
            // line joins one arm to the next.
            cairo_line_to(cr, w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r * 0.75);
        }
        c.neonStroke(Color::rgb(150, 80, 255, 0.6), w * 0.012, w * 0.03);
    }
    cairo_new_path(cr);
    for (int i = 0; i < 20; ++i)
        K::sparkle(c, rng.range(0.1, 0.9) * w, rng.range(0.1, 0.9) * h, w * 0.01, Color::rgb(200, 160, 255, 0.8));
    // The dark core comes last and covers the point where the five arms meet.
    c.circle(w / 2, h / 2, w * 0.07);
    c.setColor(Color::rgb(4, 2, 12));
    cairo_fill(cr);
}

// Fills the whole picture with one body. The thin scenes below exist to give each subject a
// function of the type the table needs.
void world(const Canvas& c, double w, double h, const char* subject, const std::string& seed) {
    BodyPainter::paint(c, subject, 0, 0, w, h, seed);
}

void haloOfNyx(const Canvas& c, double w, double h, Rng&, const std::string& seed) {
    world(c, w, h, "halo_moon", seed);
}
void stormglass(const Canvas& c, double w, double h, Rng&, const std::string& seed) { world(c, w, h, "storm", seed); }
void sirenReach(const Canvas& c, double w, double h, Rng&, const std::string& seed) { world(c, w, h, "siren", seed); }
void violetExpanse(const Canvas& c, double w, double h, Rng&, const std::string& seed) {
    world(c, w, h, "violet", seed);
}
void redFrontier(const Canvas& c, double w, double h, Rng&, const std::string& seed) { world(c, w, h, "mars", seed); }

void orionsWake(const Canvas& c, double w, double h, Rng& rng, const std::string&) {
    // Close enough to touch: the great nebula under Orion's belt with its young stars bright inside
    // (the sky behind carries the whole constellation).
    nebula(c, w, h, rng, Color::rgb(255, 110, 170), Color::rgb(255, 170, 120), 34);
    // The generator carries on from the first cloud, so these cooler puffs fall in new places;
    // there are fewer of them, and they lie over the warm ones.
    nebula(c, w, h, rng, Color::rgb(90, 200, 230), Color::rgb(160, 120, 255), 12);
    c.radialGlow(w * 0.5, h * 0.55, w * 0.22, Color::rgb(255, 200, 220, 0.55));
    const double trapezium[][2] = {{0.47, 0.53}, {0.53, 0.52}, {0.49, 0.58}, {0.54, 0.57}};
    for (const auto& t : trapezium)
        K::sparkle(c, w * t[0], h * t[1], w * 0.035, Color::rgb(220, 235, 255));
}

void beyondOrion(const Canvas& c, double w, double h, Rng&, const std::string& seed) {
    PlacePainter::paint(c, "harbour", 0, 0, w, h, seed);
}

using SceneFn = void (*)(const Canvas&, double, double, Rng&, const std::string&);
struct Scene {
    const char* subject;
    SceneFn draw;
};

// A scene is reached only through its row, and subjects() reports the names in this order.
// SkyPainter.cpp keeps a table with the same names, so a new or renamed subject has to be changed
// in both to have a picture and a sky.
const Scene kScenes[] = {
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

// Compares the text of the names and returns a pointer into the static table, so it stays valid
// and nobody frees it; an unknown name gives nullptr.
const Scene* find(const std::string& subject) {
    auto it =
        std::find_if(std::begin(kScenes), std::end(kScenes), [&](const Scene& s) { return subject == s.subject; });
    return it == std::end(kScenes) ? nullptr : &*it;
}

}  // namespace

std::vector<std::string> SectionPainter::subjects() {
    std::vector<std::string> out;
    for (const auto& s : kScenes)
        out.emplace_back(s.subject);
    return out;
}

void SectionPainter::paint(const Canvas& c, const SpriteSpec& sprite) {
    const std::string subject = sprite.attrs.get("subject");
    if (const Scene* scene = find(subject)) {
        // The name is part of the seed, so two sprites with one subject differ while the same
        // sprite gets the same generator on each run.
        Rng rng(sprite.name + "/" + subject, 71);
        double w = sprite.width, h = sprite.height;
        // The scene fades out before the picture's edge, so it never shows as a pasted square.
        cairo_t* cr = c.cr();
        // From here the scene's drawing lands on a temporary surface, though it uses the same
        // context. The group also saves the drawing settings and restores them when popped, so a
        // line width or cap set by a scene does not leak out.
        cairo_push_group(cr);
        scene->draw(c, w, h, rng, sprite.name);
        cairo_pop_group_to_source(cr);
        double r = std::min(w, h) / 2;
        // Opaque up to 86 percent of the radius, clear from the radius on; only the alpha counts.
        // The radius comes from the shorter side, so a 200 by 100 sprite is full to 43 from its
        // centre and empty beyond 50.
        cairo_pattern_t* mask = cairo_pattern_create_radial(w / 2, h / 2, r * 0.86, w / 2, h / 2, r);
        cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
    } else {
        // The hash ties the planet's index to the name, so a given sprite keeps its planet. This
        // path skips the group and the round mask.
        UnitPainter::planet(c, 0, 0, sprite.width, sprite.height, static_cast<int>(Rng::hash(sprite.name) % 20),
                            sprite.name);
    }
}

// Star places are fractions of the box, but sizes follow the width alone, so a tall box does not
// swell the stars. `alpha` multiplies into each layer, so the figure dims as a whole.
void SectionPainter::orion(const Canvas& c, double x, double y, double w, double h, double alpha) {
    struct Star {
        double x, y, size;
        Color color;
    };
    // Betelgeuse red at the left shoulder, Rigel blue at the right foot, the belt between.
    const Star stars[] = {
        {0.3, 0.18, 0.075, Color::rgb(255, 140, 90)},  {0.7, 0.2, 0.05, Color::rgb(200, 220, 255)},
        {0.42, 0.48, 0.04, Color::rgb(210, 225, 255)}, {0.5, 0.46, 0.042, Color::rgb(210, 225, 255)},
        {0.58, 0.44, 0.04, Color::rgb(210, 225, 255)}, {0.34, 0.82, 0.045, Color::rgb(200, 215, 255)},
        {0.72, 0.8, 0.07, Color::rgb(150, 200, 255)},  {0.5, 0.08, 0.025, Color::rgb(220, 220, 255)},
    };
    cairo_t* cr = c.cr();
    // The nebula hanging from the belt, pink as in every photograph.
    c.radialGlow(x + w * 0.5, y + h * 0.62, w * 0.12, Color::rgb(255, 110, 190, 0.55 * alpha));
    c.radialGlow(x + w * 0.5, y + h * 0.62, w * 0.05, Color::rgb(255, 220, 240, 0.7 * alpha));
    // Pairs of indexes into `stars`, so reordering that list breaks the figure: {4, 6} joins the
    // right end of the belt to the right foot, and star 7 is joined to both shoulders.
    const int lines[][2] = {{0, 2}, {1, 4}, {2, 3}, {3, 4}, {2, 5}, {4, 6}, {0, 7}, {1, 7}};
    cairo_new_path(cr);
    for (const auto& l : lines) {
        cairo_move_to(cr, x + stars[l[0]].x * w, y + stars[l[0]].y * h);
        cairo_line_to(cr, x + stars[l[1]].x * w, y + stars[l[1]].y * h);
    }
    // Below a width of 200 the line would drop under 0.8, so it is held there to stay visible.
    cairo_set_line_width(cr, std::max(0.8, w * 0.004));
    c.setColor(palette::kCyan.withAlpha(0.3 * alpha));
    // All the lines are one path stroked once, so their half-clear colour does not double where
    // they meet. The stars follow and cover the joints.
    cairo_stroke(cr);
    for (const auto& s : stars)
        K::sparkle(c, x + s.x * w, y + s.y * h, s.size * w, s.color.withAlpha(alpha));
}

}  // namespace assetgen
