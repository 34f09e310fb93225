// Draws the space objects and plain pictures: asteroids, gems, jewels, clouds, fire stars, UFOs, black
// holes, planets, the moon, transport ships, boss fragments, glows, white fills and the maker's logo.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

#include <string>

namespace assetgen {

class UnitPainter {
public:
    static bool handles(const std::string& style);
    static void paint(const Canvas& canvas, const SpriteSpec& sprite);

    // Pieces reused by icons, help pages and animations; each fills the box (x, y, w, h).
    static void asteroid(const Canvas& c, double x, double y, double w, double h, const std::string& seed, int index);
    static void gem(const Canvas& c, double x, double y, double w, double h, const Color& color, int index);
    static void jewel(const Canvas& c, double x, double y, double w, double h, const Color& color);
    static void planet(const Canvas& c, double x, double y, double w, double h, int index, const std::string& seed);
    static void cloud(const Canvas& c, double x, double y, double w, double h, const std::string& seed);
    static void fireStar(const Canvas& c, double x, double y, double w, double h);
    static void ufo(const Canvas& c, double x, double y, double w, double h, const Color& accent);
    static void blackHole(const Canvas& c, double x, double y, double w, double h);
    static void transportShip(const Canvas& c, double x, double y, double w, double h, int index);
    static void fragment(const Canvas& c, double x, double y, double w, double h, int index, const std::string& seed);
};

}  // namespace assetgen
