/*
 * Draws emblem-like pictures, such as a compass star, a key, a crown or a crescent moon, into a
 * box that starts at the origin. A table links each subject name to its drawing function, and
 * knows, subjects and paint all work from it. paint makes a generator from the seed and the
 * subject and passes it on, though only darkHoard draws numbers from it, so the seed changes no
 * other picture here. Most pictures are laid out in a square on the box's centre, from a soft glow
 * at the back to the small details in front.
 */
#include "assetgen/painters/SecretPainter.h"

#include "assetgen/Rng.h"
#include "assetgen/painters/PlacePainter.h"
#include "assetgen/painters/SphereKit.h"
#include "assetgen/painters/UnitPainter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace assetgen {
namespace {

using K = SphereKit;

// Two four-pointed stars share one centre. The shorter one lies underneath, turned 45 degrees, so
// its points show between those of the longer. The path is emptied between them so that the second
// fill does not take in the first star.
void starCompass(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    c.radialGlow(cx, cy, s * 0.5, Color::rgb(255, 220, 60, 0.7));
    c.starPath(cx, cy, s * 0.3, s * 0.12, 4, M_PI / 4);
    c.fillVertical(cy - s * 0.3, cy + s * 0.3, Color::rgb(255, 240, 170), Color::rgb(230, 150, 20));
    cairo_new_path(c.cr());
    c.starPath(cx, cy, s * 0.46, s * 0.1, 4);
    c.fillVertical(cy - s * 0.46, cy + s * 0.46, Color::rgb(255, 252, 220), Color::rgb(255, 190, 40));
    c.neonStroke(Color::rgb(255, 245, 190), std::max(0.8, s * 0.015), s * 0.02);
    cairo_new_path(c.cr());
    c.radialGlow(cx, cy, s * 0.14, Color{1, 1, 1, 1});
}

void darkStarHeart(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_t* cr = c.cr();
    c.radialGlow(cx, cy, s * 0.5, Color::rgb(170, 60, 255, 0.75));
    c.starPath(cx, cy, s * 0.45, s * 0.2, 5);
    c.fillVertical(cy - s * 0.45, cy + s * 0.45, Color::rgb(80, 30, 130), Color::rgb(14, 4, 30));
    c.neonStroke(Color::rgb(210, 140, 255), std::max(1.0, s * 0.025), s * 0.03);
    cairo_new_path(cr);
    // Its heart, beating red inside.
    double hs = s * 0.16;
    // The outline runs from the bottom point up one side to the notch and down the other, with
    // mirrored control points. At s 100 in a square box the bottom lies at y 66 and the notch at
    // 43.6.
    cairo_move_to(cr, cx, cy + hs);
    cairo_curve_to(cr, cx - hs * 1.6, cy, cx - hs, cy - hs * 1.2, cx, cy - hs * 0.4);
    cairo_curve_to(cr, cx + hs, cy - hs * 1.2, cx + hs * 1.6, cy, cx, cy + hs);
    cairo_close_path(cr);
    c.setColor(Color::rgb(255, 70, 140));
    cairo_fill(cr);
    c.radialGlow(cx, cy, hs * 1.6, Color::rgb(255, 90, 170, 0.6));
}

void orionKey(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h);
    cairo_t* cr = c.cr();
    Color gold = Color::rgb(255, 200, 70);
    c.radialGlow(w / 2, h / 2, s * 0.5, gold.withAlpha(0.3));
    cairo_save(cr);
    // The key is built flat along the x axis round the origin, and the rotation then points its
    // blade to the top right. That keeps the lengths below simple: the ring spans -0.405 s to
    // 0.005 s, and the blade ends at 0.42 s plus its square cap.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -M_PI / 4);
    // The bow holds the three belt stars, the blade turns the lock.
    cairo_new_path(cr);
    cairo_arc(cr, -s * 0.2, 0, s * 0.17, 0, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.07);
    c.setColor(gold);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.03, 0);
    cairo_line_to(cr, s * 0.42, 0);
    cairo_move_to(cr, s * 0.3, 0);
    cairo_line_to(cr, s * 0.3, s * 0.12);
    cairo_move_to(cr, s * 0.4, 0);
    cairo_line_to(cr, s * 0.4, s * 0.1);
    cairo_set_line_width(cr, s * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    c.setColor(gold);
    cairo_stroke(cr);
    // The belt is drawn inside the rotated space and turns with the key. Half its span plus a
    // star's size comes to 0.135 s, equal to the ring's inner radius, so a larger span or size
    // would run into the gold.
    PlacePainter::orionBelt(c, -s * 0.2, 0, s * 0.18, s * 0.045);
    cairo_restore(cr);
    // cairo_restore brings back the transform, line width and cap, but the path is not part of the
    // saved state and has to be cleared separately.
    cairo_new_path(cr);
}

void mirasSmile(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_t* cr = c.cr();
    c.radialGlow(cx, cy, s * 0.5, Color::rgb(255, 120, 200, 0.5));
    c.shadedBall(cx, cy, s * 0.36, Color::rgb(255, 150, 200));
    cairo_new_path(cr);
    // Happy closed eyes and a wide smile.
    for (int side = -1; side <= 1; side += 2) {
        // Starts a separate piece for each arc. Without this cairo would join the eyes and the
        // mouth with straight lines, since all three are stroked together.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * s * 0.13, cy - s * 0.04, s * 0.06, M_PI * 1.1, M_PI * 1.9);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + s * 0.02, s * 0.2, M_PI * 0.15, M_PI * 0.85);
    cairo_set_line_width(cr, s * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.setColor(Color::rgb(120, 20, 70));
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        c.circle(cx + side * s * 0.24, cy + s * 0.08, s * 0.05);
        c.setColor(Color::rgb(255, 90, 140, 0.6));
        cairo_fill(cr);
    }
    K::sparkle(c, cx + s * 0.32, cy - s * 0.3, s * 0.1, palette::kWhite);
}

// Draws one teardrop flame standing on `base`, with its tip `size` above it. Both sides are mirror
// images, and the path is left empty for the caller.
void flame(const Canvas& c, double x, double base, double size) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, base - size);
    cairo_curve_to(cr, x + size * 0.5, base - size * 0.5, x + size * 0.45, base, x, base);
    cairo_curve_to(cr, x - size * 0.45, base, x - size * 0.5, base - size * 0.5, x, base - size);
    cairo_close_path(cr);
    c.fillVertical(base - size, base, Color::rgb(255, 240, 120), Color::rgb(255, 70, 20));
    cairo_new_path(cr);
}

void fireCrown(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_t* cr = c.cr();
    c.radialGlow(cx, cy, s * 0.5, Color::rgb(255, 120, 30, 0.55));
    double left = cx - s * 0.34, right = cx + s * 0.34, base = cy + s * 0.26, top = cy - s * 0.12;
    // The height rule has to match the crown's outline below: even points stand at `top`, odd ones
    // 0.1 s lower. Each flame then starts exactly on a point.
    for (int i = 0; i < 5; ++i)
        flame(c, left + i * (right - left) / 4, top + (i % 2 == 0 ? 0 : s * 0.1), s * 0.2);
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    cairo_line_to(cr, left, top);
    for (int i = 1; i <= 4; ++i) {
        double x = left + i * (right - left) / 4;
        // Goes down to the valley halfway between two points, then up to the next. At 100 by 100
        // the points stand at x 16, 33, 50, 67 and 84 and the first valley at (24.5, 54).
        cairo_line_to(cr, x - (right - left) / 8, top + s * 0.16);
        cairo_line_to(cr, x, i % 2 == 0 ? top : top + s * 0.1);
    }
    cairo_line_to(cr, right, base);
    cairo_close_path(cr);
    c.fillVertical(top, base, Color::rgb(255, 220, 90), Color::rgb(200, 110, 20));
    c.neonStroke(Color::rgb(255, 200, 90), std::max(1.0, s * 0.02), s * 0.03);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        c.circle(cx + (i - 1) * s * 0.18, base - s * 0.1, s * 0.04);
        c.setColor(i == 1 ? palette::kRed : palette::kCyan);
        cairo_fill(cr);
    }
}

void darkHoard(const Canvas& c, double w, double h, Rng& rng) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2 + s * 0.08;
    cairo_t* cr = c.cr();
    c.radialGlow(cx, cy - s * 0.1, s * 0.5, Color::rgb(150, 60, 255, 0.5));
    // Dark shards heaped over the rim of the chest.
    for (int i = 0; i < 7; ++i) {
        // The shards stay within 0.26 s of the middle, while the chest reaches 0.34 s, so their
        // centres keep inside its sides. Their centres lie above its upper edge, and the chest,
        // painted afterwards, hides the lower points that hang past it.
        double x = cx + rng.range(-0.26, 0.26) * s, y = cy - s * 0.1 - rng.range(0.0, 0.16) * s;
        c.starPath(x, y, s * rng.range(0.08, 0.13), s * 0.04, 4, rng.range(0, 1));
        c.fillVertical(y - s * 0.12, y + s * 0.12, Color::rgb(190, 120, 255), Color::rgb(50, 10, 90));
        cairo_new_path(cr);
    }
    c.roundedRect(cx - s * 0.34, cy - s * 0.08, s * 0.68, s * 0.36, s * 0.05);
    c.fillVertical(cy - s * 0.08, cy + s * 0.28, Color::rgb(110, 70, 50), Color::rgb(44, 24, 20));
    c.neonStroke(palette::kAmber.withAlpha(0.8), std::max(1.0, s * 0.02), s * 0.02);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - s * 0.05, cy, s * 0.1, s * 0.1);
    c.setColor(palette::kAmber);
    cairo_fill(cr);
}

void moonlight(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_t* cr = c.cr();
    c.radialGlow(cx, cy, s * 0.5, Color::rgb(200, 220, 255, 0.55));
    // The crescent: the disc less a second disc shifted towards the top right.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, s * 0.34, 0, 2 * M_PI);
    // The shifted disc sticks out of the first one. The even-odd rule fills what lies in exactly
    // one of the two, so without this clip the part sticking out would be painted as well.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, s * 0.34, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * 0.16, cy - s * 0.1, s * 0.3, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.fillVertical(cy - s * 0.34, cy + s * 0.34, Color::rgb(255, 255, 240), Color::rgb(190, 200, 230));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Ends the clip. Both sparkles below have their centres about 0.36 s from the moon's centre,
    // outside its radius of 0.34 s, and would otherwise be cut away.
    cairo_restore(cr);
    cairo_new_path(cr);
    K::sparkle(c, cx + s * 0.3, cy + s * 0.2, s * 0.07, palette::kWhite);
    K::sparkle(c, cx + s * 0.18, cy - s * 0.32, s * 0.05, palette::kWhite);
}

void ufoHunter(const Canvas& c, double w, double h, Rng&) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_t* cr = c.cr();
    UnitPainter::ufo(c, cx - s * 0.3, cy - s * 0.22, s * 0.6, s * 0.4, palette::kGreen);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, s * 0.4, 0, 2 * M_PI);
    c.neonStroke(palette::kRed, std::max(1.0, s * 0.025), s * 0.03);
    cairo_new_path(cr);
    // Four marks at right angles run from 0.3 s to 0.48 s and so cross the ring at 0.4 s. Each
    // begins with its own move, which lets one stroke draw them all unconnected.
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * s * 0.3, cy + std::sin(a) * s * 0.3);
        cairo_line_to(cr, cx + std::cos(a) * s * 0.48, cy + std::sin(a) * s * 0.48);
    }
    c.neonStroke(palette::kRed, std::max(1.0, s * 0.025), s * 0.02);
    cairo_new_path(cr);
}

// Hands over the full box instead of a centred square, so the shape in a long box is up to
// blackHole.
void eventHorizon(const Canvas& c, double w, double h, Rng&) { UnitPainter::blackHole(c, 0, 0, w, h); }

using SecretFn = void (*)(const Canvas&, double, double, Rng&);
struct Secret {
    const char* subject;
    SecretFn draw;
};

// A new picture needs only its function and a row here. Names should be unique, because find stops
// at the first match and a second row with the same name would be listed but never drawn.
const Secret kSecrets[] = {
    {"star_compass", starCompass}, {"dark_star_heart", darkStarHeart}, {"orion_key", orionKey},
    {"miras_smile", mirasSmile},   {"fire_crown", fireCrown},          {"dark_hoard", darkHoard},
    {"moonlight", moonlight},      {"ufo_hunter", ufoHunter},          {"event_horizon", eventHorizon},
};

const Secret* find(const std::string& subject) {
    auto it =
        std::find_if(std::begin(kSecrets), std::end(kSecrets), [&](const Secret& s) { return subject == s.subject; });
    return it == std::end(kSecrets) ? nullptr : &*it;
}

}  // namespace

bool SecretPainter::knows(const std::string& subject) { return find(subject) != nullptr; }

std::vector<std::string> SecretPainter::subjects() {
    std::vector<std::string> out;
    for (const auto& s : kSecrets)
        out.emplace_back(s.subject);
    return out;
}

// Does nothing for an unknown subject. The generator is made afresh on each call, so what was
// painted before has no influence on the shards in darkHoard.
void SecretPainter::paint(const Canvas& c, const std::string& subject, double w, double h, const std::string& seed) {
    if (const Secret* s = find(subject)) {
        Rng rng(seed + "/" + subject, 79);
        s->draw(c, w, h, rng);
    }
}

}  // namespace assetgen
