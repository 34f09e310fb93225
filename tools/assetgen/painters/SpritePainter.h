// Draws one picture or atlas frame by its style, asking each painter in turn; a style nobody knows
// becomes a plain labelled panel, so a missing drawing is visible but never fatal.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

// How a sprite is drawn: by a painter meant for what it names, by a painter of the right kind that
// does not know the named subject (a generic picture of that kind), or as the labelled placeholder.
enum class Drawing { Meant, Generic, Placeholder };

class SpritePainter {
public:
    // Paints `sprite` over the whole canvas (sized sprite.width x sprite.height). Returns false when the
    // style is unknown and the placeholder panel was drawn instead.
    static bool paint(const Canvas& canvas, const SpriteSpec& sprite);
    static bool knows(const std::string& style);
    // How paint() will draw `sprite`. Styles that picture a named thing (planets, materials, secrets,
    // sections, skies) are Meant only when their painter knows the sprite's `subject`.
    static Drawing drawing(const SpriteSpec& sprite);
    // Every subject the painter of `style` knows; empty for styles that take no subject.
    static std::vector<std::string> subjects(const std::string& style);
};

}  // namespace assetgen
