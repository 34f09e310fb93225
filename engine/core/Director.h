// Runs the show: the running scene and its replacement through fades, the frame loop (one
// frame = timers and actions, then a scene switch, then a draw), the design resolution with the
// show-all policy, and the engine's shared services (scheduler, actions, input, caches).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class ActionManager;
class FrameObserver;
class KeyDispatcher;
class NotificationCenter;
class ParticleDescriptionCache;
class Scene;
class Scheduler;
class SpriteFrameCache;
class TextureCache;
class TouchDispatcher;

class Director {
public:
    static Director* getInstance();

    Scheduler& getScheduler() { return *m_scheduler; }
    ActionManager& getActionManager() { return *m_actionManager; }
    TouchDispatcher& getTouchDispatcher() { return *m_touchDispatcher; }
    KeyDispatcher& getKeyDispatcher() { return *m_keyDispatcher; }
    NotificationCenter& getNotificationCenter() { return *m_notifications; }
    TextureCache& getTextureCache() { return *m_textureCache; }
    SpriteFrameCache& getSpriteFrameCache() { return *m_spriteFrameCache; }
    ParticleDescriptionCache& getParticleDescriptionCache() { return *m_particleDescriptions; }

    // -- the machine -------------------------------------------------------------------------
    void setBackend(Backend* backend);  // not owned
    Backend* getBackend() const { return m_backend; }
    // Pixels of the drawable area (the backend's unless set here).
    void setFrameSize(const Size& pixels) { m_frameSize = pixels; }
    Size getFrameSize() const;

    // -- design resolution -------------------------------------------------------------------
    // The whole design area is scaled uniformly to fit the frame, bars on the other axis.
    void setDesignResolutionSize(float width, float height);
    const Size& getWinSize() const { return m_designSize; }
    Viewport getViewport() const;
    // A frame pixel (origin top-left, y down) to design points (origin bottom-left, y up).
    Vec2 convertFrameToDesign(const Vec2& pixel) const;

    // -- scenes ------------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Swaps in `scene` at the next frame; with a fade, the old scene fades to `color` over the
    // first half and the new one in from it over the second half. Touches wait for the end.
    void replaceScene(Scene* scene, float fadeSeconds = 0.0f, const Color3B& color = Color3B::black());
    Scene* getRunningScene() const { return m_runningScene.get(); }

    // -- frame loop --------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    // Longest dt a frame may carry: a stall or a sleep never fast-forwards the game.
    float getMaxFrameDelta() const { return m_maxFrameDelta; }
    // One frame of `dt` seconds: first the work other threads handed over (runOnGameThread),
    // then timers and actions, a scene switch and a draw. While the frame loop is stopped only
    // the handed-over work runs.
    void mainLoop(float dt);
    // Runs `task` on the game thread at the start of the next frame; safe from any thread. This
    // is how calls arriving on another thread (the host's) reach the game's state.
    static void runOnGameThread(std::function<void()> task);
    // Timers and actions stand still; the scene still draws.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // The frame loop itself: stopped in the background, nothing runs and nothing draws.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    // The game wants to quit; the host ends the process after the current frame.
    void end();
    bool isEndRequested() const { return m_endRequested; }

    // Told at the start of every frame that runs (a recorder); not owned, nullptr for none.
    void setFrameObserver(FrameObserver* observer) { m_frameObserver = observer; }
    FrameObserver* getFrameObserver() const { return m_frameObserver; }
    // True while a frame runs: input made now is the game's own, not the player's.
    bool isInFrame() const { return m_inFrame; }

    // A simulation that never looks at pictures skips building the frame's draw list (headless
    // players); child lists are still put in drawing order, so the game runs exactly the same
    // either way.
    void setDrawingEnabled(bool enabled) { m_drawingEnabled = enabled; }

    uint64_t getTotalFrames() const { return m_totalFrames; }
    const DrawList& getDrawList() const { return m_drawList; }

    // Drops every scene, timer, action, listener, cached texture and description, and the
    // background loads not finished yet (tests, application end).
    void reset();

private:
    Director();
    void setNextScene();
    void drawScene();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<KeyDispatcher> m_keyDispatcher;
    std::unique_ptr<NotificationCenter> m_notifications;
    std::unique_ptr<TextureCache> m_textureCache;
    std::unique_ptr<SpriteFrameCache> m_spriteFrameCache;
    std::unique_ptr<ParticleDescriptionCache> m_particleDescriptions;

    Backend* m_backend = nullptr;
    Size m_frameSize;
    Size m_designSize{640.0f, 1136.0f};

    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;

    double m_animationInterval = 1.0 / 60.0;
    float m_maxFrameDelta = 0.1f;
    bool m_paused = false;
    bool m_animating = true;
    bool m_endRequested = false;
    uint64_t m_totalFrames = 0;
    DrawList m_drawList;
    FrameObserver* m_frameObserver = nullptr;
    bool m_inFrame = false;
    bool m_drawingEnabled = true;
};

}  // namespace engine
