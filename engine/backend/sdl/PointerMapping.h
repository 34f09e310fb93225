// Where the mouse is in design points. SDL reports the mouse in window coordinates, which on a
// high-density screen are fewer than the drawable's pixels; the director's viewport is in pixels.
#pragma once

#include "engine/backend/Backend.h"
#include "engine/core/Geometry.h"

namespace engine {

class PointerMapping {
public:
    // A window coordinate to a drawable pixel (origin top-left, y down).
    static Vec2 windowToPixel(const Vec2& window, const Size& windowSize, const Size& drawableSize);
    // A drawable pixel to design points (origin bottom-left, y up) through the show-all viewport.
    // Points on the bars map outside the design area; handlers decide what that means.
    static Vec2 pixelToDesign(const Vec2& pixel, const Viewport& viewport);
    static Vec2 windowToDesign(const Vec2& window, const Size& windowSize, const Size& drawableSize,
                               const Viewport& viewport) {
        return pixelToDesign(windowToPixel(window, windowSize, drawableSize), viewport);
    }
};

}  // namespace engine
