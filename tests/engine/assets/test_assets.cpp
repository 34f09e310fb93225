/*
 * Checks how pictures, atlases and property lists get from files into textures, frames and
 * sprites, and what stands in when one is missing or malformed. The fixture writes its files into
 * a directory of its own, and the caches are reached through the director. Asynchronous loads need
 * frames: a callback is delivered during a harness step, so those tests step until it arrives. The
 * tests that turn background loading on for both kinds of load turn it off again at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageInfo.h"
#include "engine/assets/PlistValue.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/backend/Backend.h"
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

// Three cases in one atlas: a complete frame, one without the "rotated" key, and one whose
// rectangle has two numbers in place of four. The texture is named without a folder and is looked
// up beside the description, giving images/ui/ui.png.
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
    // The harness member is built first, so its directory is ready when these files are written.
    // The pictures come from pngHeader, which is enough for tests that need just their size.
    Fixture() {
        harness.dir().write("images/bg.png", pngHeader(640, 1136));
        harness.dir().write("images/ui/ui.png", pngHeader(256, 128));
        harness.dir().write("images/ui/ui.plist", kAtlas);
        // Cut off with its elements still open, so it can't be parsed as a whole.
        harness.dir().write("images/ui/bad.plist", "<plist><dict><key>frames</key>");
    }
};

// A backend that decodes pictures in two halves, like the desktop's: the decoder waits until the
// test lets it go and notes the thread it ran on, and so does the making of the texture.
class TwoStepBackend final : public Backend {
public:
    struct Picture final : DecodedPicture {
        int width = 0;
        int height = 0;
    };

    const char* name() const override { return "two-step"; }
    Size frameSize() const override { return {640, 1136}; }
    TextureHandle createTexture(const std::string&, const std::string& bytes) override {
        // Counts the one-step route, so a test can tell that a texture was made from the decoded
        // picture and not from the file's bytes.
        ++madeFromBytes;
        auto size = ImageInfo::read(bytes);
        return size ? TextureHandle{m_next++, size->width, size->height} : TextureHandle{};
    }
    PictureDecoder pictureDecoder() const override {
        // The future is copied when the decoder is handed out, so `release` must be set before
        // that. The decoder also keeps a pointer to `decodedOn`, so the backend must outlive each
        // decoder call.
        std::shared_future<void> go = release;
        std::thread::id* where = &decodedOn;
        return [go, where](const std::string&, const std::string& bytes) -> std::unique_ptr<DecodedPicture> {
            *where = std::this_thread::get_id();
            // Blocks whichever thread decodes until the test fulfils its promise. On the game
            // thread that would be a deadlock unless the promise is fulfilled beforehand.
            go.wait();
            auto size = ImageInfo::read(bytes);
            // Bytes whose size can't be read give no picture.
            if (!size) {
                return nullptr;
            }
            auto picture = std::make_unique<Picture>();
            picture->width = size->width;
            picture->height = size->height;
            return picture;
        };
    }
    TextureHandle createTexture(const std::string&, DecodedPicture& decoded) override {
        madeOn = std::this_thread::get_id();
        // Accepts just this backend's own kind of picture; another kind gives an empty handle.
        auto* picture = dynamic_cast<Picture*>(&decoded);
        return picture != nullptr ? TextureHandle{m_next++, picture->width, picture->height} : TextureHandle{};
    }
    void destroyTexture(uint32_t) override {}
    Size measureText(const std::string&, const TextStyle&) override { return {}; }
    void present(const DrawList&, const Viewport&) override {}
    AudioEngine* audioEngine() override { return nullptr; }
    SystemServices* systemServices() override { return nullptr; }

    std::shared_future<void> release;
    // Mutable because the const pictureDecoder() hands out a pointer through which it is written.
    mutable std::thread::id decodedOn;  // written by the decoder, read once the load has finished
    std::thread::id madeOn;
    int madeFromBytes = 0;

private:
    uint32_t m_next = 1;
};

}  // namespace

TEST(ImageInfo, ReadsPngSizeAndRejectsOtherBytes) {
    auto size = ImageInfo::read(pngHeader(300, 17));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300);
    EXPECT_EQ(size->height, 17);
    // No bytes at all, another format's signature, a width of zero and a width of about a billion:
    // each must be refused, not returned as a size.
    for (const std::string& bad : {std::string(), std::string("GIF89a"), pngHeader(0, 5), pngHeader(1u << 30, 5)}) {
        EXPECT_FALSE(ImageInfo::read(bad)) << bad.size() << " bytes";
    }
}

TEST(Sprite, TakesTheRealPictureSizeFromTheFile) {
    Fixture f;
    Sprite* bg = Sprite::create("images/bg.png");
    EXPECT_EQ(bg->getContentSize(), (Size{640, 1136}));
    EXPECT_FALSE(bg->isPlaceholder());
    // With a rectangle given, the sprite takes the rectangle's size and not the picture's.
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
    // Four failed requests but two names: one line for the picture and one for the frame, each
    // asked for twice.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SpriteFrameCache, LoadsFramesFromAnAtlasAndSkipsBrokenOnes) {
    Fixture f;
    auto& frames = Director::getInstance()->getSpriteFrameCache();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("images/ui/ui.plist"));
    SpriteFrame* button = frames.getSpriteFrameByName("btn_01.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getRect(), (Rect{2, 2, 120, 60}));
    EXPECT_EQ(button->getTexture()->getPath(), "images/ui/ui.png");
    // The bad frame is left out while its neighbours from the same atlas still load.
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
    // The refused atlas must not leave part of its frames behind.
    EXPECT_EQ(frames.size(), 0u);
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
    // A second request for the same file while the first is still waiting: both callbacks must
    // run, and neither inside addImageAsync.
    Director::getInstance()->getTextureCache().addImageAsync("images/bg.png", [&](Texture*) { ++calls; });
    EXPECT_EQ(calls, 0) << "never inside the call";
    f.harness.step();
    EXPECT_EQ(calls, 2) << "headless loads finish at the next frame";
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPixelsWide(), 640);
    // The cache holds the same texture under the path it was asked for.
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
    // Looking up a missing key gives a value that can be looked into again, so a whole chain ends
    // in the caller's fallback, here 9, without a check at each level.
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
    // The callback comes from a step, so waiting alone would never finish. 500 rounds of at least
    // 2 ms give the loader a second or more before the test fails.
    for (int i = 0; i < 500 && loaded == nullptr; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        f.harness.step();
    }
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPixelsHigh(), 128);
}

// A large picture must not hold up the frames: it is decoded on a loader thread while the game
// goes on, and only its texture is made on the game thread, at the first frame after.
TEST(TextureCache, BackgroundLoadDecodesOffTheGameThread) {
    Fixture f;
    f.harness.run(Scene::create());
    Director* director = Director::getInstance();
    auto& cache = director->getTextureCache();
    // The same load runs once on a loader thread and once on the game thread; the checks that
    // differ depend on `background`.
    for (bool background : {true, false}) {
        // Without this the second round could find the first round's texture in the cache and
        // decode nothing.
        cache.removeAll();
        cache.setBackgroundLoading(background);
        TwoStepBackend backend;
        std::promise<void> go;
        // Set before the backend is put in use, since the decoder copies the future when it is
        // handed out.
        backend.release = go.get_future().share();
        director->setBackend(&backend);
        Texture* loaded = nullptr;
        cache.addImageAsync("images/ui/ui.png", [&](Texture* t) { loaded = t; });
        // Frames may be stepped before the release just in the background round. In the other one
        // the decoder runs on this thread and would wait for a promise that this same thread has
        // yet to fulfil.
        if (background) {
            f.harness.step(3);
            EXPECT_EQ(loaded, nullptr) << "still decoding; the frames went on";
        }
        go.set_value();
        for (int i = 0; i < 500 && loaded == nullptr; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            f.harness.step();
        }
        // Put back before the assertion below, which leaves the test when it fails and would
        // destroy the local backend while the director still used it.
        director->setBackend(&f.harness.backend());
        ASSERT_NE(loaded, nullptr) << "background " << background;
        EXPECT_EQ(loaded->getPixelsHigh(), 128);
        EXPECT_FALSE(loaded->isPlaceholder());
        EXPECT_EQ(backend.madeFromBytes, 0) << "made from the decoded picture";
        // In both rounds the texture itself is made on the game thread.
        EXPECT_EQ(backend.madeOn, std::this_thread::get_id());
        if (background) {
            EXPECT_NE(backend.decodedOn, std::this_thread::get_id());
        } else {
            EXPECT_EQ(backend.decodedOn, std::this_thread::get_id()) << "headless runs load in a known frame";
        }
    }
    cache.setBackgroundLoading(false);
}

// The scene that asked for a picture may be gone before it arrives (a reset, the game closing):
// its callback must never run, and no loader thread may outlive the reset.
TEST(TextureCache, AResetDropsTheLoadsStillOnTheirWay) {
    Fixture f;
    f.harness.run(Scene::create());
    Director* director = Director::getInstance();
    auto& cache = director->getTextureCache();
    for (bool background : {true, false}) {
        cache.setBackgroundLoading(background);
        bool called = false;
        cache.addImageAsync("images/ui/ui.png", [&](Texture*) { called = true; });
        // No frame has been stepped since the request, so the load is still pending when the reset
        // comes.
        director->reset();
        EXPECT_EQ(cache.pendingLoads(), 0u) << "background " << background;
        // A fresh scene and three frames give a leftover callback the chance to run, which would
        // set the flag.
        f.harness.run(Scene::create());
        f.harness.step(3);
        EXPECT_FALSE(called) << "background " << background;
    }
    cache.setBackgroundLoading(false);
}
