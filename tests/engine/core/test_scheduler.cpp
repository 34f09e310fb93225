/*
 * Checks when timers fire: first run, repeat count, delay, removal during a frame, pausing, long
 * stalls and priority. Fixture gives each test a running scene with one node, and the Harness then
 * steps frames of a sixtieth of a second. Callbacks add to local counters, so a number of frames
 * turns into an exact number of expected calls. Timers belong to a target node, and they stand
 * still or vanish with it.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "support/Harness.h"

using engine::Node;

namespace {

// The harness is declared first because members are built in order and the scene and node are
// created with it in place. The node must be in a running scene, or its timers would stay paused.
struct Fixture {
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    Node* node = Node::create();
    Fixture() {
        scene->addChild(node);
        harness.run(scene);
    }
};

}  // namespace

// Nothing runs at install time. At 60 frames a second a 1 second timer is silent after 59 frames
// and runs on the 60th; a 0.5 second one runs at 30, 60 and 90. Float rounding in the summed frame
// times must not push a run to the next frame.
TEST(Scheduler, RepeatingTimerFirstRunsOneIntervalAfterInstall) {
    struct Case { float interval; int frames; int wantCalls; };
    for (auto c : {Case{1.0f, 59, 0}, Case{1.0f, 60, 1}, Case{1.0f, 120, 2}, Case{0.5f, 90, 3}, Case{3.0f, 180, 1}}) {
        Fixture f;
        int calls = 0;
        f.node->schedule([&](float) { ++calls; }, c.interval, "t");
        f.harness.step(c.frames);
        EXPECT_EQ(calls, c.wantCalls) << "interval " << c.interval << " after " << c.frames << " frames";
    }
}

// An interval of 0.001 fits into a frame about sixteen times, yet there is one call per frame. It
// receives the real frame time and not the interval, so code that adds up dt still measures time
// correctly.
TEST(Scheduler, TimerShorterThanAFrameRunsOncePerFrameWithTheFrameDt) {
    Fixture f;
    std::vector<float> dts;
    f.node->schedule([&](float dt) { dts.push_back(dt); }, 0.001f, "fast");
    f.harness.step(5);
    ASSERT_EQ(dts.size(), 5u);
    for (float dt : dts) {
        EXPECT_NEAR(dt, 1.0f / 60.0f, 1e-6);
    }
}

TEST(Scheduler, OneShotAndRepeatCountAndDelay) {
    Fixture f;
    int once = 0;
    int repeated = 0;
    f.node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    // The arguments are interval, repeat and delay, and repeat counts the runs after the first.
    // The runs therefore fall at 1.0, 1.25 and 1.5 seconds.
    f.node->schedule([&](float) { ++repeated; }, 0.25f, 2, 1.0f, "thrice");
    f.harness.stepSeconds(0.5f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(f.node->isScheduled("once"));
    f.harness.stepSeconds(0.5f);
    EXPECT_EQ(repeated, 1) << "first run after the delay";
    f.harness.stepSeconds(2.0f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3) << "repeat 2 means three runs";
}

TEST(Scheduler, UnscheduleFromInsideItsOwnCallbackAndFromAnother) {
    Fixture f;
    int a = 0;
    int b = 0;
    // This timer was installed first and so runs first, which lets it remove b before b's turn in
    // the same frame. It also removes itself while it is being called, so the scheduler must cope
    // with its list changing during the walk.
    f.node->schedule([&](float) {
        ++a;
        f.node->unschedule("a");
        f.node->unschedule("b");
    }, 0.0f, "a");
    f.node->schedule([&](float) { ++b; }, 0.0f, "b");
    f.harness.step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "a timer unscheduled earlier in the same frame does not run";
}

// Three separate brakes are tried in turn: pausing the node, pausing the Director, and stopping
// the frame loop. After each is released, timers carry on with one call per frame and no catching
// up.
TEST(Scheduler, PausedTargetAndPausedGameStandStill) {
    Fixture f;
    int calls = 0;
    f.node->schedule([&](float) { ++calls; }, 0.0f, "t");
    f.node->pause();
    f.harness.step(3);
    EXPECT_EQ(calls, 0);
    f.node->resume();
    f.harness.step(3);
    EXPECT_EQ(calls, 3);
    engine::Director::getInstance()->pause();
    f.harness.step(3);
    EXPECT_EQ(calls, 3);
    engine::Director::getInstance()->resume();
    engine::Director::getInstance()->stopAnimation();
    f.harness.step(3);
    EXPECT_EQ(calls, 3) << "a stopped frame loop runs nothing";
    // Taken after the loop was stopped, so one more step must leave the count of presented frames
    // as it is.
    const uint64_t frames = f.harness.backend().framesPresented();
    f.harness.step(1);
    EXPECT_EQ(f.harness.backend().framesPresented(), frames) << "and draws nothing";
    engine::Director::getInstance()->startAnimation();
    f.harness.step(1);
    EXPECT_EQ(calls, 4);
}

// The frame time is capped at getMaxFrameDelta, at most 0.1 seconds, before timers see it. An
// hour's gap thus counts as one long frame and does not even complete a single 1 second interval.
TEST(Scheduler, AStallNeverFastForwardsTheGame) {
    Fixture f;
    float seen = 0.0f;
    int calls = 0;
    f.node->schedule([&](float dt) {
        seen += dt;
        ++calls;
    }, 1.0f, "t");
    engine::Director::getInstance()->mainLoop(3600.0f);  // the machine slept for an hour
    EXPECT_EQ(calls, 0);
    EXPECT_LE(engine::Director::getInstance()->getMaxFrameDelta(), 0.1f);
}

TEST(Scheduler, DestroyedTargetIsNeverCalled) {
    Fixture f;
    int calls = 0;
    Node* doomed = Node::create();
    f.scene->addChild(doomed);
    // A timer installed first destroys the node earlier in the same frame.
    f.node->schedule([&](float) {
        doomed->removeFromParent();
        f.node->unschedule("killer");
    }, 0.0f, "killer");
    doomed->schedule([&](float) { ++calls; }, 0.0f, "t");
    f.harness.step(3);
    EXPECT_EQ(calls, 0);
    // Zero here means that both entries have left the scheduler, not merely that they were
    // skipped.
    EXPECT_EQ(engine::Director::getInstance()->getScheduler().timerCount(), 0u);
}

// Lower numbers run first whatever the order of scheduling: the -5 entry is added second and still
// leads in both frames.
TEST(Scheduler, UpdateRunsEveryFrameInPriorityOrder) {
    Fixture f;
    std::vector<int> order;
    auto& scheduler = engine::Director::getInstance()->getScheduler();
    Node* second = Node::create();
    f.scene->addChild(second);
    scheduler.scheduleUpdate(second, 5, [&](float) { order.push_back(5); }, false);
    scheduler.scheduleUpdate(f.node, -5, [&](float) { order.push_back(-5); }, false);
    f.harness.step(2);
    EXPECT_EQ(order, (std::vector<int>{-5, 5, -5, 5}));
}
