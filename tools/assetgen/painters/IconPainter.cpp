/*
 * Draws item pictures with cairo, chosen by the style string of a sprite. paint reads the
 * attributes, then hands over either to a painter that knows the named subject or to one of the
 * generic drawings here, steered by the index where they take one. Those drawings measure
 * everything from the shorter of width and height and centre themselves, so a wide sprite gets
 * margins and no stretching. They share one cairo context and its current path, so a shape is
 * built, filled, stroked and then cleared in that order; a path left behind would join the next
 * shape.
 */
#include "assetgen/painters/IconPainter.h"

#include "assetgen/Rng.h"
#include "assetgen/painters/MaterialPainter.h"
#include "assetgen/painters/SecretPainter.h"
#include "assetgen/painters/UnitPainter.h"
#include "assetgen/painters/WorldPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// The names here have to match the branches in paint: a style listed here alone would be accepted
// and then draw nothing. Entries are compared with a std::string, so the text decides and not the
// pointer.
bool IconPainter::handles(const std::string& style) {
    static const char* kStyles[] = {"icon_warehouse", "icon_rank",     "icon_resource",   "icon_planet",
                                    "icon_secret",    "icon_material", "icon_antimatter", "icon_warp"};
    return std::find(std::begin(kStyles), std::end(kStyles), style) != std::end(kStyles);
}

void IconPainter::paint(const Canvas& canvas, const SpriteSpec& sprite) {
    double w = sprite.width, h = sprite.height;
    // Without an index attribute the number comes from the hash of the name, modulo 20, so the
    // choice depends on the name alone.
    int index = sprite.attrs.getInt("index", static_cast<int>(Rng::hash(sprite.name) % 20));
    const std::string& s = sprite.style;
    const std::string subject = sprite.attrs.get("subject");
    // Order matters for planets, secrets and materials: the branch that asks the specialised
    // painter about the subject stands before the plain one for the same style. A subject that
    // painter does not know falls through to the picture by index, and a style that matches no
    // branch draws nothing.
    if (s == "icon_warehouse")
        warehouse(canvas, w, h, index);
    else if (s == "icon_rank")
        rank(canvas, w, h, index);
    else if (s == "icon_resource")
        resource(canvas, w, h, index, Color::parse(sprite.attrs.get("color"), Color::forIndex(index)));
    else if (s == "icon_planet" && WorldPainter::knows(subject))
        WorldPainter::paint(canvas, subject, 0, 0, w, h, sprite.name);
    else if (s == "icon_planet")
        UnitPainter::planet(canvas, 0, 0, w, h, index, sprite.name);
    else if (s == "icon_secret" && SecretPainter::knows(subject))
        SecretPainter::paint(canvas, subject, w, h, sprite.name);
    else if (s == "icon_secret")
        secret(canvas, w, h, index);
    else if (s == "icon_material" && MaterialPainter::knows(subject))
        MaterialPainter::paint(canvas, subject, w, h, sprite.name);
    else if (s == "icon_material")
        material(canvas, w, h, index);
    else if (s == "icon_antimatter")
        antimatter(canvas, w, h);
    else if (s == "icon_warp")
        warpItem(canvas, w, h);
}

// The count uses the index clamped to 0..15, so 0 to 3 give one container and 12 to 15 give four,
// while the colours use the index as it came.
void IconPainter::warehouse(const Canvas& c, double w, double h, int index) {
    cairo_t* cr = c.cr();
    // Bigger warehouses stack more containers.
    int stacks = 1 + std::clamp(index, 0, 15) / 4;
    double s = std::min(w, h) * 0.9;
    double ox = (w - s) / 2, oy = (h - s) / 2;
    // One or two containers divide by 2 and come out 0.56 s wide; three or four divide by 3 and
    // come out about 0.37 s wide, so the second column still fits.
    double boxW = s * 0.8 / std::max(1, (stacks + 1) / 2 + 1) * 1.4;
    double boxH = s * 0.34;
    for (int i = 0; i < stacks; ++i) {
        // A column is filled from the bottom up before the next one starts: i = 3 is row 1, col 1.
        // Columns step by 0.55 of a box and the upper row shifts by a quarter, so boxes overlap
        // and later ones lie on top.
        int row = i % 2, col = i / 2;
        double bx = ox + s * 0.1 + col * boxW * 0.55 + row * boxW * 0.25;
        double by = oy + s * 0.6 - row * boxH * 0.95;
        // With at most four containers, index * 4 + i never repeats a colour number between two
        // indexes: index 5 uses 20 and 21.
        Color col2 = Color::forIndex(index * 4 + i).darker(0.15);
        c.roundedRect(bx, by, boxW, boxH, 3);
        c.fillVertical(by, by + boxH, col2.lighter(0.2), col2.darker(0.4));
        // The outline strokes the same path as the fill, so nothing may clear the path between the
        // two.
        c.setColor(Color{0.05, 0.08, 0.2, 0.9});
        cairo_set_line_width(cr, std::max(1.0, s * 0.02));
        cairo_stroke(cr);
        // Four upright lines split the box into five panels. They keep the line width set for the
        // outline.
        for (int k = 1; k < 5; ++k) {
            cairo_move_to(cr, bx + boxW * k / 5, by + 3);
            cairo_line_to(cr, bx + boxW * k / 5, by + boxH - 3);
        }
        c.setColor(Color{0, 0, 0, 0.3});
        cairo_stroke(cr);
    }
    // No grade digit: the warehouse board prints the grade and puts the rank badge where a
    // digit would go, and the cargo panel shows the picture small.
}

// Splits the clamped index into a tier and a step within it: index 6 gives tier 1, so three
// chevrons and two stars. Values below 0 draw as 0, values above 15 as 15.
void IconPainter::rank(const Canvas& c, double w, double h, int index) {
    cairo_t* cr = c.cr();
    int tier = std::clamp(index, 0, 15) / 4;
    int chevrons = std::clamp(index, 0, 15) % 4 + 1;
    static const Color kTier[] = {Color::rgb(205, 127, 50), Color::rgb(200, 205, 220), Color::rgb(255, 200, 60),
                                  palette::kCyan};
    Color metal = kTier[tier];
    double s = std::min(w, h);
    double cx = w / 2, top = (h - s) / 2 + s * 0.06, bottom = (h + s) / 2 - s * 0.04;
    double half = s * 0.38;
    // Shield.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half, top);
    cairo_line_to(cr, cx + half, top);
    cairo_line_to(cr, cx + half, top + s * 0.45);
    // The two curves mirror each other about cx and meet at the bottom point, so a change to one
    // needs the same change in the other.
    cairo_curve_to(cr, cx + half, top + s * 0.7, cx + half * 0.3, bottom - s * 0.08, cx, bottom);
    cairo_curve_to(cr, cx - half * 0.3, bottom - s * 0.08, cx - half, top + s * 0.7, cx - half, top + s * 0.45);
    cairo_close_path(cr);
    c.fillVertical(top, bottom, palette::kPanel.lighter(0.2), palette::kDeep);
    c.neonStroke(metal, std::max(1.0, s * 0.04), s * 0.04);
    cairo_new_path(cr);
    for (int i = 0; i < chevrons; ++i) {
        // Chevrons stack upwards in steps of 0.12 s. The fourth starts at 0.16 s, close to the row
        // of stars, which is drawn later and so stays on top.
        double y = top + s * (0.52 - i * 0.12);
        cairo_move_to(cr, cx - half * 0.6, y);
        cairo_line_to(cr, cx, y + s * 0.1);
        cairo_line_to(cr, cx + half * 0.6, y);
    }
    cairo_set_line_width(cr, std::max(1.5, s * 0.06));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    c.setColor(metal);
    cairo_stroke(cr);
    for (int i = 0; i <= tier; ++i) {
        // Dividing by 2.0 keeps an even number of stars centred: tier 1 puts its two stars 0.08 s
        // to either side of cx, where integer division would shift both to the right.
        double sx = cx + (i - tier / 2.0) * s * 0.16;
        c.starPath(sx, top + s * 0.12, s * 0.07, s * 0.03, 5);
        c.setColor(palette::kYellow);
        cairo_fill(cr);
    }
}

// The index picks one of five shapes and the caller picks the colour. abs lets a negative index
// reach the same shape as its positive twin; without it -3 would land in the default case.
void IconPainter::resource(const Canvas& c, double w, double h, int index, const Color& color) {
    cairo_t* cr = c.cr();
    double s = std::min(w, h);
    double cx = w / 2, cy = h / 2;
    c.radialGlow(cx, cy, s * 0.5, color.withAlpha(0.35));
    switch (std::abs(index) % 5) {
        case 0:  // ingot
            cairo_new_path(cr);
            cairo_move_to(cr, cx - s * 0.3, cy - s * 0.12);
            cairo_line_to(cr, cx + s * 0.3, cy - s * 0.12);
            cairo_line_to(cr, cx + s * 0.4, cy + s * 0.16);
            cairo_line_to(cr, cx - s * 0.4, cy + s * 0.16);
            cairo_close_path(cr);
            c.fillVertical(cy - s * 0.12, cy + s * 0.16, color.lighter(0.5), color.darker(0.4));
            c.neonStroke(color.lighter(0.3), std::max(1.0, s * 0.03), s * 0.03);
            cairo_new_path(cr);
            break;
        case 1:  // crystal cluster
            for (int i = -1; i <= 1; ++i) {
                // The shards share a base line at cy + 0.3 s, so height moves just the tip: to cy
                // - 0.32 s in the middle and cy - 0.12 s at the sides.
                double bx = cx + i * s * 0.17, tall = s * (i == 0 ? 0.62 : 0.42);
                cairo_new_path(cr);
                cairo_move_to(cr, bx, cy + s * 0.3 - tall);
                cairo_line_to(cr, bx + s * 0.09, cy + s * 0.3 - tall * 0.75);
                cairo_line_to(cr, bx + s * 0.09, cy + s * 0.3);
                cairo_line_to(cr, bx - s * 0.09, cy + s * 0.3);
                cairo_line_to(cr, bx - s * 0.09, cy + s * 0.3 - tall * 0.75);
                cairo_close_path(cr);
                c.fillVertical(cy - s * 0.3, cy + s * 0.3, color.lighter(0.55), color.darker(0.3));
                c.neonStroke(color.lighter(0.4), std::max(0.8, s * 0.02), s * 0.02);
                cairo_new_path(cr);
            }
            break;
        case 2:  // orb
            c.shadedBall(cx, cy, s * 0.3, color);
            break;
        case 3:  // cut gem
            UnitPainter::gem(c, cx - s * 0.4, cy - s * 0.4, s * 0.8, s * 0.8, color, index);
            break;
        default:  // canister
            c.roundedRect(cx - s * 0.18, cy - s * 0.32, s * 0.36, s * 0.64, s * 0.1);
            c.fillVertical(cy - s * 0.32, cy + s * 0.32, color.lighter(0.4), color.darker(0.45));
            c.neonStroke(color.lighter(0.3), std::max(1.0, s * 0.03), s * 0.03);
            // Drops the canister outline so that the next fill takes in the band alone.
            cairo_new_path(cr);
            cairo_rectangle(cr, cx - s * 0.18, cy - s * 0.06, s * 0.36, s * 0.1);
            c.setColor(palette::kWhite.withAlpha(0.7));
            cairo_fill(cr);
            break;
    }
}

void IconPainter::secret(const Canvas& c, double w, double h, int index) {
    cairo_t* cr = c.cr();
    double s = std::min(w, h);
    double cx = w / 2, cy = h / 2, r = s * 0.42;
    Color col = Color::forIndex(index * 3 + 5);
    c.radialGlow(cx, cy, s * 0.5, col.withAlpha(0.4));
    c.circle(cx, cy, r);
    c.fillVertical(cy - r, cy + r, palette::kPanel.lighter(0.2), palette::kDeep);
    c.neonStroke(col, std::max(1.0, s * 0.035), s * 0.04);
    cairo_new_path(cr);
    // Gives 4 to 8 points. Indexes five apart share a count, as 2 and 7 both give six, but the
    // turn of 0.3 radians per index and the colour still tell them apart.
    int points = 4 + std::abs(index) % 5;
    c.starPath(cx, cy, r * 0.7, r * 0.3, points, index * 0.3);
    c.fillVertical(cy - r, cy + r, col.lighter(0.6), col);
    cairo_new_path(cr);
    c.circle(cx, cy, r * 0.16);
    c.setColor(palette::kWhite);
    cairo_fill(cr);
}

void IconPainter::material(const Canvas& c, double w, double h, int index) {
    cairo_t* cr = c.cr();
    double s = std::min(w, h);
    double cx = w / 2, cy = h / 2, r = s * 0.42;
    Color col = Color::forIndex(index * 5 + 2);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // Corners start at 30 degrees and step by 60, so the hexagon stands on a point. The first
        // cairo_line_to acts as a move because the path is empty.
        double a = M_PI / 6 + i * M_PI / 3;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    c.fillVertical(cy - r, cy + r, col.lighter(0.35), col.darker(0.55));
    c.neonStroke(col.lighter(0.4), std::max(1.0, s * 0.035), s * 0.04);
    cairo_new_path(cr);
    // A pattern per material: rings, grid or stripes.
    cairo_save(cr);
    // The sides of the hexagon come as near as 0.87 r to the centre, so a clip of 0.75 r keeps the
    // pattern off the rim.
    c.circle(cx, cy, r * 0.75);
    cairo_clip(cr);
    cairo_new_path(cr);
    c.setColor(palette::kWhite.withAlpha(0.35));
    cairo_set_line_width(cr, std::max(1.0, s * 0.025));
    int kind = std::abs(index) % 3;
    // One loop serves all three patterns, with i as a step from -3 to 3: ring radii go from 0.2 r
    // to 0.74 r, grid lines from -0.66 r to 0.66 r. Straight lines are drawn too long on purpose
    // and the clip trims them.
    for (int i = -3; i <= 3; ++i) {
        if (kind == 0) {
            c.circle(cx, cy, r * (0.2 + 0.18 * (i + 3) / 2.0));
        } else if (kind == 1) {
            cairo_move_to(cr, cx + i * r * 0.22, cy - r);
            cairo_line_to(cr, cx + i * r * 0.22, cy + r);
            cairo_move_to(cr, cx - r, cy + i * r * 0.22);
            cairo_line_to(cr, cx + r, cy + i * r * 0.22);
        } else {
            cairo_move_to(cr, cx - r, cy + i * r * 0.25 - r * 0.3);
            cairo_line_to(cr, cx + r, cy + i * r * 0.25 + r * 0.3);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void IconPainter::antimatter(const Canvas& c, double w, double h) {
    cairo_t* cr = c.cr();
    double s = std::min(w, h);
    double cx = w / 2, cy = h / 2;
    c.radialGlow(cx, cy, s * 0.5, palette::kPurple.withAlpha(0.6));
    c.shadedBall(cx, cy, s * 0.22, palette::kMagenta.mix(palette::kPurple, 0.5));
    for (int i = 0; i < 3; ++i) {
        // The squeeze by 0.35 applies while the path is built. A cairo path outlives
        // cairo_restore, so the stroke below uses an unscaled pen and the orbit keeps an even line
        // width.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * M_PI / 3);
        cairo_scale(cr, 1.0, 0.35);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, s * 0.42, 0, 2 * M_PI);
        cairo_restore(cr);
        c.neonStroke(palette::kCyan.withAlpha(0.85), std::max(1.0, s * 0.025), s * 0.03);
        cairo_new_path(cr);
    }
    // Sits on the first, unturned orbit at 0.6 radians, with the same 0.42 s radius and 0.35
    // squeeze; if the orbit changes, this point has to follow.
    c.circle(cx + s * 0.42 * std::cos(0.6), cy + s * 0.42 * 0.35 * std::sin(0.6), s * 0.05);
    c.setColor(palette::kWhite);
    cairo_fill(cr);
}

void IconPainter::warpItem(const Canvas& c, double w, double h) {
    cairo_t* cr = c.cr();
    double s = std::min(w, h);
    double cx = w / 2, cy = h / 2;
    c.radialGlow(cx, cy, s * 0.5, palette::kCyan.withAlpha(0.5));
    for (int i = 0; i < 4; ++i) {
        // Radii shrink from 0.42 s to 0.15 s. Each arc covers three quarters of a turn and starts
        // 0.8 radians after the one outside it, so the gaps wind inwards.
        double r = s * (0.42 - i * 0.09);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, i * 0.8, i * 0.8 + M_PI * 1.5);
        c.neonStroke((i % 2 == 0 ? palette::kCyan : palette::kMagenta).withAlpha(0.9), std::max(1.0, s * 0.035),
                     s * 0.03);
    }
    cairo_new_path(cr);
    // Arrow through the portal.
    cairo_move_to(cr, cx - s * 0.18, cy + s * 0.18);
    cairo_line_to(cr, cx + s * 0.16, cy - s * 0.16);
    // Both strokes of the arrowhead start again at the tip, as subpaths of their own.
    cairo_move_to(cr, cx + s * 0.16, cy - s * 0.16);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.16);
    cairo_move_to(cr, cx + s * 0.16, cy - s * 0.16);
    cairo_line_to(cr, cx + s * 0.16, cy - s * 0.02);
    c.neonStroke(palette::kWhite, std::max(1.5, s * 0.05), s * 0.03);
    cairo_new_path(cr);
}

}  // namespace assetgen
