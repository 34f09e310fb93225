/*
 * Checks how the first window's size is worked out, and that an offscreen window can draw, report
 * its size and save a PNG without a real window behind it.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "session/TempDir.h"

namespace {

using engine::Size;
using engine::SdlWindow;

// The height is 85 percent of the screen's and the width keeps the design's shape: 1080 gives 918,
// and 918 x 640 / 1136 = 517.2, rounded to 517. A screen height of zero or less gives the design
// size itself.
TEST(SdlWindow, FirstWindowIsTheDesignScaledToMostOfTheScreenHeight) {
    struct Case {
        float screenHeight;
        Size want;
    };
    for (auto [screenHeight, want] : {Case{1080, {517, 918}}, Case{1440, {690, 1224}}, Case{2160, {1034, 1836}},
                                      Case{0, {640, 1136}}, Case{-5, {640, 1136}}}) {
        const Size got = SdlWindow::defaultWindowSize({640, 1136}, screenHeight);
        EXPECT_EQ(got, want) << "screen height " << screenHeight << " gave " << got.width << "x" << got.height;
    }
}

TEST(SdlWindow, OffscreenDrawsIntoAPictureWithNoDisplay) {
    SdlWindow window;
    ASSERT_TRUE(window.openOffscreen({120, 80}));
    EXPECT_TRUE(window.isOffscreen());
    EXPECT_EQ(window.window(), nullptr);
    EXPECT_EQ(window.drawableSize(), Size(120, 80));
    EXPECT_EQ(window.windowSize(), Size(120, 80));
    window.toggleFullscreen();  // nothing to switch: harmless
    EXPECT_FALSE(window.isFullscreen());

    SDL_SetRenderDrawColor(window.renderer(), 10, 20, 30, 255);
    SDL_RenderClear(window.renderer());
    SDL_RenderPresent(window.renderer());
    session::TempDir dir;
    ASSERT_TRUE(window.savePng(dir.file("shot.png")));
    SDL_Surface* shot = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 120);
    EXPECT_EQ(shot->h, 80);
    SDL_FreeSurface(shot);
    // The folder does not exist and is not created for the caller, so saving reports failure.
    EXPECT_FALSE(window.savePng(dir.file("missing/folder/shot.png")));
}

}  // namespace
