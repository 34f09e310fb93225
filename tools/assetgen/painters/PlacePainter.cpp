/*
 * Draws small scenes, such as a station, a beacon, a comet or a ring gate, into a given box with
 * cairo paths and the shared canvas helpers. One table pairs each subject name with its drawing
 * function, and knows, subjects and paint all work from that table. paint seeds a fresh random
 * generator from the seed and the subject and hands it to the chosen function. The scenes take
 * their proportions mostly from the shorter side of the box and paint from back to front, so the
 * order of calls decides what covers what. comet and orionBelt can also be called directly.
 */
#include "assetgen/painters/PlacePainter.h"

#include "assetgen/Rng.h"
#include "assetgen/painters/BodyPainter.h"
#include "assetgen/painters/SphereKit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace assetgen {
namespace {

using K = SphereKit;

const Color kHull = Color::rgb(196, 204, 222);
const Color kHullDark = Color::rgb(70, 78, 100);

// A metal ellipse ring (a station wheel or a gate), lit from the top left.
void wheel(const Canvas& c, double cx, double cy, double rx, double ry, double thick, const Color& edge) {
    cairo_t* cr = c.cr();
    // The unit circle is stretched to rx by ry only while the path is built. Restoring before the
    // stroke keeps the ring equally thick all round; under the scale the pen would be stretched
    // too. Neither radius may be zero, because cairo cannot invert such a matrix and puts the
    // context into an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_line_width(cr, thick);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - rx, cy - ry, cx + rx, cy + ry);
    cairo_pattern_add_color_stop_rgb(g, 0, kHull.r, kHull.g, kHull.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kHullDark.r, kHullDark.g, kHullDark.b);
    cairo_set_source(cr, g);
    // The path is kept so that the thin coloured line can follow the middle of the same ring.
    cairo_stroke_preserve(cr);
    // The context holds its own reference to the gradient, so this gives back only the one created
    // above. Without it every wheel would leak a pattern.
    cairo_pattern_destroy(g);
    c.neonStroke(edge.withAlpha(0.7), std::max(0.6, thick * 0.12), thick * 0.25);
    cairo_new_path(cr);
}

// Paints a blue panel with a bright frame and three fainter dividers at the quarters of its width.
// With x 10 and w 40 the dividers stand at 20, 30 and 40. Stroking the frame empties the path, so
// the dividers can take their own colour.
void panelWing(const Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    c.fillVertical(y, y + h, Color::rgb(60, 110, 220), Color::rgb(20, 40, 110));
    c.setColor(Color::rgb(160, 200, 255, 0.8));
    cairo_set_line_width(cr, std::max(0.6, h * 0.06));
    cairo_stroke(cr);
    for (int k = 1; k < 4; ++k) {
        cairo_move_to(cr, x + w * k / 4, y);
        cairo_line_to(cr, x + w * k / 4, y + h);
    }
    c.setColor(Color::rgb(160, 200, 255, 0.45));
    cairo_stroke(cr);
}

// Spreads `count` lamps round an ellipse, alternating the colours a and b, and shifts each by up
// to 0.05 radians. Ten lamps sit at multiples of 36 degrees, each off by about 3 at most. An even
// count keeps the colours alternating where the round closes; a count of zero draws nothing.
void lights(const Canvas& c, double cx, double cy, double rx, double ry, int count, double size, Rng& rng,
            const Color& a, const Color& b) {
    for (int i = 0; i < count; ++i) {
        double t = 2 * M_PI * i / count + rng.range(-0.05, 0.05);
        double lx = cx + std::cos(t) * rx, ly = cy + std::sin(t) * ry;
        Color col = i % 2 == 0 ? a : b;
        c.radialGlow(lx, ly, size * 3, col.withAlpha(0.55));
        c.circle(lx, ly, size);
        c.setColor(col.lighter(0.5));
        cairo_fill(c.cr());
    }
}

// The panels reach in to 0.26 s from the centre and the wheel's band starts at 0.27 s, so the
// wheel, painted later, overlaps the inner ends of both. The factor 0.55 flattens spokes, wheel
// and lamps alike; it has to stay the same in all three or they no longer meet.
void station(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    double s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
    c.radialGlow(cx, cy, s * 0.5, Color::rgb(0, 255, 218, 0.18));
    panelWing(c, cx - s * 0.48, cy - s * 0.06, s * 0.22, s * 0.12);
    panelWing(c, cx + s * 0.26, cy - s * 0.06, s * 0.22, s * 0.12);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + 0.4;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * s * 0.3, cy + std::sin(a) * s * 0.3 * 0.55);
        cairo_set_line_width(cr, s * 0.025);
        c.setColor(kHull.darker(0.2));
        cairo_stroke(cr);
    }
    wheel(c, cx, cy, s * 0.3, s * 0.3 * 0.55, s * 0.06, palette::kCyan);
    c.shadedBall(cx, cy, s * 0.08, kHull);
    // Blinking lights round the wheel: the station waving at passers-by.
    lights(c, cx, cy, s * 0.3, s * 0.3 * 0.55, 10, s * 0.012, rng, palette::kAmber, palette::kCyan);
}

// Ignores the random generator, and the rock has a fixed seed, so the caller's seed does not
// change this picture. The rock goes down before the tower, whose foot at 0.12 s below the centre
// overlaps it, and the lamp comes last to cover the tower's top.
void beacon(const Canvas& c, double x, double y, double w, double h, Rng&) {
    double s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
    cairo_t* cr = c.cr();
    double lampX = cx, lampY = cy - s * 0.18;
    // Two beams fanning out from the lamp.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, lampX, lampY);
        cairo_line_to(cr, lampX + side * s * 0.5, lampY - s * 0.22);
        cairo_line_to(cr, lampX + side * s * 0.5, lampY + s * 0.02);
        cairo_close_path(cr);
        // The light fades sideways to nothing exactly where the beam ends, half of s from the
        // lamp, so the far edge of the triangle does not show.
        cairo_pattern_t* g = cairo_pattern_create_linear(lampX, lampY, lampX + side * s * 0.5, lampY);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.5, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    BodyPainter::paint(c, "rock", cx - s * 0.3, cy + s * 0.02, s * 0.6, s * 0.42, "beacon-rock");
    // The tower on the rock, the lamp on top.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.06, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.035, lampY + s * 0.04);
    cairo_line_to(cr, cx + s * 0.035, lampY + s * 0.04);
    cairo_line_to(cr, cx + s * 0.06, cy + s * 0.12);
    cairo_close_path(cr);
    c.fillVertical(lampY, cy + s * 0.12, kHull, kHullDark);
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - s * 0.05, lampY + s * (0.1 + k * 0.08), s * 0.1, s * 0.025);
        c.setColor(palette::kRed.withAlpha(0.85));
        cairo_fill(cr);
    }
    c.radialGlow(lampX, lampY, s * 0.22, Color::rgb(255, 240, 170, 0.9));
    c.circle(lampX, lampY, s * 0.04);
    c.setColor(palette::kWhite);
    cairo_fill(cr);
}

void haven(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    double s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
    cairo_t* cr = c.cr();
    // The calm: still rings of gravity lying flat around a quiet teal world.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + s * 0.05);
        cairo_scale(cr, 1.0, 0.3);
        cairo_new_path(cr);
        // The radii are 0.34, 0.40 and 0.46 of s, and the opacity falls from 0.55 to 0.41 and 0.27
        // outwards. The world is painted afterwards and hides the middle of the rings.
        cairo_arc(cr, 0, 0, s * (0.34 + i * 0.06), 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_line_width(cr, std::max(0.6, s * 0.008));
        double dash[] = {s * 0.02, s * 0.02};
        cairo_set_dash(cr, dash, 2, 0);
        c.setColor(Color::rgb(120, 255, 220, 0.55 - i * 0.14));
        cairo_stroke(cr);
        // Dashes stay set on the context until changed, so they are switched off here; otherwise
        // later outlines would come out broken as well.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    Disc d{cx - s * 0.05, cy, s * 0.26};
    K::halo(c, d, Color::rgb(120, 255, 220, 0.45), 0.2);
    K::beginSurface(c, d, Color::rgb(84, 186, 170));
    c.radialGlow(d.cx - d.r * 0.3, d.cy - d.r * 0.3, d.r, Color::rgb(170, 240, 220, 0.5));
    K::endSurface(c, d, 0.75, Color::rgb(190, 255, 235, 0.9));
    // The harbour moored beside it: a dock with its lights on.
    double dx = cx + s * 0.3, dy = cy - s * 0.14;
    cairo_new_path(cr);
    c.roundedRect(dx - s * 0.1, dy - s * 0.025, s * 0.2, s * 0.05, s * 0.02);
    c.fillVertical(dy - s * 0.025, dy + s * 0.025, kHull, kHullDark);
    c.neonStroke(palette::kCyan.withAlpha(0.7), 0.8, 1.5);
    cairo_new_path(cr);
    // A vertical radius of zero flattens the round of lamps into a row along the dock. The six
    // lamps fall at 1, 0.5, -0.5, -1, -0.5 and 0.5 of the half length, so two pairs of equal
    // colour nearly coincide and the row reads as four lamps.
    lights(c, dx, dy, s * 0.09, s * 0.0, 6, s * 0.01, rng, palette::kAmber, palette::kGreen);
}

void cometPlace(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    double s = std::min(w, h);
    // In a 100 by 100 box the head sits at (32, 32) and the longest strand runs down to the right,
    // ending near (92, 92). The head's glow reaches 2.2 times 12, about 26, so it stays inside the
    // top left corner.
    PlacePainter::comet(c, x + w * 0.32, y + h * 0.32, s * 0.12, s * 0.85, M_PI * 0.25, 1.0);
    for (int i = 0; i < 6; ++i)
        K::sparkle(c, x + w * rng.range(0.4, 0.95), y + h * rng.range(0.4, 0.95), s * rng.range(0.015, 0.03),
                   Color::rgb(200, 240, 255, 0.8));
}

void gate(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    // The ring's centre lies below the middle of the box to leave room for the belt of stars near
    // the top. At 100 by 100 the ring has radius 33 round y 55, and the middle star sits at y 14.
    double s = std::min(w, h), cx = x + w / 2, cy = y + h * 0.55;
    double r = s * 0.33;
    // Beyond the door: a swirl of unmapped light.
    c.radialGlow(cx, cy, r * 1.2, Color::rgb(170, 80, 255, 0.55));
    cairo_t* cr = c.cr();
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // Each arc covers 234 degrees and starts 1.1 radians after the one inside it, so the gaps
        // wind outwards like a spiral. The new path before it matters: cairo would otherwise draw
        // a line from the last arc's end to this one's start.
        cairo_arc(cr, cx, cy, r * (0.2 + i * 0.15), i * 1.1, i * 1.1 + M_PI * 1.3);
        c.neonStroke((i % 2 == 0 ? palette::kCyan : palette::kMagenta).withAlpha(0.7), std::max(0.8, s * 0.012),
                     s * 0.015);
    }
    cairo_new_path(cr);
    c.radialGlow(cx, cy, r * 0.35, Color{1, 1, 1, 0.9});
    wheel(c, cx, cy, r, r, s * 0.07, palette::kAmber);
    lights(c, cx, cy, r, r, 8, s * 0.012, rng, palette::kAmber, palette::kCyan);
    PlacePainter::orionBelt(c, cx, y + h * 0.14, s * 0.5, s * 0.05);
}

void beaconWorld(const Canvas& c, double x, double y, double w, double h, Rng&) {
    double s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
    BodyPainter::paint(c, "rock", x + s * 0.06, y + s * 0.14, w - s * 0.12, h - s * 0.12, "beacon-world");
    cairo_t* cr = c.cr();
    // The old gate standing on the world's shoulder, its arch lit, waiting for the promise.
    double gx = cx - s * 0.12, gy = cy - s * 0.22, gr = s * 0.14;
    cairo_new_path(cr);
    // With y pointing down, the angles from pi to two pi run over the top, which gives the arch.
    // The two pillars are stroked separately below, so the cyan edge follows only the arch.
    cairo_arc(cr, gx, gy, gr, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.035);
    c.setColor(kHullDark.lighter(0.2));
    cairo_stroke_preserve(cr);
    c.neonStroke(palette::kCyan, std::max(0.8, s * 0.008), s * 0.02);
    cairo_new_path(cr);
    cairo_move_to(cr, gx - gr, gy);
    cairo_line_to(cr, gx - gr, gy + s * 0.1);
    cairo_move_to(cr, gx + gr, gy);
    cairo_line_to(cr, gx + gr, gy + s * 0.1);
    cairo_set_line_width(cr, s * 0.035);
    c.setColor(kHullDark.lighter(0.2));
    cairo_stroke(cr);
    c.radialGlow(gx, gy + s * 0.03, gr * 0.9, Color::rgb(0, 255, 218, 0.5));
    // The beacon mast, its lamp still turning.
    double mx = cx + s * 0.2, my = cy - s * 0.3;
    cairo_new_path(cr);
    cairo_move_to(cr, mx, my);
    cairo_line_to(cr, mx - s * 0.02, my + s * 0.16);
    cairo_set_line_width(cr, s * 0.02);
    c.setColor(kHull);
    cairo_stroke(cr);
    c.radialGlow(mx, my, s * 0.12, Color::rgb(255, 220, 120, 0.85));
    c.circle(mx, my, s * 0.018);
    c.setColor(palette::kWhite);
    cairo_fill(cr);
}

void harbour(const Canvas& c, double x, double y, double w, double h, Rng& rng) {
    double s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
    c.radialGlow(cx, cy, s * 0.5, Color::rgb(255, 190, 90, 0.4));
    cairo_t* cr = c.cr();
    // Dock arms reaching out, a lamp at each end.
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3 + 0.3;
        // Arms and wheels share the flattening of 0.6 so that they lie in one plane. The arms end
        // at 0.44 s, which is 0.1 s beyond the middle of the outer wheel, and the wheels are
        // painted over them.
        double ex = cx + std::cos(a) * s * 0.44, ey = cy + std::sin(a) * s * 0.44 * 0.6;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        cairo_set_line_width(cr, s * 0.022);
        c.setColor(kHull.darker(0.15));
        cairo_stroke(cr);
        c.radialGlow(ex, ey, s * 0.05, Color::rgb(255, 210, 120, 0.9));
    }
    wheel(c, cx, cy, s * 0.34, s * 0.34 * 0.6, s * 0.05, palette::kAmber);
    wheel(c, cx, cy, s * 0.2, s * 0.2 * 0.6, s * 0.04, palette::kAmber);
    lights(c, cx, cy, s * 0.34, s * 0.34 * 0.6, 16, s * 0.01, rng, Color::rgb(255, 220, 140), palette::kWhite);
    c.shadedBall(cx, cy, s * 0.09, Color::rgb(255, 200, 110));
    c.radialGlow(cx, cy, s * 0.16, Color::rgb(255, 240, 200, 0.7));
}

using PlaceFn = void (*)(const Canvas&, double, double, double, double, Rng&);
struct Place {
    const char* subject;
    PlaceFn draw;
};

// To add a place, write its function and enter it here; the lookup, the list of subjects and paint
// then follow. The order here is the order subjects returns.
const Place kPlaces[] = {
    {"station", station},          {"beacon", beacon},   {"haven", haven}, {"comet", cometPlace}, {"gate", gate},
    {"beacon_world", beaconWorld}, {"harbour", harbour},
};

// Compares the text exactly, including case, and returns null for an unknown subject. The pointer
// refers to the constant table, so it stays valid and must not be freed.
const Place* find(const std::string& subject) {
    auto it =
        std::find_if(std::begin(kPlaces), std::end(kPlaces), [&](const Place& p) { return subject == p.subject; });
    return it == std::end(kPlaces) ? nullptr : &*it;
}

}  // namespace

bool PlacePainter::knows(const std::string& subject) { return find(subject) != nullptr; }

std::vector<std::string> PlacePainter::subjects() {
    std::vector<std::string> out;
    for (const auto& p : kPlaces)
        out.emplace_back(p.subject);
    return out;
}

// An unknown subject draws nothing and reports nothing, so callers who need to tell should ask
// knows first. The subject is part of the seed text, as in "a/station" for seed "a", so different
// places do not start from the same seed.
void PlacePainter::paint(const Canvas& c, const std::string& subject, double x, double y, double w, double h,
                         const std::string& seed) {
    if (const Place* place = find(subject)) {
        Rng rng(seed + "/" + subject, 67);
        place->draw(c, x, y, w, h, rng);
    }
}

// Leaves the round line cap set on the context. `head` is a measure for the whole head rather than
// the ball's radius: the ball takes 0.55 of it and the outer glow 2.2 times it. `alpha` scales the
// opacity of the strands and glows.
void PlacePainter::comet(const Canvas& c, double hx, double hy, double head, double length, double angle,
                         double alpha) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A fan of soft strokes: a narrow blue ion tail and a broader, pale dust tail curving beside it.
    for (int tail = 0; tail < 2; ++tail) {
        const int strands = 9;
        for (int k = 0; k < strands; ++k) {
            // Runs from -1 to 1 across the fan, in steps of 0.25 for nine strands. The middle
            // strand (k 4, t 0) is the longest, widest and brightest; an outermost one has 70
            // percent of the length, 60 of the width and half the opacity.
            double t = (k - (strands - 1) / 2.0) / ((strands - 1) / 2.0);
            double a = angle + t * (tail == 0 ? 0.05 : 0.14) + (tail == 1 ? 0.1 : 0);
            double len = length * (tail == 0 ? 1.0 : 0.72) * (1 - 0.3 * std::fabs(t));
            double ex = hx + std::cos(a) * len, ey = hy + std::sin(a) * len;
            // Only the second tail bends. Its second control point moves at right angles to the
            // strand, towards growing angles, the same side as its 0.1 radian offset. With no bend
            // the control points lie on the line and the strand is straight.
            double bend = tail == 1 ? len * 0.12 : 0;
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy);
            cairo_curve_to(cr, hx + std::cos(a) * len * 0.5, hy + std::sin(a) * len * 0.5, ex - std::sin(a) * bend,
                           ey + std::cos(a) * bend, ex, ey);
            cairo_pattern_t* g = cairo_pattern_create_linear(hx, hy, ex, ey);
            Color col = tail == 0 ? Color::rgb(150, 220, 255) : Color::rgb(255, 240, 215);
            double a0 = (tail == 0 ? 0.5 : 0.32) * alpha * (1 - 0.5 * std::fabs(t));
            cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, a0);
            cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
            cairo_set_source(cr, g);
            cairo_set_line_width(cr, head * (tail == 0 ? 0.7 : 1.1) * (1 - 0.4 * std::fabs(t)));
            cairo_stroke(cr);
            cairo_pattern_destroy(g);
        }
    }
    c.radialGlow(hx, hy, head * 2.2, Color::rgb(190, 240, 255, 0.8 * alpha));
    c.shadedBall(hx, hy, head * 0.55, Color::rgb(210, 230, 240, alpha));
    c.radialGlow(hx, hy, head * 0.8, Color{1, 1, 1, 0.7 * alpha});
}

// The right star is the highest, as y points down. A span of 50 puts the stars 25 to each side and
// 6 below or above the middle one. The points go through the current transform, so the belt turns
// with a rotated caller.
void PlacePainter::orionBelt(const Canvas& c, double cx, double cy, double span, double size) {
    for (int i = -1; i <= 1; ++i) {
        double sx = cx + i * span / 2, sy = cy - i * span * 0.12;
        K::sparkle(c, sx, sy, size, Color::rgb(200, 225, 255));
    }
}

}  // namespace assetgen
