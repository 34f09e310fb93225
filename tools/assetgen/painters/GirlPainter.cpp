/*
 * Draws the figure as separate parts in one fixed 240 x 400 coordinate space, so parts painted on
 * their own still line up. parts() holds each part's box, pivot and depth, and paintPart maps a
 * part's name to the helper that draws it. paintFigure scales that space into the requested box
 * and paints the parts from back to front. The boxes and pivots repeat positions that are written
 * as numbers in the helpers, so a moved shape needs its table entry moved too.
 */
#include "assetgen/painters/GirlPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

const Color kSkin = Color::rgb(255, 224, 204);
const Color kHair = Color::rgb(236, 60, 170);
const Color kSuit = Color::rgb(236, 242, 255);
const Color kSuitShade = Color::rgb(150, 170, 210);

void limb(const Canvas& c, double x0, double y0, double x1, double y1, double width, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width + 3);
    c.setColor(Color{0.05, 0.08, 0.2, 0.9});
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    c.setColor(col);
    cairo_stroke(cr);
}

// The outline rises over the crown and hangs down to y 176 on both sides, with a gap cut up to y
// 130 between the two locks. Head and body are painted later and cover its middle.
void hairBack(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 66, 70);
    cairo_curve_to(cr, 60, 20, 180, 20, 174, 70);
    cairo_curve_to(cr, 190, 110, 186, 150, 180, 176);
    cairo_curve_to(cr, 160, 168, 150, 150, 148, 130);
    cairo_line_to(cr, 92, 130);
    cairo_curve_to(cr, 90, 150, 80, 168, 60, 176);
    cairo_curve_to(cr, 54, 150, 50, 110, 66, 70);
    cairo_close_path(cr);
    c.fillVertical(20, 176, kHair.lighter(0.15), kHair.darker(0.35));
    c.setColor(Color{0.25, 0.02, 0.2, 0.8});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The limb's lower cap ends near y 364, behind the boot that spans 346 to 386. Its upper end is
// covered by the body, which reaches down to 282.
void leg(const Canvas& c, double x) {
    cairo_t* cr = c.cr();
    limb(c, x, 270, x, 352, 22, kSuit.mix(kSuitShade, 0.3));
    cairo_new_path(cr);
    c.roundedRect(x - 15, 346, 30, 40, 9);
    c.fillVertical(346, 386, palette::kCyan.lighter(0.3), palette::kCyan.darker(0.4));
    c.setColor(Color{0.05, 0.08, 0.2, 0.9});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void body(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 88, 140);
    cairo_curve_to(cr, 100, 130, 140, 130, 152, 140);
    cairo_line_to(cr, 146, 228);
    cairo_curve_to(cr, 160, 250, 160, 270, 154, 282);
    cairo_line_to(cr, 86, 282);
    cairo_curve_to(cr, 80, 270, 80, 250, 94, 228);
    cairo_close_path(cr);
    c.fillVertical(130, 282, kSuit, kSuitShade);
    c.setColor(Color{0.05, 0.08, 0.2, 0.9});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Suit lines, belt and badge.
    cairo_move_to(cr, 120, 142);
    cairo_line_to(cr, 120, 226);
    c.setColor(palette::kCyan);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    c.roundedRect(92, 224, 56, 12, 4);
    c.setColor(palette::kMagenta);
    cairo_fill(cr);
    c.starPath(104, 168, 9, 4, 5);
    c.setColor(palette::kAmber);
    cairo_fill(cr);
}

// side is -1 or 1 and mirrors the arm about the centre line x = 120: the shoulder lands on 86 or
// 154 and the hand on 68 or 172.
void arm(const Canvas& c, double side) {
    double sx = 120 + side * 34, hx = 120 + side * 52;
    limb(c, sx, 146, hx, 244, 18, kSuit.mix(kSuitShade, 0.15));
    c.circle(hx, 250, 11);
    c.setColor(palette::kCyan);
    cairo_fill_preserve(c.cr());
    c.setColor(Color{0.05, 0.08, 0.2, 0.9});
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
}

// Paints from back to front: neck, face, fringe, eyes, mouth and cheeks, then the headset. The
// face covers the top of the neck, and the fringe has to follow the face to lie over the forehead.
void head(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 110, 116, 20, 26);
    c.setColor(kSkin.darker(0.1));
    cairo_fill(cr);
    c.circle(120, 82, 46);
    c.fillVertical(36, 128, kSkin.lighter(0.2), kSkin.darker(0.05));
    c.setColor(Color{0.3, 0.15, 0.12, 0.8});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Fringe.
    cairo_new_path(cr);
    cairo_move_to(cr, 72, 84);
    cairo_curve_to(cr, 66, 30, 174, 30, 168, 84);
    cairo_curve_to(cr, 150, 64, 136, 60, 124, 70);
    cairo_curve_to(cr, 112, 58, 92, 62, 72, 84);
    cairo_close_path(cr);
    c.fillVertical(34, 84, kHair.lighter(0.25), kHair);
    // Eyes.
    for (double ex : {102.0, 138.0}) {
        cairo_save(cr);
        cairo_translate(cr, ex, 92);
        cairo_scale(cr, 8, 11);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path keeps its 8 x 11 ellipse after the scale is undone. Restoring first lets the
        // gradient below use plain canvas heights, 81 to 103.
        cairo_restore(cr);
        c.fillVertical(81, 103, palette::kCyan.darker(0.3), palette::kCyan.darker(0.7));
        cairo_new_path(cr);
        c.circle(ex - 2.5, 88, 3);
        c.setColor(palette::kWhite);
        cairo_fill(cr);
    }
    // Smile and blush.
    cairo_new_path(cr);
    // With y pointing down, 45 to 135 degrees is the bottom of the circle, so the arc curves as a
    // smile.
    cairo_arc(cr, 120, 104, 9, 0.25 * M_PI, 0.75 * M_PI);
    c.setColor(Color::rgb(190, 60, 90));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    c.radialGlow(92, 108, 9, Color::rgb(255, 120, 150, 0.5));
    c.radialGlow(148, 108, 9, Color::rgb(255, 120, 150, 0.5));
    // Headset with an antenna.
    cairo_new_path(cr);
    // This arc passes over the top of the head and ends near x 71 and 169, where the ear pads sit.
    cairo_arc(cr, 120, 82, 50, M_PI * 1.05, M_PI * 1.95);
    c.neonStroke(palette::kCyan, 3, 2);
    cairo_new_path(cr);
    c.circle(71, 88, 8);
    c.circle(169, 88, 8);
    c.setColor(palette::kCyan.darker(0.2));
    cairo_fill(cr);
    cairo_move_to(cr, 169, 80);
    cairo_line_to(cr, 184, 40);
    c.neonStroke(palette::kCyan, 2, 1.5);
    // Drops the antenna line that neonStroke kept, so that only the tip is filled.
    cairo_new_path(cr);
    c.circle(184, 38, 4);
    c.setColor(palette::kMagenta);
    cairo_fill(cr);
}

}  // namespace

// The pivot fractions resolve to drawing points: arm_l gives 52 + 56 * 0.607 = 86 and 134 + 130 *
// 0.092 = 146, the shoulder where arm() starts. The table is built once and the reference stays
// valid.
const std::vector<GirlPainter::Part>& GirlPainter::parts() {
    // Pivots sit on the joints: hips, shoulders, neck.
    static const std::vector<Part> kParts = {
        {"body", "", 76, 126, 88, 164, 0.5, 0.5, 3},          {"hair", "head", 48, 18, 144, 164, 0.5, 0.4, 0},
        {"leg_l", "body", 86, 256, 34, 136, 0.53, 0.044, 1},  {"leg_r", "body", 120, 256, 34, 136, 0.47, 0.044, 1},
        {"arm_l", "body", 52, 134, 56, 130, 0.607, 0.092, 4}, {"arm_r", "body", 132, 134, 56, 130, 0.393, 0.092, 4},
        {"head", "body", 44, 20, 152, 124, 0.5, 0.95, 5},
    };
    return kParts;
}

// An unknown name draws nothing, so a new entry in parts() also needs a branch here.
void GirlPainter::paintPart(const Canvas& canvas, const std::string& name) {
    if (name == "hair")
        hairBack(canvas);
    else if (name == "leg_l")
        leg(canvas, 104);
    else if (name == "leg_r")
        leg(canvas, 136);
    else if (name == "body")
        body(canvas);
    else if (name == "arm_l")
        arm(canvas, -1);
    else if (name == "arm_r")
        arm(canvas, 1);
    else if (name == "head")
        head(canvas);
}

void GirlPainter::paintFigure(const Canvas& canvas, double x, double y, double w, double h) {
    cairo_t* cr = canvas.cr();
    // The smaller ratio keeps the proportions. In a 100 x 100 box the scale is 0.25, the figure is
    // 60 wide and 20 units stay free on each side.
    double scale = std::min(w / kBoxWidth, h / kBoxHeight);
    cairo_save(cr);
    cairo_translate(cr, x + (w - kBoxWidth * scale) / 2, y + (h - kBoxHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
    std::vector<Part> ordered = parts();
    // The shared table is const, so a copy is sorted. Stable sorting keeps the two legs, which
    // have equal z, in table order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Part& a, const Part& b) { return a.z < b.z; });
    for (const auto& p : ordered)
        paintPart(canvas, p.name);
    cairo_restore(cr);
}

}  // namespace assetgen
