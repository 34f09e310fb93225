/*
 * Feeds hand-made SDL events to the run loop and checks what reaches the game: touches, typed
 * text, the back key, background changes and the end of the run. The fixture starts an offscreen
 * backend, attaches it to the shared director and runs a scene whose touch listener writes each
 * finger event down as text, while the host hooks count their calls. Each test builds its own loop
 * after that, mostly with those hooks. Other tests let the loop run frames itself, to check frame
 * counts, the drawable's size and pictures loaded in the background.
 */
#include "engine/backend/sdl/SdlRunLoop.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "session/TempDir.h"
#include "SoftwareCanvas.h"

namespace {

using engine::Vec2;

// Stands in for a text field and keeps typed text, delete requests and detachments apart, so that
// a key sent to the wrong place shows up in one of them.
struct Typed final : engine::TextInputTarget {
    std::string text;
    int deletes = 0;
    int closedFromOutside = 0;
    void insertText(const std::string& utf8) override { text += utf8; }
    void deleteBackward() override { ++deletes; }
    void didDetachWithKeyboard() override { ++closedFromOutside; }
};

// SDL_Event is a union, so only the member that belongs to the type may be filled in: motion for a
// move, button for a press or release. The button argument has no effect on a move.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The event starts zeroed and at most one byte less than the array is copied, so the text always
// ends in a zero byte. A longer text would be cut, possibly in the middle of a UTF-8 character.
SDL_Event text(Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT) {
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    } else {
        std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    }
    return e;
}

// A 320 x 568 offscreen frame showing the 640 x 1136 design at half scale; one scene that records
// the fingers it is given.
class SdlRunLoopTest : public ::testing::Test {
protected:
    SdlRunLoopTest() : m_backend(options()) {}

    // Static because the constructor calls it to build m_backend, before the other members exist.
    static engine::SdlBackendOptions options() {
        engine::SdlBackendOptions o;
        o.offscreen = true;
        o.windowSize = {320, 568};
        o.audio = false;
        return o;
    }

    void SetUp() override {
        ASSERT_TRUE(m_backend.start());
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setBackend(&m_backend);
        director->setFrameSize({});
        director->setDesignResolutionSize(640, 1136);
        engine::Scene* scene = engine::Scene::create();
        engine::TouchListener* listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](engine::Touch* t) {
            m_fingers.push_back("began " + where(t->getLocation()));
            // Accepting the finger matters: the tests also expect its later moves, its release or
            // its cancelling to be recorded.
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* t) { m_fingers.push_back("moved " + where(t->getLocation())); };
        listener->onTouchEnded = [this](engine::Touch* t) { m_fingers.push_back("ended " + where(t->getLocation())); };
        listener->onTouchCancelled = [this](engine::Touch*) { m_fingers.push_back("cancelled"); };
        director->getTouchDispatcher().addListener(listener, scene, 0);
        director->runWithScene(scene);
        // One frame runs here so that the scene is already the running one when a test sends its
        // first event.
        director->mainLoop(1.0f / 60.0f);

        // The loops are given m_hooks when a test constructs them, so the callbacks have to be
        // filled in by then.
        m_hooks.backKey = [this] { ++m_backKeys; };
        m_hooks.enterBackground = [this] { ++m_backgrounds; };
        m_hooks.enterForeground = [this] { ++m_foregrounds; };
        m_hooks.terminate = [this] { ++m_terminations; };
    }
    void TearDown() override {
        engine::Director* director = engine::Director::getInstance();
        director->getKeyDispatcher().detach(director->getKeyDispatcher().attached());
        // The director outlives the fixture, so the scene is dropped and the backend pointer taken
        // back before the backend shuts down. The listener's callbacks also hold a pointer to this
        // fixture.
        director->reset();
        director->setBackend(nullptr);
        m_backend.shutdown();
    }
    // Rounds to whole points so that small float errors cannot change the recorded text.
    static std::string where(const Vec2& p) {
        return std::to_string(static_cast<int>(std::lround(p.x))) + "," + std::to_string(static_cast<int>(std::lround(p.y)));
    }

    engine::SdlBackend m_backend;
    engine::SdlHostHooks m_hooks;
    std::vector<std::string> m_fingers;
    int m_backKeys = 0;
    int m_backgrounds = 0;
    int m_foregrounds = 0;
    int m_terminations = 0;
};

TEST_F(SdlRunLoopTest, TheMouseIsOneFingerInDesignPoints) {
    engine::SdlRunLoop loop(m_backend, m_hooks);
    loop.handleEvent(mouse(SDL_MOUSEMOTION, 10, 10));  // not pressed: no finger
    loop.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 160, 284));
    loop.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT));  // other buttons are not fingers
    loop.handleEvent(mouse(SDL_MOUSEMOTION, 0, 568));
    loop.handleEvent(mouse(SDL_MOUSEBUTTONUP, 320, 0));
    loop.handleEvent(mouse(SDL_MOUSEBUTTONUP, 320, 0));  // a second release: no finger to lift
    // Window points count down from the top and the scale is 0.5, so (160, 284) becomes 160 / 0.5
    // = 320 and (568 - 284) / 0.5 = 568. The bottom left corner (0, 568) becomes 0,0 and the top
    // right (320, 0) becomes 640,1136.
    EXPECT_EQ(m_fingers, (std::vector<std::string>{"began 320,568", "moved 0,0", "ended 640,1136"}));
    EXPECT_FALSE(loop.isFingerDown());
}

TEST_F(SdlRunLoopTest, EscapeAndBackspaceOutsideAFieldAreTheBackKey) {
    engine::SdlRunLoop loop(m_backend, m_hooks);
    loop.handleEvent(key(SDLK_ESCAPE));
    loop.handleEvent(key(SDLK_ESCAPE, true));  // held down: once
    loop.handleEvent(key(SDLK_BACKSPACE));
    loop.handleEvent(key(SDLK_a));
    // One for the first Escape and one for Backspace. The repeated Escape and the letter add
    // nothing.
    EXPECT_EQ(m_backKeys, 2);
}

TEST_F(SdlRunLoopTest, TypedTextAndBackspaceGoToTheAttachedField) {
    engine::SdlRunLoop loop(m_backend, m_hooks);
    engine::KeyDispatcher& keys = engine::Director::getInstance()->getKeyDispatcher();
    Typed field;
    // Attaching a field decides where keys go: Backspace now deletes instead of acting as the back
    // key, and the backend's text input is switched on.
    keys.attach(&field);
    EXPECT_TRUE(m_backend.isTextInputActive());
    loop.handleEvent(text(SDL_TEXTINPUT, "Hull"));
    loop.handleEvent(text(SDL_TEXTEDITING, "ㅎ"));     // the IME composes a syllable...
    loop.handleEvent(key(SDLK_BACKSPACE));            // ...and takes this key back itself
    loop.handleEvent(text(SDL_TEXTEDITING, "하"));
    loop.handleEvent(text(SDL_TEXTINPUT, "한"));       // committed
    loop.handleEvent(key(SDLK_BACKSPACE));
    loop.handleEvent(key(SDLK_BACKSPACE, true));      // held: deletes again
    EXPECT_EQ(field.text, "Hull한");
    // Three Backspace events were sent, but the first came during a composition and belongs to the
    // IME. The text shows the same split: only committed input was inserted, never the half-made
    // syllables.
    EXPECT_EQ(field.deletes, 2);
    EXPECT_EQ(m_backKeys, 0);

    loop.handleEvent(key(SDLK_RETURN));  // done
    EXPECT_EQ(keys.attached(), nullptr);
    EXPECT_EQ(field.closedFromOutside, 1);
    EXPECT_FALSE(m_backend.isTextInputActive());
    // With no field attached, typed text is dropped and not kept for the next field.
    loop.handleEvent(text(SDL_TEXTINPUT, "lost"));
    EXPECT_EQ(field.text, "Hull한");
}

TEST_F(SdlRunLoopTest, MinimisedIsTheBackgroundAndRestoredTheForeground) {
    engine::SdlRunLoop loop(m_backend, m_hooks);
    loop.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 160, 284));
    loop.handleEvent(window(SDL_WINDOWEVENT_MINIMIZED));
    // Minimising can bring both events, and so can restoring below. The second of each pair must
    // not call the hook again, which is why both counts stay at 1.
    loop.handleEvent(window(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_TRUE(loop.isInBackground());
    EXPECT_EQ(m_backgrounds, 1);
    EXPECT_EQ(m_fingers.back(), "cancelled") << "a finger held down is let go";
    loop.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 160, 284));
    EXPECT_EQ(m_fingers.back(), "cancelled") << "no fingers while hidden";
    loop.handleEvent(window(SDL_WINDOWEVENT_RESTORED));
    loop.handleEvent(window(SDL_WINDOWEVENT_SHOWN));
    EXPECT_FALSE(loop.isInBackground());
    EXPECT_EQ(m_foregrounds, 1);
}

TEST_F(SdlRunLoopTest, WithoutHooksTheEngineStopsAndRestartsItsFrameLoop) {
    // With empty hooks the loop itself has to stop and restart the director's animation, a job
    // otherwise left to the host's callbacks.
    engine::SdlRunLoop loop(m_backend, {});
    engine::Director* director = engine::Director::getInstance();
    const uint64_t frames = director->getTotalFrames();
    loop.handleEvent(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(director->isAnimating());
    loop.runFrames(3);
    EXPECT_EQ(director->getTotalFrames(), frames) << "nothing runs in the background";
    loop.handleEvent(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(director->isAnimating());
    loop.runFrames(3);
    EXPECT_EQ(director->getTotalFrames(), frames + 3);
}

TEST_F(SdlRunLoopTest, ClosingTheWindowTerminatesOnce) {
    engine::SdlRunLoop loop(m_backend, m_hooks);
    // Closing the window, the quit event and finish() each ask for the end, and the terminate hook
    // must still run only once because the game does its last work there.
    loop.handleEvent(window(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    loop.handleEvent(quit);
    loop.finish();
    EXPECT_TRUE(loop.isQuitting());
    EXPECT_EQ(m_terminations, 1);
}

TEST_F(SdlRunLoopTest, TheGameEndingStopsTheLoopAfterSaving) {
    engine::SdlRunLoop loop(m_backend, m_hooks);
    engine::Director* director = engine::Director::getInstance();
    // The delay makes the end come from inside a running frame, so run() has to notice by itself
    // that the director has ended, call the terminate hook and return.
    director->getRunningScene()->scheduleOnce([director](float) { director->end(); }, 0.03f, "end");
    loop.run();
    EXPECT_TRUE(loop.isQuitting());
    EXPECT_EQ(m_terminations, 1);
    EXPECT_GE(director->getTotalFrames(), 3u);
}

TEST_F(SdlRunLoopTest, AResizedDrawableReachesTheDirector) {
    engine::SdlRunLoop loop(m_backend, m_hooks);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({999, 999});  // stale
    loop.runFrames(1);
    EXPECT_EQ(director->getFrameSize(), engine::Size(320, 568));
    // 320 / 640 and 568 / 1136 are both 0.5, so the design fills the frame with no bars once the
    // stale size is replaced.
    EXPECT_FLOAT_EQ(director->getViewport().scale, 0.5f);
}

// Screenshots are taken after a number of frames run as fast as they go: a picture loading in the
// background must arrive in the same frame on a fast machine and a slow one, and never hold up
// the first frame.
TEST_F(SdlRunLoopTest, FramesForAScreenshotWaitForBackgroundLoadsAfterTheFirst) {
    session::TempDir dir;
    // Large enough that it is never decoded before the first frame begins.
    dir.write("images/big.png", sdl_test::pngBytes(1024, 1024, [](int x, int y) {
        return sdl_test::Rgba{x % 256, y % 256, 90, 255};
    }));
    engine::FileUtils::getInstance().setSearchPaths({dir.path()});
    engine::Director* director = engine::Director::getInstance();
    director->getTextureCache().setBackgroundLoading(true);
    engine::SdlRunLoop loop(m_backend, m_hooks);
    uint64_t arrivedIn = 0;
    int height = 0;
    // The callback writes to locals by reference, so it has to run before the test returns.
    // Waiting for the load within runFrames(2) makes sure of that.
    director->getTextureCache().addImageAsync("images/big.png", [&](engine::Texture* t) {
        arrivedIn = director->getTotalFrames();
        height = t->getPixelsHigh();
    });
    const uint64_t before = director->getTotalFrames();
    loop.runFrames(2);
    // The count does not yet include the frame in progress: during the first frame it would still
    // read before, and during the second it reads before + 1. Arriving in the first would mean
    // that the first frame was held up.
    EXPECT_EQ(arrivedIn, before + 1) << "in the second frame, whatever the machine";
    EXPECT_EQ(height, 1024);
    director->getTextureCache().setBackgroundLoading(false);
    engine::FileUtils::getInstance().setSearchPaths({});
}

}  // namespace
