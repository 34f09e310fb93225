// The desktop frame loop: SDL events become the engine's input (the mouse is finger 0, Escape
// and Backspace outside a text field are the back key, typed text goes to the attached field),
// window state becomes the app's background and foreground, and frames are paced to the
// director's interval. Closing the window runs the host's terminate path before quitting.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

typedef union SDL_Event SDL_Event;

namespace engine {

class InputReplayer;
class SdlBackend;

// The host's entry points as the loop calls them; an unset one does the engine's own part only.
struct SdlHostHooks {
    std::function<void()> backKey;                  // engine: the key dispatcher's back key
    std::function<void()> enterBackground;          // engine: frame loop stopped, music paused
    std::function<void()> enterForeground;          // engine: frame loop and music back
    std::function<void()> terminate;                // the window closes or the game ends; the game saves here
    std::function<void(int, int)> surfaceRestored;  // the drawing device was reset; drawable pixels
    std::function<void()> firstFrameDrawn;          // once, after the first frame has been drawn
    std::function<void(char)> letterKey;            // a to z pressed while no field has the keyboard
};

class SdlRunLoop {
public:
    SdlRunLoop(SdlBackend& backend, SdlHostHooks hooks);

    // Frames until the window closes or the game asks to end; then the terminate hook.
    void run();
    // Exactly `frames` frames of the director's interval each, as fast as they go (screenshots).
    // Pictures loading in the background are waited for between frames, so that what a frame
    // shows does not depend on the machine's speed; the first frame never waits.
    void runFrames(int frames);
    // Runs the terminate hook (once) and stops the loop; run() and window closes call it too.
    void finish() { quit(); }
    // Frames come from a recording instead of the clock and the player: its input and its frame
    // seconds (paced in real time in a window); the player's own input is ignored, and run() ends
    // when the recording does. Not owned; nullptr goes back to live play.
    void setReplay(InputReplayer* replay) { m_replay = replay; }
    // Events waiting now, handled in order.
    void pumpEvents();
    void handleEvent(const SDL_Event& event);

    bool isQuitting() const { return m_quitting; }
    bool isInBackground() const { return m_background; }
    bool isFingerDown() const { return m_fingerDown; }

private:
    void frame(float dt);
    void syncFrameSize();
    void quit();
    void enterBackground();
    void enterForeground();
    void backKey();
    void handleKey(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    Vec2 designPoint(int windowX, int windowY) const;

    SdlBackend& m_backend;
    SdlHostHooks m_hooks;
    InputReplayer* m_replay = nullptr;
    bool m_fingerDown = false;
    bool m_composing = false;  // an IME composition is open: its keys are the IME's
    bool m_background = false;
    bool m_quitting = false;
    bool m_terminated = false;
    bool m_drewFrame = false;
};

}  // namespace engine
