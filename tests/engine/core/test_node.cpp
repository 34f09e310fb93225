/*
 * Checks the scene graph's nodes: their geometry, drawing order, ownership, timers, inherited
 * colour and what they put in the draw list. The geometry tests ask nodes directly and need no
 * frame, while tests of timers and drawing run a scene through the harness and step it frame by
 * frame. New nodes come from create() functions and are held by a parent or a RefPtr where they
 * must outlive a pool drain or a frame. The y axis points up, and positive rotation is clockwise.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// Rotations go through sines and cosines, so results are compared to within 0.001 and not exactly.
void expectNear(const Vec2& got, const Vec2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.origin.x, want.origin.x, 1e-3) << what;
    EXPECT_NEAR(got.origin.y, want.origin.y, 1e-3) << what;
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3) << what;
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3) << what;
}

// Counts destructions so tests can see that removal frees nodes.
struct CountedNode : Node {
    // Shared by all instances and never reset by itself, so a test sets it to 0 before counting.
    static inline int alive = 0;
    CountedNode() { ++alive; }
    ~CountedNode() override { --alive; }
    // The autorelease pool holds the new node's first reference, so the caller owns nothing and
    // must add the node to a parent or keep it in a RefPtr before the pool is drained.
    static CountedNode* create() {
        auto* n = new CountedNode();
        n->autorelease();
        return n;
    }
};

}  // namespace

TEST(Node, BoundingBoxFollowsAnchorScaleAndClockwiseRotation) {
    testing_support::Harness harness;
    struct Case { const char* what; Vec2 anchor; float scaleX, scaleY, rotation; Rect want; };
    // The position places the anchor, so the centred box starts at 100 - 20 = 80 and 200 - 10 =
    // 190. Scaled, it is 80 x 10 and starts at 60, 195. A quarter turn swaps the sides, and about
    // the corner the 40 wide side points down, from 200 to 160.
    for (const Case& c : {Case{"plain", {0, 0}, 1, 1, 0, {100, 200, 40, 20}},
                          Case{"centred", {0.5f, 0.5f}, 1, 1, 0, {80, 190, 40, 20}},
                          Case{"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {60, 195, 80, 10}},
                          Case{"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {90, 180, 20, 40}},
                          Case{"corner turn", {0, 0}, 1, 1, 90, {100, 160, 20, 40}}}) {
        Node* n = Node::create();
        n->setContentSize({40, 20});
        n->setAnchorPoint(c.anchor);
        n->setPosition(100, 200);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        expectRect(n->getBoundingBox(), c.want, c.what);
    }
}

TEST(Node, ClockwiseRotationTurnsRightIntoDown) {
    testing_support::Harness harness;
    Node* n = Node::create();
    n->setRotation(90);
    expectNear(n->convertToWorldSpace({10, 0}), {0, -10}, "clockwise");
}

TEST(Node, ConversionsBetweenNodeParentAndWorldRoundTrip) {
    testing_support::Harness harness;
    Node* parent = Node::create();
    parent->setPosition(50, 60);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({10, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(5, 5);
    child->setRotation(30);
    parent->addChild(child);

    // The anchor sits at (5, 5) in the parent, so the world point is 50 + 2 x 5 = 60 and 60 + 2 x
    // 5 = 70. The child's own rotation turns about that point and does not move it.
    expectNear(child->convertToWorldSpaceAR({0, 0}), {60, 70}, "anchor in world");
    const Vec2 world{73.5f, 81.25f};
    expectNear(child->convertToWorldSpace(child->convertToNodeSpace(world)), world, "round trip");
    expectNear(child->convertToNodeSpaceAR(child->convertToWorldSpaceAR({3, -2})), {3, -2}, "round trip AR");
}

TEST(Node, ChildrenDrawInZOrderThenOrderOfArrival) {
    testing_support::Harness harness;
    Node* parent = Node::create();
    std::vector<Node*> added;
    // Each z value comes twice and out of order, so the test sees both the sorting by z and the
    // order of arrival among equals.
    for (int z : {2, -1, 0, 2, -1, 0}) {
        Node* n = Node::create();
        parent->addChild(n, z);
        added.push_back(n);
    }
    parent->reorderChild(added[0], 2);  // moved behind its equal-z sibling by arrival
    engine::VisitContext context;
    // The visit puts the children into drawing order, and getChildren() below shows the result.
    // Adding the fourth node before the first proves that reorderChild gave the first a new
    // arrival.
    parent->visit(context, engine::AffineTransform::identity());
    const std::vector<Node*> want = {added[1], added[4], added[2], added[5], added[3], added[0]};
    EXPECT_EQ(parent->getChildren(), want);
}

TEST(Node, TagNameLookupAndRemoval) {
    testing_support::Harness harness;
    CountedNode::alive = 0;
    {
        engine::RefPtr<Node> parent = Node::create();
        parent->addChild(CountedNode::create(), 0, 7);
        parent->addChild(CountedNode::create(), 0, std::string("ship"));
        parent->addChild(CountedNode::create());
        // Drops the pool's references so that the parent alone holds the children. Without this
        // the removed nodes would stay alive and the counts below would not fall.
        engine::AutoreleasePool::drain();
        EXPECT_EQ(CountedNode::alive, 3);
        ASSERT_NE(parent->getChildByTag(7), nullptr);
        ASSERT_NE(parent->getChildByName("ship"), nullptr);
        parent->removeChildByTag(7);
        EXPECT_EQ(CountedNode::alive, 2);
        EXPECT_EQ(parent->getChildByTag(7), nullptr);
        parent->removeAllChildren();
        EXPECT_EQ(CountedNode::alive, 0);
    }
}

TEST(Node, RemovingWithoutCleanupKeepsTimersRemovingWithCleanupStopsThem) {
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    harness.run(scene);
    for (bool cleanup : {false, true}) {
        Node* n = Node::create();
        // Holds the node while it is out of the scene; removing it would otherwise drop the
        // parent's reference and could free it before it is added again.
        engine::RefPtr<Node> keep(n);
        int calls = 0;
        scene->addChild(n);
        // An interval of 0 calls the timer once in every frame, so two steps give two calls.
        n->schedule([&](float) { ++calls; }, 0.0f, "tick");
        harness.step(2);
        EXPECT_EQ(calls, 2);
        scene->removeChild(n, cleanup);
        harness.step(2);
        EXPECT_EQ(calls, 2) << "a removed node is not running";
        scene->addChild(n);
        harness.step(2);
        // Without cleanup the timer was only paused and adds two more calls, 2 + 2 = 4. With
        // cleanup it is gone, and adding the node again does not bring it back.
        EXPECT_EQ(calls, cleanup ? 2 : 4) << "cleanup " << cleanup;
        // Takes the node out before calls goes out of scope, because the timer holds it by
        // reference.
        scene->removeChild(n);
    }
}

TEST(Node, OpacityAndColourCascadeOnlyWhereAsked) {
    testing_support::Harness harness;
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255) << "no cascade by default";
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "child does not cascade";
    child->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    // The child shows 128 and passes it on to a grandchild that is fully opaque. The child's own
    // value is combined with its parent's first: 128 x 128 / 255 is about 64.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 0, 128}));
}

TEST(Node, InvisibleNodesAndTheirChildrenDrawNothing) {
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->addChild(engine::LayerColor::create({10, 20, 30, 255}, 50, 50));
    scene->addChild(layer);
    harness.run(scene);
    // Only the coloured layer makes a draw command; the scene and the plain layer around it add
    // none.
    EXPECT_EQ(harness.backend().lastFrame().size(), 1u);
    layer->setVisible(false);
    EXPECT_FALSE(harness.isShown(layer->getChildren()[0]));
    harness.step();
    EXPECT_EQ(harness.backend().lastFrame().size(), 0u);
}

TEST(Node, HiddenAndZeroScaleSubtreesListNothingAndDrawAgainWhenShown) {
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    Node* holder = Node::create();
    holder->setPosition(100, 200);
    engine::LayerColor* deep = engine::LayerColor::create({10, 20, 30, 255}, 50, 50);
    deep->setPosition(5, 6);
    Node* middle = Node::create();
    middle->addChild(deep);
    holder->addChild(middle);
    scene->addChild(holder);
    scene->addChild(engine::LayerColor::create({1, 2, 3, 255}, 10, 10));
    harness.run(scene);
    // Each draw command names the node it came from, so one node's commands can be counted while
    // others draw.
    auto commandsOf = [&](const Node* node) {
        size_t n = 0;
        for (const engine::DrawCommand& command : harness.backend().lastFrame().commands()) {
            n += command.node == node ? 1 : 0;
        }
        return n;
    };
    ASSERT_EQ(commandsOf(deep), 1u);

    holder->setVisible(false);
    holder->setPosition(300, 400);  // moved while hidden
    harness.step();
    EXPECT_EQ(commandsOf(deep), 0u);
    EXPECT_EQ(harness.backend().lastFrame().size(), 1u) << "the rest still draws";

    holder->setVisible(true);
    harness.step();
    ASSERT_EQ(commandsOf(deep), 1u);
    // The holder was added first, so its layer owns command 0. The corner is 300 + 5 = 305 and 400
    // + 6 = 406, which shows that the move made while hidden was not lost.
    const engine::Vec2 corner = harness.backend().lastFrame().commands()[0].transform.apply({0, 0});
    expectNear(corner, {305, 406}, "shown again where it went while hidden");

    middle->setScale(0.0f);
    harness.step();
    EXPECT_EQ(commandsOf(deep), 0u) << "a subtree at zero scale is a point: nothing to see";
    middle->setScale(2.0f);
    harness.step();
    ASSERT_EQ(commandsOf(deep), 1u);
    // The middle node sits at the holder's origin, so scale 2 doubles the layer's offset: 300 + 2
    // x 5 = 310 and 400 + 2 x 6 = 412.
    expectNear(harness.backend().lastFrame().commands()[0].transform.apply({0, 0}), {310, 412},
               "the child follows its parent's new scale");
}

TEST(Node, CachedTransformsFollowEveryChangeOfTheNodeAndItsAncestors) {
    testing_support::Harness harness;
    Node* parent = Node::create();
    Node* child = Node::create();
    engine::RefPtr<Node> keep(parent);
    parent->addChild(child);
    child->setContentSize({10, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(20, 0);
    // Asking after each change matters: it makes the node work out its transform, so a cached one
    // that the next change failed to mark as old would give a wrong answer. Here the corner is 20
    // - 5 = 15 and 0 - 5 = -5.
    expectNear(child->convertToWorldSpace({0, 0}), {15, -5}, "first");
    parent->setPosition(100, 0);
    expectNear(child->convertToWorldSpace({0, 0}), {115, -5}, "parent moved");
    parent->setRotation(90);
    // (5, 5) is the child's centre, which is its anchor at (20, 0) in the parent. A clockwise
    // quarter turn takes that to (0, -20), and the parent's position adds 100.
    expectNear(child->convertToWorldSpace({5, 5}), {100, -20}, "parent turned clockwise");
    child->setAnchorPoint({0, 0});
    expectNear(child->convertToWorldSpace({0, 0}), {100, -20}, "anchor changed");
    child->setContentSize({20, 20});
    child->setAnchorPoint({1, 1});
    child->setScaleX(0.5f);
    // (20, 20) is the corner that the anchor (1, 1) names, and an anchor stays at the node's
    // position whatever the scale. An old size, anchor or scale in the cache would move it.
    expectNear(child->convertToWorldSpace({20, 20}), {100, -20}, "size, anchor and scale changed");
    engine::AutoreleasePool::drain();  // no frame runs here to drain it
}

TEST(Node, WithoutDrawingChildListsStillComeInDrawingOrder) {
    testing_support::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    Node* outer = Node::create();
    Node* inner = Node::create();
    outer->addChild(inner);
    scene->addChild(outer);
    harness.run(scene);
    // With drawing off, frames still have to sort the child lists, because other code may rely on
    // that order. The flag belongs to the shared director and is set back at the end.
    engine::Director::getInstance()->setDrawingEnabled(false);
    Node* top = Node::create();
    Node* bottom = Node::create();
    inner->addChild(top, 5);
    inner->addChild(bottom, -5);
    Node* detached = Node::create();
    // This node has no parent during the next step, so the RefPtr keeps it alive until it joins
    // the scene.
    engine::RefPtr<Node> keep(detached);
    Node* late = Node::create();
    detached->addChild(late, 3);
    detached->addChild(Node::create(), 1);  // out of order before it joins the scene
    harness.step();
    EXPECT_EQ(inner->getChildren(), (std::vector<Node*>{bottom, top}));
    outer->addChild(detached);
    harness.step();
    // late was added first with the higher z, so it is last only if a list that was already out of
    // order when it joined the scene gets sorted too.
    EXPECT_EQ(detached->getChildren().back(), late);
    inner->reorderChild(bottom, 9);
    harness.step();
    EXPECT_EQ(inner->getChildren(), (std::vector<Node*>{top, bottom}));
    engine::Director::getInstance()->setDrawingEnabled(true);
}
