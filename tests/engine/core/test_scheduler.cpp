/*
 * Runs callbacks through the real frame loop and checks how often, when and with what dt they are
 * called. A Fixture puts a node into a running scene, the test installs callbacks, then time
 * advances through the harness or by handing Director::mainLoop a frame length directly. The
 * callbacks count into locals of the test by reference. The Director is shared between tests, so
 * one that pauses or stops it has to start it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "support/Harness.h"

using engine::Node;

namespace {

// Members are built in declaration order, so the harness is up before the scene and node are
// created. The scene already runs when the constructor returns, so a timer installed afterwards
// counts only the frames its test steps.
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

TEST(Scheduler, RepeatingTimerFirstRunsOneIntervalAfterInstall) {
    struct Case { float interval; int frames; int wantCalls; };
    // A step is 1/60 s: 59 frames leave a one-second timer just short and the 60th fires it.
    // Installing does not count as a run, so the 3 s timer has one call after 180 frames, not two.
    for (auto c : {Case{1.0f, 59, 0}, Case{1.0f, 60, 1}, Case{1.0f, 120, 2}, Case{0.5f, 90, 3}, Case{3.0f, 180, 1}}) {
        Fixture f;
        int calls = 0;
        f.node->schedule([&](float) { ++calls; }, c.interval, "t");
        f.harness.step(c.frames);
        EXPECT_EQ(calls, c.wantCalls) << "interval " << c.interval << " after " << c.frames << " frames";
    }
}

// Firings after a span of play for each interval and frame pattern: a timer keeps the part of a
// frame it did not use, so it fires as often as its interval says, but never twice in one frame.
TEST(Scheduler, TimerTableFiresAsOftenAsTheIntervalSaysAtMostOncePerFrame) {
    const std::vector<float> sixty{1.0f / 60.0f};
    const std::vector<float> thirty{1.0f / 30.0f};
    const std::vector<float> uneven{0.01f, 0.03f, 0.05f};  // 5.4 s is 180 frames
    struct Case {
        const char* frames;
        const std::vector<float>* pattern;
        float seconds;
        float interval;
        int wantFirings;
    };
    // With an interval longer than a frame, the count is the whole part of seconds / interval: 6 /
    // 0.07 is 85.7, so 85. With a shorter one the number of frames is the ceiling: 1/60 s is due
    // 360 times in 6 s, but 1/30 s frames leave only 180 chances.
    const Case cases[] = {
        {"1/60", &sixty, 6.0f, 0.07f, 85},          {"1/60", &sixty, 6.0f, 0.1f, 60},
        {"1/60", &sixty, 6.0f, 1.0f / 60.0f, 360},  {"1/60", &sixty, 6.0f, 0.5f, 12},
        {"1/60", &sixty, 6.0f, 3.0f, 2},            {"1/30", &thirty, 6.0f, 0.07f, 85},
        {"1/30", &thirty, 6.0f, 0.1f, 60},          {"1/30", &thirty, 6.0f, 1.0f / 60.0f, 180},  // every frame
        {"1/30", &thirty, 6.0f, 0.5f, 12},          {"1/30", &thirty, 6.0f, 3.0f, 2},
        {"uneven", &uneven, 5.4f, 0.07f, 77},       {"uneven", &uneven, 5.4f, 0.1f, 54},
        {"uneven", &uneven, 5.4f, 1.0f / 60.0f, 179},  // every frame but the first (0.01 s)
        {"uneven", &uneven, 5.4f, 0.5f, 10},        {"uneven", &uneven, 5.4f, 3.0f, 1},
    };
    for (const Case& c : cases) {
        Fixture f;
        int firings = 0;
        double summedDt = 0.0;
        f.node->schedule([&](float dt) {
            ++firings;
            summedDt += dt;
        }, c.interval, "t");
        const float cycle = std::accumulate(c.pattern->begin(), c.pattern->end(), 0.0f);
        // Whole cycles times frames per cycle: the uneven pattern sums to 0.09 s, 5.4 / 0.09 is 60
        // cycles, and 60 * 3 is 180 frames. Rounding keeps a quotient just under a whole number
        // from losing a cycle.
        const auto frames = static_cast<int>(std::lround(c.seconds / cycle)) * static_cast<int>(c.pattern->size());
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance()->mainLoop((*c.pattern)[static_cast<size_t>(i) % c.pattern->size()]);
        }
        EXPECT_EQ(firings, c.wantFirings) << "interval " << c.interval << " at " << c.frames << " frames";
        EXPECT_LE(summedDt, c.seconds + 1e-4) << "the dts handed out add up to no more than the time that passed";
    }
}

TEST(Scheduler, LettersDueEvery70MillisecondsComeOnTime) {
    Fixture f;
    int letters = 0;
    // The callback reads this as the loop counter below, which starts at 1, so it sees the number
    // of the frame in progress.
    int frames = 0;
    int completeAt = 0;
    f.node->schedule([&](float) {
        if (++letters == 10) {
            completeAt = frames;
        }
    }, 0.07f, "letter");
    for (frames = 1; frames <= 60; ++frames) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    // 0.07 s is 4.2 frames. A timer that dropped its leftover would fire every fifth frame and
    // reach ten letters only at frame 50.
    EXPECT_EQ(completeAt, 42) << "ten letters take 0.7 s, 42 frames";
}

TEST(Scheduler, RepeatingTimerKeepsItsPaceAfterALongFrame) {
    Fixture f;
    std::vector<float> dts;
    f.node->schedule([&](float dt) { dts.push_back(dt); }, 0.1f, "t");
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(0.05f);
    director->mainLoop(0.1f);   // 0.15 s: the first firing, half an interval carried
    director->mainLoop(0.05f);  // 0.2 s: the second, on time
    director->mainLoop(0.1f);   // 0.3 s: the third
    ASSERT_EQ(dts.size(), 3u);
    EXPECT_NEAR(dts[0], 0.15f, 1e-6);
    EXPECT_NEAR(dts[1], 0.05f, 1e-6) << "dt is the time since the previous firing";
    EXPECT_NEAR(dts[2], 0.1f, 1e-6);
}

TEST(Scheduler, TimerShorterThanAFrameRunsOncePerFrameWithTheFrameDt) {
    Fixture f;
    std::vector<float> dts;
    // About sixteen intervals fit into one frame, yet they give a single call.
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
    // Interval 0.25 s, repeat 2, delay 1 s: the runs fall at 1, 1.25 and 1.5 s. The last check
    // comes at 3 s, so it also shows that no fourth run follows.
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
    f.node->schedule([&](float) {
        ++a;
        // The next line reads the closure's captures after its own timer is unscheduled, so the
        // scheduler has to keep a running callback alive until it returns.
        f.node->unschedule("a");
        f.node->unschedule("b");
    }, 0.0f, "a");
    f.node->schedule([&](float) { ++b; }, 0.0f, "b");
    f.harness.step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "a timer unscheduled earlier in the same frame does not run";
}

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
    // The game is resumed before the loop is stopped, so the silence that follows can come only
    // from stopAnimation.
    engine::Director::getInstance()->resume();
    engine::Director::getInstance()->stopAnimation();
    f.harness.step(3);
    EXPECT_EQ(calls, 3) << "a stopped frame loop runs nothing";
    const uint64_t frames = f.harness.backend().framesPresented();
    f.harness.step(1);
    EXPECT_EQ(f.harness.backend().framesPresented(), frames) << "and draws nothing";
    engine::Director::getInstance()->startAnimation();
    f.harness.step(1);
    EXPECT_EQ(calls, 4);
}

TEST(Scheduler, AStallNeverFastForwardsTheGame) {
    Fixture f;
    float seen = 0.0f;
    int calls = 0;
    f.node->schedule([&](float dt) {
        seen += dt;
        ++calls;
    }, 1.0f, "t");
    // Taken at face value this frame would fire a one-second timer, so zero calls means its length
    // is cut before timers see it.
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
        // The node may be gone after the line above. Without this the callback would run again
        // next frame and use a dead pointer.
        f.node->unschedule("killer");
    }, 0.0f, "killer");
    doomed->schedule([&](float) { ++calls; }, 0.0f, "t");
    f.harness.step(3);
    EXPECT_EQ(calls, 0);
    // The test never unschedules the doomed node's timer, so zero means it went with the node.
    EXPECT_EQ(engine::Director::getInstance()->getScheduler().timerCount(), 0u);
}

TEST(Scheduler, UpdateRunsEveryFrameInPriorityOrder) {
    Fixture f;
    std::vector<int> order;
    auto& scheduler = engine::Director::getInstance()->getScheduler();
    Node* second = Node::create();
    f.scene->addChild(second);
    // Installed in the reverse of the wanted order, so running in order of installation would
    // fail.
    scheduler.scheduleUpdate(second, 5, [&](float) { order.push_back(5); }, false);
    scheduler.scheduleUpdate(f.node, -5, [&](float) { order.push_back(-5); }, false);
    f.harness.step(2);
    EXPECT_EQ(order, (std::vector<int>{-5, 5, -5, 5}));
}
