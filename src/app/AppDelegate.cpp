/*
 * Turns the host's surface and lifecycle calls into work for the director, the audio engine and
 * the store. The m_launched flag splits surfaceCreated into two paths: the first call stores the
 * frame size, derives the design resolution and starts a scene, while later calls go to
 * restoreDrawingContext and leave the running scene alone. Background and termination both
 * checkpoint the store, if one exists.
 */
#include "app/AppDelegate.h"

#include "app/DesignResolution.h"
#include "app/SceneFlow.h"
#include "engine/assets/TextureCache.h"
#include "engine/backend/Backend.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Log.h"
#include "state/PrefsStore.h"

namespace hullcraft {

AppDelegate& AppDelegate::getInstance() {
    static AppDelegate instance;
    return instance;
}

void AppDelegate::surfaceCreated(int widthPixels, int heightPixels) {
    engine::Director* director = engine::Director::getInstance();
    if (!m_launched) {
        // The frame size must be stored before launching, because applicationDidFinishLaunching
        // reads it back from the director to choose the design resolution.
        director->setFrameSize({static_cast<float>(widthPixels), static_cast<float>(heightPixels)});
        applicationDidFinishLaunching();
        return;
    }
    restoreDrawingContext();
}

void AppDelegate::restoreDrawingContext() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Backend* backend = director->getBackend()) {
        backend->reloadTextures();
    }
    director->getTextureCache().reloadAllTextures();
    // Posted last, so that observers run after both reloads have been requested.
    director->getNotificationCenter().postNotification("event_come_to_foreground");
    engine::Log::debug("drawing context restored");
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frame = director->getFrameSize();
    const DesignResolution design = DesignResolution::forFrame(frame.width, frame.height);
    director->setDesignResolutionSize(design.width, design.height);
    director->setAnimationInterval(1.0 / 60.0);
    m_launched = true;
    engine::Log::info("launch: frame %.0fx%.0f, design %.0fx%.0f", frame.width, frame.height, design.width,
                      design.height);
    engine::Scene* first = m_firstScene ? m_firstScene() : SceneFlow::create(SceneId::MainLoading);
    // A factory may return nullptr, as SceneFlow::create does for a scene it cannot build; an
    // empty scene then runs, so the director is never handed a null one.
    director->runWithScene(first != nullptr ? first : engine::Scene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::audio().pauseMusic();
    if (PrefsStore* store = PrefsStore::getInstance()) {
        store->checkpoint();
    }
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::audio().resumeMusic();
}

void AppDelegate::applicationWillTerminate() {
    if (PrefsStore* store = PrefsStore::getInstance()) {
        store->checkpoint();
        // Counted after the checkpoint, so that it reports what is still unsaved once that last
        // attempt is over.
        if (store->unsavedCount() > 0) {
            engine::Log::error("%zu values of this run's progress could not be saved: the disk is full",
                               store->unsavedCount());
        }
    }
}

void AppDelegate::reset() {
    m_launched = false;
    m_firstScene = nullptr;
}

}  // namespace hullcraft
