// Draws everything the player presses: neon buttons with their words, the HUD's square buttons,
// round pictogram buttons, share badges, tabs, the panels' slide tabs and the pointer arrow.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

namespace assetgen {

class ButtonPainter {
public:
    static bool handles(const std::string& style);
    static void paint(const Canvas& canvas, const SpriteSpec& sprite);

private:
    static void button(const Canvas& canvas, const SpriteSpec& sprite);
    static void hudButton(const Canvas& canvas, const SpriteSpec& sprite);
    static void iconButton(const Canvas& canvas, const std::string& icon);
    static void shareBadge(const Canvas& canvas, const std::string& icon);
    static void tab(const Canvas& canvas, bool on);
    static void sideTab(const Canvas& canvas, bool pointsLeft);
    static void pointer(const Canvas& canvas);
};

}  // namespace assetgen
