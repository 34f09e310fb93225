// Draws the guide girl, a stylised figure in a white flight suit with magenta hair and a cyan headset,
// as separate parts (hair, head, body, arms, legs) so her animation can move them.
#pragma once

#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class GirlPainter {
public:
    // Her parts in the drawing's own 240 x 400 box (y down): box, pivot (fraction of the box), order.
    struct Part {
        std::string name;
        std::string parent;
        double x, y, w, h;
        double pivotX, pivotY;
        int z;
    };
    static constexpr double kBoxWidth = 240.0;
    static constexpr double kBoxHeight = 400.0;

    static const std::vector<Part>& parts();
    // Draws one part in the 240 x 400 coordinates (the caller moves and scales the canvas).
    static void paintPart(const Canvas& canvas, const std::string& name);
    // The whole figure, fitted into the box (x, y, w, h).
    static void paintFigure(const Canvas& canvas, double x, double y, double w, double h);
};

}  // namespace assetgen
