/*
 * Drives the game from SDL: each pass drains the event queue, brings the director's frame size up
 * to date and runs one frame, live or from a recording. run() follows the clock and sleeps between
 * frames, while runFrames() uses a fixed step and never sleeps. Events change a few flags that the
 * rest obeys: a finger held down, an open composition, background and quitting. Every way of
 * ending goes through quit(), which stops the loops and calls the terminate hook once.
 */
#include "engine/backend/sdl/SdlRunLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/assets/TextureCache.h"
#include "engine/backend/sdl/PointerMapping.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/input/InputReplayer.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
constexpr int kMouseFinger = 0;
// The longest sleep while no frames run. An event ends the wait early and, as no event is taken
// out, stays queued for the next pumpEvents().
constexpr Uint32 kBackgroundWaitMs = 100;
}  // namespace

SdlRunLoop::SdlRunLoop(SdlBackend& backend, SdlHostHooks hooks) : m_backend(backend), m_hooks(std::move(hooks)) {}

void SdlRunLoop::run() {
    Director* director = Director::getInstance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double deadline = static_cast<double>(last) / frequency;
    while (!m_quitting) {
        pumpEvents();
        if (m_quitting) {
            break;
        }
        // Also taken when the director has stopped animating in a visible window. The clock
        // restarts after each wait, so 30 seconds in the background do not reach the game as one
        // 30 second step.
        if (m_background || !director->isAnimating()) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(kBackgroundWaitMs));
            last = SDL_GetPerformanceCounter();
            deadline = static_cast<double>(last) / frequency;
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        frame(static_cast<float>(static_cast<double>(now - last) / frequency));
        last = now;
        // Looked at after the frame, so the frame that asks to end is still completed.
        if (director->isEndRequested() || (m_replay != nullptr && m_replay->isFinished())) {
            quit();
            break;
        }
        // Vsync paces most screens; this keeps faster ones (and no vsync at all) to 60 a second.
        const double interval = std::max(director->getAnimationInterval(), 0.001);
        // The deadline moves by whole intervals, not from the time of waking, so rounding the
        // delay down to milliseconds does not add up. At 60 a second the first deadline is 16.7
        // ms: a frame done at 5 ms sleeps 11 ms. One done at 20 ms does not sleep, and the next
        // still aims at 33.3 ms; one done at 40 ms is over an interval late and sets the deadline
        // to 40 ms.
        deadline += interval;
        const double after = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
        if (after < deadline) {
            SDL_Delay(static_cast<Uint32>((deadline - after) * 1000.0));
        } else if (after > deadline + interval) {
            deadline = after;  // fell behind: do not race to catch up
        }
    }
    quit();
}

// A finished recording only ends the loop here: quit() is not called, so the terminate hook waits
// for finish() or another way out. Being in the background does not hold frames back either.
void SdlRunLoop::runFrames(int frames) {
    Director* director = Director::getInstance();
    const float dt = static_cast<float>(director->getAnimationInterval());
    for (int i = 0; i < frames && !m_quitting; ++i) {
        if (m_replay != nullptr && m_replay->isFinished()) {
            break;
        }
        if (i > 0) {
            director->getTextureCache().waitForPendingLoads();
        }
        pumpEvents();
        frame(dt);
        if (director->isEndRequested()) {
            quit();
        }
    }
}

void SdlRunLoop::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handleEvent(event);
    }
    if (m_backend.window().watch().isGone() && !m_quitting) {
        // Destroyed by the X server or the window manager: saved and ended as a close would.
        quit();
    }
}

void SdlRunLoop::frame(float dt) {
    syncFrameSize();
    if (m_replay != nullptr) {
        m_replay->runFrame();
    } else {
        Director::getInstance()->mainLoop(dt);
    }
    if (!m_drewFrame) {
        // Set before the hook runs, so a frame run from inside the hook would not call it again.
        m_drewFrame = true;
        if (m_hooks.firstFrameDrawn) {
            m_hooks.firstFrameDrawn();
        }
    }
}

void SdlRunLoop::syncFrameSize() {
    // A resize, a fullscreen switch or a move to a denser screen changes the drawable.
    Director* director = Director::getInstance();
    const Size pixels = m_backend.frameSize();
    // An empty drawable is ignored and the director keeps its last size; an equal one is skipped
    // so that only real changes reach it.
    if (pixels.width > 0.0f && pixels.height > 0.0f && !(pixels == director->getFrameSize())) {
        director->setFrameSize(pixels);
    }
}

// Mouse events count in window coordinates but the drawable is in pixels, so the mapping gets both
// sizes. With a window 640 wide and a drawable of 1280, x 100 in the event is pixel 200.
Vec2 SdlRunLoop::designPoint(int windowX, int windowY) const {
    const SdlWindow& window = m_backend.window();
    return PointerMapping::windowToDesign({static_cast<float>(windowX), static_cast<float>(windowY)},
                                          window.windowSize(), window.drawableSize(),
                                          Director::getInstance()->getViewport());
}

void SdlRunLoop::handleEvent(const SDL_Event& event) {
    TouchDispatcher& touches = Director::getInstance()->getTouchDispatcher();
    KeyDispatcher& keys = Director::getInstance()->getKeyDispatcher();
    // The window's watch sees each event first, even while a recording plays.
    if (m_backend.window().watch().handle(event)) {
        quit();
        return;
    }
    if (m_replay != nullptr && event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT &&
        event.type != SDL_RENDER_DEVICE_RESET) {
        return;  // the recording's fingers and keys play, not the player's
    }
    switch (event.type) {
        case SDL_QUIT: quit(); break;
        case SDL_WINDOWEVENT: handleWindow(event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !m_fingerDown && !m_background) {
                // A resize may have come since the last frame; the press must be mapped with the
                // viewport of the present size.
                syncFrameSize();
                m_fingerDown = true;
                touches.touchBegan(kMouseFinger, designPoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only between a press and its release. After enterBackground() has
            // cancelled the touch, the flag is down and no stray move or end follows.
            if (m_fingerDown) {
                touches.touchMoved(kMouseFinger, designPoint(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_fingerDown) {
                m_fingerDown = false;
                touches.touchEnded(kMouseFinger, designPoint(event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN: handleKey(event); break;
        // Empty text means the composition was closed or cancelled, which gives Escape, Backspace
        // and Enter back to the game.
        case SDL_TEXTEDITING: m_composing = event.edit.text[0] != '\0'; break;
        case SDL_TEXTEDITING_EXT:
            m_composing = event.editExt.text != nullptr && event.editExt.text[0] != '\0';
            // SDL allocates the text of this event and leaves freeing it to the receiver.
            SDL_free(event.editExt.text);
            break;
        case SDL_TEXTINPUT:
            m_composing = false;
            keys.typeText(event.text.text);
            break;
        case SDL_RENDER_DEVICE_RESET: {
            Log::info("drawing device reset; making textures again");
            const Size pixels = m_backend.frameSize();
            // The hook replaces the engine's reload altogether, so a host that sets it has to
            // bring the textures back itself.
            if (m_hooks.surfaceRestored) {
                m_hooks.surfaceRestored(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
            } else {
                m_backend.reloadTextures();
            }
            break;
        }
        default: break;
    }
}

void SdlRunLoop::handleKey(const SDL_Event& event) {
    KeyDispatcher& keys = Director::getInstance()->getKeyDispatcher();
    const bool repeat = event.key.repeat != 0;
    switch (event.key.keysym.sym) {
        case SDLK_F11:
            if (!repeat) {
                m_backend.window().toggleFullscreen();
            }
            break;
        case SDLK_ESCAPE:
            if (!repeat && !m_composing) {
                backKey();
            }
            break;
        case SDLK_BACKSPACE:
            if (m_composing) {
                break;  // the IME takes it back from its composition
            }
            // In a field a held key goes on deleting; as the back key it counts once per press.
            if (keys.attached() != nullptr) {
                keys.deleteBackward();
            } else if (!repeat) {
                backKey();
            }
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Done: the keyboard closes and the field hears it was closed from outside.
            if (!m_composing && !repeat && keys.attached() != nullptr) {
                keys.keyboardDone();
            }
            break;
        default:
            // Key codes for letters are lower case and consecutive, so SDLK_c is 2 past SDLK_a and
            // gives 'c', with or without Shift.
            if (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z && !repeat && !m_composing &&
                keys.attached() == nullptr && m_hooks.letterKey) {
                m_hooks.letterKey(static_cast<char>('a' + (event.key.keysym.sym - SDLK_a)));
            }
            break;
    }
}

void SdlRunLoop::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        // Maximizing a window that was never hidden also lands here; enterForeground() ignores it.
        case SDL_WINDOWEVENT_MAXIMIZED: enterForeground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: syncFrameSize(); break;
        case SDL_WINDOWEVENT_CLOSE: quit(); break;
        default: break;
    }
}

void SdlRunLoop::backKey() {
    if (m_hooks.backKey) {
        m_hooks.backKey();
    } else {
        Director::getInstance()->getKeyDispatcher().backKey();
    }
}

void SdlRunLoop::enterBackground() {
    if (m_background) {
        return;
    }
    m_background = true;
    Log::info("window hidden: the game goes to the background");
    // The button may be released while the window is hidden, so the touch is cancelled now instead
    // of waiting for its end.
    if (m_fingerDown) {
        m_fingerDown = false;
        Director::getInstance()->getTouchDispatcher().cancelAll();
    }
    if (m_hooks.enterBackground) {
        m_hooks.enterBackground();
    } else {
        Director::getInstance()->stopAnimation();
        audio().pauseMusic();
    }
}

void SdlRunLoop::enterForeground() {
    if (!m_background) {
        return;
    }
    m_background = false;
    Log::info("window shown: the game comes back");
    // A host with its own hook must start the director again: run() keeps idling while
    // isAnimating() is false, even with m_background cleared.
    if (m_hooks.enterForeground) {
        m_hooks.enterForeground();
    } else {
        Director::getInstance()->startAnimation();
        audio().resumeMusic();
    }
}

void SdlRunLoop::quit() {
    m_quitting = true;
    if (m_terminated) {
        return;
    }
    // Set before the hook, so a hook that calls finish() returns at once instead of ending the
    // game twice.
    m_terminated = true;
    Log::info("closing: the game saves and ends");
    if (m_hooks.terminate) {
        m_hooks.terminate();
    }
}

}  // namespace engine
