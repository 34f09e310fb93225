// The layout check: its rules on small drawn frames, then every screen of the gallery in English,
// Korean and Japanese, in each design screen and at each window scale players use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gallery/Gallery.h"
#include "gallery/LayoutInspector.h"
#include "engine/core/Ref.h"
#include "engine/core/Node.h"

namespace {

using engine::DrawCommand;
using engine::DrawKind;
using gallery::LayoutInspector;

// Texts are 10 points wide per letter and a font size high a line; pictures as opaque as the case says.
struct Frame {
    engine::DrawList list;
    // Answer of the opacity probe for every picture at every point, so one case cannot mix clear
    // and opaque pictures.
    int coverOpacity = 255;

    DrawCommand& text(const std::string& words, float x, float y, float fontSize = 20.0f, engine::Size box = {}) {
        engine::TextStyle style;
        style.fontSize = fontSize;
        style.dimensions = box;
        DrawCommand& c = list.addText(words, style);
        // With a box the command is as large as the box whatever the words need, so an overflow
        // shows only in the measured size. Without one it is 20 points high even when fontSize
        // differs.
        c.size = box.isZero() ? engine::Size{10.0f * static_cast<float>(words.size()), 20.0f} : box;
        c.transform.tx = x;
        c.transform.ty = y;
        return c;
    }
    DrawCommand& picture(float x, float y, float w, float h, const engine::Node* node = nullptr) {
        DrawCommand& c = list.add(DrawKind::Quad);
        c.texture = 7;
        c.size = {w, h};
        c.transform.tx = x;
        c.transform.ty = y;
        c.node = node;
        return c;
    }
    std::vector<std::string> kinds(float scale = 1.0f) const {
        LayoutInspector inspector(
            [](const std::string& t, const engine::TextStyle& style, float) {
                // Wrapping is by width alone, not at words: 20 letters in an 80 point box give 200
                // / 80 = 2.5, so 3 lines and a height of 60 at font size 20.
                const float lines = style.dimensions.width > 0.0f
                                        ? std::ceil(10.0f * static_cast<float>(t.size()) / style.dimensions.width)
                                        : 1.0f;
                const float w = style.dimensions.width > 0.0f ? std::min(style.dimensions.width, 10.0f * t.size())
                                                              : 10.0f * static_cast<float>(t.size());
                return engine::Size{w, style.fontSize * lines};
            },
            [this](const DrawCommand&, engine::Vec2) { return coverOpacity; });
        std::vector<std::string> out;
        for (const auto& f : inspector.inspect(list, {640.0f, 1136.0f}, scale)) {
            out.push_back(f.kind);
        }
        return out;
    }
};

using Kinds = std::vector<std::string>;

TEST(LayoutInspector, FindsTextOutOfItsBoxOffTheScreenAndTooSmall) {
    {
        Frame f;
        f.text("fits well", 100, 100);
        // 14 letters need 140 points, so 2 lines of 20, which exactly fill the 40 point box.
        // Touching the edge is not a finding.
        f.text("two lines here", 100, 200, 20.0f, {100.0f, 40.0f});
        EXPECT_EQ(f.kinds(), Kinds{}) << "texts that fit";
    }
    {
        Frame f;
        f.text("three lines of words", 100, 200, 20.0f, {80.0f, 40.0f});
        EXPECT_EQ(f.kinds(), Kinds{"box"}) << "a last line lost at the bottom of its box";
    }
    {
        Frame f;
        // 12 letters from x = 600 end at 720, past the 640 point wide screen.
        f.text("silicon : +6", 600, 500);
        EXPECT_EQ(f.kinds(), Kinds{"screen"}) << "cut at the right edge";
    }
    {
        Frame f;
        f.text("small print", 100, 100, 12.0f);
        // At this scale 12 points come out at about 9.2, while the same text passes at 1:1 below.
        EXPECT_EQ(f.kinds(0.77f), Kinds{"small"}) << "12 points in the 490 x 870 window";
        EXPECT_EQ(f.kinds(1.0f), Kinds{}) << "12 points 1:1";
    }
}

TEST(LayoutInspector, FindsTextRunningOutOfThePictureItSitsOn) {
    engine::Node* button = engine::Node::create();
    engine::Node* caption = engine::Node::create();
    button->addChild(caption);
    // The draw commands hold bare node pointers, so the button is retained until both frames have
    // been inspected.
    button->retain();
    Frame f;
    f.picture(100, 100, 200, 40, button);
    // 24 letters from x = 110 end at 350. The first picture ends at 300, the second one at 400.
    f.text("Background sound setting", 110, 110).node = caption;
    EXPECT_EQ(f.kinds(), Kinds{"frame"});
    Frame g;
    g.picture(100, 100, 300, 40, button);
    g.text("Background sound setting", 110, 110).node = caption;
    EXPECT_EQ(g.kinds(), Kinds{}) << "the same text on a wide enough button";
    button->release();
    engine::AutoreleasePool::drain();
}

TEST(LayoutInspector, FindsTextPartlyUnderAnOpaquePictureDrawnAfterIt) {
    struct Case {
        const char* what;
        float coverX;
        float coverWidth;
        int opacity;
        // Draw order is the order of adding to the list, so this decides whether the picture lies
        // below or above the text.
        bool drawnBefore;
        Kinds expected;
    };
    // The cover from 180 to 280 hides the text from 180 on. The popup hides it whole, which counts
    // as intended and gives no finding.
    const Case cases[] = {
        {"its end under a button", 180, 100, 255, false, {"covered"}},
        {"the button drawn first", 180, 100, 255, true, {}},
        {"a clear corner of the picture", 180, 100, 0, false, {}},
        {"the whole text under a popup", 0, 640, 255, false, {}},
    };
    for (const Case& c : cases) {
        Frame f;
        f.coverOpacity = c.opacity;
        if (c.drawnBefore) f.picture(c.coverX, 90, c.coverWidth, 40);
        f.text("The beacon world", 100, 100);  // 160 points wide: 100 to 260
        if (!c.drawnBefore) f.picture(c.coverX, 90, c.coverWidth, 40);
        EXPECT_EQ(f.kinds(), c.expected) << c.what;
    }
}

TEST(LayoutCheck, EveryScreenFitsInEveryLanguageDesignScreenAndWindow) {
    // A screen that was not reached yields no findings and would look like one that fits, so the
    // missed ones are checked separately.
    std::vector<std::string> missed;
    const auto entries = gallery::Gallery::check(gallery::Gallery::allLanguages(), gallery::Gallery::designFrames(),
                                                 HULLCRAFT_ASSET_DIR, HULLCRAFT_SOURCE_DIR, &missed);
    // One line per finding, so a single failure shows them together.
    std::string report;
    for (const auto& entry : entries) {
        report += gallery::LayoutCheck::line(entry) + "\n";
    }
    EXPECT_TRUE(entries.empty()) << entries.size() << " findings:\n" << report;
    std::string notReached;
    for (const auto& screen : missed) notReached += screen + " ";
    EXPECT_TRUE(missed.empty()) << "screens not reached: " << notReached;
}

}  // namespace
