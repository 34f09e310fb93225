/*
 * Drives the game loop of the whole process from one lazily made instance. A scene request is
 * parked in m_nextScene, and mainLoop swaps it in between the updates and the draw; the very first
 * scene goes in at once. A fade is itself a scene that holds the incoming one, so setNextScene
 * tells apart starting a fade, finishing one and a plain switch. The viewport worked out here
 * serves both the presenting of the draw list and the mapping of frame pixels to design points.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/assets/ParticleDescriptionCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/ActionManager.h"
#include "engine/core/GameThreadQueue.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/SystemServices.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released at process exit still reach their scheduler.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()),
      m_keyDispatcher(std::make_unique<KeyDispatcher>()),
      m_notifications(std::make_unique<NotificationCenter>()),
      m_textureCache(std::make_unique<TextureCache>()),
      m_spriteFrameCache(std::make_unique<SpriteFrameCache>()),
      m_particleDescriptions(std::make_unique<ParticleDescriptionCache>()) {}

// The audio engine and system services follow the backend, so passing nullptr detaches them too.
// As the pointer is not owned, do that before the backend goes away.
void Director::setBackend(Backend* backend) {
    m_backend = backend;
    setAudioEngine(backend != nullptr ? backend->audioEngine() : nullptr);
    setSystemServices(backend != nullptr ? backend->systemServices() : nullptr);
}

Size Director::getFrameSize() const {
    // A size with just one zero side still counts as set here; getViewport copes with it.
    if (!m_frameSize.isZero()) {
        return m_frameSize;
    }
    return m_backend != nullptr ? m_backend->frameSize() : m_designSize;
}

void Director::setDesignResolutionSize(float width, float height) {
    // Other values are ignored and the old size stays, because getViewport divides by both sides.
    if (width > 0.0f && height > 0.0f) {
        m_designSize = {width, height};
    }
}

Viewport Director::getViewport() const {
    const Size frame = getFrameSize();
    Viewport viewport;
    viewport.designSize = m_designSize;
    // Without a usable frame the viewport keeps its default scale and offsets; a scale of 0 worked
    // out from an empty frame would become a divisor in convertFrameToDesign.
    if (frame.width <= 0.0f || frame.height <= 0.0f) {
        return viewport;
    }
    // The smaller ratio wins so that both sides fit. With a 640x1136 design in a 1280x2400 frame
    // the ratios are 2 and about 2.11: scale 2, x = 0 and y = (2400 - 2272) / 2 = 64, a bar at top
    // and bottom.
    viewport.scale = std::min(frame.width / m_designSize.width, frame.height / m_designSize.height);
    viewport.x = (frame.width - m_designSize.width * viewport.scale) / 2.0f;
    viewport.y = (frame.height - m_designSize.height * viewport.scale) / 2.0f;
    return viewport;
}

Vec2 Director::convertFrameToDesign(const Vec2& pixel) const {
    const Viewport viewport = getViewport();
    const float x = (pixel.x - viewport.x) / viewport.scale;
    const float yFromTop = (pixel.y - viewport.y) / viewport.scale;
    // In that same frame, pixel (640, 64) gives x = 320 and yFromTop = 0, so y = 1136, the top
    // edge of the design. Pixels inside the bars come out beyond the design area and are not
    // clamped.
    return {x, m_designSize.height - yFromTop};
}

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    m_nextScene = scene;
    setNextScene();
}

void Director::replaceScene(Scene* scene, float fadeSeconds, const Color3B& color) {
    if (scene == nullptr) {
        return;
    }
    // A fade needs an old scene to start from; without one the new scene is queued directly.
    if (fadeSeconds > 0.0f && m_runningScene) {
        m_nextScene = TransitionFade::create(fadeSeconds, scene, color);
    } else {
        m_nextScene = scene;
    }
}

void Director::setNextScene() {
    // Emptied before the callbacks below run, so a replaceScene called from onEnter or onExit
    // stays queued for the next frame.
    RefPtr<Scene> next = std::move(m_nextScene);
    m_nextScene.reset();
    // Keeps the old scene alive until this function returns, past the change of m_runningScene.
    RefPtr<Scene> previous = m_runningScene;

    auto* previousTransition = dynamic_cast<TransitionFade*>(previous.get());
    auto* nextTransition = dynamic_cast<TransitionFade*>(next.get());
    const bool finishingTransition = previousTransition != nullptr && previousTransition->getInScene() == next.get();

    // An incoming fade leaves the old scene entered, since it still has to be shown fading out.
    if (previous && !nextTransition) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        previous->cleanup();
    }
    m_touchDispatcher->cancelAll();
    m_runningScene = next;
    // When a fade hands over to the scene it was holding, both enter calls are skipped; this
    // relies on the fade having entered that scene already.
    if (next && !finishingTransition) {
        next->onEnter();
        if (!nextTransition) {
            next->onEnterTransitionDidFinish();
        }
    }
    m_touchDispatcher->setEnabled(nextTransition == nullptr);
}

void Director::runOnGameThread(std::function<void()> task) { GameThreadQueue::shared().post(std::move(task)); }

void Director::mainLoop(float dt) {
    // Comes before the animation check, so a posted task that calls startAnimation can wake a
    // stopped loop within this same call.
    GameThreadQueue::shared().drain();
    if (!m_animating) {
        return;
    }
    // With the default limit of 0.1, a dt of 2.5 after a stall becomes 0.1, and a negative one
    // becomes 0.
    const float frameDt = std::clamp(dt, 0.0f, m_maxFrameDelta);
    m_inFrame = true;
    if (m_frameObserver != nullptr) {
        m_frameObserver->frameWillRun(frameDt);
    }
    m_textureCache->dispatchLoaded();
    if (!m_paused) {
        m_actionManager->update(frameDt);
        m_scheduler->update(frameDt);
    }
    // After the updates, so a switch asked for by this frame's timers or actions shows in this
    // frame's draw.
    if (m_nextScene) {
        setNextScene();
    }
    drawScene();
    ++m_totalFrames;
    // Drained after the draw, so that what was autoreleased during the frame outlives every step
    // that may use it.
    AutoreleasePool::drain();
    m_inFrame = false;
}

void Director::drawScene() {
    m_drawList.clear();
    if (m_runningScene) {
        // Without drawing the walk still puts children in drawing order, which the game and its
        // players read; it goes only where a child list is out of order.
        VisitContext context;
        context.drawList = m_drawingEnabled ? &m_drawList : nullptr;
        m_runningScene->visit(context, AffineTransform::identity());
    }
    if (!m_drawingEnabled) {
        return;
    }
    if (m_backend != nullptr) {
        m_backend->present(m_drawList, getViewport());
    }
}

void Director::pause() { m_paused = true; }

void Director::resume() { m_paused = false; }

void Director::stopAnimation() { m_animating = false; }

void Director::startAnimation() { m_animating = true; }

void Director::end() { m_endRequested = true; }

// The backend, both sizes, the frame interval and the frame observer are kept.
void Director::reset() {
    if (m_runningScene) {
        m_runningScene->onExitTransitionDidStart();
        m_runningScene->onExit();
        m_runningScene->cleanup();
    }
    m_runningScene.reset();
    // Reset after the exit calls, so a scene they queued is dropped as well.
    m_nextScene.reset();
    GameThreadQueue::shared().clear();
    AutoreleasePool::drain();
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_spriteFrameCache->removeAll();
    m_particleDescriptions->removeAll();
    m_textureCache->dropPendingLoads();
    m_textureCache->removeAll();
    m_drawList.clear();
    m_paused = false;
    m_animating = true;
    m_endRequested = false;
    m_drawingEnabled = true;
    m_totalFrames = 0;
    m_touchDispatcher->setEnabled(true);
    // A second drain, for objects autoreleased while the actions, timers and caches were being
    // emptied.
    AutoreleasePool::drain();
}

}  // namespace engine
