/*
 * Runs asset loading end to end: Fixture writes small picture headers and an atlas description to
 * the harness's directory, and the tests then load them through Sprite, SpriteFrameCache and
 * TextureCache. The caches come from the Director, so a sprite made by frame name finds what an
 * earlier addSpriteFramesWithFile call put there. A test that counts log lines creates its
 * LogCapture after the Fixture. Asynchronous texture loads need a running scene and report back
 * while the harness steps frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageInfo.h"
#include "engine/assets/PlistValue.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Log.h"
#include "support/Harness.h"
#include "support/LogCapture.h"
#include "support/TestPictures.h"

using namespace engine;

using testing_support::LogCapture;
using testing_support::pngHeader;

namespace {

// Three cases in one atlas: btn_01.png states its rotation, icon.png leaves that key out, and
// broken.png has one pair of numbers where a rectangle needs two. The texture name is relative, so
// it has to be joined to the description's own folder.
const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>btn_01.png</key><dict><key>frame</key><string>{{2,2},{120,60}}</string><key>rotated</key><false/></dict>
    <key>icon.png</key><dict><key>frame</key><string>{{130,2},{32,32}}</string></dict>
    <key>broken.png</key><dict><key>frame</key><string>{{1,2}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>ui.png</string></dict>
</dict></plist>)";

struct Fixture {
    testing_support::Harness harness{testing_support::Harness::ownFiles()};
    Fixture() {
        harness.dir().write("images/bg.png", pngHeader(640, 1136));
        harness.dir().write("images/ui/ui.png", pngHeader(256, 128));
        harness.dir().write("images/ui/ui.plist", kAtlas);
        // Cut off before its dictionaries close, so the file exists but cannot be parsed.
        harness.dir().write("images/ui/bad.plist", "<plist><dict><key>frames</key>");
    }
};

}  // namespace

TEST(ImageInfo, ReadsPngSizeAndRejectsOtherBytes) {
    auto size = ImageInfo::read(pngHeader(300, 17));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300);
    EXPECT_EQ(size->height, 17);
    // The last two have a proper header but an unusable width: 0, and 1 << 30, which is 1073741824
    // pixels.
    for (const std::string& bad : {std::string(), std::string("GIF89a"), pngHeader(0, 5), pngHeader(1u << 30, 5)}) {
        EXPECT_FALSE(ImageInfo::read(bad)) << bad.size() << " bytes";
    }
}

TEST(Sprite, TakesTheRealPictureSizeFromTheFile) {
    Fixture f;
    Sprite* bg = Sprite::create("images/bg.png");
    EXPECT_EQ(bg->getContentSize(), (Size{640, 1136}));
    EXPECT_FALSE(bg->isPlaceholder());
    // With a rectangle given, the sprite takes the rectangle's size, 100 x 50, and not the
    // picture's 640 x 1136.
    Sprite* part = Sprite::create("images/bg.png", {10, 10, 100, 50});
    EXPECT_EQ(part->getContentSize(), (Size{100, 50}));
}

TEST(Sprite, MissingPictureOrFrameIsAPlaceholderLoggedOnce) {
    Fixture f;
    LogCapture log;
    Sprite* a = Sprite::create("images/nope.png");
    Sprite* b = Sprite::create("images/nope.png");
    Sprite* c = Sprite::createWithSpriteFrameName("nope_frame.png");
    Sprite::createWithSpriteFrameName("nope_frame.png");
    for (Sprite* s : {a, b, c}) {
        EXPECT_TRUE(s->isPlaceholder());
        EXPECT_EQ(s->getContentSize(), (Size{64, 64}));
    }
    // Four failed creations use only two distinct names, and each name is logged once however
    // often it is asked for.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SpriteFrameCache, LoadsFramesFromAnAtlasAndSkipsBrokenOnes) {
    Fixture f;
    auto& frames = Director::getInstance()->getSpriteFrameCache();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("images/ui/ui.plist"));
    SpriteFrame* button = frames.getSpriteFrameByName("btn_01.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getRect(), (Rect{2, 2, 120, 60}));
    // The description says only "ui.png"; the folder of ui.plist is put in front of it.
    EXPECT_EQ(button->getTexture()->getPath(), "images/ui/ui.png");
    // A frame with a bad rectangle is left out without failing the whole atlas, so the load above
    // still returned true.
    EXPECT_EQ(frames.getSpriteFrameByName("broken.png"), nullptr);
    Sprite* s = Sprite::createWithSpriteFrameName("icon.png");
    EXPECT_EQ(s->getContentSize(), (Size{32, 32}));
    EXPECT_FALSE(s->isPlaceholder());
}

TEST(SpriteFrameCache, MissingOrMalformedDescriptionIsRefusedWithALogLine) {
    Fixture f;
    LogCapture log;
    auto& frames = Director::getInstance()->getSpriteFrameCache();
    EXPECT_FALSE(frames.addSpriteFramesWithFile("images/ui/missing.plist"));
    EXPECT_FALSE(frames.addSpriteFramesWithFile("images/ui/bad.plist"));
    EXPECT_EQ(frames.size(), 0u);
    // One line for the absent file and one for the unparsable one; neither leaves any frames
    // behind.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(TextureCache, AsyncLoadCallsBackOnTheMainThreadAtAFrame) {
    Fixture f;
    f.harness.run(Scene::create());
    Texture* loaded = nullptr;
    int calls = 0;
    Director::getInstance()->getTextureCache().addImageAsync("images/bg.png", [&](Texture* t) {
        loaded = t;
        ++calls;
    });
    // A second request for a path that is still pending must keep its own callback, which is why
    // the count below reaches 2 and not 1.
    Director::getInstance()->getTextureCache().addImageAsync("images/bg.png", [&](Texture*) { ++calls; });
    EXPECT_EQ(calls, 0) << "never inside the call";
    f.harness.step();
    EXPECT_EQ(calls, 2) << "headless loads finish at the next frame";
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPixelsWide(), 640);
    // The path passed to the load is also the cache key, and the lookup returns the very object
    // the callback received.
    EXPECT_EQ(Director::getInstance()->getTextureCache().getTextureForKey("images/bg.png"), loaded);
}

TEST(PlistValue, ReadsNestedValuesAndFallsBackOnMissingOnes) {
    auto plist = PlistValue::parse(R"(<plist><dict><key>a</key><real>1.5</real><key>b</key><true/>
        <key>c</key><string>{3,4}</string><key>d</key><array><integer>7</integer></array></dict></plist>)");
    ASSERT_TRUE(plist);
    EXPECT_EQ((*plist)["a"].asNumber(), 1.5);
    EXPECT_TRUE((*plist)["b"].asBool());
    EXPECT_EQ((*plist)["c"].asPoint(), (Vec2{3, 4}));
    EXPECT_EQ((*plist)["d"].array().at(0).asNumber(), 7);
    // Indexing a missing key yields a value that can be indexed again, so a whole chain of absent
    // keys ends in the caller's fallback, 9.
    EXPECT_EQ((*plist)["missing"]["deeper"].asNumber(9), 9);
    EXPECT_FALSE(PlistValue::parse("not xml"));
}

TEST(TextureCache, BackgroundLoadFinishesOnALaterFrame) {
    Fixture f;
    f.harness.run(Scene::create());
    auto& cache = Director::getInstance()->getTextureCache();
    cache.setBackgroundLoading(true);
    Texture* loaded = nullptr;
    cache.addImageAsync("images/ui/ui.png", [&](Texture* t) { loaded = t; });
    // Each pass sleeps 2 ms and steps one frame, since the result is handed over during a step.
    // The loop stops as soon as the callback has run; after 500 passes, at least one second, it
    // gives up, so a load that never finishes fails the assertion below instead of hanging.
    for (int i = 0; i < 500 && loaded == nullptr; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        f.harness.step();
    }
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPixelsHigh(), 128);
}
