/*
 * Draws a swatch for a material given by its subject name. One table pairs subjects with drawing
 * functions, and knows, subjects and paint all read it, so they agree on what exists. paint finds
 * the row, seeds a generator from the caller's seed and the subject, and calls the function
 * through its pointer. Some functions work inside a rounded tile, which beginTile opens with a
 * saved state and a clip and endTile closes again; the others draw a free shape of their own.
 * Later strokes cover earlier ones, so glows and grounds come first.
 */
#include "assetgen/painters/MaterialPainter.h"

#include "assetgen/Rng.h"
#include "assetgen/painters/PlacePainter.h"
#include "assetgen/painters/SphereKit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace assetgen {
namespace {

using K = SphereKit;

// A swatch: a rounded tile of the material, clipped so its pattern stays inside, with a neon edge.
struct Tile {
    // Top left corner and side length of the square, in canvas units.
    double x, y, s;
};

// Returns with the context saved and clipped, so each call needs exactly one endTile, and any
// cairo_save in between has to be restored first. The side is 0.84 of the shorter measure: 64 by
// 48 gives a side of 40.32 at x 11.84, y 3.84.
Tile beginTile(const Canvas& c, double w, double h, const Color& top, const Color& bottom) {
    double s = std::min(w, h) * 0.84;
    Tile t{(w - s) / 2, (h - s) / 2, s};
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(t.x, t.y, s, s, s * 0.14);
    c.fillVertical(t.y, t.y + s, top, bottom);
    cairo_save(cr);
    // Takes its shape from the path the fill used, then empties that path, so the pattern starts
    // with a clear one.
    cairo_clip(cr);
    return t;
}

// Comes after the pattern, because the shading has to lie over it, and undoes the cairo_save of
// beginTile.
void endTile(const Canvas& c, const Tile& t, const Color& edge) {
    cairo_t* cr = c.cr();
    // The sheen of the light from the top left.
    cairo_pattern_t* g = cairo_pattern_create_linear(t.x, t.y, t.x + t.s, t.y + t.s);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.28);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, g);
    // cairo_paint has no shape of its own; the clip is what keeps the sheen within the tile.
    cairo_paint(cr);
    // The context holds its own reference to the source, so this gives up the local one and avoids
    // a leak.
    cairo_pattern_destroy(g);
    // The clip has to go before the edge is drawn, or the outer half of the line and its glow
    // would be cut off.
    cairo_restore(cr);
    cairo_new_path(cr);
    // Repeats the corner ratio of 0.14 from beginTile; the two have to change together, or the
    // edge leaves the tile's outline.
    c.roundedRect(t.x, t.y, t.s, t.s, t.s * 0.14);
    c.neonStroke(edge, std::max(1.0, t.s * 0.025), t.s * 0.04);
    cairo_new_path(cr);
}

// The functions share one signature to fit MaterialFn. Those that leave the generator unnamed draw
// the same picture for every seed.
void carbonWeave(const Canvas& c, double w, double h, Rng&) {
    Tile t = beginTile(c, w, h, Color::rgb(50, 52, 60), Color::rgb(18, 18, 24));
    cairo_t* cr = c.cr();
    int n = 6;
    double cell = t.s / n;
    // Over and under: each cell is a short bundle of fibres, turned a quarter from its neighbours.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double x = t.x + i * cell, y = t.y + j * cell;
            // i + j changes by one between neighbours, so directions alternate like a chessboard.
            // The gradient runs at right angles to the fibres: a bundle lying across is shaded
            // from top to bottom, with its bright line along the middle.
            bool across = (i + j) % 2 == 0;
            cairo_new_path(cr);
            c.roundedRect(x + 1, y + 1, cell - 2, cell - 2, cell * 0.2);
            cairo_pattern_t* g = across ? cairo_pattern_create_linear(x, y, x, y + cell)
                                        : cairo_pattern_create_linear(x, y, x + cell, y);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.17, 0.2);
            cairo_pattern_add_color_stop_rgb(g, 0.5, 0.42, 0.44, 0.5);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.12, 0.15);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    }
    endTile(c, t, Color::rgb(150, 160, 190));
}

void titaniumMesh(const Canvas& c, double w, double h, Rng&) {
    Tile t = beginTile(c, w, h, Color::rgb(40, 46, 60), Color::rgb(14, 16, 26));
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    double step = t.s / 5;
    // A diagonal that crosses a far corner starts up to one full side outside the tile, so offsets
    // run from -1.2 to 1.2 sides and the clip trims the rest.
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, t.x + i * step, t.y);
        cairo_line_to(cr, t.x + i * step + t.s, t.y + t.s);
        cairo_move_to(cr, t.x + i * step + t.s, t.y);
        cairo_line_to(cr, t.x + i * step, t.y + t.s);
    }
    cairo_set_line_width(cr, t.s * 0.06);
    c.setColor(Color::rgb(200, 208, 222));
    // The path is kept for a second, thinner and brighter stroke along the middle of the same
    // wires.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, t.s * 0.02);
    c.setColor(Color::rgb(250, 252, 255, 0.8));
    cairo_stroke(cr);
    endTile(c, t, Color::rgb(220, 230, 245));
}

void grapheneSkin(const Canvas& c, double w, double h, Rng&) {
    Tile t = beginTile(c, w, h, Color::rgb(16, 30, 40), Color::rgb(6, 10, 18));
    cairo_t* cr = c.cr();
    double r = t.s / 6;
    // Spacing of hexagons that stand on a point, with corner radius r: centres lie sqrt(3) r apart
    // in a row and rows lie 1.5 r apart. Other values would open gaps or make cells overlap.
    double dx = r * std::sqrt(3.0), dy = r * 1.5;
    cairo_new_path(cr);
    for (int row = -1; row < 6; ++row) {
        for (int col = -1; col < 6; ++col) {
            // Odd rows move by half a cell so that the sides meet. The test is != 0 and not == 1
            // because row starts at -1, and -1 % 2 is -1 in C++.
            double cx = t.x + col * dx + (row % 2 != 0 ? dx / 2 : 0), cy = t.y + row * dy;
            for (int k = 0; k < 6; ++k) {
                double a = M_PI / 6 + k * M_PI / 3;
                double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
                if (k == 0)
                    cairo_move_to(cr, px, py);
                else
                    cairo_line_to(cr, px, py);
            }
            cairo_close_path(cr);
        }
    }
    c.neonStroke(palette::kCyan.withAlpha(0.8), std::max(0.8, t.s * 0.022), t.s * 0.02);
    cairo_new_path(cr);
    endTile(c, t, palette::kCyan);
}

void phaseGlass(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 - s * 0.2, h / 2 - s * 0.4);
    cairo_line_to(cr, w / 2 + s * 0.38, h / 2 - s * 0.3);
    cairo_line_to(cr, w / 2 + s * 0.2, h / 2 + s * 0.4);
    cairo_line_to(cr, w / 2 - s * 0.38, h / 2 + s * 0.3);
    cairo_close_path(cr);
    c.fillVertical(h / 2 - s * 0.4, h / 2 + s * 0.4, Color::rgb(200, 245, 255, 0.55), Color::rgb(90, 170, 220, 0.35));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Phases of light across the pane: a rainbow of thin bands.
    const Color hues[] = {Color::rgb(255, 90, 160), Color::rgb(255, 200, 80), Color::rgb(120, 255, 160),
                          Color::rgb(80, 200, 255), Color::rgb(170, 110, 255)};
    // The upper ends of the ten slanted bands run from 0.6 s left of the centre to 0.48 s right of
    // it, and i % 5 goes through the hues twice. A band of 0.04 s at a step of 0.12 s leaves glass
    // visible in between.
    for (int i = 0; i < 10; ++i) {
        cairo_new_path(cr);
        double x0 = w / 2 - s * 0.6 + i * s * 0.12;
        cairo_move_to(cr, x0, h / 2 - s * 0.5);
        cairo_line_to(cr, x0 + s * 0.2, h / 2 + s * 0.5);
        cairo_set_line_width(cr, s * 0.04);
        c.setColor(hues[i % 5].withAlpha(0.4));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    c.neonStroke(Color::rgb(220, 250, 255), std::max(1.0, s * 0.025), s * 0.04);
    cairo_new_path(cr);
    // This highlight is drawn after the clip is lifted, so its end points have to lie inside the
    // pane by themselves.
    cairo_move_to(cr, w / 2 - s * 0.12, h / 2 - s * 0.3);
    cairo_line_to(cr, w / 2 - s * 0.28, h / 2 + s * 0.15);
    cairo_set_line_width(cr, s * 0.03);
    c.setColor(Color{1, 1, 1, 0.8});
    cairo_stroke(cr);
}

void neutronPlate(const Canvas& c, double w, double h, Rng&) {
    Tile t = beginTile(c, w, h, Color::rgb(90, 104, 130), Color::rgb(30, 36, 54));
    cairo_t* cr = c.cr();
    double in = t.s * 0.14;
    cairo_new_path(cr);
    c.roundedRect(t.x + in, t.y + in, t.s - 2 * in, t.s - 2 * in, t.s * 0.06);
    // The gradient spans the whole tile, so the inset panel shows just the middle part of it.
    c.fillVertical(t.y, t.y + t.s, Color::rgb(70, 84, 110), Color::rgb(40, 48, 70));
    cairo_set_line_width(cr, t.s * 0.03);
    c.setColor(Color{0, 0, 0, 0.4});
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // Bit by bit, i picks the corner: i % 2 chooses left or right, i < 2 top or bottom. Half
        // the inset, 0.07 s, centres each rivet in the frame, and its radius of 0.045 s keeps it
        // clear of the panel.
        double rx = t.x + (i % 2 == 0 ? in * 0.5 : t.s - in * 0.5), ry = t.y + (i < 2 ? in * 0.5 : t.s - in * 0.5);
        c.shadedBall(rx, ry, t.s * 0.045, Color::rgb(190, 200, 220));
    }
    // The dense core glowing through the middle.
    c.radialGlow(t.x + t.s / 2, t.y + t.s / 2, t.s * 0.3, Color::rgb(80, 160, 255, 0.9));
    c.circle(t.x + t.s / 2, t.y + t.s / 2, t.s * 0.06);
    c.setColor(Color::rgb(220, 240, 255));
    cairo_fill(cr);
    endTile(c, t, palette::kBlue);
}

void quantumFoam(const Canvas& c, double w, double h, Rng& rng) {
    double s = std::min(w, h);
    c.radialGlow(w / 2, h / 2, s * 0.5, Color::rgb(170, 80, 255, 0.35));
    for (int i = 0; i < 14; ++i) {
        // The square root spreads the bubbles evenly over the disc; a plain random distance would
        // crowd them in the middle. A draw of 0.25 gives half the full distance, and that inner
        // circle holds a quarter of the area.
        double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.unit()) * s * 0.28;
        // The farthest bubble reaches 0.28 s + 0.15 s = 0.43 s, within the half side of 0.5 s. The
        // order of the random draws is part of the picture: adding or moving one changes the foam
        // for a given seed.
        double x = w / 2 + std::cos(a) * d, y = h / 2 + std::sin(a) * d, r = s * rng.range(0.06, 0.15);
        Color col = Color::rgb(120, 230, 255).mix(Color::rgb(230, 120, 255), rng.unit());
        c.circle(x, y, r);
        c.setColor(col.withAlpha(0.22));
        // Keeps the circle for the neon outline; the low alpha lets overlapping bubbles show
        // through each other.
        cairo_fill_preserve(c.cr());
        c.neonStroke(col.withAlpha(0.85), std::max(0.7, s * 0.012), s * 0.012);
        cairo_new_path(c.cr());
        c.circle(x - r * 0.35, y - r * 0.35, r * 0.2);
        c.setColor(Color{1, 1, 1, 0.8});
        cairo_fill(c.cr());
    }
}

void foldedLens(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_t* cr = c.cr();
    // Light comes in straight and leaves bent: space folded to a point far ahead.
    for (int i = -2; i <= 2; ++i) {
        // Five parallel rays, 0.08 s apart, bend at the middle of the lens and meet at cx + 0.42
        // s. They are drawn before the lens, so the glass covers the bend.
        double y0 = cy + i * s * 0.08;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.46, y0);
        cairo_line_to(cr, cx, y0);
        cairo_line_to(cr, cx + s * 0.42, cy);
        c.neonStroke(Color::rgb(255, 230, 120, 0.75), std::max(0.7, s * 0.012), s * 0.012);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squeezes a circle of radius 0.38 s to a half width of about 0.12 s, which the gradient below
    // matches. The scale is undone before the stroke, so the outline keeps an even width.
    cairo_scale(cr, 0.32, 1.0);
    cairo_arc(cr, 0, 0, s * 0.38, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - s * 0.12, 0, cx + s * 0.12, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.7, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.5, 0.9, 0.5);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    c.neonStroke(palette::kCyan, std::max(1.0, s * 0.025), s * 0.03);
    cairo_new_path(cr);
    // Marks the focus, so it has to use the same point as the ends of the rays.
    K::sparkle(c, cx + s * 0.42, cy, s * 0.09, palette::kWhite);
}

void stellarAlloy(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2 + s * 0.05;
    cairo_t* cr = c.cr();
    c.radialGlow(cx, cy, s * 0.5, Color::rgb(255, 150, 40, 0.55));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.28, cy - s * 0.16);
    cairo_line_to(cr, cx + s * 0.28, cy - s * 0.16);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.16);
    cairo_line_to(cr, cx - s * 0.4, cy + s * 0.16);
    cairo_close_path(cr);
    c.fillVertical(cy - s * 0.16, cy + s * 0.16, Color::rgb(255, 250, 210), Color::rgb(255, 120, 20));
    c.neonStroke(Color::rgb(255, 210, 120), std::max(1.0, s * 0.025), s * 0.04);
    cairo_new_path(cr);
    // Stamped with the star it was forged in.
    c.starPath(cx, cy, s * 0.1, s * 0.045, 5);
    c.setColor(Color::rgb(200, 80, 10, 0.7));
    cairo_fill(cr);
}

void darkCrystal(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, base = h / 2 + s * 0.32;
    cairo_t* cr = c.cr();
    c.radialGlow(cx, h / 2, s * 0.5, Color::rgb(150, 60, 255, 0.5));
    // Each row holds the offset from the centre and the height, both as shares of s, then the lean
    // in radians. Negative leans to the left, so the side shards spread outwards. The tallest
    // comes last and stands in front.
    const double shards[][3] = {{-0.2, 0.42, -0.3}, {0.2, 0.48, 0.25}, {0.0, 0.72, 0.0}};
    for (const auto& sh : shards) {
        double bx = cx + sh[0] * s, tall = sh[1] * s, lean = sh[2];
        cairo_save(cr);
        // Moving the origin to the foot makes the shard turn about its base, and the gradient from
        // -tall to 0 then follows the lean.
        cairo_translate(cr, bx, base);
        cairo_rotate(cr, lean);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -tall);
        cairo_line_to(cr, s * 0.1, -tall * 0.75);
        cairo_line_to(cr, s * 0.09, 0);
        cairo_line_to(cr, -s * 0.09, 0);
        cairo_line_to(cr, -s * 0.1, -tall * 0.75);
        cairo_close_path(cr);
        c.fillVertical(-tall, 0, Color::rgb(150, 80, 230), Color::rgb(20, 6, 40));
        c.neonStroke(Color::rgb(200, 130, 255), std::max(0.8, s * 0.018), s * 0.02);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
}

void orionHeart(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_t* cr = c.cr();
    c.radialGlow(cx, cy, s * 0.5, Color::rgb(255, 60, 140, 0.5));
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.36);
    // Runs from the bottom point up the left side to the notch; the next curve comes back down the
    // right with mirrored control points, so both have to change together.
    cairo_curve_to(cr, cx - s * 0.5, cy, cx - s * 0.32, cy - s * 0.4, cx, cy - s * 0.18);
    cairo_curve_to(cr, cx + s * 0.32, cy - s * 0.4, cx + s * 0.5, cy, cx, cy + s * 0.36);
    cairo_close_path(cr);
    c.fillVertical(cy - s * 0.35, cy + s * 0.36, Color::rgb(255, 140, 190), Color::rgb(170, 10, 70));
    c.neonStroke(Color::rgb(255, 180, 220), std::max(1.0, s * 0.025), s * 0.04);
    cairo_new_path(cr);
    PlacePainter::orionBelt(c, cx, cy, s * 0.3, s * 0.06);
}

using MaterialFn = void (*)(const Canvas&, double, double, Rng&);
// One row of the table: the name to look up and the function that draws it.
struct Material {
    const char* subject;
    MaterialFn draw;
};

// Adding a material takes a function and a row here. Names should be unique, since the search
// stops at the first match.
const Material kMaterials[] = {
    {"carbon_weave", carbonWeave}, {"titanium_mesh", titaniumMesh}, {"graphene_skin", grapheneSkin},
    {"phase_glass", phaseGlass},   {"neutron_plate", neutronPlate}, {"quantum_foam", quantumFoam},
    {"folded_lens", foldedLens},   {"stellar_alloy", stellarAlloy}, {"dark_crystal", darkCrystal},
    {"orion_heart", orionHeart},
};

// Returns a pointer into the static table, which stays valid and is not owned by the caller, or
// null for an unknown subject.
const Material* find(const std::string& subject) {
    auto it = std::find_if(std::begin(kMaterials), std::end(kMaterials),
                           [&](const Material& m) { return subject == m.subject; });
    return it == std::end(kMaterials) ? nullptr : &*it;
}

}  // namespace

bool MaterialPainter::knows(const std::string& subject) { return find(subject) != nullptr; }

// Lists the names in table order.
std::vector<std::string> MaterialPainter::subjects() {
    std::vector<std::string> out;
    for (const auto& m : kMaterials)
        out.emplace_back(m.subject);
    return out;
}

// An unknown subject draws nothing and reports nothing, so callers that need a fallback ask knows
// first, as IconPainter does.
void MaterialPainter::paint(const Canvas& c, const std::string& subject, double w, double h, const std::string& seed) {
    if (const Material* m = find(subject)) {
        // The subject is part of the seed, so two materials painted for the same sprite name start
        // from different seed strings.
        Rng rng(seed + "/" + subject, 73);
        m->draw(c, w, h, rng);
    }
}

}  // namespace assetgen
