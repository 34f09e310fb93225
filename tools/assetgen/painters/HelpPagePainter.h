// Draws the help pages in Korean, Japanese or English: the story, the screen, the upgrades, the
// space objects and the bosses, each a title and rows of a small picture with a heading and a text.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

namespace assetgen {

class HelpPagePainter {
public:
    static bool handles(const std::string& style);
    static void paint(const Canvas& canvas, const SpriteSpec& sprite);
};

}  // namespace assetgen
