// Draws the frames that hold the interface together: panels, the popup board and dialog, list rows,
// gauge bars, the two HUD bars, the tutorial text box and the speech bubble.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

namespace assetgen {

class PanelPainter {
public:
    static bool handles(const std::string& style);
    static void paint(const Canvas& canvas, const SpriteSpec& sprite);

    // A plain labelled panel: the look of any style the generator does not know.
    static void placeholder(const Canvas& canvas, const std::string& label);

private:
    static void topBar(const Canvas& canvas);
    static void bottomBar(const Canvas& canvas, const SpriteSpec& sprite);
    static void board(const Canvas& canvas);
    static void dialog(const Canvas& canvas);
    static void bubble(const Canvas& canvas);
};

}  // namespace assetgen
