/*
 * Converts a mouse position in two steps: window units to drawable pixels by a ratio per axis,
 * then pixels to design points.
 */
#include "engine/backend/sdl/PointerMapping.h"

namespace engine {

Vec2 PointerMapping::windowToPixel(const Vec2& window, const Size& windowSize, const Size& drawableSize) {
    const float sx = windowSize.width > 0.0f ? drawableSize.width / windowSize.width : 1.0f;
    const float sy = windowSize.height > 0.0f ? drawableSize.height / windowSize.height : 1.0f;
    return {window.x * sx, window.y * sy};
}

Vec2 PointerMapping::pixelToDesign(const Vec2& pixel, const Viewport& viewport) {
    const float scale = viewport.scale > 0.0f ? viewport.scale : 1.0f;
    const float x = (pixel.x - viewport.x) / scale;
    const float yFromTop = (pixel.y - viewport.y) / scale;
    // Pixel y runs down and design y up: with a design height of 640, 100 from the top gives 540.
    return {x, viewport.designSize.height - yFromTop};
}

}  // namespace engine
