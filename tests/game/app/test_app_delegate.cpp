/*
 * Drives the app through its native entry points, nativeSurfaceCreated, nativeEnterBackground and
 * nativeEnterForeground, and reads the effects from the Director and the harness backend. The
 * first surface launches the app with a design size and a scene; a later surface only restores
 * textures and announces the return to the foreground. A harness has to exist before any of these
 * calls, and time moves only when the test steps it.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/NativeEntry.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "support/Harness.h"

using hullcraft::AppDelegate;

namespace {

testing_support::Harness::Options frame(float w, float h) {
    testing_support::Harness::Options o;
    o.frame = {w, h};
    return o;
}

}  // namespace

TEST(AppDelegate, LaunchPicksTheDesignAreaAnd60FramesASecond) {
    struct Case { float w, h, wantW, wantH; };
    for (auto c : {Case{480, 800, 636, 1060}, Case{1536, 2048, 768, 1024}, Case{720, 1280, 640, 1136}}) {
        // Each case needs its own harness because only a first surface launches; a later one keeps
        // the design area already chosen.
        testing_support::Harness harness(frame(c.w, c.h));
        hullcraft::nativeSurfaceCreated(static_cast<int>(c.w), static_cast<int>(c.h));
        engine::Director* d = engine::Director::getInstance();
        EXPECT_EQ(d->getWinSize(), (engine::Size{c.wantW, c.wantH})) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60.0);
        EXPECT_NE(d->getRunningScene(), nullptr) << "a first scene runs";
    }
}

TEST(AppDelegate, BackgroundStopsTimersAndMusicForegroundResumesBoth) {
    testing_support::Harness harness;
    engine::Scene* first = engine::Scene::create();
    int ticks = 0;
    first->schedule([&](float) { ++ticks; }, 1.0f, "play_time");
    // Set before the surface is created, because launching is what asks for the first scene.
    AppDelegate::getInstance().setFirstSceneFactory([first] { return first; });
    hullcraft::nativeSurfaceCreated(640, 1136);
    engine::audio().playMusic("sounds/mainbgsound.mp3", true);
    harness.stepSeconds(2.0f);
    EXPECT_EQ(ticks, 2);

    hullcraft::nativeEnterBackground();
    EXPECT_TRUE(harness.backend().audio().isMusicPaused());
    harness.stepSeconds(10.0f);
    EXPECT_EQ(ticks, 2) << "nothing advances in the background";

    hullcraft::nativeEnterForeground();
    EXPECT_FALSE(harness.backend().audio().isMusicPaused());
    harness.stepSeconds(1.0f);
    // The ten seconds in the background are not made up for: the count goes from 2 to 3, not to
    // 13.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), first) << "the scene is not rebuilt";
}

TEST(AppDelegate, SecondSurfaceRestoresTexturesAndKeepsTheScene) {
    testing_support::Harness harness;
    hullcraft::nativeSurfaceCreated(640, 1136);
    harness.step();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    int foreground = 0;
    engine::Director::getInstance()->getNotificationCenter().addObserver(
        &foreground, "event_come_to_foreground", [&](engine::Ref*) { ++foreground; });
    hullcraft::nativeSurfaceCreated(1080, 1920);
    harness.step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), running);
    EXPECT_EQ(engine::Director::getInstance()->getWinSize(), (engine::Size{640, 1136})) << "no second launch";
    EXPECT_EQ(harness.backend().reloadCount(), 1);
    EXPECT_EQ(foreground, 1);
    // The observer is keyed by the address of a local and its callback writes to that local, so it
    // must be gone before the test returns.
    engine::Director::getInstance()->getNotificationCenter().removeAllObservers(&foreground);
}
