/*
 * Paints the icon in layers from back to front: tile, stars and ring, a soft glow, the ship, then
 * the bright rim. Every measure is a fraction of the shorter side, and the square is centred in
 * the sprite. One size test decides whether the small details, the inset and the rim are drawn.
 */
#include "assetgen/painters/AppIconPainter.h"

#include "assetgen/painters/ShipPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

bool AppIconPainter::handles(const std::string& style) { return style == "app_icon"; }

void AppIconPainter::paint(const Canvas& canvas, const SpriteSpec& sprite) {
    cairo_t* cr = canvas.cr();
    // A 64 x 48 sprite gives s = 48, ox = 8 and oy = 0.
    const double s = std::min(sprite.width, sprite.height);
    const double ox = (sprite.width - s) / 2;
    const double oy = (sprite.height - s) / 2;
    const bool detailed = s >= 32;
    const double pi = std::acos(-1.0);

    // The tile: a rounded square with a faint rim, as icon themes expect of an application.
    const double inset = detailed ? s * 0.04 : 0.0;
    canvas.roundedRect(ox + inset, oy + inset, s - 2 * inset, s - 2 * inset, s * 0.2);
    canvas.fillVertical(oy, oy + s, palette::kPanel, palette::kDeep);
    cairo_new_path(cr);

    if (detailed) {
        // A few fixed stars: the same picture every build.
        static const double kStars[][3] = {{0.18, 0.2, 0.012}, {0.8, 0.16, 0.016}, {0.7, 0.36, 0.01},
                                           {0.24, 0.62, 0.01}, {0.84, 0.7, 0.013}, {0.36, 0.12, 0.009}};
        canvas.setColor(palette::kWhite.withAlpha(0.85));
        for (const auto& star : kStars) {
            canvas.circle(ox + s * star[0], oy + s * star[1], std::max(0.6, s * star[2]));
            cairo_fill(cr);
        }
        // The warp ring the ship rises from.
        cairo_save(cr);
        cairo_translate(cr, ox + s * 0.5, oy + s * 0.74);
        cairo_scale(cr, 1.0, 0.34);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, s * 0.34, 0, 2 * pi);
        // Cairo has already transformed the path's points, so the ring stays flattened; restoring
        // before the stroke keeps the line equally thick all round.
        cairo_restore(cr);
        canvas.neonStroke(palette::kMagenta, std::max(1.0, s * 0.025), s * 0.05);
        cairo_new_path(cr);
    }

    canvas.radialGlow(ox + s * 0.5, oy + s * 0.5, s * 0.42, palette::kCyan.withAlpha(0.35));

    // The ship, nose up, filling the middle of the tile.
    const ShipPainter::Layout l = ShipPainter::shipLayout(1);
    const double box = s * (detailed ? 0.7 : 0.86);
    // The ship is laid out in a space 100 wide and 120 high. With s = 64, box is 44.8 and scale
    // about 0.373, so the ship is about 37 pixels wide.
    const double scale = box / 120.0;
    cairo_save(cr);
    cairo_translate(cr, ox + (s - 100 * scale) / 2, oy + (s - 120 * scale) / 2 - s * (detailed ? 0.03 : 0.0));
    cairo_scale(cr, scale, scale);
    // Later parts cover earlier ones. Each wing reaches 6 units inward past half the hull's width,
    // so the hull, drawn afterwards, hides the joint.
    ShipPainter::flame(canvas, 50 - l.flameW / 2, l.flameY, l.flameW, l.flameH, 1);
    ShipPainter::wing(canvas, 50 - l.hullW / 2 - l.wingW + 6, l.wingY, l.wingW, l.wingH, 1, true);
    ShipPainter::wing(canvas, 50 + l.hullW / 2 - 6, l.wingY, l.wingW, l.wingH, 1, false);
    ShipPainter::hull(canvas, l.hullX, l.hullY, l.hullW, l.hullH, 1);
    ShipPainter::cockpit(canvas, 50 - l.cockpitW / 2, l.cockpitY, l.cockpitW, l.cockpitH, 1);
    cairo_restore(cr);

    if (detailed) {
        canvas.roundedRect(ox + inset, oy + inset, s - 2 * inset, s - 2 * inset, s * 0.2);
        canvas.neonStroke(palette::kCyan, std::max(1.0, s * 0.018), s * 0.03);
        cairo_new_path(cr);
    }
}

}  // namespace assetgen
