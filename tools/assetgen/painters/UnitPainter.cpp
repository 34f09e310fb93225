/*
 * Turns a sprite's style string into cairo drawing: paint() works out an index and a colour from
 * the attributes, then passes the whole picture to the routine for that style. The shape routines
 * take a box and paint back to front, so each step covers part of the one before. Random shapes
 * draw from an Rng seeded by a string and a fixed number, and its values are used in sequence, so
 * an added or moved draw changes the rest of that picture. The routines share the canvas's one
 * cairo context, so a path, clip or transform left behind would reach the next shape.
 */
#include "assetgen/painters/UnitPainter.h"

#include "assetgen/Rng.h"
#include "assetgen/painters/BodyPainter.h"
#include "assetgen/painters/TextPainter.h"
#include "assetgen/painters/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// Centre and radius of the round area a shape is drawn in.
struct Box {
    double cx, cy, r;
};

// The shorter side sets the radius, so shapes stay round and centred in an oblong box: 100 x 60 at
// the origin with margin 0.92 gives centre (50, 30) and radius 27.6.
Box fit(double x, double y, double w, double h, double margin = 0.92) {
    return Box{x + w / 2, y + h / 2, std::min(w, h) / 2 * margin};
}

// A crater's centre lies at most 0.7 of the radius out and its own radius is at most 0.2, so it
// stays within 0.9 of the box's circle. An uneven outline can dip further in than that, so the
// caller clips first.
void craters(const Canvas& c, const Box& b, Rng& rng, int count, const Color& base) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        double a = rng.range(0, 2 * M_PI);
        // The square root spreads craters evenly over the area; a plain random distance would
        // crowd them in the middle. A draw of 0.25 lands at half the reach, and that inner circle
        // holds a quarter of the area.
        double d = std::sqrt(rng.unit()) * b.r * 0.7;
        double cx = b.cx + std::cos(a) * d;
        double cy = b.cy + std::sin(a) * d;
        double rr = b.r * rng.range(0.07, 0.2);
        c.circle(cx, cy, rr);
        c.setColor(base.darker(0.45).withAlpha(0.55));
        cairo_fill(cr);
        // The pale ring sits a little down and to the right of the pit, like a far lip catching
        // light from the upper left, where the rock's own highlight is.
        c.circle(cx + rr * 0.15, cy + rr * 0.15, rr * 0.8);
        c.setColor(base.lighter(0.25).withAlpha(0.25));
        cairo_set_line_width(cr, std::max(0.6, rr * 0.18));
        cairo_stroke(cr);
    }
}

}  // namespace

// Keep this list in step with the branches of paint(): a style listed here but without a branch
// there would be accepted and leave the canvas untouched.
bool UnitPainter::handles(const std::string& style) {
    static const char* kStyles[] = {"asteroid", "gem",  "jewel", "cloud",    "firestar", "ufo",   "blackhole",
                                    "planet",   "moon", "tship", "fragment", "glow",     "white", "logo"};
    return std::find(std::begin(kStyles), std::end(kStyles), style) != std::end(kStyles);
}

void UnitPainter::paint(const Canvas& canvas, const SpriteSpec& sprite) {
    const std::string& s = sprite.style;
    double w = sprite.width, h = sprite.height;
    // Without an index attribute the name's hash supplies one, so a sprite looks the same on each
    // run. The remainder keeps the number small, as the shapes go on to multiply it.
    int index = sprite.attrs.getInt("index", static_cast<int>(Rng::hash(sprite.name) % 97));
    Color color = Color::parse(sprite.attrs.get("color"), Color::forIndex(index));
    cairo_t* cr = canvas.cr();
    if (s == "white") {
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_paint(cr);
    } else if (s == "glow") {
        // Two glows make the falloff: a wide one reaching the nearer edges, then a paler core at a
        // fifth of the shorter side.
        canvas.radialGlow(w / 2, h / 2, std::min(w, h) / 2, color.withAlpha(0.95));
        canvas.radialGlow(w / 2, h / 2, std::min(w, h) / 5, color.lighter(0.7));
    } else if (s == "logo") {
        TextStyle t;
        t.size = h * 0.5;
        t.color = palette::kAmber;
        t.glow = palette::kAmber;
        // The left h x h square is kept for the emblem. At 200 x 40 the text starts at 42 and may
        // be 154 wide, ending 4 pixels before the edge. This needs w above h + 6, since a maxWidth
        // of zero sets no limit.
        t.maxWidth = w - h - 6;
        t.align = Align::Left;
        TextPainter::line(canvas, sprite.attrs.get("text", "CORVASH"), h + 2, h / 2, t);
        // cairo_arc draws a line from the current point if there is one, so the path is emptied
        // before the ring.
        cairo_new_path(cr);
        cairo_arc(cr, h / 2, h / 2, h * 0.3, 0, 2 * M_PI);
        canvas.neonStroke(palette::kCyan, 2.0, 2.0);
        cairo_new_path(cr);
        // Puts a dot on the ring at -0.8 radians, which is up and to the right because y grows
        // downwards. With h = 40 the ring's radius is 12 and the dot's centre is about (28.4,
        // 11.4).
        canvas.circle(h / 2 + h * 0.3 * std::cos(-0.8), h / 2 + h * 0.3 * std::sin(-0.8), h * 0.08);
        canvas.setColor(palette::kMagenta);
        cairo_fill(cr);
    } else if (s == "asteroid") {
        asteroid(canvas, 0, 0, w, h, sprite.name, index);
    } else if (s == "gem") {
        gem(canvas, 0, 0, w, h, color, index);
    } else if (s == "jewel") {
        jewel(canvas, 0, 0, w, h, color);
    } else if (s == "cloud") {
        cloud(canvas, 0, 0, w, h, sprite.name);
    } else if (s == "firestar") {
        fireStar(canvas, 0, 0, w, h);
    } else if (s == "ufo") {
        // Reads the colour again with cyan as the fallback, so a UFO without a colour doesn't take
        // the one picked by index.
        ufo(canvas, 0, 0, w, h, Color::parse(sprite.attrs.get("color"), palette::kCyan));
    } else if (s == "blackhole") {
        blackHole(canvas, 0, 0, w, h);
    } else if (s == "planet" && WorldPainter::knows(sprite.attrs.get("subject"))) {
        // The test for a known subject must come before the plain planet branch, which would
        // otherwise take the named worlds too.
        WorldPainter::paint(canvas, sprite.attrs.get("subject"), 0, 0, w, h, sprite.name);
    } else if (s == "planet") {
        planet(canvas, 0, 0, w, h, index, sprite.name);
    } else if (s == "moon") {
        BodyPainter::paint(canvas, "moon", 0, 0, w, h, sprite.name);
    } else if (s == "tship") {
        transportShip(canvas, 0, 0, w, h, index);
    } else if (s == "fragment") {
        fragment(canvas, 0, 0, w, h, index, sprite.name);
    }
}

// Builds an uneven polygon around an ellipse, shades it, then draws the outline and craters inside
// a clip of the same shape.
void UnitPainter::asteroid(const Canvas& c, double x, double y, double w, double h, const std::string& seed,
                           int index) {
    Rng rng(seed, 11);
    cairo_t* cr = c.cr();
    double cx = x + w / 2, cy = y + h / 2;
    double rx = w / 2 * 0.92, ry = h / 2 * 0.92;
    // Gives 13 to 17 corners; index 7 makes 15.
    int n = 13 + index % 5;
    // Radii are drawn before the path is built because the loop below visits corner 0 twice and
    // must find the same radius both times.
    std::vector<double> radii(static_cast<size_t>(n));
    for (auto& r : radii)
        r = rng.range(0.74, 1.0);
    cairo_new_path(cr);
    for (int i = 0; i <= n; ++i) {
        int k = i % n;
        double a = 2 * M_PI * k / n;
        double px = cx + std::cos(a) * rx * radii[static_cast<size_t>(k)];
        double py = cy + std::sin(a) * ry * radii[static_cast<size_t>(k)];
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    static const Color kRock[] = {Color::rgb(132, 112, 96), Color::rgb(110, 110, 124), Color::rgb(140, 100, 80),
                                  Color::rgb(96, 104, 112)};
    Color base = kRock[static_cast<size_t>(index) % 4];
    // The inner circle is shifted up and left to place the highlight there. The outer one uses the
    // longer radius, so the shading reaches across an oblong rock.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, 1, cx, cy, std::max(rx, ry));
    Color hi = base.lighter(0.35), lo = base.darker(0.7);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    // Keeps the path for the outline stroke while clipping to it: only the inner half of that line
    // shows, and craters can't spill past the edge.
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, w * 0.015));
    c.setColor(Color{0, 0, 0, 0.35});
    cairo_stroke(cr);
    craters(c, Box{cx, cy, std::min(rx, ry)}, rng, 4 + index % 4, base);
    cairo_restore(cr);
    // A faint amber rim light ties the rocks to the HUD palette.
    cairo_new_path(cr);
    // Runs from 189 to 279 degrees, from the left side to just past the top, on the same side as
    // the highlight. It comes after the restore, so the rock's clip no longer applies.
    cairo_arc(cr, cx, cy, std::min(rx, ry) * 0.9, M_PI * 1.05, M_PI * 1.55);
    cairo_set_line_width(cr, std::max(1.0, w * 0.02));
    c.setColor(palette::kAmber.withAlpha(0.35));
    cairo_stroke(cr);
}

// Builds two rings of corners, fills the band between them facet by facet, then lays the flat top
// over the inner ring. The index sets 5 to 8 sides: index 6 gives 7.
void UnitPainter::gem(const Canvas& c, double x, double y, double w, double h, const Color& color, int index) {
    cairo_t* cr = c.cr();
    Box b = fit(x, y, w, h, 0.88);
    c.radialGlow(b.cx, b.cy, b.r * 1.1, color.withAlpha(0.35));
    int sides = 5 + index % 4;
    std::vector<std::pair<double, double>> outer, inner;
    for (int i = 0; i < sides; ++i) {
        // Starting at -90 degrees puts the first corner at the top.
        double a = -M_PI / 2 + 2 * M_PI * i / sides;
        outer.emplace_back(b.cx + std::cos(a) * b.r, b.cy + std::sin(a) * b.r * 0.92);
        // The inner ring is moved up slightly and flattened, so the top face looks tilted towards
        // the viewer.
        inner.emplace_back(b.cx + std::cos(a) * b.r * 0.52, b.cy - b.r * 0.06 + std::sin(a) * b.r * 0.48);
    }
    for (int i = 0; i < sides; ++i) {
        // The remainder joins the last facet back to corner 0: with 5 sides, i = 4 pairs corners 4
        // and 0.
        size_t a = static_cast<size_t>(i), n = static_cast<size_t>((i + 1) % sides);
        cairo_new_path(cr);
        cairo_move_to(cr, outer[a].first, outer[a].second);
        cairo_line_to(cr, outer[n].first, outer[n].second);
        cairo_line_to(cr, inner[n].first, inner[n].second);
        cairo_line_to(cr, inner[a].first, inner[a].second);
        cairo_close_path(cr);
        // Keeps the shade between 0.25 and 0.75, highest just left of the top. With 5 sides facet
        // 4 gets about 0.74 and facet 1 about 0.27.
        double shade = 0.25 + 0.5 * (0.5 + 0.5 * std::cos(2 * M_PI * (i + 0.5) / sides + 0.9));
        c.setColor(color.darker(0.55).mix(color.lighter(0.4), shade));
        cairo_fill_preserve(cr);
        c.setColor(color.lighter(0.6).withAlpha(0.6));
        cairo_set_line_width(cr, std::max(0.6, b.r * 0.025));
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    for (size_t i = 0; i < inner.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, inner[i].first, inner[i].second);
        else
            cairo_line_to(cr, inner[i].first, inner[i].second);
    }
    cairo_close_path(cr);
    c.fillVertical(b.cy - b.r * 0.5, b.cy + b.r * 0.5, color.lighter(0.55), color);
    cairo_new_path(cr);
    c.starPath(b.cx - b.r * 0.25, b.cy - b.r * 0.3, b.r * 0.22, b.r * 0.04, 4);
    c.setColor(Color{1, 1, 1, 0.9});
    cairo_fill(cr);
}

// Draws a kite from four triangles that meet at (b.cx, mid). That point lies above the centre, so
// the upper part is 0.66 of the radius tall and the lower part 0.9.
void UnitPainter::jewel(const Canvas& c, double x, double y, double w, double h, const Color& color) {
    cairo_t* cr = c.cr();
    Box b = fit(x, y, w, h, 0.96);
    c.radialGlow(b.cx, b.cy, b.r, color.withAlpha(0.55));
    double top = b.cy - b.r * 0.78, bottom = b.cy + b.r * 0.78;
    double left = b.cx - b.r * 0.5, right = b.cx + b.r * 0.5, mid = b.cy - b.r * 0.12;
    struct Facet {
        double x1, y1, x2, y2, x3, y3, shade;
    };
    // Each row is three corners and a shade. Shades fall from 0.85 at the upper left to 0.2 at the
    // lower right, as if lit from the upper left.
    Facet facets[] = {
        {b.cx, top, left, mid, b.cx, mid, 0.85},
        {b.cx, top, b.cx, mid, right, mid, 0.55},
        {left, mid, b.cx, bottom, b.cx, mid, 0.45},
        {b.cx, mid, b.cx, bottom, right, mid, 0.2},
    };
    for (const auto& f : facets) {
        cairo_new_path(cr);
        cairo_move_to(cr, f.x1, f.y1);
        cairo_line_to(cr, f.x2, f.y2);
        cairo_line_to(cr, f.x3, f.y3);
        cairo_close_path(cr);
        c.setColor(color.darker(0.5).mix(color.lighter(0.5), f.shade));
        cairo_fill(cr);
    }
    // The outline is traced again as one path, so the neon runs round the kite only and not along
    // the edges between facets.
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx, top);
    cairo_line_to(cr, left, mid);
    cairo_line_to(cr, b.cx, bottom);
    cairo_line_to(cr, right, mid);
    cairo_close_path(cr);
    c.neonStroke(color.lighter(0.5), std::max(1.0, b.r * 0.03), b.r * 0.04);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        double sx = b.cx + b.r * (i == 0 ? -0.3 : i == 1 ? 0.42 : 0.1);
        double sy = b.cy + b.r * (i == 0 ? -0.45 : i == 1 ? -0.1 : 0.5);
        c.starPath(sx, sy, b.r * (i == 0 ? 0.2 : 0.12), b.r * 0.03, 4);
        c.setColor(Color{1, 1, 1, 0.85});
        cairo_fill(cr);
    }
}

// Layers the far half of the ring, the ball, its bands and night side, a lit rim, then the near
// half of the ring. Only every third index (1, 4, 7 and so on) has a ring.
void UnitPainter::planet(const Canvas& c, double x, double y, double w, double h, int index, const std::string& seed) {
    cairo_t* cr = c.cr();
    Rng rng(seed, 23);
    bool ringed = index % 3 == 1;
    // A ringed ball is smaller because its ring reaches 1.55 radii: 1.55 x 0.62 is about 0.96 of
    // the half side, which leaves room for the line's width.
    Box b = fit(x, y, w, h, ringed ? 0.62 : 0.86);
    Color base = Color::forIndex(index * 3 + 1).mix(Color::rgb(90, 80, 120), 0.35);
    Color band = Color::forIndex(index * 3 + 2).mix(palette::kWhite, 0.2);
    c.radialGlow(b.cx, b.cy, b.r * 1.18, base.lighter(0.3).withAlpha(0.45));
    // The arc is built under a flattened, tilted transform, but stroked after the restore. Cairo
    // applies the current transform to the pen, so stroking earlier would squash the line's
    // thickness too. As y grows downwards, 0 to pi is the lower half, the one in front.
    auto ring = [&](bool front) {
        cairo_save(cr);
        cairo_translate(cr, b.cx, b.cy);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1.0, 0.28);
        cairo_new_path(cr);
        if (front)
            cairo_arc(cr, 0, 0, b.r * 1.55, 0, M_PI);
        else
            cairo_arc(cr, 0, 0, b.r * 1.55, M_PI, 2 * M_PI);
        cairo_restore(cr);
        c.neonStroke(band.withAlpha(0.85), b.r * 0.09, b.r * 0.05);
        cairo_new_path(cr);
    };
    if (ringed) ring(false);
    c.shadedBall(b.cx, b.cy, b.r, base);
    cairo_save(cr);
    c.circle(b.cx, b.cy, b.r);
    cairo_clip(cr);
    // Splits the ball into 3 to 6 equal slices with a jittered band in each. Index 4 gives 3, and
    // the first band is centred two thirds of a radius above the middle, before jitter.
    int bands = 3 + index % 4;
    for (int i = 0; i < bands; ++i) {
        double by = b.cy - b.r + (i + 0.5) * 2 * b.r / bands + rng.range(-b.r * 0.08, b.r * 0.08);
        double thick = b.r * rng.range(0.06, 0.18);
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx - b.r, by);
        // Steps of an eighth of the radius cross the full diameter in 16 moves. Adding i shifts
        // the wave, so neighbouring bands don't ripple alike.
        for (int k = 0; k <= 16; ++k) {
            double px = b.cx - b.r + k * b.r / 8;
            cairo_line_to(cr, px, by + std::sin(k * 0.9 + i) * thick * 0.4);
        }
        cairo_set_line_width(cr, thick);
        c.setColor(band.withAlpha(rng.range(0.18, 0.4)));
        cairo_stroke(cr);
    }
    // Night side.
    cairo_pattern_t* g = cairo_pattern_create_linear(b.cx - b.r, b.cy - b.r, b.cx + b.r, b.cy + b.r);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.05, 0.7);
    cairo_set_source(cr, g);
    // cairo_paint fills everything inside the clip, so this must stay before the restore or the
    // shadow would darken the whole picture.
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Lights the edge from the left round past the top, opposite the night side.
    cairo_arc(cr, b.cx, b.cy, b.r, M_PI * 0.95, M_PI * 1.6);
    c.neonStroke(base.lighter(0.6).withAlpha(0.7), std::max(1.0, b.r * 0.025), b.r * 0.03);
    cairo_new_path(cr);
    if (ringed) ring(true);
}

void UnitPainter::cloud(const Canvas& c, double x, double y, double w, double h, const std::string& seed) {
    Rng rng(seed, 41);
    Color tint = Color::rgb(170, 210, 255);
    for (int i = 0; i < 11; ++i) {
        // Puff centres keep to the middle 56% of the width but only 30% of the height, which makes
        // a bank wider than it is tall in a square box.
        double px = x + w * rng.range(0.22, 0.78);
        double py = y + h * rng.range(0.35, 0.65);
        double r = std::min(w, h) * rng.range(0.22, 0.38);
        c.radialGlow(px, py, r, tint.mix(palette::kWhite, rng.range(0.2, 0.7)).withAlpha(rng.range(0.5, 0.8)));
    }
    // A fixed white core gives each cloud a bright heart wherever its random puffs fell.
    c.radialGlow(x + w * 0.45, y + h * 0.45, std::min(w, h) * 0.3, Color{1, 1, 1, 0.7});
}

void UnitPainter::fireStar(const Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    Box b = fit(x, y, w, h, 0.98);
    c.radialGlow(b.cx, b.cy, b.r, Color::rgb(255, 110, 30, 0.75));
    c.starPath(b.cx, b.cy, b.r * 0.82, b.r * 0.36, 8, 0.2);
    c.fillVertical(b.cy - b.r, b.cy + b.r, Color::rgb(255, 236, 120), Color::rgb(255, 80, 20));
    // Relies on the fill leaving the star's path in place; the new path afterwards keeps it out of
    // later drawing.
    c.neonStroke(Color::rgb(255, 200, 90), std::max(1.0, b.r * 0.03), b.r * 0.05);
    cairo_new_path(cr);
    c.radialGlow(b.cx, b.cy, b.r * 0.45, Color{1, 1, 0.9, 0.95});
}

void UnitPainter::ufo(const Canvas& c, double x, double y, double w, double h, const Color& accent) {
    cairo_t* cr = c.cr();
    double cx = x + w / 2;
    double rx = w * 0.46, ry = h * 0.2;
    double cy = y + h * 0.58;
    c.radialGlow(cx, cy, rx * 1.05, accent.withAlpha(0.25));
    // Dome.
    cairo_new_path(cr);
    // Scaling a unit arc gives half an ellipse, and the restore brings back plain coordinates
    // before filling. With h = 100 the dome runs from y = 10 to 46, and the saucer drawn next
    // starts at 38, hiding the dome's flat base.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - ry * 0.6);
    cairo_scale(cr, rx * 0.45, h * 0.36);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    c.fillVertical(y, cy, accent.lighter(0.6).withAlpha(0.95), accent.withAlpha(0.6));
    cairo_new_path(cr);
    // Saucer.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.fillVertical(cy - ry, cy + ry, Color::rgb(210, 216, 232), Color::rgb(70, 76, 96));
    c.neonStroke(accent, std::max(1.0, h * 0.025), h * 0.03);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        // Spaces five lamps evenly from -0.76 to 0.76 of the saucer's half width, so the outer
        // ones stay on the hull.
        double lx = cx + (i - 2) * rx * 0.38;
        c.circle(lx, cy + ry * 0.2, std::max(1.2, h * 0.045));
        c.setColor(i % 2 == 0 ? palette::kMagenta : palette::kAmber);
        cairo_fill(cr);
    }
}

void UnitPainter::blackHole(const Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    Box b = fit(x, y, w, h, 0.98);
    c.radialGlow(b.cx, b.cy, b.r, Color::rgb(150, 40, 200, 0.6));
    for (int i = 0; i < 7; ++i) {
        // Runs from 0 to 1 over the seven arcs, so the radius shrinks from 0.92 to 0.52 of the
        // box's, the line thins by half and amber turns to magenta.
        double t = i / 6.0;
        cairo_save(cr);
        cairo_translate(cr, b.cx, b.cy);
        cairo_rotate(cr, -0.3 + i * 0.45);
        cairo_scale(cr, 1.0, 0.38);
        cairo_new_path(cr);
        // Stops 1.1 radians short of a full turn; since each arc is also rotated, the gaps fall in
        // different places and suggest a swirl.
        cairo_arc(cr, 0, 0, b.r * (0.92 - t * 0.4), 0.2, 2 * M_PI - 0.9);
        cairo_restore(cr);
        Color col = palette::kAmber.mix(palette::kMagenta, t);
        cairo_set_line_width(cr, b.r * (0.1 - t * 0.05));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.setColor(col.withAlpha(0.55));
        cairo_stroke(cr);
    }
    // The disc goes on after the arcs, so it hides the parts that cross the middle.
    c.circle(b.cx, b.cy, b.r * 0.34);
    c.setColor(Color{0, 0, 0, 1});
    cairo_fill_preserve(cr);
    c.neonStroke(Color::rgb(255, 210, 150), std::max(1.0, b.r * 0.03), b.r * 0.06);
    cairo_new_path(cr);
}

void UnitPainter::transportShip(const Canvas& c, double x, double y, double w, double h, int index) {
    cairo_t* cr = c.cr();
    Color accent = index % 3 == 1 ? palette::kCyan : index % 3 == 2 ? palette::kAmber : palette::kMagenta;
    double cx = x + w / 2;
    double hullW = w * 0.42;
    double top = y + h * 0.04, bottom = y + h * 0.84;
    // Engine flames below.
    for (int i = -1; i <= 1; i += 2)
        c.radialGlow(cx + i * hullW * 0.3, bottom + h * 0.06, w * 0.16, Color::rgb(120, 220, 255, 0.8));
    // Side pods.
    for (int i = -1; i <= 1; i += 2) {
        cairo_new_path(cr);
        // The pod spans 0.131 to 0.331 of the width from the centre line, while the hull reaches
        // 0.21, so the hull drawn later covers the pod's inner edge.
        c.roundedRect(cx + i * hullW * 0.55 - w * 0.1, y + h * 0.45, w * 0.2, h * 0.38, w * 0.06);
        c.fillVertical(y + h * 0.45, y + h * 0.83, Color::rgb(120, 128, 150), Color::rgb(50, 54, 70));
        c.neonStroke(accent.withAlpha(0.8), 1.0, 1.5);
    }
    // Hull with a pointed nose.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    // The last control point is straight above the end point, so the nose runs into the vertical
    // side without a corner. The second curve mirrors this one in reverse.
    cairo_curve_to(cr, cx + hullW * 0.5, top + h * 0.1, cx + hullW * 0.5, top + h * 0.2, cx + hullW * 0.5,
                   top + h * 0.3);
    cairo_line_to(cr, cx + hullW * 0.5, bottom);
    cairo_line_to(cr, cx - hullW * 0.5, bottom);
    cairo_line_to(cr, cx - hullW * 0.5, top + h * 0.3);
    cairo_curve_to(cr, cx - hullW * 0.5, top + h * 0.2, cx - hullW * 0.5, top + h * 0.1, cx, top);
    cairo_close_path(cr);
    c.fillVertical(top, bottom, Color::rgb(200, 206, 222), Color::rgb(80, 86, 104));
    c.neonStroke(accent, std::max(1.0, w * 0.018), w * 0.02);
    cairo_new_path(cr);
    // Cargo containers: more of them on the bigger ships.
    int rows = 1 + index % 3;
    // Draws rows + 1 boxes in a fixed 40% of the height, so more boxes means thinner ones. For
    // index 2 and h = 100 there are four, 10 pixels apart and 7 tall.
    for (int r = 0; r < rows + 1; ++r) {
        double cy = top + h * 0.36 + r * h * 0.4 / (rows + 1);
        c.roundedRect(cx - hullW * 0.36, cy, hullW * 0.72, h * 0.4 / (rows + 1) - 3, 2);
        c.setColor(Color::forIndex(index * 5 + r).darker(0.25));
        cairo_fill(cr);
    }
    c.circle(cx, top + h * 0.17, hullW * 0.18);
    c.setColor(palette::kCyan.withAlpha(0.9));
    cairo_fill(cr);
}

void UnitPainter::fragment(const Canvas& c, double x, double y, double w, double h, int index,
                           const std::string& seed) {
    cairo_t* cr = c.cr();
    Rng rng(seed, 53);
    Color col = Color::forIndex(index * 2 + 3);
    Box b = fit(x, y, w, h, 0.9);
    c.radialGlow(b.cx, b.cy, b.r, col.withAlpha(0.5));
    int n = 5 + index % 3;
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        // Even at 7 corners, about 0.9 radians apart, two neighbours can close in by only 0.4, so
        // corners keep their order and the outline can't cross itself.
        double a = 2 * M_PI * i / n + rng.range(-0.2, 0.2);
        double r = b.r * rng.range(0.45, 0.8);
        double px = b.cx + std::cos(a) * r, py = b.cy + std::sin(a) * r;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    c.fillVertical(b.cy - b.r, b.cy + b.r, col.lighter(0.5), col.darker(0.4));
    c.neonStroke(col.lighter(0.4), std::max(0.8, b.r * 0.06), b.r * 0.08);
    cairo_new_path(cr);
}

}  // namespace assetgen
