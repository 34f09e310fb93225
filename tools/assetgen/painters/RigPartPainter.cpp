/*
 * Draws the separate parts of animated figures: a cargo hold, flames, monsters, saucers and an
 * ending scene. Each method paints one part at fixed coordinates in the drawing box its figure
 * uses, so the parts fit together only because their numbers agree; moving one means checking its
 * neighbours. The methods keep no state of their own, and parts of one creature are matched
 * through the index, which picks colours and shapes. They do change the cairo context they are
 * given, leaving line widths and sometimes the line cap behind.
 */
#include "assetgen/painters/RigPartPainter.h"

#include "assetgen/painters/ShipPainter.h"
#include "assetgen/painters/TextPainter.h"
#include "assetgen/painters/UnitPainter.h"
#include "assetgen/painters/WorldPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Index 1 takes the first colour and the list repeats after six, so 7 gives the first again and 8
// the second. Zero and negative values are raised to 1 before the subtraction, which keeps the
// cast to an unsigned type from wrapping. The 6 must match the length of the list.
Color RigPartPainter::monsterColor(int index) {
    static const Color kColors[] = {Color::rgb(120, 220, 90), Color::rgb(230, 80, 200), Color::rgb(255, 150, 40),
                                    Color::rgb(80, 160, 255), Color::rgb(220, 60, 60),  Color::rgb(170, 90, 255)};
    return kColors[static_cast<size_t>(std::max(1, index) - 1) % 6];
}

void RigPartPainter::cargoBox(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(24, 84, 252, 108, 12);
    c.fillVertical(84, 192, Color::rgb(70, 90, 130), Color::rgb(20, 28, 52));
    c.neonStroke(palette::kCyan, 3, 3);
    cairo_new_path(cr);
    for (int i = 1; i < 8; ++i) {
        // The 252.0 forces floating-point division. The ribs then stand 31.5 apart, the first at
        // 55.5 and the last at 244.5; with whole numbers the first would land at 55.
        cairo_move_to(cr, 24 + 252.0 * i / 8, 92);
        cairo_line_to(cr, 24 + 252.0 * i / 8, 184);
    }
    c.setColor(Color{0, 0, 0, 0.3});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 24, 150, 252, 10);
    c.setColor(palette::kAmber.withAlpha(0.8));
    cairo_fill(cr);
    TextStyle t;
    t.size = 30;
    t.color = palette::kWhite;
    t.outline = Color{0, 0, 0, 0.6};
    TextPainter::line(c, "CARGO", 150, 122, t);
}

// The lid sticks out 4 units past the box on each side, and its lower edge at 88 overlaps the
// box's top at 84, so no gap shows when it is closed.
void RigPartPainter::cargoLid(const Canvas& c) {
    cairo_new_path(c.cr());
    c.roundedRect(20, 70, 260, 18, 6);
    c.fillVertical(70, 88, Color::rgb(140, 160, 200), Color::rgb(60, 72, 110));
    c.neonStroke(palette::kCyan.lighter(0.3), 2, 2);
    cairo_new_path(c.cr());
}

// The corner radius, the line width and the 6 unit inset of the cross do not scale with s. The
// crate therefore needs s above 12, where the two diagonals would shrink to a point.
void RigPartPainter::cargoCrate(const Canvas& c, double x, double y, double s, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(x, y, s, s, 6);
    c.fillVertical(y, y + s, col.lighter(0.2), col.darker(0.45));
    c.setColor(Color{0.05, 0.08, 0.2, 0.9});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 6, y + 6);
    cairo_line_to(cr, x + s - 6, y + s - 6);
    cairo_move_to(cr, x + s - 6, y + 6);
    cairo_line_to(cr, x + 6, y + s - 6);
    c.setColor(Color{0, 0, 0, 0.35});
    cairo_stroke(cr);
}

void RigPartPainter::flameGlow(const Canvas& c) { c.radialGlow(90, 90, 90, Color::rgb(255, 120, 30, 0.55)); }

// Sets `tips` flames evenly round the point (90, 90), each reaching from 0.55 of the radius to the
// full radius. A radius up to 90 stays inside the 180 box, and zero tips draw nothing.
void RigPartPainter::flameRing(const Canvas& c, double radius, int tips, const Color& col) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < tips; ++i) {
        double a = 2 * M_PI * i / tips;
        double ca = std::cos(a), sa = std::sin(a);
        double bx = 90 + ca * radius * 0.55, by = 90 + sa * radius * 0.55;
        double tx = 90 + ca * radius, ty = 90 + sa * radius;
        // Half the width of the flame's foot, at right angles to its direction. With radius 80 the
        // first flame has its foot at (134, 90), its tip at (170, 90) and its corners 12.8 above
        // and below the foot.
        double nx = -sa * radius * 0.16, ny = ca * radius * 0.16;
        cairo_new_path(cr);
        cairo_move_to(cr, bx + nx, by + ny);
        // The second control point lies on the tip itself, and the curve back does the same, which
        // draws the flame out to a sharp point.
        cairo_curve_to(cr, bx + nx * 0.6 + (tx - bx) * 0.6, by + ny * 0.6 + (ty - by) * 0.6, tx, ty, tx, ty);
        cairo_curve_to(cr, tx, ty, bx - nx * 0.6 + (tx - bx) * 0.6, by - ny * 0.6 + (ty - by) * 0.6, bx - nx, by - ny);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(bx, by, tx, ty);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void RigPartPainter::monsterBody(const Canvas& c, int index) {
    cairo_t* cr = c.cr();
    Color col = monsterColor(index);
    c.radialGlow(100, 95, 70, col.withAlpha(0.35));
    // The spikes do not wrap round as the colours do: index 1 has 7 and index 6 has 12, while
    // index 7 would repeat the first colour with 13 spikes.
    int spikes = 6 + index;
    c.starPath(100, 95, 62, 48, spikes, index * 0.2);
    c.fillVertical(33, 157, col.lighter(0.35), col.darker(0.55));
    c.neonStroke(col.lighter(0.5), 2.5, 3);
    cairo_new_path(cr);
    // Mouth with teeth.
    cairo_new_path(cr);
    cairo_move_to(cr, 74, 122);
    cairo_curve_to(cr, 88, 140, 112, 140, 126, 122);
    cairo_close_path(cr);
    c.setColor(Color::rgb(30, 0, 20));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        double tx = 80 + i * 10;
        cairo_move_to(cr, tx, 124);
        cairo_line_to(cr, tx + 4, 132);
        cairo_line_to(cr, tx + 8, 124);
        cairo_close_path(cr);
    }
    c.setColor(palette::kWhite);
    cairo_fill(cr);
}

void RigPartPainter::monsterEye(const Canvas& c, int index) {
    cairo_t* cr = c.cr();
    c.circle(100, 90, 24);
    c.fillVertical(66, 114, palette::kWhite, Color::rgb(200, 210, 230));
    c.setColor(Color{0.05, 0.02, 0.1, 1});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Color iris = index % 2 == 0 ? palette::kAmber : palette::kRed;
    c.circle(100, 92, 12);
    c.fillVertical(80, 104, iris.lighter(0.3), iris.darker(0.4));
    // Drops the iris outline so that the black fill covers the pupil alone.
    cairo_new_path(cr);
    c.circle(100, 92, 5);
    c.setColor(Color{0, 0, 0, 1});
    cairo_fill(cr);
    c.circle(95, 86, 3);
    c.setColor(palette::kWhite);
    cairo_fill(cr);
}

void RigPartPainter::monsterClaw(const Canvas& c, int index, bool left) {
    cairo_t* cr = c.cr();
    Color col = monsterColor(index).darker(0.15);
    double dir = left ? -1 : 1;
    // The roots mirror each other 37 units either side of x 100. They lie inside the body's
    // outline, so the claw joins it without a gap. The tips come to x 11 and 189, and the pincers
    // to 3 and 197, just within the 200 box.
    double rootX = left ? 63 : 137, rootY = 84;
    double tipX = rootX + dir * 52, tipY = rootY + 40;
    cairo_new_path(cr);
    cairo_move_to(cr, rootX, rootY - 10);
    cairo_curve_to(cr, rootX + dir * 40, rootY - 20, tipX + dir * 6, tipY - 30, tipX, tipY);
    cairo_curve_to(cr, tipX - dir * 10, tipY - 12, rootX + dir * 20, rootY + 4, rootX, rootY + 12);
    cairo_close_path(cr);
    c.fillVertical(rootY - 20, tipY, col.lighter(0.3), col.darker(0.5));
    c.neonStroke(col.lighter(0.5), 2, 2);
    cairo_new_path(cr);
    // Pincer.
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, tipX + dir * 8, tipY + 12);
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, tipX - dir * 10, tipY + 10);
    c.neonStroke(palette::kWhite.withAlpha(0.9), 3, 1.5);
    cairo_new_path(cr);
}

void RigPartPainter::monsterTail(const Canvas& c, int index) {
    cairo_t* cr = c.cr();
    Color col = monsterColor(index).darker(0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 130);
    // The tail starts at y 130, inside the body, and ends at y 192. Its 16 unit stroke with a
    // round cap adds 8 more, which reaches the box's edge at 200 exactly.
    cairo_curve_to(cr, 80, 160, 130, 170, 110, 192);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 16);
    c.setColor(col);
    cairo_stroke_preserve(cr);
    c.neonStroke(col.lighter(0.5).withAlpha(0.6), 3, 2);
    cairo_new_path(cr);
    c.starPath(110, 192, 8, 3, 4);
    c.setColor(col.lighter(0.6));
    cairo_fill(cr);
}

// Index 1 gets magenta and any other index amber, the same choice as in ufoBeam, so saucer and
// beam match. The ellipse spans 4 to 196 across and 43 to 87 down; its scale is undone before the
// outline so that the line keeps an even width.
void RigPartPainter::ufoSaucer(const Canvas& c, int index) {
    Color accent = index == 1 ? palette::kMagenta : palette::kAmber;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 100, 65);
    cairo_scale(cr, 96, 22);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.fillVertical(43, 87, Color::rgb(220, 226, 240), Color::rgb(60, 66, 90));
    c.neonStroke(accent, 2.5, 3);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 100, 70);
    cairo_scale(cr, 70, 9);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.setColor(Color{0, 0, 0, 0.35});
    cairo_fill(cr);
}

void RigPartPainter::ufoDome(const Canvas& c, int index) {
    Color glass = index == 1 ? palette::kCyan : palette::kGreen;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 100, 56);
    cairo_scale(cr, 40, 44);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    // Closes the half ellipse with a straight base at y 56, which lies within the saucer's height,
    // so the dome sits in the hull.
    cairo_close_path(cr);
    c.fillVertical(12, 56, glass.lighter(0.6).withAlpha(0.95), glass.darker(0.3).withAlpha(0.8));
    c.neonStroke(glass.lighter(0.4), 2, 2);
    cairo_new_path(cr);
    // A small pilot inside.
    c.circle(100, 40, 10);
    c.setColor(palette::kGreen.darker(0.3));
    cairo_fill(cr);
    c.circle(96, 38, 2.5);
    c.circle(104, 38, 2.5);
    c.setColor(Color{0, 0, 0, 1});
    cairo_fill(cr);
}

void RigPartPainter::ufoLights(const Canvas& c, int index) {
    for (int i = 0; i < 7; ++i) {
        double x = 22 + i * 26;
        // Makes the row sag slightly to follow the hull: the middle lamp at x 100 sits at y 68,
        // the outer ones at x 22 and 178 at about 66.6. The added quarter turn turns the sine into
        // a cosine.
        double y = 66 + std::sin((x - 100) / 96.0 * M_PI / 2 + M_PI / 2) * 2;
        Color col = (i + index) % 2 == 0 ? palette::kYellow : palette::kCyan;
        c.radialGlow(x, y, 9, col.withAlpha(0.9));
        c.circle(x, y, 3.5);
        c.setColor(palette::kWhite);
        cairo_fill(c.cr());
    }
}

void RigPartPainter::ufoBeam(const Canvas& c, int index) {
    Color col = index == 1 ? palette::kMagenta : palette::kAmber;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 82, 62);
    cairo_line_to(cr, 118, 62);
    cairo_line_to(cr, 138, 118);
    cairo_line_to(cr, 62, 118);
    cairo_close_path(cr);
    c.fillVertical(62, 118, col.withAlpha(0.7), col.withAlpha(0.0));
    cairo_new_path(cr);
}

void RigPartPainter::endingPlanet(const Canvas& c) {
    // A golden giant: the warm world the fleet waits at beyond Orion.
    WorldPainter::paint(c, "aurelia", 105, 105, 310, 310, "ending-planet");
}

void RigPartPainter::endingRing(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 260, 260);
    cairo_rotate(cr, -0.25);
    cairo_scale(cr, 1.0, 0.26);
    cairo_new_path(cr);
    // Only the half from 0 to pi is drawn, the lower one with y pointing down, so the ring passes
    // across the planet's front. Its centre (260, 260) is also the middle of the planet's box and
    // has to move with it.
    cairo_arc(cr, 0, 0, 228, 0, M_PI);
    cairo_restore(cr);
    c.neonStroke(palette::kAmber.withAlpha(0.9), 10, 6);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 260, 260);
    cairo_rotate(cr, -0.25);
    cairo_scale(cr, 1.0, 0.26);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 200, 0, M_PI);
    cairo_restore(cr);
    c.neonStroke(palette::kMagenta.withAlpha(0.7), 4, 3);
    cairo_new_path(cr);
}

void RigPartPainter::endingShip(const Canvas& c) {
    cairo_t* cr = c.cr();
    // The player's ship seen from the side, flying right, in the 60..150 x 60..120 box.
    cairo_save(cr);
    // The ship is laid out upright, nose at the top, and turned a quarter so that the nose points
    // right. The steps act on a point from the last to the first: the hull's front at (50, 4)
    // scales to (25, 2.5), shifts to (0, -37.5), turns to (37.5, 0) and lands at (142.5, 90).
    cairo_translate(cr, 105, 90);
    cairo_rotate(cr, M_PI / 2);
    cairo_translate(cr, -25, -40);
    cairo_scale(cr, 0.5, 0.62);
    ShipPainter::flame(c, 39, 90, 22, 26, 1);
    ShipPainter::wing(c, 4, 48, 30, 40, 2, true);
    ShipPainter::wing(c, 66, 48, 30, 40, 2, false);
    ShipPainter::hull(c, 34, 4, 32, 86, 2);
    ShipPainter::cockpit(c, 42, 20, 16, 22, 2);
    cairo_restore(cr);
}

void RigPartPainter::endingSparkle(const Canvas& c) {
    c.radialGlow(390, 90, 28, palette::kCyan.withAlpha(0.7));
    c.starPath(390, 90, 26, 5, 4);
    c.setColor(palette::kWhite);
    cairo_fill(c.cr());
}

}  // namespace assetgen
