/*
 * Drives the SDL backend offscreen, first before it has started, then for textures, text
 * measurement and a complete frame. The frame test goes through the shared director: it gives it a
 * backend and a design size, runs a scene for one frame, saves the result as a PNG and reads the
 * pixels back. Its coordinates come from centring the design in a wider picture and turning the y
 * axis over. The director and the file search paths outlive the test, so it puts them back at the
 * end.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "SoftwareCanvas.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/LabelCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/TextMetrics.h"
#include "session/TempDir.h"

namespace {

using engine::SdlBackend;
using engine::Size;

// Audio is switched off so that these tests need neither a sound device nor a driver hint.
engine::SdlBackendOptions offscreen(Size size) {
    engine::SdlBackendOptions o;
    o.offscreen = true;
    o.windowSize = size;
    o.audio = false;
    return o;
}

TEST(SdlBackend, EveryCallIsSafeBeforeItStarts) {
    SdlBackend backend(offscreen({100, 100}));
    EXPECT_FALSE(backend.isStarted());
    // A texture id of 0 means that no texture was made. Even valid picture bytes give 0 here,
    // because there is no renderer yet to hold them.
    EXPECT_EQ(backend.createTexture("a.png", sdl_test::pngBytes(2, 2, [](int, int) { return sdl_test::Rgba{}; })).id, 0u);
    backend.destroyTexture(7);
    engine::TextStyle style;
    style.fontSize = 20;
    // Without a started backend no font is used, and the size must equal the plain estimate, so
    // layout code gets a usable answer at any time.
    EXPECT_EQ(backend.measureText("abc", style), engine::TextMetrics::estimate("abc", style));
    backend.present(engine::DrawList(), engine::Viewport());
    backend.setTextInputActive(true);
    EXPECT_FALSE(backend.saveScreenshot("/nonexistent/x.png"));
}

TEST(SdlBackend, TexturesComeFromPictureBytesWhateverTheName) {
    SdlBackend backend(offscreen({64, 64}));
    ASSERT_TRUE(backend.start());
    // The bytes are a PNG while the name below ends in .jpg, so the size of 30 x 20 can only come
    // from reading the content.
    const std::string png = sdl_test::pngBytes(30, 20, [](int, int) { return sdl_test::Rgba{1, 2, 3, 255}; });
    const engine::TextureHandle handle = backend.createTexture("images/bg/bg_06.jpg", png);
    EXPECT_NE(handle.id, 0u);
    EXPECT_EQ(handle.width, 30);
    EXPECT_EQ(handle.height, 20);
    const engine::TextureHandle broken = backend.createTexture("images/broken.png", "not a picture");
    EXPECT_EQ(broken.id, 0u);
    EXPECT_EQ(broken.width, 0);
    backend.destroyTexture(handle.id);
    backend.destroyTexture(handle.id);  // twice: harmless
}

TEST(SdlBackend, MeasuresWithTheRealFont) {
    SdlBackend backend(offscreen({64, 64}));
    ASSERT_TRUE(backend.start());
    engine::TextStyle style;
    style.fontSize = 30;
    const Size wide = backend.measureText("WWWWWWWW", style);
    const Size narrow = backend.measureText("iiiiiiii", style);
    EXPECT_GT(wide.width, narrow.width * 2) << "a real font is proportional";
    // Accepts 27 to 43 pixels for a font size of 30, which leaves room for differences in line
    // height between fonts.
    EXPECT_NEAR(wide.height, 35.0f, 8.0f);
}

// The whole path from the scene graph to pixels: a sprite, a missing picture and a label.
TEST(SdlBackend, DrawsTheRunningSceneIntoTheScreenshot) {
    session::TempDir dir;
    dir.write("images/green.png", sdl_test::pngBytes(8, 8, [](int, int) { return sdl_test::Rgba{0, 255, 0, 255}; }));
    engine::FileUtils::getInstance().setSearchPaths({dir.path()});

    SdlBackend backend(offscreen({200, 200}));  // the 100 x 200 design with 50-pixel bars each side
    ASSERT_TRUE(backend.start());
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setBackend(&backend);
    director->setFrameSize({});
    director->setDesignResolutionSize(100, 200);
    // Only one frame is drawn before the screenshot, so the sprite's picture has to be loaded at
    // once and not arrive in a later frame.
    director->getTextureCache().setBackgroundLoading(false);

    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* green = engine::Sprite::create("images/green.png");
    green->setScale(5.0f);
    // 8 pixels at scale 5 make 40, so the square covers 5 to 45 across and 155 to 195 up in the
    // design, which is columns 55 to 95 and rows 5 to 45 of the picture.
    green->setPosition(25, 175);  // a 40 x 40 square around it
    scene->addChild(green);
    engine::Sprite* missing = engine::Sprite::create("images/not_drawn_yet.png");
    missing->setPosition(50, 40);  // a 64 x 64 checker
    scene->addChild(missing);
    engine::Label* label = engine::Label::create("HI", "", 40);
    label->setPosition(75, 175);
    scene->addChild(label);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60.0f);

    const std::string shot = dir.file("shot.png");
    ASSERT_TRUE(backend.saveScreenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // A known format of four bytes a pixel lets the lambda below read each pixel as one Uint32,
    // whatever format the PNG was loaded in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    auto at = [picture](int x, int y) {
        // The pitch is the length of a row in bytes and may include padding, so it is divided by 4
        // to step in pixels instead of using the width.
        Uint32 pixel = static_cast<Uint32*>(picture->pixels)[y * (picture->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(pixel, picture->format, &r, &g, &b);
        return sdl_test::Rgba{r, g, b, 255};
    };
    // The bar adds 50 to x, giving 75. Picture rows count down from the top, so y is 200 - 175 =
    // 25.
    const sdl_test::Rgba square = at(75, 25);  // design (25, 175)
    EXPECT_EQ(square.g, 255);
    EXPECT_EQ(square.r, 0);
    int magenta = 0;
    // The checker is centred at design (50, 40), so it covers columns 68 to 132 and rows 128 to
    // 192. The scan of 60 x 50 stays inside it, and 500 of its 3000 pixels are enough.
    for (int y = 140; y < 190; ++y) {
        for (int x = 70; x < 130; ++x) {
            const sdl_test::Rgba c = at(x, y);
            magenta += (c.r > 200 && c.g < 40 && c.b > 200) ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, 500) << "the missing picture shows as a checker";
    int white = 0;
    // The label's centre lands at picture (125, 25). The scan starts at column 105, well to the
    // right of the green square, and stops at 150 where the right bar begins.
    for (int y = 5; y < 45; ++y) {
        for (int x = 105; x < 150; ++x) {
            const sdl_test::Rgba c = at(x, y);
            white += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 40) << "the label's pixels";
    for (int y = 0; y < 200; y += 7) {
        EXPECT_EQ(at(10, y).r + at(10, y).g + at(10, y).b, 0) << "left bar at row " << y;
        EXPECT_EQ(at(190, y).r + at(190, y).g + at(190, y).b, 0) << "right bar at row " << y;
    }
    SDL_FreeSurface(picture);

    EXPECT_GT(backend.labels()->size(), 0u);
    backend.reloadTextures();
    EXPECT_EQ(backend.labels()->size(), 0u) << "label pictures are made again after a lost context";

    // The director is a singleton and the backend is local to this test, so the scene and the
    // pointer must be gone before the backend is destroyed.
    director->reset();
    director->setBackend(nullptr);
    director->getTextureCache().setBackgroundLoading(true);
    engine::FileUtils::getInstance().setSearchPaths({});
}

}  // namespace
