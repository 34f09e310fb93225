/*
 * Checks that a list of draw commands comes out as the right pixels and, in some tests, as the
 * right number of draw calls. A fixture test fills m_list, calls draw() to render and flush, then
 * samples the canvas with at(). Commands are placed in design points with y up, but samples are
 * read in picture rows with y down, so in the 200 high area design y lands near row 200 - y. The
 * bool parameter picks the drawing path, and a separate test at the end compares whole frames made
 * with different thread counts.
 */
#include "engine/backend/sdl/DrawListRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SoftwareCanvas.h"
#include "engine/backend/sdl/FontResolver.h"
#include "engine/backend/sdl/LabelCache.h"
#include "engine/backend/sdl/TextureTable.h"

namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawList;
using sdl_test::Rgba;

// A 100 x 200 design area drawn 1:1 into a 100 x 200 picture unless a test says otherwise. Every
// test runs twice: all through SDL, and into a software target, where the backend's rasterizer
// draws every quad.
class DrawListRendererTest : public ::testing::TestWithParam<bool> {
protected:
    // The size is a parameter because the canvas is built here, before a derived fixture's
    // constructor body runs. Pixel keeping is switched on before a test can create a picture, as
    // it counts for those made afterwards; without kept pixels a quad goes through SDL even on a
    // software target. The 0 asks for no helper threads.
    explicit DrawListRendererTest(int width = 100, int height = 200)
        : m_canvas(width, height),
          m_textures(m_canvas.renderer()),
          m_labels(m_canvas.renderer(), m_fonts),
          m_renderer(m_canvas.renderer(), m_textures, m_labels) {
        m_viewport.designSize = {100, 200};
        if (GetParam()) {
            m_textures.setKeepPixels(true);
            m_labels.setKeepPixels(true);
            m_renderer.setSoftwareTarget(m_canvas.surface(), 0);
        }
    }

    // Only the translation is set, so the rectangle stays upright with its origin at the bottom
    // left. The reference leads into m_list for further changes, and the tests finish with it
    // before they add the next command.
    DrawCommand& solid(const engine::Rect& rect, engine::Color4B color) {
        DrawCommand& c = m_list.add(DrawKind::SolidRect);
        c.transform.tx = rect.origin.x;
        c.transform.ty = rect.origin.y;
        c.size = rect.size;
        c.color = color;
        return c;
    }
    // The source is in texels, not in fractions: {8, 0, 8, 8} is the right half of the 16 x 8
    // picture. The colour keeps its default, which the picture tests need to leave the texels
    // untinted.
    DrawCommand& quad(uint32_t texture, const engine::Rect& rect, const engine::Rect& source) {
        DrawCommand& c = m_list.add(DrawKind::Quad);
        c.transform.tx = rect.origin.x;
        c.transform.ty = rect.origin.y;
        c.size = rect.size;
        c.texture = texture;
        c.source = source;
        return c;
    }
    // A 16 x 8 picture: red on the left half, blue on the right.
    uint32_t redBlue() {
        const std::string png = sdl_test::pngBytes(16, 8, [](int x, int) {
            return x < 8 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
        });
        return m_textures.create("red_blue.png", png, nullptr, nullptr);
    }
    // The flush has to come before at() is read, since SDL may still hold queued draw calls. The
    // list is kept, so a second draw() repeats the same commands.
    void draw() {
        m_renderer.draw(m_list, m_viewport);
        m_canvas.flush();
    }

    // The order of these members matters: they are built top to bottom and destroyed in reverse,
    // so the canvas, whose renderer the others receive, and the fonts, which the labels receive,
    // come first and go last.
    sdl_test::SoftwareCanvas m_canvas;
    engine::FontResolver m_fonts;
    engine::TextureTable m_textures;
    engine::LabelCache m_labels;
    engine::DrawListRenderer m_renderer;
    engine::Viewport m_viewport;
    DrawList m_list;
};

// Alpha isn't compared. The tolerance leaves room for rounding that differs between the two
// drawing paths.
void expectColor(const Rgba& got, const Rgba& want, const char* where, int tolerance = 8) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

// The rectangle spans design y 0 to 20, which is rows 180 to 200. Row 195 is inside it, and row
// 170, about design y 30, is above it.
TEST_P(DrawListRendererTest, DesignPointsAreYUpFromTheBottomLeft) {
    solid({0, 0, 50, 20}, {0, 255, 0, 255});
    draw();
    expectColor(m_canvas.at(10, 195), {0, 255, 0}, "bottom-left");
    expectColor(m_canvas.at(10, 170), {0, 0, 0}, "above the rectangle");
    expectColor(m_canvas.at(70, 195), {0, 0, 0}, "right of it");
}

// Row 150 is in the lower half, under both rectangles: red keeps 200 * (1 - 128/255), about 100,
// and blue adds 200 * 128/255, about 100. Row 50 has the red alone.
TEST_P(DrawListRendererTest, TintAndOpacityBlendOverWhatIsBelow) {
    solid({0, 0, 100, 200}, {200, 0, 0, 255});
    solid({0, 0, 100, 100}, {0, 0, 200, 128});
    draw();
    expectColor(m_canvas.at(50, 150), {100, 0, 100}, "half blue over red", 4);
    expectColor(m_canvas.at(50, 50), {200, 0, 0}, "red alone");
}

// The light is scaled by its opacity and then added, without dimming what is below: 50 * 128/255
// is about 25 and 200 * 128/255 about 100, so {100, 50, 0} becomes {125, 75, 100}.
TEST_P(DrawListRendererTest, AdditiveBlendAddsLight) {
    for (bool upright : {true, false}) {
        m_list.clear();
        solid({0, 0, 100, 200}, {100, 50, 0, 255});
        DrawCommand& light = solid({0, 0, 100, 200}, {50, 50, 200, 128});
        light.blend = engine::BlendMode::Additive;
        if (!upright) {
            // Each x gains 0.05 * y, which is 5 at design y 100. The sampled pixel stays covered,
            // but the quad is no longer upright.
            light.transform.c = 0.05f;
        }
        draw();
        expectColor(m_canvas.at(50, 100), {125, 75, 100}, upright ? "sum, upright" : "sum, sheared");
    }
}

// Columns 10 and 90 are far from the middle, where smoothing may mix red and blue, and the shear
// moves the picture by just 2 pixels at this height. The last case is blue on both sides because
// its source starts at texel 8.
TEST_P(DrawListRendererTest, SourceRectAndFlipsPickTheRightTexels) {
    const uint32_t id = redBlue();
    ASSERT_NE(id, 0u);
    struct Case {
        const char* what;
        engine::Rect source;
        bool flipX;
        Rgba left;
        Rgba right;
    };
    for (const Case& c : {Case{"whole picture", {0, 0, 16, 8}, false, {255, 0, 0}, {0, 0, 255}},
                          Case{"flipped", {0, 0, 16, 8}, true, {0, 0, 255}, {255, 0, 0}},
                          Case{"right half only", {8, 0, 8, 8}, false, {0, 0, 255}, {0, 0, 255}}}) {
        for (bool upright : {true, false}) {
            m_list.clear();
            DrawCommand& c2 = quad(id, {0, 0, 100, 200}, c.source);
            c2.flipX = c.flipX;
            if (!upright) {
                c2.transform.c = 0.02f;  // a slight shear: drawn as triangles
            }
            draw();
            const std::string what = std::string(c.what) + (upright ? ", upright" : ", sheared");
            expectColor(m_canvas.at(10, 100), c.left, what.c_str(), 12);
            expectColor(m_canvas.at(90, 100), c.right, what.c_str(), 12);
        }
    }
}

TEST_P(DrawListRendererTest, RotationTurnsClockwise) {
    // A 100 x 20 bar along +x from the centre, turned 90 degrees clockwise, points down.
    DrawCommand& bar = solid({0, 0, 60, 10}, {255, 255, 0, 255});
    // Replaces the translation from solid(). Local x 0..60 runs down from design y 100 to 40, rows
    // 100 to 160, and local y 0..10 becomes columns 50 to 60, so (55, 140) is in the bar and (55,
    // 60) above it.
    bar.transform = {0.0f, -1.0f, 1.0f, 0.0f, 50.0f, 100.0f};  // x' = y + 50, y' = -x + 100
    draw();
    expectColor(m_canvas.at(55, 140), {255, 255, 0}, "below the centre");
    expectColor(m_canvas.at(55, 60), {0, 0, 0}, "above the centre");
}

TEST_P(DrawListRendererTest, TurnedPictureKeepsItsOrientation) {
    const uint32_t id = redBlue();
    DrawCommand& c = quad(id, {0, 0, 100, 100}, {0, 0, 16, 8});
    // Here x' = y and y' = 150 - x, so the left edge lands on row 50 and the right edge on row
    // 150. Row 60 is a tenth of the way in and red, row 140 nine tenths and blue. Opacity 200 over
    // black turns 255 into 200.
    c.transform = {0.0f, -1.0f, 1.0f, 0.0f, 0.0f, 150.0f};  // a quarter turn clockwise
    c.color = {255, 255, 255, 200};
    draw();
    expectColor(m_canvas.at(50, 60), {200, 0, 0}, "the picture's left is now at the top", 12);
    expectColor(m_canvas.at(50, 140), {0, 0, 200}, "its right at the bottom", 12);
    expectColor(m_canvas.at(50, 20), {0, 0, 0}, "above it");
    EXPECT_EQ(m_renderer.lastFrame().rasterised, GetParam() ? 1 : 0);
}

// The grid takes 40 x 20 = 800 samples, and each colour must fill more than a quarter of them.
// Neither the size of the checks nor their starting colour is fixed by this.
TEST_P(DrawListRendererTest, MissingPictureIsAMagentaChecker) {
    quad(0, {0, 0, 100, 200}, {0, 0, 64, 64}).placeholder = true;
    draw();
    int magenta = 0;
    int black = 0;
    for (int y = 0; y < 200; y += 5) {
        for (int x = 0; x < 100; x += 5) {
            const Rgba c = m_canvas.at(x, y);
            magenta += (c.r > 200 && c.g < 40 && c.b > 200) ? 1 : 0;
            black += (c.r < 30 && c.g < 30 && c.b < 30) ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, 200);
    EXPECT_GT(black, 200);
}

TEST_P(DrawListRendererTest, UntexturedQuadIsAPlainRectangle) {
    quad(0, {0, 0, 100, 200}, {}).color = {10, 200, 30, 255};
    draw();
    expectColor(m_canvas.at(50, 100), {10, 200, 30}, "plain colour");
}

// The outer clip allows x 0 to 50 and the inner x 25 to 100, so red may fill just the overlap, x
// 25 to 50 in rows 100 to 200. Column 60 is inside the inner clip alone and would turn red if a
// push replaced the clip instead of narrowing it. After one pop the outer clip holds for the
// green, and after the next the blue reaches column 80.
TEST_P(DrawListRendererTest, ClipsNestAndPopBack) {
    m_list.add(DrawKind::ClipPush).clip = {0, 0, 50, 200};
    m_list.add(DrawKind::ClipPush).clip = {25, 0, 75, 100};
    solid({0, 0, 100, 200}, {255, 0, 0, 255});
    m_list.add(DrawKind::ClipPop);
    solid({0, 150, 100, 50}, {0, 255, 0, 255});
    m_list.add(DrawKind::ClipPop);
    m_list.add(DrawKind::ClipPop);  // one too many: ignored
    solid({0, 190, 100, 10}, {0, 0, 255, 255});
    draw();
    expectColor(m_canvas.at(30, 150), {255, 0, 0}, "inside both clips");
    expectColor(m_canvas.at(10, 150), {0, 0, 0}, "outside the inner clip");
    expectColor(m_canvas.at(60, 150), {0, 0, 0}, "outside the outer clip");
    expectColor(m_canvas.at(10, 30), {0, 255, 0}, "outer clip only");
    expectColor(m_canvas.at(80, 30), {0, 0, 0}, "outer clip cuts the green");
    expectColor(m_canvas.at(80, 5), {0, 0, 255}, "after the pops");
}

TEST_P(DrawListRendererTest, ConsecutiveQuadsOfOneTextureShareOneCall) {
    if (GetParam()) {
        return;  // a software target draws quads itself: see EveryQuadIsRasterisedInDrawingOrder
    }
    const uint32_t a = redBlue();
    const uint32_t b = redBlue();
    for (int i = 0; i < 10; ++i) {
        quad(a, {static_cast<float>(i * 10), 0, 10, 10}, {0, 0, 16, 8});
    }
    draw();
    EXPECT_EQ(m_renderer.lastFrame().quads, 10);
    EXPECT_EQ(m_renderer.lastFrame().geometryCalls, 1);

    m_list.clear();
    for (int i = 0; i < 10; ++i) {
        quad(i % 2 == 0 ? a : b, {static_cast<float>(i * 10), 0, 10, 10}, {0, 0, 16, 8});
    }
    draw();
    EXPECT_EQ(m_renderer.lastFrame().geometryCalls, 10) << "alternating textures";

    m_list.clear();
    for (int i = 0; i < 10; ++i) {
        DrawCommand& c = quad(a, {static_cast<float>(i * 10), 0, 10, 10}, {0, 0, 16, 8});
        c.blend = i < 5 ? engine::BlendMode::Alpha : engine::BlendMode::Additive;
    }
    draw();
    EXPECT_EQ(m_renderer.lastFrame().geometryCalls, 2) << "a blend change starts a new call";

    // The list from the step above is drawn again, so the ten quads that took two calls now take
    // ten. The counts belong to a single draw() and don't add up over frames.
    m_renderer.setBatching(false);
    draw();
    EXPECT_EQ(m_renderer.lastFrame().geometryCalls, 10) << "batching off";
}

// Into a software target every quad with readable pixels (pictures, plain rectangles, labels) is
// drawn by the rasterizer; one without them still goes through SDL, and the order holds across
// the two.
TEST_P(DrawListRendererTest, EveryQuadIsRasterisedInDrawingOrder) {
    const uint32_t kept = redBlue();
    // Whether pixels are kept is settled when a texture is created: the red and blue picture keeps
    // them on the software path, while the green one made next has none on either path.
    m_textures.setKeepPixels(false);
    const uint32_t sdlOnly = m_textures.create("green.png", sdl_test::pngBytes(4, 4, [](int, int) {
        return Rgba{0, 255, 0, 255};
    }), nullptr, nullptr);
    m_textures.setKeepPixels(GetParam());
    solid({0, 0, 100, 200}, {255, 255, 255, 255});                   // white everywhere
    quad(sdlOnly, {0, 0, 100, 100}, {0, 0, 4, 4});                  // green bottom half
    quad(kept, {0, 50, 100, 100}, {0, 0, 16, 8});                    // red | blue across the middle
    quad(sdlOnly, {0, 125, 50, 25}, {0, 0, 4, 4});                  // green over the red
    engine::TextStyle style;
    style.fontSize = 30;
    DrawCommand& text = m_list.addText("HI", style);
    text.transform.ty = 160;
    draw();
    // Two samples test the order. At (75, 100) the picture covers the first green quad, and at
    // (25, 60) the second green quad covers the picture. Drawing all quads of one path before
    // those of the other would get one of them wrong.
    expectColor(m_canvas.at(75, 190), {0, 255, 0}, "green below the picture");
    expectColor(m_canvas.at(75, 100), {0, 0, 255}, "the picture over the green");
    expectColor(m_canvas.at(25, 60), {0, 255, 0}, "green over the picture's red");
    expectColor(m_canvas.at(25, 90), {255, 0, 0}, "the picture's red");
    expectColor(m_canvas.at(90, 20), {255, 255, 255}, "white above everything");
    if (GetParam()) {
        EXPECT_EQ(m_renderer.lastFrame().rasterised, 3) << "the rectangle, the picture and the label";
        // Both quads use one texture but can't share a call, because the picture between them must
        // be drawn after the first and before the second.
        EXPECT_EQ(m_renderer.lastFrame().geometryCalls, 2) << "the picture without pixels, twice";
    }
}

TEST_P(DrawListRendererTest, LabelsDrawTintedInTheirBox) {
    engine::TextStyle style;
    style.fontSize = 40;
    style.dimensions = {100, 60};
    style.hAlign = engine::TextHAlign::Center;
    style.vAlign = engine::TextVAlign::Center;
    DrawCommand& text = m_list.addText("HI", style);
    text.size = {100, 60};
    text.transform.ty = 70;  // box from y 70 to 130 in design points: rows 70..130 of the picture
    text.color = {255, 255, 0, 255};
    draw();
    int lit = 0;
    int litOutside = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 100; ++x) {
            const Rgba c = m_canvas.at(x, y);
            // Smoothed glyph edges give darker shades; just the clearly lit pixels go into the two
            // counts.
            const bool on = c.r > 128 && c.g > 128;
            EXPECT_LT(c.b, 40) << "text is tinted yellow at " << x << "," << y;
            (y >= 70 && y < 130 ? lit : litOutside) += on ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(litOutside, 0);
}

// A height of 0 sets no limit on the text. The command's own size has height 0 too, so stretching
// the label into that box as given would show nothing.
TEST_P(DrawListRendererTest, AWrapWidthWithoutAHeightStillShowsTheText) {
    engine::TextStyle style;
    style.fontSize = 30;
    style.dimensions = {60, 0};
    DrawCommand& text = m_list.addText("HI HI HI HI", style);
    text.size = {60, 0};
    text.transform.ty = 50;
    draw();
    int lit = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 100; ++x) {
            lit += m_canvas.at(x, y).r > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 100);
}

class LetterboxTest : public DrawListRendererTest {
protected:
    // The size must go through the base constructor, which builds the canvas. The viewport can
    // still change in this body, since draw() hands it to the renderer with each frame.
    LetterboxTest() : DrawListRendererTest(300, 200) {
        // Show-all of 100 x 200 in 300 x 200: scale 1, 100 pixels of bar on each side.
        m_viewport.x = 100;
        m_viewport.y = 0;
        m_viewport.scale = 1;
    }
};

// The rectangle covers design x -100 to 300, which is columns 0 to 400 and so includes both bars.
// They stay black only if drawing is cut to the design area, and tolerance 0 allows no spill.
TEST_P(LetterboxTest, NothingIsDrawnOnTheBars) {
    solid({-100, -100, 400, 400}, {255, 255, 255, 255});
    draw();
    expectColor(m_canvas.at(150, 100), {255, 255, 255}, "design area");
    expectColor(m_canvas.at(50, 100), {0, 0, 0}, "left bar", 0);
    expectColor(m_canvas.at(250, 100), {0, 0, 0}, "right bar", 0);
}

// Helper threads draw bands of the same picture: the frame must not depend on how many there are.
TEST(DrawListRendererThreads, FramesAreTheSameOnAnyNumberOfThreads) {
    std::vector<std::vector<Rgba>> frames;
    // The frame without helper threads comes first and is the reference. Each pass builds all its
    // objects anew, so nothing carries over between thread counts.
    for (int threads : {0, 1, 3}) {
        sdl_test::SoftwareCanvas canvas(200, 300);
        engine::FontResolver fonts;
        engine::TextureTable textures(canvas.renderer());
        textures.setKeepPixels(true);
        engine::LabelCache labels(canvas.renderer(), fonts);
        engine::DrawListRenderer renderer(canvas.renderer(), textures, labels);
        renderer.setSoftwareTarget(canvas.surface(), threads);
        const std::string png = sdl_test::pngBytes(32, 32, [](int x, int y) {
            // The values stay within a byte: at x 31 red is 248, blue 131 and alpha 245. Texels
            // where x + y divides by 7 are clear and let earlier quads show through.
            return Rgba{x * 8, y * 8, 255 - x * 4, (x + y) % 7 == 0 ? 0 : 90 + x * 5};
        });
        const uint32_t id = textures.create("noise.png", png, nullptr, nullptr);
        DrawList list;
        for (int i = 0; i < 120; ++i) {
            DrawCommand& c = list.add(DrawKind::Quad);
            const float angle = 0.1f + static_cast<float>(i) * 0.37f;
            const float scale = 1.5f + static_cast<float>(i % 5) * 0.5f;
            c.transform = {std::cos(angle) * scale, -std::sin(angle) * scale, std::sin(angle) * scale,
                           std::cos(angle) * scale, static_cast<float>((i * 37) % 200), static_cast<float>((i * 71) % 300)};
            c.size = {32, 32};
            c.texture = id;
            c.source = {0, 0, 32, 32};
            c.color = {255, static_cast<uint8_t>(100 + i), 255, static_cast<uint8_t>(120 + i)};
            // Swapping an additive quad with an alpha one under it changes the result, so
            // overlapping quads drawn in another order would show up in the pixels.
            c.blend = i % 3 == 0 ? engine::BlendMode::Additive : engine::BlendMode::Alpha;
        }
        engine::Viewport viewport;
        viewport.designSize = {200, 300};
        renderer.draw(list, viewport);
        canvas.flush();
        EXPECT_EQ(renderer.lastFrame().rasterised, 120) << threads << " threads";
        std::vector<Rgba> pixels;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 200; ++x) {
                pixels.push_back(canvas.at(x, y));
            }
        }
        frames.push_back(std::move(pixels));
    }
    for (size_t f = 1; f < frames.size(); ++f) {
        // Colours must match exactly. Counting the differences first gives one message for a bad
        // frame instead of up to 60,000.
        size_t differing = 0;
        for (size_t i = 0; i < frames[0].size(); ++i) {
            const Rgba& a = frames[0][i];
            const Rgba& b = frames[f][i];
            differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u) << "frame " << f;
    }
}

// GoogleTest adds this to the test's name, where it accepts letters, digits and underscores; the
// two names must differ.
std::string pathName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "SoftwareTarget" : "AllThroughSdl";
}
INSTANTIATE_TEST_SUITE_P(Paths, DrawListRendererTest, ::testing::Bool(), pathName);
INSTANTIATE_TEST_SUITE_P(Paths, LetterboxTest, ::testing::Bool(), pathName);

}  // namespace
