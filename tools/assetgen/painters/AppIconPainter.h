// Draws the program's icon for the desktop menu: the player's ship climbing out of a glowing ring on
// a rounded navy tile. Below 32 pixels the ring and the stars go, so the ship stays readable.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

namespace assetgen {

class AppIconPainter {
public:
    static bool handles(const std::string& style);
    static void paint(const Canvas& canvas, const SpriteSpec& sprite);
};

}  // namespace assetgen
