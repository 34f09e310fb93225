/*
 * Draws ships, drones, engines and boosters as cairo vector shapes. paint picks a drawing by style
 * and places the part functions, which share no state; booster alone calls another part, flame,
 * for its exhaust. Parts are painted back to front, because later ones cover the joints of earlier
 * ones. The grade in index picks colours through accentFor and counts such as stripes, rings or
 * sides. A typical part builds a path, fills it, outlines it and clears the path before adding
 * details, since cairo keeps one current path per context.
 */
#include "assetgen/painters/ShipPainter.h"

#include "assetgen/painters/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// paint relies on this check: a style outside the list falls through to its last branch and comes
// out as a booster.
bool ShipPainter::handles(const std::string& style) {
    return style == "icon_ship" || style == "icon_engine" || style == "icon_booster" || style == "icon_extract";
}

Color ShipPainter::accentFor(int index) {
    static const Color kAccents[] = {palette::kCyan, palette::kMagenta, palette::kAmber, palette::kGreen,
                                     palette::kBlue, palette::kPurple,  palette::kRed,   palette::kYellow};
    // abs folds negative grades onto positive ones and the modulo repeats the colours: 8 gives
    // cyan like 0, and -1 gives magenta like 1. The 8 must match the length of kAccents.
    return kAccents[static_cast<size_t>(std::abs(index)) % 8];
}

ShipPainter::Layout ShipPainter::shipLayout(int index) {
    // Higher grades get longer hulls and wider wings.
    double g = std::min(15, std::max(0, index)) / 15.0;
    // With the grade clamped to 0..15, g runs from 0 to 1 and the ship stays inside its box. At
    // grade 0 the hull is 30 x 78 and the flame ends at y = 104; at grade 15 the hull is 36 x 92,
    // the flame ends at 118 and the left wing, placed by paint, starts at x = 2.
    Layout l{};
    l.hullW = 30 + 6 * g;
    l.hullH = 78 + 14 * g;
    l.hullX = 50 - l.hullW / 2;
    l.hullY = 6;
    l.wingW = 28 + 8 * g;
    l.wingH = 40 + 10 * g;
    l.wingY = l.hullY + l.hullH * 0.45;
    l.cockpitW = l.hullW * 0.5;
    l.cockpitH = l.hullW * 0.7;
    l.cockpitY = l.hullY + l.hullH * 0.18;
    l.flameW = l.hullW * 0.7;
    l.flameH = 24;
    // The flame starts 4 units above the hull's end, so the hull, painted later, hides its flat
    // top.
    l.flameY = l.hullY + l.hullH - 4;
    return l;
}

void ShipPainter::paint(const Canvas& canvas, const SpriteSpec& sprite) {
    cairo_t* cr = canvas.cr();
    double w = sprite.width, h = sprite.height;
    int index = sprite.attrs.getInt("index", 0);
    if (sprite.style == "icon_ship") {
        Layout l = shipLayout(index);
        // One scale for both axes keeps the ship's proportions, and the translation centres it. A
        // 200 x 120 sprite gets scale 1 and a margin of 50 on the left and right.
        double scale = std::min(w / 100.0, h / 120.0);
        cairo_save(cr);
        cairo_translate(cr, (w - 100 * scale) / 2, (h - 120 * scale) / 2);
        cairo_scale(cr, scale, scale);
        // Flame and wings go first, so that the hull can cover the flame's top and the 6 units by
        // which the wings reach into the hull's box. The cockpit comes last because it lies on the
        // hull.
        flame(canvas, 50 - l.flameW / 2, l.flameY, l.flameW, l.flameH, index);
        wing(canvas, 50 - l.hullW / 2 - l.wingW + 6, l.wingY, l.wingW, l.wingH, index, true);
        wing(canvas, 50 + l.hullW / 2 - 6, l.wingY, l.wingW, l.wingH, index, false);
        hull(canvas, l.hullX, l.hullY, l.hullW, l.hullH, index);
        cockpit(canvas, 50 - l.cockpitW / 2, l.cockpitY, l.cockpitW, l.cockpitH, index);
        cairo_restore(cr);
    } else if (sprite.style == "icon_extract") {
        // The drone is laid out in the largest centred square, in fractions of its side s. The
        // beam's top at 0.55 s and the arms' roots at 0.38 s and 0.62 s lie under the core, which
        // is painted last with a radius of 0.216 s around (0.5 s, 0.38 s).
        double s = std::min(w, h);
        double ox = (w - s) / 2, oy = (h - s) / 2;
        beam(canvas, ox + s * 0.38, oy + s * 0.55, s * 0.24, s * 0.42, index);
        droneArm(canvas, ox + s * 0.04, oy + s * 0.3, s * 0.34, s * 0.22, index, true);
        droneArm(canvas, ox + s * 0.62, oy + s * 0.3, s * 0.34, s * 0.22, index, false);
        droneCore(canvas, ox + s * 0.26, oy + s * 0.14, s * 0.48, s * 0.48, index);
    } else if (sprite.style == "icon_engine") {
        engine(canvas, w * 0.1, h * 0.06, w * 0.8, h * 0.88, index);
    } else {
        booster(canvas, w * 0.2, h * 0.04, w * 0.6, h * 0.92, index);
    }
}

void ShipPainter::hull(const Canvas& c, double x, double y, double w, double h, int index) {
    cairo_t* cr = c.cr();
    Color accent = accentFor(index);
    double cx = x + w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y);
    // Runs from the nose down the right side to a tail 0.64 w wide; the second curve mirrors it
    // back up to the nose.
    cairo_curve_to(cr, x + w, y + h * 0.25, x + w, y + h * 0.55, x + w * 0.82, y + h);
    cairo_line_to(cr, x + w * 0.18, y + h);
    cairo_curve_to(cr, x, y + h * 0.55, x, y + h * 0.25, cx, y);
    cairo_close_path(cr);
    c.fillVertical(y, y + h, Color::rgb(235, 240, 255), Color::rgb(90, 100, 130));
    c.neonStroke(accent, std::max(1.0, w * 0.05), w * 0.06);
    // Drops the outline, so that the stroke for the stripes cannot trace the hull again.
    cairo_new_path(cr);
    // Racing stripe; more stripes for higher grades.
    int stripes = 1 + std::max(0, index) / 5;
    // Grades 0 to 4 get one stripe at 0.55 of the height; grade 15 gets four, the last at 0.85.
    // They are separate subpaths drawn by one stroke.
    for (int i = 0; i < stripes; ++i) {
        double sy = y + h * (0.55 + i * 0.1);
        cairo_move_to(cr, x + w * 0.2, sy);
        cairo_line_to(cr, x + w * 0.8, sy);
    }
    cairo_set_line_width(cr, std::max(1.0, h * 0.03));
    c.setColor(accent);
    cairo_stroke(cr);
}

void ShipPainter::wing(const Canvas& c, double x, double y, double w, double h, int index, bool left) {
    cairo_t* cr = c.cr();
    Color accent = accentFor(index);
    // root is the side that joins the hull and tip the outer one; swapping them mirrors the wing
    // without a second set of coordinates.
    double root = left ? x + w : x, tip = left ? x : x + w;
    cairo_new_path(cr);
    cairo_move_to(cr, root, y);
    // Even grades have a tip edge 0.3 h long, odd ones a longer one of 0.45 h.
    cairo_line_to(cr, tip, y + h * (index % 2 == 0 ? 0.7 : 0.55));
    cairo_line_to(cr, tip, y + h);
    cairo_line_to(cr, root, y + h * 0.8);
    cairo_close_path(cr);
    c.fillVertical(y, y + h, Color::rgb(180, 190, 215), Color::rgb(60, 70, 100));
    c.neonStroke(accent, std::max(1.0, w * 0.05), w * 0.05);
    cairo_new_path(cr);
    // The light sits 3 units in from the tip. That is a fixed distance in user space, so it grows
    // with the scale paint has set.
    c.circle(tip + (left ? 3 : -3), y + h * 0.85, std::max(1.5, w * 0.07));
    c.setColor(left ? palette::kRed : palette::kGreen);
    cairo_fill(cr);
}

void ShipPainter::cockpit(const Canvas& c, double x, double y, double w, double h, int index) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    // Turns the unit circle below into an ellipse filling the box. w and h must not be zero, as a
    // zero scale puts the cairo context into an error state.
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its elliptical shape after the restore, while the line width is no longer
    // stretched. Stroking before it would give an outline of uneven thickness.
    cairo_restore(cr);
    Color glass = accentFor(index + 3).mix(palette::kCyan, 0.6);
    c.fillVertical(y, y + h, glass.lighter(0.6), glass.darker(0.5));
    c.setColor(Color{0.05, 0.08, 0.2, 0.9});
    cairo_set_line_width(cr, std::max(1.0, w * 0.08));
    // Strokes the same ellipse, so the fill above has to leave the path in place.
    cairo_stroke(cr);
}

void ShipPainter::flame(const Canvas& c, double x, double y, double w, double h, int index) {
    cairo_t* cr = c.cr();
    // The colour depends on parity alone, not on accentFor: even grades burn cyan, odd ones amber.
    Color hot = index % 2 == 0 ? palette::kCyan : palette::kAmber;
    c.radialGlow(x + w / 2, y + h * 0.3, std::max(w, h) * 0.6, hot.withAlpha(0.6));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w * 0.1, y + h * 0.6, x + w * 0.4, y + h * 0.8, x + w / 2, y + h);
    cairo_curve_to(cr, x + w * 0.6, y + h * 0.8, x + w * 0.9, y + h * 0.6, x + w, y);
    cairo_close_path(cr);
    c.fillVertical(y, y + h, Color{1, 1, 1, 0.95}, hot.withAlpha(0.2));
    cairo_new_path(cr);
}

void ShipPainter::droneCore(const Canvas& c, double x, double y, double w, double h, int index) {
    cairo_t* cr = c.cr();
    double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2 * 0.9;
    Color accent = accentFor(index + 2);
    // Grades 0, 1 and 2 give a hexagon, a heptagon and an octagon, then the cycle repeats. The
    // angle starts at -90 degrees, which puts the first corner at the top.
    int sides = 6 + index % 3;
    cairo_new_path(cr);
    for (int i = 0; i < sides; ++i) {
        double a = -M_PI / 2 + 2 * M_PI * i / sides;
        // On an empty path the first cairo_line_to acts as a move, so the loop needs no special
        // first step.
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    c.fillVertical(cy - r, cy + r, Color::rgb(210, 216, 235), Color::rgb(70, 78, 104));
    c.neonStroke(accent, std::max(1.0, r * 0.08), r * 0.1);
    cairo_new_path(cr);
    c.radialGlow(cx, cy, r * 0.55, accent.withAlpha(0.9));
    c.circle(cx, cy, r * 0.18);
    c.setColor(palette::kWhite);
    cairo_fill(cr);
}

void ShipPainter::droneArm(const Canvas& c, double x, double y, double w, double h, int index, bool left) {
    cairo_t* cr = c.cr();
    Color accent = accentFor(index + 2);
    double root = left ? x + w : x, tip = left ? x : x + w;
    cairo_new_path(cr);
    cairo_move_to(cr, root, y + h * 0.35);
    // The arm runs level to 0.2 w short of the tip, then bends down to the box's lower outer
    // corner.
    cairo_line_to(cr, tip + (left ? w * 0.2 : -w * 0.2), y + h * 0.35);
    cairo_line_to(cr, tip, y + h);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(2.0, h * 0.22));
    c.setColor(Color::rgb(150, 160, 190));
    // Keeps the path, so the neon outline follows the same elbow as the grey bar. The round cap
    // and join stay set in the context for later strokes too.
    cairo_stroke_preserve(cr);
    c.neonStroke(accent.withAlpha(0.7), std::max(1.0, h * 0.06), h * 0.05);
    cairo_new_path(cr);
    c.circle(tip, y + h * 0.85, std::max(2.0, h * 0.16));
    c.setColor(accent);
    cairo_fill(cr);
}

void ShipPainter::beam(const Canvas& c, double x, double y, double w, double h, int index) {
    cairo_t* cr = c.cr();
    Color col = accentFor(index + 2);
    cairo_new_path(cr);
    // The top edge is 0.3 w wide and the bottom one the full w. The fill fades to zero alpha at
    // the bottom, so the beam has no hard end.
    cairo_move_to(cr, x + w * 0.35, y);
    cairo_line_to(cr, x + w * 0.65, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    c.fillVertical(y, y + h, col.withAlpha(0.75), col.withAlpha(0.0));
    cairo_new_path(cr);
}

void ShipPainter::engine(const Canvas& c, double x, double y, double w, double h, int index) {
    cairo_t* cr = c.cr();
    Color accent = accentFor(index);
    double cx = x + w / 2;
    // Flame out of the nozzle, at the bottom.
    c.radialGlow(cx, y + h * 0.86, w * 0.42, accent.withAlpha(0.7));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.2, y + h * 0.1);
    cairo_line_to(cr, cx + w * 0.2, y + h * 0.1);
    cairo_line_to(cr, cx + w * 0.42, y + h * 0.78);
    cairo_line_to(cr, cx - w * 0.42, y + h * 0.78);
    cairo_close_path(cr);
    c.fillVertical(y, y + h * 0.78, Color::rgb(220, 226, 240), Color::rgb(70, 76, 100));
    c.neonStroke(accent, std::max(1.0, w * 0.03), w * 0.04);
    cairo_new_path(cr);
    // Grades 0 to 3 give 2 to 5 rings, then the count repeats.
    int rings = 2 + std::max(0, index) % 4;
    for (int i = 0; i < rings; ++i) {
        double t = 0.25 + 0.5 * (i + 1) / (rings + 1);
        // Interpolates the body's half width, 0.2 w at t = 0.1 and 0.42 w at t = 0.78, so that a
        // ring ends on the slanted sides. With two rings the first has t = 0.417 and half = 0.302
        // w. Changing the body's corners means changing these numbers as well.
        double half = w * (0.2 + 0.22 * (t - 0.1) / 0.68);
        cairo_move_to(cr, cx - half, y + h * t);
        cairo_line_to(cr, cx + half, y + h * t);
    }
    c.setColor(accent.withAlpha(0.8));
    cairo_set_line_width(cr, std::max(1.0, h * 0.02));
    cairo_stroke(cr);
}

void ShipPainter::booster(const Canvas& c, double x, double y, double w, double h, int index) {
    cairo_t* cr = c.cr();
    Color accent = accentFor(index + 1);
    double cx = x + w / 2;
    // The flame starts at 0.78 h and the body, painted over it, ends at 0.8 h, so no gap shows
    // between them.
    flame(c, cx - w * 0.3, y + h * 0.78, w * 0.6, h * 0.22, index);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y);
    cairo_curve_to(cr, cx + w * 0.35, y + h * 0.12, cx + w * 0.3, y + h * 0.2, cx + w * 0.3, y + h * 0.3);
    cairo_line_to(cr, cx + w * 0.3, y + h * 0.8);
    cairo_line_to(cr, cx - w * 0.3, y + h * 0.8);
    cairo_line_to(cr, cx - w * 0.3, y + h * 0.3);
    cairo_curve_to(cr, cx - w * 0.3, y + h * 0.2, cx - w * 0.35, y + h * 0.12, cx, y);
    cairo_close_path(cr);
    c.fillVertical(y, y + h * 0.8, Color::rgb(240, 240, 250), Color::rgb(110, 110, 140));
    c.neonStroke(accent, std::max(1.0, w * 0.04), w * 0.05);
    cairo_new_path(cr);
    // side is -1, then 1, and mirrors the fin about cx. Both triangles reach the box's edge at 0.5
    // w and are filled together.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * w * 0.3, y + h * 0.55);
        cairo_line_to(cr, cx + side * w * 0.5, y + h * 0.78);
        cairo_line_to(cr, cx + side * w * 0.3, y + h * 0.78);
        cairo_close_path(cr);
    }
    c.setColor(accent);
    cairo_fill(cr);
    // The fill above emptied the path, so this band is filled on its own and can have a different
    // alpha from the fins.
    cairo_rectangle(cr, cx - w * 0.3, y + h * 0.4, w * 0.6, h * 0.05);
    c.setColor(accent.withAlpha(0.85));
    cairo_fill(cr);
}

}  // namespace assetgen
