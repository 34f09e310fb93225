/*
 * Checks the cache that turns text, style and scale into ready-made pictures, using a 64 x 64
 * software canvas. Each test asks for pictures with get(), marks frame boundaries with
 * beginFrame() where they matter, and reads the cache's counters to tell a reused picture from a
 * newly made one. Limits and language are changed in between to see which pictures go. The last
 * tests compare measure() with a real picture and look at wrapped and Korean text.
 */
#include "engine/backend/sdl/LabelCache.h"

#include <gtest/gtest.h>

#include "SoftwareCanvas.h"
#include "engine/backend/sdl/FontResolver.h"
#include "engine/services/DeviceLanguage.h"

namespace {

using engine::LabelCache;
using engine::TextStyle;

// With the default empty box the text is not wrapped; the wrapping test uses that as its one-line
// reference.
TextStyle style(float size, engine::Size box = {}) {
    TextStyle s;
    s.fontSize = size;
    s.dimensions = box;
    return s;
}

class LabelCacheTest : public ::testing::Test {
protected:
    // The cache is given the canvas's renderer and the font resolver, so both members must be
    // declared before it: they are then built first and destroyed last.
    LabelCacheTest() : m_canvas(64, 64), m_cache(m_canvas.renderer(), m_fonts) {
        m_cache.setLanguage(engine::DeviceLanguage::English);
    }

    sdl_test::SoftwareCanvas m_canvas;
    engine::FontResolver m_fonts;
    LabelCache m_cache;
};

TEST_F(LabelCacheTest, AnUnchangedLabelIsRasterisedOnce) {
    const engine::LabelImage* first = m_cache.get("Distance 1,234 km", style(24), 1.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->texture, nullptr);
    for (int frame = 0; frame < 10; ++frame) {
        m_cache.beginFrame();
        // The same pointer must come back frame after frame, so a picture keeps its address while
        // it stays cached.
        EXPECT_EQ(m_cache.get("Distance 1,234 km", style(24), 1.0f), first);
    }
    // The call before the loop is the one miss and the ten inside it are the hits; beginFrame()
    // must reset neither count.
    EXPECT_EQ(m_cache.stats().misses, 1u);
    EXPECT_EQ(m_cache.stats().hits, 10u);
}

TEST_F(LabelCacheTest, TextStyleAndPixelSizeEachMakeANewPicture) {
    struct Case {
        const char* what;
        const char* text;
        TextStyle style;
        float scale;
        bool hit;
    };
    TextStyle centred = style(24, {200, 40});
    centred.hAlign = engine::TextHAlign::Center;
    TextStyle named = style(24);
    named.font = "fonts/Expansivabold.ttf";
    m_cache.get("Money", style(24), 1.0f);
    // Read after "Money" is in the cache, so that first miss stays out of the sum.
    const uint64_t before = m_cache.stats().misses;
    int expectedMisses = 0;
    // Hits are judged against the 24 pixel picture made above. Scale 2.0 asks for 48 pixels and
    // must miss, while 24 * 1.01 = 24.24 still counts as 24 pixels and must hit.
    for (const Case& c : {Case{"same", "Money", style(24), 1.0f, true},
                          Case{"other text", "Money!", style(24), 1.0f, false},
                          Case{"other size", "Money", style(25), 1.0f, false},
                          Case{"box and alignment", "Money", centred, 1.0f, false},
                          Case{"font", "Money", named, 1.0f, false},
                          Case{"larger window", "Money", style(24), 2.0f, false},
                          Case{"scale giving the same pixel size", "Money", style(24), 1.01f, true}}) {
        const uint64_t misses = m_cache.stats().misses;
        m_cache.get(c.text, c.style, c.scale);
        EXPECT_EQ(m_cache.stats().misses == misses, c.hit) << c.what;
        expectedMisses += c.hit ? 0 : 1;
    }
    EXPECT_EQ(m_cache.stats().misses - before, static_cast<uint64_t>(expectedMisses));
}

TEST_F(LabelCacheTest, RasterisesAtThePixelSizeOfTheScreen) {
    const engine::LabelImage* small = m_cache.get("HULL", style(20), 1.0f);
    const engine::LabelImage* large = m_cache.get("HULL", style(20), 2.0f);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_FLOAT_EQ(small->scale, 1.0f);
    EXPECT_FLOAT_EQ(large->scale, 2.0f);
    // Text is sized in whole pixels at each font size, so 40 pixel text is twice as large as 20
    // pixel text only to within a few pixels.
    EXPECT_NEAR(large->width, small->width * 2, 4);
    EXPECT_NEAR(large->height, small->height * 2, 4);
}

TEST_F(LabelCacheTest, OldestPicturesGoFirstButNeverOnesOnScreenThisFrame) {
    // Room for two pictures; the byte limit of 64 MiB is far more than these short words need.
    m_cache.setLimits(2, 64u << 20);
    m_cache.get("one", style(20), 1.0f);
    m_cache.get("two", style(20), 1.0f);
    m_cache.get("three", style(20), 1.0f);
    // All three are drawn in this frame: none may go while the frame still uses them.
    EXPECT_EQ(m_cache.size(), 3u);
    EXPECT_EQ(m_cache.stats().evictions, 0u);

    m_cache.beginFrame();
    m_cache.get("one", style(20), 1.0f);  // drawn again: now the most recent
    // Four pictures now stand against a limit of two. "two" and "three" were last used in the
    // earlier frame and go; "one" is just as old but was asked for again, so it stays.
    m_cache.get("four", style(20), 1.0f);
    EXPECT_EQ(m_cache.size(), 2u);
    EXPECT_EQ(m_cache.stats().evictions, 2u);
    const uint64_t misses = m_cache.stats().misses;
    m_cache.get("one", style(20), 1.0f);
    m_cache.get("four", style(20), 1.0f);
    EXPECT_EQ(m_cache.stats().misses, misses) << "the two most recent pictures stay";
    m_cache.get("two", style(20), 1.0f);
    EXPECT_EQ(m_cache.stats().misses, misses + 1) << "an evicted picture is made again";
}

TEST_F(LabelCacheTest, ByteLimitEvictsToo) {
    // The count limit is out of reach here, so the single byte is what forces the eviction.
    m_cache.setLimits(1000, 1);
    m_cache.get("a long line of text", style(30), 1.0f);
    m_cache.beginFrame();
    m_cache.get("another long line", style(30), 1.0f);
    // The first picture was last used a frame ago and goes. The second exceeds the limit by itself
    // but stays, because this frame uses it.
    EXPECT_EQ(m_cache.size(), 1u);
    EXPECT_EQ(m_cache.stats().evictions, 1u);
}

TEST_F(LabelCacheTest, ClearAndLanguageChangeDropEverything) {
    m_cache.get("one", style(20), 1.0f);
    m_cache.get("two", style(20), 1.0f);
    m_cache.clear();
    EXPECT_EQ(m_cache.size(), 0u);
    EXPECT_EQ(m_cache.bytes(), 0u);
    // Fill the cache again, otherwise the language change would have nothing to drop.
    m_cache.get("one", style(20), 1.0f);
    m_cache.setLanguage(engine::DeviceLanguage::Korean);
    EXPECT_EQ(m_cache.size(), 0u);
}

TEST_F(LabelCacheTest, EmptyTextDrawsNothing) {
    EXPECT_EQ(m_cache.get("", style(20), 1.0f), nullptr);
    // A zero font size or a zero scale leaves no pixels to draw. The answer is null, as for empty
    // text, so callers must check the pointer.
    EXPECT_EQ(m_cache.get("x", style(0), 1.0f), nullptr);
    EXPECT_EQ(m_cache.get("x", style(20), 0.0f), nullptr);
    EXPECT_EQ(m_cache.measure("", style(20)), engine::Size());
}

TEST_F(LabelCacheTest, MeasureMatchesThePictureAndCountsLines) {
    const engine::Size one = m_cache.measure("Money 12,345", style(24));
    const engine::Size two = m_cache.measure("Money 12,345\nMoney 12,345", style(24));
    const engine::LabelImage* picture = m_cache.get("Money 12,345", style(24), 1.0f);
    ASSERT_NE(picture, nullptr);
    // measure() takes no scale, so its result is compared with a picture made at 1.0; the slack of
    // 1 allows for whole-pixel picture sizes.
    EXPECT_NEAR(one.width, static_cast<float>(picture->width), 1.0f);
    EXPECT_NEAR(one.height, static_cast<float>(picture->height), 1.0f);
    EXPECT_FLOAT_EQ(two.width, one.width);
    EXPECT_GT(two.height, one.height * 1.6f);
    EXPECT_GT(m_cache.measure("Money 12,345,678", style(24)).width, one.width);
}

TEST_F(LabelCacheTest, WrappedTextKeepsToItsBoxWidth) {
    const std::string text = "a journey through twenty two sections of space, from home to the far end";
    // The box height of 0 must not cut the text off: more than 2.5 line heights means at least
    // three lines.
    const engine::Size wrapped = m_cache.measure(text, style(20, {200, 0}));
    const engine::Size line = m_cache.measure(text, style(20));
    EXPECT_LE(wrapped.width, 200.0f);
    EXPECT_GT(wrapped.height, line.height * 2.5f);
}

TEST_F(LabelCacheTest, KoreanTextIsDrawnWithAFontThatHasIt) {
    m_cache.setLanguage(engine::DeviceLanguage::Korean);
    const engine::LabelImage* picture = m_cache.get("우주 여행", style(24), 1.0f);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->texture, nullptr);
    // Four syllables and a space at 24 pixels come out well over 60 pixels wide, which a picture
    // without its glyphs would not.
    EXPECT_GT(picture->width, 60);
}

}  // namespace
