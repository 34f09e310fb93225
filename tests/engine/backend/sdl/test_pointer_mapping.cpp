/*
 * Checks the conversion from mouse positions to design points: window coordinates are scaled to
 * drawable pixels, then the viewport's offset and scale are undone and y is turned to point up.
 * One test walks a table of window shapes and densities, one compares the result with the
 * Director's own conversion, and one covers zero sizes.
 */
#include "engine/backend/sdl/PointerMapping.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"

namespace {

using engine::PointerMapping;
using engine::Size;
using engine::Vec2;

// Fits the whole design area into the frame and centres it. For an 800 x 800 frame and a 640 x
// 1136 design the scale is min(1.25, 0.704) = 0.704, so the area is 450.7 wide with x = 174.65 and
// y = 0.
engine::Viewport showAll(Size frame, Size design) {
    engine::Viewport v;
    v.designSize = design;
    v.scale = std::min(frame.width / design.width, frame.height / design.height);
    v.x = (frame.width - design.width * v.scale) / 2.0f;
    v.y = (frame.height - design.height * v.scale) / 2.0f;
    return v;
}

TEST(PointerMapping, MousePixelsBecomeDesignPoints) {
    struct Case {
        const char* what;
        Size window;    // window coordinates
        Size drawable;  // pixels
        Vec2 mouse;     // window coordinates, y down
        Vec2 design;    // expected design points, y up
    };
    const Size design{640, 1136};
    // At double density, mouse (160, 142) becomes pixel (320, 284), and at scale 1 the flipped y
    // is 1136 - 284 = 852. A point on a bar is not clamped: x = 0 in the 800 x 800 window gives
    // -248.
    for (const Case& c : {
             Case{"same size, top-left", {640, 1136}, {640, 1136}, {0, 0}, {0, 1136}},
             Case{"same size, bottom-right", {640, 1136}, {640, 1136}, {640, 1136}, {640, 0}},
             Case{"half size window", {320, 568}, {320, 568}, {160, 284}, {320, 568}},
             Case{"double density", {320, 568}, {640, 1136}, {160, 142}, {320, 852}},
             Case{"bars left and right", {800, 800}, {800, 800}, {400, 400}, {320, 568}},
             Case{"left edge of the design area", {800, 800}, {800, 800}, {800 / 2.0f - 640 * (800 / 1136.0f) / 2.0f, 0},
                  {0, 1136}},
             Case{"on the left bar", {800, 800}, {800, 800}, {0, 400}, {-(800 - 640 * (800 / 1136.0f)) / 2.0f / (800 / 1136.0f), 568}},
             Case{"bars top and bottom at double density", {600, 600}, {1200, 1200}, {300, 300}, {320, 568}},
         }) {
        // The viewport is built from the drawable, not the window, because its offset and scale
        // are in pixels.
        const Vec2 p = PointerMapping::windowToDesign(c.mouse, c.window, c.drawable, showAll(c.drawable, design));
        EXPECT_NEAR(p.x, c.design.x, 0.01f) << c.what;
        EXPECT_NEAR(p.y, c.design.y, 0.01f) << c.what;
    }
}

TEST(PointerMapping, AgreesWithTheDirectorsViewport) {
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(640, 1136);
    director->setFrameSize({1000, 900});
    for (const Vec2 pixel : {Vec2{0, 0}, Vec2{500, 450}, Vec2{321.5f, 17.25f}, Vec2{999, 899}}) {
        const Vec2 ours = PointerMapping::pixelToDesign(pixel, director->getViewport());
        const Vec2 theirs = director->convertFrameToDesign(pixel);
        EXPECT_NEAR(ours.x, theirs.x, 0.001f) << pixel.x << "," << pixel.y;
        EXPECT_NEAR(ours.y, theirs.y, 0.001f) << pixel.x << "," << pixel.y;
    }
    // The Director is shared by the whole test program, so this frame size must not stay behind
    // for later tests.
    director->setFrameSize({});
}

TEST(PointerMapping, ZeroSizesDoNotDivideByZero) {
    // An empty window gives no ratio to scale by, so the point comes back unchanged.
    const Vec2 p = PointerMapping::windowToPixel({10, 20}, {0, 0}, {100, 100});
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, 20.0f);
    engine::Viewport degenerate;
    degenerate.scale = 0;
    degenerate.designSize = {640, 1136};
    const Vec2 q = PointerMapping::pixelToDesign({10, 20}, degenerate);
    EXPECT_FLOAT_EQ(q.x, 10.0f);
}

}  // namespace
