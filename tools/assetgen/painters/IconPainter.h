// Draws the item pictures of the lists and the HUD: warehouses, rank badges, resources, planets,
// secrets, materials, antimatter and the warp item. Distinct `index` values give distinct pictures.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

namespace assetgen {

class IconPainter {
public:
    static bool handles(const std::string& style);
    static void paint(const Canvas& canvas, const SpriteSpec& sprite);

    static void warehouse(const Canvas& c, double w, double h, int index);
    static void rank(const Canvas& c, double w, double h, int index);
    static void resource(const Canvas& c, double w, double h, int index, const Color& color);
    static void secret(const Canvas& c, double w, double h, int index);
    static void material(const Canvas& c, double w, double h, int index);
    static void antimatter(const Canvas& c, double w, double h);
    static void warpItem(const Canvas& c, double w, double h);
};

}  // namespace assetgen
