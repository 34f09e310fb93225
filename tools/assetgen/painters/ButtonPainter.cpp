/*
 * Draws the interface's buttons, tabs and pointer straight from a sprite's style and attributes.
 * paint() picks the drawing method by style, and each method works from the canvas size and keeps
 * no state between calls. Most shapes follow one pattern: build a path, fill it with a vertical
 * gradient, stroke the same path with a neon line, then clear it so that it can't join the next
 * shape. Symbols and words go on top, after the face is finished.
 */
#include "assetgen/painters/ButtonPainter.h"

#include "assetgen/painters/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Compares whole names, case included. A style added here also needs a branch in paint(), which
// draws nothing for a name it doesn't know.
bool ButtonPainter::handles(const std::string& style) {
    static const char* kStyles[] = {"button", "hud_button", "icon_button", "icon_share", "tab", "side_tab", "pointer"};
    return std::find(std::begin(kStyles), std::end(kStyles), style) != std::end(kStyles);
}

// Supplies the defaults for missing attributes: a plus icon, the star badge, an unlit tab and a
// left arrow. A tab is lit only by "on", and any direction other than "left" points right.
void ButtonPainter::paint(const Canvas& canvas, const SpriteSpec& sprite) {
    const std::string& s = sprite.style;
    if (s == "button")
        button(canvas, sprite);
    else if (s == "hud_button")
        hudButton(canvas, sprite);
    else if (s == "icon_button")
        iconButton(canvas, sprite.attrs.get("icon", "plus"));
    else if (s == "icon_share")
        shareBadge(canvas, sprite.attrs.get("icon", "rate"));
    else if (s == "tab")
        tab(canvas, sprite.attrs.get("state", "off") == "on");
    else if (s == "side_tab")
        sideTab(canvas, sprite.attrs.get("direction", "left") == "left");
    else if (s == "pointer")
        pointer(canvas);
}

void ButtonPainter::button(const Canvas& c, const SpriteSpec& sprite) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Color col = Color::parse(sprite.attrs.get("color"), palette::kCyan);
    // The corner radius grows with the height up to 16: a height of 40 gives 12.8, and from 50 on
    // it stays at 16.
    double r = std::min(h * 0.32, 16.0);
    cairo_new_path(cr);
    // The 3-pixel inset leaves room for the outer half of the neon line and its glow inside the
    // picture.
    c.roundedRect(3, 3, w - 6, h - 6, r);
    c.fillVertical(3, h - 3, col.mix(palette::kPanel, 0.18).withAlpha(0.96),
                   col.mix(palette::kDeep, 0.6).withAlpha(0.96));
    c.neonStroke(col, 1.8, 2.5);
    cairo_new_path(cr);
    // Top highlight.
    c.roundedRect(7, 6, w - 14, (h - 12) * 0.42, r * 0.7);
    c.fillVertical(6, 6 + (h - 12) * 0.42, Color{1, 1, 1, 0.22}, Color{1, 1, 1, 0.02});
    cairo_new_path(cr);
    std::string text = sprite.attrs.get("text");
    if (!text.empty()) {
        TextStyle t;
        // A height of 50 gives 21-pixel text; the cap of 26 takes over at about 62. The width
        // limit leaves 9 pixels free on each side.
        t.size = std::min(h * 0.42, 26.0);
        t.maxWidth = w - 18;
        t.color = palette::kWhite;
        t.outline = col.darker(0.75).withAlpha(0.9);
        t.lang = sprite.attrs.get("lang");
        TextPainter::line(c, text, w / 2, h / 2, t);
    }
}

void ButtonPainter::hudButton(const Canvas& c, const SpriteSpec& sprite) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Color col = Color::parse(sprite.attrs.get("color"), palette::kCyan);
    // The band is about a quarter of the height but at least 14 pixels, which applies to buttons
    // up to 58 pixels high.
    double band = std::max(14.0, h * 0.24);
    cairo_new_path(cr);
    c.roundedRect(3, 3, w - 6, h - 6, 10);
    c.fillVertical(3, h - 3, palette::kPanel.lighter(0.1).withAlpha(0.92), palette::kDeep.withAlpha(0.95));
    c.neonStroke(col, 1.8, 2.5);
    cairo_new_path(cr);
    // The middle is left dark for the grade, count or icon the game puts there.
    c.radialGlow(w / 2, (h - band) / 2 + 2, std::min(w, h - band) * 0.5, col.withAlpha(0.14));
    // Word band.
    cairo_save(cr);
    // The band is a plain rectangle, so it is clipped to the button's outline to follow the
    // rounded lower corners. The clip lasts until the restore; without that it would also cut the
    // text.
    c.roundedRect(3, 3, w - 6, h - 6, 10);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h - 3 - band, w, band + 3);
    c.fillVertical(h - band, h, col.withAlpha(0.55), col.darker(0.4).withAlpha(0.75));
    cairo_new_path(cr);
    cairo_restore(cr);
    TextStyle t;
    t.size = band * 0.68;
    t.maxWidth = w - 10;
    t.color = palette::kWhite;
    t.outline = Color{0, 0, 0, 0.55};
    t.lang = sprite.attrs.get("lang");
    // Centred on the visible part of the band: with a height of 100 the band is 24, shows from 73
    // to 97, and the word sits at 85.
    TextPainter::line(c, sprite.attrs.get("text"), w / 2, h - 3 - band / 2, t);
}

// Draws a round face and a white symbol on it. An icon name without a branch leaves the face bare.
void ButtonPainter::iconButton(const Canvas& c, const std::string& icon) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2.5;
    Color col = icon == "close" ? palette::kMagenta : icon == "save" ? palette::kAmber : palette::kCyan;
    c.circle(cx, cy, r);
    c.fillVertical(cy - r, cy + r, col.mix(palette::kPanel, 0.55), col.mix(palette::kDeep, 0.85));
    c.neonStroke(col, std::max(1.0, r * 0.09), r * 0.12);
    cairo_new_path(cr);
    double s = r * 0.5;
    // The pen is set up only now, because filling and stroking the face bring their own colours
    // and line settings.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.5, r * 0.2));
    c.setColor(palette::kWhite);
    if (icon == "plus" || icon == "close") {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The close cross is the plus turned by 45 degrees, so both share the same two strokes.
        if (icon == "close") cairo_rotate(cr, M_PI / 4);
        cairo_move_to(cr, -s, 0);
        cairo_line_to(cr, s, 0);
        cairo_move_to(cr, 0, -s);
        cairo_line_to(cr, 0, s);
        cairo_restore(cr);
        cairo_stroke(cr);
    } else if (icon == "help") {
        TextStyle t;
        t.size = r * 1.3;
        TextPainter::line(c, "?", cx, cy, t);
    } else if (icon == "settings") {
        int teeth = 8;
        cairo_new_path(cr);
        // Eight teeth and eight gaps make 16 steps of 22.5 degrees. Even steps lie at 1.15 s and
        // odd ones at 0.85 s, each with two points 0.15 radians either side of its angle, which
        // gives flat tops and sloping flanks.
        for (int i = 0; i < teeth * 2; ++i) {
            double a = i * M_PI / teeth;
            double rr = (i % 2 == 0) ? s * 1.15 : s * 0.85;
            cairo_line_to(cr, cx + std::cos(a - 0.15) * rr, cy + std::sin(a - 0.15) * rr);
            cairo_line_to(cr, cx + std::cos(a + 0.15) * rr, cy + std::sin(a + 0.15) * rr);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
        // The hub is painted over the gear in a dark colour rather than cut out, so the face
        // doesn't show through.
        c.circle(cx, cy, s * 0.4);
        c.setColor(col.mix(palette::kDeep, 0.7));
        cairo_fill(cr);
    } else if (icon == "save") {
        // A disk: square body, label window and shutter.
        cairo_new_path(cr);
        c.roundedRect(cx - s, cy - s, 2 * s, 2 * s, s * 0.2);
        cairo_fill(cr);
        c.setColor(col.mix(palette::kDeep, 0.6));
        // Each fill uses up its path but keeps the colour, so both windows come out in the same
        // dark shade.
        cairo_rectangle(cr, cx - s * 0.55, cy - s, s * 1.1, s * 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - s * 0.6, cy + s * 0.1, s * 1.2, s * 0.7);
        cairo_fill(cr);
    }
}

// The icon name chooses both the face colour and the symbol. Names without their own branch share
// the amber face and the white star.
void ButtonPainter::shareBadge(const Canvas& c, const std::string& icon) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    Color col = icon == "facebook"    ? Color::rgb(66, 103, 210)
                : icon == "twitter"   ? Color::rgb(40, 170, 240)
                : icon == "kakaotalk" ? Color::rgb(250, 225, 0)
                                      : palette::kAmber;
    c.circle(cx, cy, r);
    c.fillVertical(cy - r, cy + r, col.lighter(0.25), col.darker(0.3));
    c.neonStroke(palette::kWhite.withAlpha(0.8), std::max(1.0, r * 0.06), r * 0.1);
    cairo_new_path(cr);
    TextStyle t;
    t.color = icon == "kakaotalk" ? Color::rgb(60, 40, 20) : palette::kWhite;
    if (icon == "facebook") {
        t.size = r * 1.3;
        TextPainter::line(c, "f", cx + r * 0.05, cy + r * 0.08, t);
    } else if (icon == "twitter") {
        // A small bird: body, wing and beak.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The bird's points are laid out for a radius of 40 around the centre. An 80-pixel badge
        // has r = 37, so they shrink by 0.925.
        cairo_scale(cr, r / 40.0, r / 40.0);
        cairo_new_path(cr);
        cairo_move_to(cr, -24, 6);
        cairo_curve_to(cr, -10, 22, 18, 18, 22, -8);
        cairo_line_to(cr, 30, -14);
        cairo_line_to(cr, 20, -14);
        cairo_curve_to(cr, 12, -22, 0, -16, 2, -4);
        cairo_curve_to(cr, -10, -6, -18, -12, -24, -18);
        cairo_curve_to(cr, -26, -8, -22, 0, -16, 2);
        cairo_close_path(cr);
        cairo_restore(cr);
        c.setColor(palette::kWhite);
        cairo_fill(cr);
    } else if (icon == "kakaotalk") {
        cairo_save(cr);
        cairo_translate(cr, cx, cy - r * 0.05);
        // Unequal scales turn the unit circle into an ellipse 1.24 r wide and r high. The restore
        // before the fill doesn't alter the path already built.
        cairo_scale(cr, r * 0.62, r * 0.5);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        c.setColor(Color::rgb(60, 40, 20));
        cairo_fill(cr);
        // Replaces the dark text colour chosen above, since this word stands on the dark bubble
        // and not on the face.
        t.color = Color::rgb(250, 225, 0);
        t.size = r * 0.36;
        TextPainter::line(c, "TALK", cx, cy - r * 0.05, t);
    } else {
        c.starPath(cx, cy, r * 0.62, r * 0.26, 5);
        c.setColor(palette::kWhite);
        cairo_fill(cr);
    }
}

void ButtonPainter::tab(const Canvas& c, bool on) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Color col = on ? palette::kCyan : palette::kGrey;
    double r = 12;
    cairo_new_path(cr);
    cairo_move_to(cr, 3, h - 2);
    cairo_line_to(cr, 3, 3 + r);
    // With y pointing down, angles grow clockwise: this arc rounds the top left corner and the
    // next one the top right. The bottom corners stay square.
    cairo_arc(cr, 3 + r, 3 + r, r, M_PI, 3 * M_PI / 2);
    cairo_line_to(cr, w - 3 - r, 3);
    cairo_arc(cr, w - 3 - r, 3 + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, w - 3, h - 2);
    cairo_close_path(cr);
    if (on)
        c.fillVertical(0, h, col.mix(palette::kPanel, 0.35), col.mix(palette::kDeep, 0.75));
    else
        c.fillVertical(0, h, palette::kPanel.withAlpha(0.9), palette::kDeep.withAlpha(0.9));
    c.neonStroke(col.withAlpha(on ? 1.0 : 0.7), on ? 2.0 : 1.2, on ? 3.0 : 1.0);
    cairo_new_path(cr);
}

void ButtonPainter::sideTab(const Canvas& c, bool pointsLeft) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    cairo_new_path(cr);
    c.roundedRect(2, 2, w - 4, h - 4, std::min(8.0, w / 3));
    c.fillVertical(0, h, palette::kPanel.lighter(0.1).withAlpha(0.92), palette::kDeep.withAlpha(0.92));
    c.neonStroke(palette::kCyan, 1.5, 2.0);
    cairo_new_path(cr);
    double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.28;
    // Mirrors the arrow about its centre. On a 40 x 100 tab s is 11.2, so a left arrow has its tip
    // at x = 14.4 and its open ends at 25.6.
    double dir = pointsLeft ? -1.0 : 1.0;
    cairo_move_to(cr, cx - dir * s * 0.5, cy - s);
    cairo_line_to(cr, cx + dir * s * 0.5, cy);
    cairo_line_to(cr, cx - dir * s * 0.5, cy + s);
    // The path is left open, so the stroke gives a two-line arrow without a back edge.
    c.neonStroke(palette::kWhite, 2.5, 2.0);
    cairo_new_path(cr);
}

void ButtonPainter::pointer(const Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 4);
    cairo_line_to(cr, w - 4, h / 2);
    cairo_line_to(cr, 4, h - 4);
    // The back edge is notched to 0.3 of the width: at 60 pixels the tip is at x = 56 and the
    // notch at 18, an arrowhead pointing right.
    cairo_line_to(cr, w * 0.3, h / 2);
    cairo_close_path(cr);
    c.fillVertical(0, h, palette::kYellow, palette::kAmber);
    c.neonStroke(palette::kAmber.lighter(0.3), 1.2, 2.0);
    cairo_new_path(cr);
}

}  // namespace assetgen
