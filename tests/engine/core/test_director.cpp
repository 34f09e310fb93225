/*
 * Checks how the Director swaps scenes with and without a fade, frees what the old scene held,
 * fits the design area into a frame, delivers notifications and runs frames with drawing off. The
 * tests build a Harness first, then work on the one shared Director and advance it by stepping
 * frames. Scene changes are read from a log that the scenes write themselves, and freeing is read
 * from a static count of live nodes. A replacement is only a request until the next frame, so the
 * expectations depend on where the steps fall.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/TouchDispatcher.h"
#include "support/Harness.h"

using engine::Director;
using engine::Scene;

namespace {

// Logs its own enter, arrival and exit under its name, so the order across two scenes can be
// compared as one list. It holds only a plain pointer to that list. Enter and arrival are logged
// after the base class has done its part, exit before it.
struct TracingScene : Scene {
    std::vector<std::string>* log = nullptr;
    std::string name;
    static TracingScene* create(std::vector<std::string>* log, const std::string& name) {
        auto* s = new TracingScene();
        // The new scene is left to the autorelease pool, so someone has to retain it, as the
        // Director does, for it to outlive the next drain.
        s->autorelease();
        s->log = log;
        s->name = name;
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        log->push_back(name + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log->push_back(name + " arrived");
    }
    void onExit() override {
        log->push_back(name + " exit");
        Scene::onExit();
    }
};

// The count is static and carries over between tests, so a test that reads it sets it to zero
// first.
struct Counted : engine::Node {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

}  // namespace

// The request alone leaves the old scene running. The next step does the whole swap: the old scene
// exits before the new one enters, and with no fade the arrival follows in the same frame.
TEST(Director, ReplaceWithoutFadeSwapsAtTheNextFrame) {
    std::vector<std::string> log;  // outlives the scenes that write to it
    testing_support::Harness harness;
    harness.run(TracingScene::create(&log, "a"));
    Scene* b = TracingScene::create(&log, "b");
    Director::getInstance()->replaceScene(b);
    EXPECT_NE(Director::getInstance()->getRunningScene(), b);
    harness.step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a arrived", "a exit", "b enter", "b arrived"}));
}

TEST(Director, FadeShowsTheOldSceneForHalfThenTheNewOneAndBlocksTouches) {
    std::vector<std::string> log;  // outlives the scenes that write to it
    testing_support::Harness harness;
    Scene* a = TracingScene::create(&log, "a");
    harness.run(a);
    log.clear();
    Scene* b = TracingScene::create(&log, "b");
    Director::getInstance()->replaceScene(b, 1.0f);
    harness.step();  // the transition starts
    // While the fade lasts the transition is itself the running scene, so code asking for the
    // running scene gets neither a nor b.
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_FALSE(Director::getInstance()->getTouchDispatcher().isEnabled());
    harness.stepSeconds(0.45f);
    EXPECT_TRUE(log.empty()) << "nothing swaps before half time";
    harness.stepSeconds(0.1f);
    // The new scene has entered but not arrived: onEnterTransitionDidFinish waits for the end of
    // the fade, not for the swap.
    EXPECT_EQ(log, (std::vector<std::string>{"a exit", "b enter"}));
    harness.stepSeconds(0.5f);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
    EXPECT_EQ(log.back(), "b arrived");
    EXPECT_TRUE(Director::getInstance()->getTouchDispatcher().isEnabled());
    // The fade's cover is drawn on top until the end and gone afterwards.
    const auto& commands = harness.backend().lastFrame().commands();
    EXPECT_TRUE(commands.empty() || commands.back().kind != engine::DrawKind::SolidRect);
}

TEST(Director, ReplacingASceneOfAThousandNodesFreesThemAll) {
    testing_support::Harness harness;
    Counted::alive = 0;
    Scene* big = Scene::create();
    for (int i = 0; i < 1000; ++i) {
        auto* n = new Counted();
        n->autorelease();
        big->addChild(n);
        // A timer per node checks that leaving the scene also clears the scheduler, where a
        // leftover entry would refer to a freed node.
        n->schedule([](float) {}, 0.5f, "t");
    }
    harness.run(big);
    EXPECT_EQ(Counted::alive, 1000);
    Director::getInstance()->replaceScene(Scene::create(), 0.5f);
    // One second covers the 0.5 second fade with room to spare, so the old scene has been let go
    // by the time the counts are read.
    harness.stepSeconds(1.0f);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(Director::getInstance()->getScheduler().timerCount(), 0u);
}

// The scale is the smaller of the two frame-to-design ratios and the spare room is split evenly.
// For 1280x1136 the ratios are 2 and 1, so the scale is 1 and x is (1280 - 640) / 2 = 320. For
// 1080x1920 the width decides with 1.6875, the picture is 1917 high and y is 1.5.
TEST(Director, ShowAllFitsTheDesignAreaAndMapsFramePixels) {
    testing_support::Harness harness;
    Director* d = Director::getInstance();
    d->setDesignResolutionSize(640, 1136);
    struct Case { float fw, fh, scale, x, y; };
    for (auto c : {Case{640, 1136, 1, 0, 0}, Case{1280, 1136, 1, 320, 0}, Case{320, 1136, 0.5f, 0, 284},
                   Case{1080, 1920, 1080.0f / 640.0f, 0, (1920 - 1136 * 1080.0f / 640.0f) / 2}}) {
        d->setFrameSize({c.fw, c.fh});
        engine::Viewport v = d->getViewport();
        EXPECT_NEAR(v.scale, c.scale, 1e-4) << c.fw << "x" << c.fh;
        EXPECT_NEAR(v.x, c.x, 1e-3) << c.fw << "x" << c.fh;
        EXPECT_NEAR(v.y, c.y, 1e-3) << c.fw << "x" << c.fh;
        // Frame pixels count down from the top while design units count up from the bottom, so the
        // viewport's top left corner maps to (0, 1136).
        engine::Vec2 topLeft = d->convertFrameToDesign({v.x, v.y});
        EXPECT_NEAR(topLeft.x, 0, 1e-3);
        EXPECT_NEAR(topLeft.y, 1136, 1e-3);
    }
    // The Director outlives this test, so the last case's frame size is replaced by a default one.
    d->setFrameSize({});
}

TEST(Director, NotificationsReachObserversUntilTheirOwnerGoes) {
    testing_support::Harness harness;
    int heard = 0;
    engine::Layer* layer = engine::Layer::create();
    // Holds the layer past cleanup, so the second post goes unheard because cleanup removed the
    // observer, not because the layer was destroyed.
    engine::RefPtr<engine::Node> keep(layer);
    Director::getInstance()->getNotificationCenter().addObserver(layer, "event_come_to_foreground",
                                                                 [&](engine::Ref*) { ++heard; });
    Director::getInstance()->getNotificationCenter().postNotification("event_come_to_foreground");
    layer->cleanup();
    Director::getInstance()->getNotificationCenter().postNotification("event_come_to_foreground");
    EXPECT_EQ(heard, 1);
}

TEST(Director, WithoutDrawingTheSceneIsStillWalkedButNothingIsPresented) {
    testing_support::Harness h;
    Scene* scene = Scene::create();
    engine::Node* early = engine::Node::create();
    engine::Node* late = engine::Node::create();
    scene->addChild(late, 5);
    scene->addChild(early, 1);
    h.run(scene);
    // Running the scene may already have presented frames, so later checks compare with this
    // number instead of zero.
    const uint64_t presented = h.backend().framesPresented();
    Director::getInstance()->setDrawingEnabled(false);
    engine::Node* front = engine::Node::create();
    // Added after drawing is switched off, and out of order, so only a walk made without drawing
    // can have sorted these two among the others.
    scene->addChild(front, 9);
    engine::Node* back = engine::Node::create();
    scene->addChild(back, -3);
    h.step(2);
    EXPECT_EQ(h.backend().framesPresented(), presented);
    EXPECT_EQ(Director::getInstance()->getDrawList().size(), 0u);
    // Children come in drawing order all the same: the game reads that order.
    const std::vector<engine::Node*> order{back, early, late, front};
    EXPECT_EQ(scene->getChildren(), order);
    Director::getInstance()->setDrawingEnabled(true);
    h.step();
    EXPECT_EQ(h.backend().framesPresented(), presented + 1);
}
