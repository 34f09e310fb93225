/*
 * Draws interface frames as translucent fills with glowing edges. paint branches on the style:
 * simple frames are drawn on the spot from the sprite's size, while the larger ones go to helpers
 * that measure the canvas instead. Layers go from back to front, body first, then inner strips and
 * wells, then corner brackets and text. Many offsets are fixed distances that have to agree with
 * content placed over the frame, so a change of layout there means a change here. placeholder
 * stands apart from paint and is called directly.
 */
#include "assetgen/painters/PanelPainter.h"

#include "assetgen/painters/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Cuts at the first bar only, so "A|B|C" gives "A" and "B|C"; without a bar the second half is
// empty.
std::pair<std::string, std::string> splitWords(const std::string& text) {
    size_t bar = text.find('|');
    if (bar == std::string::npos) return {text, ""};
    return {text.substr(0, bar), text.substr(bar + 1)};
}

// Small bright corner brackets: the HUD's signature detail.
void corners(const Canvas& c, double x, double y, double w, double h, const Color& col, double len) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Each bracket opens with its own move_to, so the four stay separate in one path and a single
    // neonStroke lights them alike. Arms longer than half a side would run into each other.
    cairo_move_to(cr, x, y + len);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_move_to(cr, x + w - len, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + len);
    cairo_move_to(cr, x + w, y + h - len);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x + w - len, y + h);
    cairo_move_to(cr, x + len, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x, y + h - len);
    c.neonStroke(col, 2.0, 2.0);
    cairo_new_path(cr);
}

}  // namespace

// A style accepted here needs a branch in paint, which ends without drawing when none matches.
bool PanelPainter::handles(const std::string& style) {
    static const char* kStyles[] = {"panel", "board",  "dialog",    "row_left", "row_right",
                                    "bar",   "topbar", "bottombar", "textbox",  "bubble"};
    return std::find(std::begin(kStyles), std::end(kStyles), style) != std::end(kStyles);
}

void PanelPainter::paint(const Canvas& canvas, const SpriteSpec& sprite) {
    double w = sprite.width, h = sprite.height;
    const std::string& s = sprite.style;
    // Only the panel branch uses this value. Rows and bars read the same attribute again because
    // their fallback colours differ, and the remaining styles have fixed colours.
    Color edge = Color::parse(sprite.attrs.get("color"), palette::kCyan);
    if (s == "panel") {
        canvas.panel(0, 0, w, h, 10, edge);
        corners(canvas, 4, 4, w - 8, h - 8, edge.lighter(0.3), std::min(w, h) * 0.1);
        if (sprite.attrs.has("text")) {
            TextStyle t;
            // The size also serves as the text's y, so larger headings sit lower. A panel 100 high
            // gets 12, and the cap of 22 takes hold from a height of about 184.
            t.size = std::min(22.0, h * 0.12);
            t.color = edge;
            t.maxWidth = w - 20;
            t.lang = sprite.attrs.get("lang");
            TextPainter::line(canvas, sprite.attrs.get("text"), w / 2, t.size, t);
        }
    } else if (s == "board") {
        board(canvas);
    } else if (s == "dialog") {
        dialog(canvas);
    } else if (s == "row_left" || s == "row_right") {
        Color col = Color::parse(sprite.attrs.get("color"),
                                 s == "row_left" ? palette::kCyan : palette::kCyan.mix(palette::kGreen, 0.3));
        canvas.panel(0, 0, w, h, 8, col.withAlpha(0.75), 0.8);
        if (s == "row_left")
            canvas.radialGlow(w / 2, h / 2, std::min(w, h) * 0.45, col.withAlpha(0.12));
        else {
            cairo_new_path(canvas.cr());
            cairo_move_to(canvas.cr(), 16, h / 2 + 31);
            // The rule stops at 62 percent of the width, leaving the right part of the row free:
            // at a width of 400 it runs from 16 to 248.
            cairo_line_to(canvas.cr(), w * 0.62, h / 2 + 31);
            canvas.neonStroke(col.withAlpha(0.3), 1.0, 1.0);
            cairo_new_path(canvas.cr());
        }
    } else if (s == "bar") {
        Color col = Color::parse(sprite.attrs.get("color"), palette::kGreen);
        cairo_new_path(canvas.cr());
        // A radius of half the inset height makes the ends full half circles: a bar 20 high has a
        // body of 17 and a radius of 8.5. The inset leaves room for the edge stroke.
        canvas.roundedRect(1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
        canvas.fillVertical(0, h, palette::kPanel.lighter(0.1).withAlpha(0.9), palette::kDeep.withAlpha(0.9));
        canvas.neonStroke(col.withAlpha(0.55), 1.0, 1.0);
        cairo_new_path(canvas.cr());
    } else if (s == "topbar") {
        topBar(canvas);
    } else if (s == "bottombar") {
        bottomBar(canvas, sprite);
    } else if (s == "textbox") {
        canvas.panel(0, 0, w, h, 18, palette::kCyan, 0.92);
        corners(canvas, 6, 6, w - 12, h - 12, palette::kMagenta, 18);
    } else if (s == "bubble") {
        bubble(canvas);
    }
}

void PanelPainter::placeholder(const Canvas& canvas, const std::string& label) {
    double w = canvas.width(), h = canvas.height();
    canvas.panel(0, 0, w, h, std::min(w, h) * 0.12, palette::kGrey.lighter(0.3));
    TextStyle t;
    // Small sprites keep a label of at least 7 and large ones stop at 22: heights of 20, 60 and
    // 200 give 7, 13.2 and 22.
    t.size = std::clamp(h * 0.22, 7.0, 22.0);
    t.maxWidth = w - 8;
    t.color = palette::kWhite;
    TextPainter::line(canvas, label, w / 2, h / 2, t);
}

void PanelPainter::topBar(const Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    c.fillVertical(0, h, palette::kDeep.withAlpha(0.96), palette::kPanel.withAlpha(0.9));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h - 1.5);
    cairo_line_to(cr, w, h - 1.5);
    c.neonStroke(palette::kCyan, 1.5, 2.5);
    cairo_new_path(cr);
    // Slots behind the money and speed read-outs (right-aligned at x = 255 and 420).
    double midY = h / 2 - 2;
    struct Slot {
        double x0, x1;
        Color col;
    };
    // The slots are placed by absolute x and do not follow the canvas width, so the bar has to be
    // wider than 476 to show both.
    for (const Slot& s : {Slot{14, 264, palette::kAmber}, Slot{278, 476, palette::kMagenta}}) {
        c.roundedRect(s.x0, midY - 15, s.x1 - s.x0, 30, 15);
        c.setColor(Color{0, 0, 0, 0.45});
        // The path is preserved because the neon edge on the next line traces the same pill.
        cairo_fill_preserve(cr);
        c.neonStroke(s.col.withAlpha(0.6), 1.0, 1.5);
        cairo_new_path(cr);
    }
    // A coin before the money and the unit after the speed.
    c.circle(32, midY, 10);
    c.setColor(palette::kAmber);
    cairo_fill(cr);
    TextStyle coin;
    coin.size = 13;
    coin.color = palette::kDeep;
    TextPainter::line(c, "$", 32, midY, coin);
    TextStyle unit;
    unit.size = 11;
    unit.color = palette::kMagenta.lighter(0.2);
    unit.align = Align::Left;
    TextPainter::line(c, "km/s", 426, midY + 1, unit);
}

void PanelPainter::bottomBar(const Canvas& c, const SpriteSpec& sprite) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    c.fillVertical(0, h, palette::kPanel.withAlpha(0.92), palette::kDeep.withAlpha(0.97));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 1.5);
    cairo_line_to(cr, w, 1.5);
    c.neonStroke(palette::kCyan, 1.5, 2.5);
    cairo_new_path(cr);
    // The journey line: the progress marker runs from x = 44 to x = 608 at 20 points below the middle.
    double lineY = h / 2 + 20;
    double x0 = 44, x1 = 608;
    cairo_move_to(cr, x0, lineY);
    cairo_line_to(cr, x1, lineY);
    // The gradient spans the same x0 to x1 as the line, so its colours match the cyan start dot
    // and the magenta goal star. cairo_set_source holds its own reference, but ours must still be
    // released after the stroke.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 1, 0.85, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.18, 0.7, 0.9);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    // One tick per section.
    for (int i = 0; i <= 21; ++i) {
        // 22 ticks bound 21 sections, about 26.9 apart. Ticks 0, 5, 10, 15 and 20 are twice as
        // long; tick 5 stands at x = 178.3. Moving x0 or x1 shifts them along with the line.
        double x = x0 + (x1 - x0) * i / 21.0;
        cairo_move_to(cr, x, lineY - (i % 5 == 0 ? 6 : 3));
        cairo_line_to(cr, x, lineY + (i % 5 == 0 ? 6 : 3));
    }
    c.setColor(palette::kWhite.withAlpha(0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    c.circle(x0, lineY, 5);
    c.setColor(palette::kCyan);
    cairo_fill(cr);
    c.starPath(x1, lineY, 8, 3.5, 5);
    c.setColor(palette::kMagenta);
    cairo_fill(cr);
    // A text attribute without a bar leaves the goal label empty; the built-in words are used only
    // when the attribute is absent.
    auto [start, goal] = splitWords(sprite.attrs.get("text", "START|GOAL"));
    TextStyle t;
    t.size = 11;
    t.lang = sprite.attrs.get("lang");
    t.align = Align::Left;
    t.color = palette::kCyan.withAlpha(0.85);
    TextPainter::line(c, start, x0 - 6, lineY - 14, t);
    t.align = Align::Right;
    t.color = palette::kMagenta.withAlpha(0.9);
    TextPainter::line(c, goal, x1 + 6, lineY - 14, t);
    // A faint divider between the position line and the distance read-out.
    cairo_move_to(cr, 20, h / 2 + 4);
    cairo_line_to(cr, w - 20, h / 2 + 4);
    c.setColor(palette::kCyan.withAlpha(0.12));
    cairo_stroke(cr);
}

void PanelPainter::board(const Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    c.panel(0, 0, w, h, 16, palette::kCyan, 0.94);
    // Title strip at the top, list well below it (the list view sits at 8, 22 from the bottom left).
    cairo_new_path(cr);
    c.roundedRect(10, 10, w - 20, 56, 10);
    c.fillVertical(10, 66, palette::kCyan.withAlpha(0.22), palette::kCyan.withAlpha(0.04));
    cairo_new_path(cr);
    double wellTop = 70, wellBottom = h - 18;
    // The well starts 4 below the title strip, which ends at 66, and stops 18 above the bottom
    // edge. A board 400 high gets a well of 312.
    c.roundedRect(6, wellTop, w - 12, wellBottom - wellTop, 10);
    c.setColor(Color{0, 0, 0, 0.35});
    cairo_fill_preserve(cr);
    c.neonStroke(palette::kCyan.withAlpha(0.25), 1.0, 1.0);
    cairo_new_path(cr);
    corners(c, 5, 5, w - 10, h - 10, palette::kMagenta, 26);
}

void PanelPainter::dialog(const Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    c.panel(0, 0, w, h, 18, palette::kMagenta, 0.95);
    // Rule under the title (the title's middle is 120 points above the centre).
    double ruleY = h / 2 - 120 + 22;
    cairo_new_path(cr);
    // The offset is counted from the centre, not from the top: in a dialog 300 high the rule lies
    // at y = 52. The height has to exceed 196 for it to stay on the canvas.
    cairo_move_to(cr, 40, ruleY);
    cairo_line_to(cr, w - 40, ruleY);
    c.neonStroke(palette::kCyan.withAlpha(0.6), 1.2, 2.0);
    cairo_new_path(cr);
    corners(c, 6, 6, w - 12, h - 12, palette::kCyan, 22);
}

void PanelPainter::bubble(const Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    double tail = 14;
    double bodyH = h - tail;
    // Corners have the full radius of 18 from a height of 50 upwards; lower bubbles get rounder
    // ends instead.
    double r = std::min(18.0, bodyH / 2);
    // Body with a tail at the lower right, towards the guide standing beside the bubble.
    cairo_new_path(cr);
    cairo_move_to(cr, 3 + r, 3);
    cairo_line_to(cr, w - 3 - r, 3);
    cairo_arc(cr, w - 3 - r, 3 + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, w - 3, bodyH - r);
    cairo_arc(cr, w - 3 - r, bodyH - r, r, 0, M_PI / 2);
    // The outline runs clockwise, so the bottom edge is followed from right to left and the tail
    // interrupts it. At a width of 200 it leaves the edge at 164, reaches its tip at 180 and
    // returns at 144. These are shares of the width while the corner is fixed, so the bubble needs
    // about 117 or more to keep the tail left of the corner.
    cairo_line_to(cr, w * 0.82, bodyH);
    cairo_line_to(cr, w * 0.9, h - 2);
    cairo_line_to(cr, w * 0.72, bodyH);
    cairo_line_to(cr, 3 + r, bodyH);
    cairo_arc(cr, 3 + r, bodyH - r, r, M_PI / 2, M_PI);
    cairo_line_to(cr, 3, 3 + r);
    cairo_arc(cr, 3 + r, 3 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    c.fillVertical(0, h, palette::kPanel.lighter(0.12).withAlpha(0.95), palette::kDeep.withAlpha(0.95));
    c.neonStroke(palette::kCyan, 1.5, 2.5);
    cairo_new_path(cr);
}

}  // namespace assetgen
