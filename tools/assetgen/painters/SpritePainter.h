// Draws one picture or atlas frame by its style, asking each painter in turn; a style nobody knows
// becomes a plain labelled panel, so a missing drawing is visible but never fatal.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

namespace assetgen {

class SpritePainter {
public:
    // Paints `sprite` over the whole canvas (sized sprite.width x sprite.height). Returns false when the
    // style is unknown and the placeholder panel was drawn instead.
    static bool paint(const Canvas& canvas, const SpriteSpec& sprite);
    static bool knows(const std::string& style);
};

}  // namespace assetgen
