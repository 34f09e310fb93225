/*
 * Drives actions on nodes frame by frame through the harness and checks where the nodes end up and
 * which actions are still running. A test puts actions on a node with runAction, steps the
 * harness, then reads the node back; 60 steps make one second. The early tests cover single
 * actions, sequences, repeats and easing. The later ones stop actions or remove nodes while the
 * manager is at work, where the actions left over must keep their owners and their timing.
 */
#include <gtest/gtest.h>

#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// A running scene with one child node. Members are built in the order declared, so the harness
// exists before the scene and node are created, and it must stay first. The scene is run after the
// node is added, so actions given to the node advance from the next step.
struct Fixture {
    testing_support::Harness harness;
    Scene* scene = Scene::create();
    Node* node = Node::create();
    Fixture() {
        scene->addChild(node);
        harness.run(scene);
    }
};

// A game-style action: records what the manager does with it.
struct Probe : ActionInterval {
    // Both pointers refer to variables of the test and are not owned, so those variables must
    // outlive the last update or stop call.
    std::vector<float>* seen;
    bool* stopped;
    Probe(float d, std::vector<float>* s, bool* st) : ActionInterval(d), seen(s), stopped(st) {}
    void update(float p) override { seen->push_back(p); }
    void stop() override {
        *stopped = true;
        // The base class still has to do its own stopping; the flag only records that the call
        // came.
        ActionInterval::stop();
    }
};

}  // namespace

TEST(Actions, IntervalActionsReachTheirEndOnTheLastFrameOfTheirDuration) {
    Fixture f;
    f.node->setPosition(0, 0);
    f.node->runAction(MoveTo::create(1.0f, {60, 120}));
    // 30 of the 60 frames is half the way, so x is 30. After 59 frames it must still be short of
    // 60, and frame 60 must land on the target exactly and drop the action.
    f.harness.step(30);
    EXPECT_NEAR(f.node->getPositionX(), 30, 0.01);
    f.harness.step(29);
    EXPECT_LT(f.node->getPositionX(), 60);
    f.harness.step(1);
    EXPECT_EQ(f.node->getPosition(), (Vec2{60, 120}));
    EXPECT_EQ(f.node->getNumberOfRunningActions(), 0u);
}

TEST(Actions, EveryBasicActionEndsExactlyWhereItSays) {
    Fixture f;
    f.node->setPosition(10, 10);
    f.node->setOpacity(255);
    // The scale takes half as long as the others, so it must hold its end value for the remaining
    // quarter second. The move is relative: (10, 10) plus (5, -5) gives (15, 5). The rotation is
    // kept as 720, not reduced to a single turn.
    f.node->runAction(Spawn::create({MoveBy::create(0.5f, {5, -5}), ScaleTo::create(0.25f, 2.0f, 3.0f),
                                     RotateBy::create(0.5f, 720), FadeTo::create(0.5f, 100)}));
    f.harness.stepSeconds(0.5f);
    EXPECT_EQ(f.node->getPosition(), (Vec2{15, 5}));
    EXPECT_EQ(f.node->getScaleX(), 2.0f);
    EXPECT_EQ(f.node->getScaleY(), 3.0f);
    EXPECT_EQ(f.node->getRotation(), 720.0f);
    EXPECT_EQ(f.node->getOpacity(), 100);
    // The two fades meet after 0.2 s, so the opacity has to be read exactly there to see the 0
    // between them.
    f.node->runAction(Sequence::create({FadeOut::create(0.2f), FadeIn::create(0.2f)}));
    f.harness.stepSeconds(0.2f);
    EXPECT_EQ(f.node->getOpacity(), 0);
    f.harness.stepSeconds(0.2f);
    EXPECT_EQ(f.node->getOpacity(), 255);
}

TEST(Actions, SequenceRunsInstantActionsExactlyOnceInOrder) {
    Fixture f;
    std::vector<std::string> log;
    f.node->runAction(Sequence::create({CallFunc::create([&] { log.push_back("start"); }), DelayTime::create(0.5f),
                                        CallFunc::create([&] { log.push_back("middle"); }),
                                        CallFunc::create([&] { log.push_back("middle2"); }), DelayTime::create(0.5f),
                                        CallFunc::create([&] { log.push_back("end"); })}));
    // One frame is enough for the leading call, but must not run past the delay behind it.
    f.harness.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // Now 31 frames have passed, one more than the first delay, so both calls between the delays
    // have run, in order, within one step.
    f.harness.stepSeconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "middle2"}));
    // The second delay ends about half a second before this stretch does, so a call repeated after
    // the end would show up in the log.
    f.harness.stepSeconds(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "middle2", "end"}));
}

TEST(Actions, RepeatForeverCarriesOverflowIntoTheNextRound) {
    Fixture f;
    int rounds = 0;
    f.node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++rounds; })})));
    // Four rounds of 0.5 s fill the 2 s exactly. If each restart cost a frame, the fourth call
    // would come after frame 120 and the count would be 3.
    f.harness.stepSeconds(2.0f);
    EXPECT_EQ(rounds, 4);
    // The repeat counts as one running action, whatever it holds inside, and it has not finished.
    EXPECT_EQ(f.node->getNumberOfRunningActions(), 1u);
}

TEST(Actions, EasingCurvesStartAtZeroAndEndAtOne) {
    using C = EaseAction::Curve;
    for (C curve : {C::BackInOut, C::BackOut, C::ExponentialOut, C::ElasticOut}) {
        // The ends are compared exactly, not nearly, because an eased action can land on its
        // target only if its curve gives exactly 1 at the end.
        EXPECT_EQ(EaseAction::ease(curve, 0.0f), 0.0f) << static_cast<int>(curve);
        EXPECT_EQ(EaseAction::ease(curve, 1.0f), 1.0f) << static_cast<int>(curve);
    }
    EXPECT_LT(EaseAction::ease(C::BackInOut, 0.1f), 0.0f) << "back in-out pulls back first";
    EXPECT_GT(EaseAction::ease(C::BackOut, 0.8f), 1.0f) << "back out overshoots";
    EXPECT_NEAR(EaseAction::ease(C::BackInOut, 0.5f), 0.5f, 1e-5);
    EXPECT_GT(EaseAction::ease(C::ExponentialOut, 0.3f), 0.8f);
    EXPECT_GT(EaseAction::ease(C::ElasticOut, 0.1f, 0.3f), 1.0f) << "elastic overshoots early";
}

TEST(Actions, EasedMoveEndsOnItsTarget) {
    Fixture f;
    f.node->runAction(EaseBackInOut::create(MoveBy::create(1.0f, {0, 30})));
    f.harness.stepSeconds(1.0f);
    EXPECT_EQ(f.node->getPosition(), (Vec2{0, 30}));
}

TEST(Actions, BlinkRestoresVisibility) {
    Fixture f;
    f.node->runAction(Blink::create(1.0f, 4));
    int hiddenFrames = 0;
    // The 60 single steps cover the whole blink, 15 frames for each of the 4 blinks. The node must
    // be hidden for more than a third of them and visible after the last.
    for (int i = 0; i < 60; ++i) {
        f.harness.step();
        hiddenFrames += f.node->isVisible() ? 0 : 1;
    }
    EXPECT_GT(hiddenFrames, 20);
    EXPECT_TRUE(f.node->isVisible());
}

TEST(Actions, TagsStopOneActionStopAllStopsEveryOne) {
    Fixture f;
    std::vector<float> seen;
    bool stopped = false;
    auto* probe = new Probe(1.0f, &seen, &stopped);
    // The test gives up its own reference here, so after the action is stopped the probe may be
    // gone; from then on just the two recorded variables are read.
    probe->autorelease();
    probe->setTag(42);
    f.node->runAction(probe);
    f.node->runAction(MoveBy::create(1.0f, {10, 0}));
    EXPECT_EQ(f.node->getActionByTag(42), probe);
    f.harness.step(2);
    f.node->stopActionByTag(42);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(f.node->getNumberOfRunningActions(), 1u);
    f.node->stopAllActions();
    EXPECT_EQ(f.node->getNumberOfRunningActions(), 0u);
    // Two steps gave two updates; a third entry would mean the probe was still updated after its
    // stop.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[1], seen[0]);
}

TEST(Actions, RemoveSelfMidSequenceStopsCleanly) {
    Fixture f;
    int after = 0;
    Node* doomed = Node::create();
    f.scene->addChild(doomed);
    // The node is removed by an action that is itself running on it, with a further call still
    // waiting in the same sequence. That call must not follow, although the sequence was in the
    // middle of its update.
    doomed->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(),
                                        CallFunc::create([&] { ++after; })}));
    // A second action on the same node, long enough to be still running when the node goes after
    // 0.1 s, so the removal has to end it too.
    doomed->runAction(MoveBy::create(5.0f, {100, 0}));
    f.harness.stepSeconds(1.0f);
    // The fixture's own node is the one child left.
    EXPECT_EQ(f.scene->getChildrenCount(), 1u);
    EXPECT_EQ(after, 0) << "a cleaned-up node runs nothing more";
}

TEST(Actions, NodeRemovedWhileItsActionsRunStopsThemAndIsFreed) {
    Fixture f;
    std::vector<float> seen;
    bool stopped = false;
    Node* doomed = Node::create();
    f.scene->addChild(doomed);
    auto* probe = new Probe(2.0f, &seen, &stopped);
    probe->autorelease();
    doomed->runAction(probe);
    f.harness.step(3);
    doomed->removeFromParent();
    EXPECT_TRUE(stopped);
    // Taken after the removal, so an update in the three frames that follow would make the count
    // differ. The node pointer is not used again, since the removal may have freed it.
    const size_t frames = seen.size();
    f.harness.step(3);
    EXPECT_EQ(seen.size(), frames);
}

TEST(Actions, ActionsOnANodeOutsideTheSceneWaitUntilItEnters) {
    Fixture f;
    Node* later = Node::create();
    // Without a parent nothing else in the test holds the node, so this reference keeps it alive
    // through the steps before it is added.
    RefPtr<Node> keep(later);
    later->runAction(MoveBy::create(0.5f, {10, 0}));
    f.harness.step(10);
    EXPECT_EQ(later->getPositionX(), 0.0f);
    f.scene->addChild(later);
    // The 10 frames spent waiting must not count: the move takes its full 0.5 s from the moment
    // the node enters.
    f.harness.stepSeconds(0.5f);
    EXPECT_EQ(later->getPositionX(), 10.0f);
}

TEST(Actions, NodesRemovedMidFrameByAnotherNodesActionStopAndTheRestKeepTheirPace) {
    Fixture f;
    std::vector<Node*> movers;
    // The 80 movers fall into four groups by index modulo 4: 1 is removed, 2 has its actions
    // stopped but stays in the scene, 0 and 3 carry on. That makes 20 removed nodes, with changed
    // and unchanged ones side by side in the list.
    for (int i = 0; i < 80; ++i) {
        Node* mover = Node::create();
        f.scene->addChild(mover);
        mover->runAction(MoveBy::create(1.0f, {60, 0}));
        mover->runAction(RotateBy::create(1.0f, 90));
        movers.push_back(mover);
    }
    std::vector<RefPtr<Node>> removed;
    // Installed last, yet it empties most of the list in the middle of a walk.
    movers[0]->runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] {
                                               for (size_t i = 1; i < movers.size(); i += 4) {
                                                   // The reference is taken before the removal, so the
                                                   // node can still be read after its parent has let go
                                                   // of it.
                                                   removed.emplace_back(movers[i]);
                                                   movers[i]->removeFromParent();
                                               }
                                               for (size_t i = 2; i < movers.size(); i += 4) {
                                                   movers[i]->stopAllActions();
                                               }
                                           })}));
    f.harness.stepSeconds(0.5f);
    ASSERT_EQ(removed.size(), 20u);
    // Removed at about 0.25 s of a 60-point move lasting 1 s, so x is near 15, well below the 30
    // that an unstopped mover has reached by now.
    const float stoppedAt = removed[0]->getPositionX();
    EXPECT_LT(stoppedAt, 30.0f);
    for (const RefPtr<Node>& node : removed) {
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
    EXPECT_EQ(movers[2]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(movers[3]->getNumberOfRunningActions(), 2u);
    f.harness.stepSeconds(0.5f);
    EXPECT_EQ(removed[0]->getPositionX(), stoppedAt) << "a removed node moves no more";
    // Both were stopped in the same callback, so they must stand at the same place, neither having
    // got an extra update.
    EXPECT_EQ(movers[2]->getPositionX(), movers[6]->getPositionX());
    EXPECT_FLOAT_EQ(movers[3]->getPositionX(), 60.0f) << "the others end where they were going";
    EXPECT_FLOAT_EQ(movers[3]->getRotation(), 90.0f);
    EXPECT_EQ(movers[3]->getNumberOfRunningActions(), 0u);
    // The manager still takes new work on the nodes that stayed.
    movers[3]->runAction(MoveBy::create(0.5f, {10, 0}));
    f.harness.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(movers[3]->getPositionX(), 70.0f);
}

// Most targets dropping their actions lets the manager pack the rest together; the ones left must
// still find, hold and stop exactly their own actions afterwards.
TEST(Actions, ActionsLeftAfterMostTargetsDropTheirsAreStillFoundHeldAndStopped) {
    Fixture f;
    // What each node was given, kept to check that a lookup by tag returns that very action. The
    // action pointers are for comparing: once an action is stopped, its pointer must not be
    // followed.
    struct Runner {
        Node* node;
        Action* slide;
        Action* turn;
    };
    std::vector<Runner> runners;
    for (int i = 0; i < 100; ++i) {
        Node* node = Node::create();
        f.scene->addChild(node);
        Action* slide = node->runAction(MoveBy::create(10.0f, {100, 0}));
        slide->setTag(1);
        Action* turn = node->runAction(RotateBy::create(10.0f, 360));
        turn->setTag(2);
        runners.push_back({node, slide, turn});
    }
    f.harness.step(1);
    // Every fifth keeps its actions, spread over the list with the dropped ones between.
    for (size_t i = 0; i < runners.size(); ++i) {
        // 20 of the 100 nodes keep their two actions, at indexes 0, 5, 10 up to 95; the other 160
        // actions are dropped before the next frame.
        if (i % 5 != 0) {
            runners[i].node->stopAllActions();
        }
    }
    // Indexes 5, 10 and 95 are multiples of five, so these three still have their actions. The
    // references stay valid because nothing is added to the vector from here on.
    const Runner& held = runners[5];
    const Runner& stopped = runners[10];
    const Runner& untouched = runners[95];
    held.node->pause();
    stopped.node->stopActionByTag(1);
    const Vec2 heldAt = held.node->getPosition();
    const Vec2 stoppedAt = stopped.node->getPosition();
    // 31 frames of a 10 s action have passed by the end of this, so none finishes by itself and a
    // missing action can only have been lost or stopped.
    f.harness.step(30);
    for (size_t i = 0; i < runners.size(); i += 5) {
        const Runner& r = runners[i];
        // Comparing addresses works because the reference points into the same vector. The paused
        // runner takes the general path below: pausing keeps both of its actions.
        if (&r == &stopped) {
            EXPECT_EQ(r.node->getActionByTag(1), nullptr);
            EXPECT_EQ(r.node->getActionByTag(2), r.turn);
            EXPECT_EQ(r.node->getNumberOfRunningActions(), 1u);
            continue;
        }
        EXPECT_EQ(r.node->getActionByTag(1), r.slide) << "runner " << i;
        EXPECT_EQ(r.node->getActionByTag(2), r.turn) << "runner " << i;
        EXPECT_EQ(r.node->getNumberOfRunningActions(), 2u) << "runner " << i;
    }
    EXPECT_EQ(runners[1].node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(held.node->getPosition(), heldAt) << "held while paused";
    EXPECT_EQ(stopped.node->getPosition(), stoppedAt) << "its slide was stopped";
    EXPECT_GT(stopped.node->getRotation(), 0.0f) << "its turn goes on";
    EXPECT_GT(untouched.node->getPositionX(), 0.0f);
    held.node->resume();
    // One frame after resuming is enough to show that the held move goes on from where it stood.
    f.harness.step(1);
    EXPECT_GT(held.node->getPositionX(), heldAt.x);
}
