/*
 * Builds a scrolling list in a test harness, sends it touches and frames, and checks the offset,
 * the rows' log and the draw commands. The offset is the y of the content within the view, so tall
 * content ranges from view height minus content height (top in view) up to 0 (bottom in view).
 * Upward finger travel raises it, and a glide moves on as the harness steps frames. Rows and extra
 * listeners write to one shared log, so both its order and what is absent from it show who got a
 * touch.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "NodeFixtures.h"
#include "engine/core/Layer.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "support/Harness.h"

using namespace engine;
using node_fixtures::Listener;
using node_fixtures::ProbeItem;
using Steps = std::vector<std::string>;

namespace {

// A 200 x 300 view at (100, 100) onto a 200 x 1000 list of ten rows "r0".."r9", 180 x 80, row i
// centred at y = 950 - 100 i in the list. At the top (offset -700) row i is centred at world
// y = 350 - 100 i: rows 0 to 2 are inside the view (y 100..400), row 3 below it.
struct ListFixture {
    // Declared first, so it is built before the nodes and destroyed after the other members.
    testing_support::Harness harness;
    Scene* scene = Scene::create();
    Steps log;
    LayerColor* list = LayerColor::create({40, 40, 40, 255}, 200, 1000);
    Menu* menu = Menu::create();
    ScrollView* view = nullptr;
    ListFixture() {
        menu->setPosition(0, 0);
        for (int i = 0; i < 10; ++i) {
            ProbeItem* row = ProbeItem::create(&log, "r" + std::to_string(i), {180, 80});
            row->setPosition(100, 950 - 100.0f * static_cast<float>(i));
            menu->addChild(row);
        }
        list->addChild(menu);
        // -700 is 300 - 1000, which lines up the list's top with the view's top.
        list->setPosition(0, -700);
        view = ScrollView::create({200, 300}, list);
        view->setPosition(100, 100);
        scene->addChild(view);
        harness.run(scene);
    }
    float offset() const { return view->getContentOffset().y; }
};

}  // namespace

TEST(ScrollView, ContentOffsetStaysBetweenTheEnds) {
    testing_support::Harness harness;
    struct Case {
        float contentHeight;
        float requested;
        float want;
    };
    // With 1000 points of content the range is 300 - 1000 = -700 to 0, so -900 is held at -700 and
    // 100 at 0. Content of 200 does not fill the view and has one resting place, 300 - 200 = 100,
    // where it touches the top whatever is asked. At exactly 300 both ends meet at 0.
    for (const Case& c : {Case{1000, -300, -300}, Case{1000, -900, -700}, Case{1000, 100, 0}, Case{1000, 0, 0},
                          Case{200, 0, 100}, Case{200, -500, 100}, Case{300, 50, 0}}) {
        Node* content = Node::create();
        content->setContentSize({200, c.contentHeight});
        ScrollView* view = ScrollView::create({200, 300}, content);
        view->setContentOffset({0, c.requested});
        EXPECT_EQ(view->getContentOffset().y, c.want) << "content " << c.contentHeight << ", asked " << c.requested;
    }
    ScrollView* empty = ScrollView::create({200, 300});
    empty->setContentSize({200, 1000});
    EXPECT_EQ(empty->getContentOffset().y, -700) << "a new list starts with its top in view";
}

TEST(ScrollView, DragScrollsByTheFingerTravelBeyondTheThresholdAndStopsAtTheEnds) {
    ListFixture f;
    f.harness.drag({200, 200}, {200, 300});
    // The threshold is taken off the travel, which keeps the list from jumping by that much when
    // the drag begins.
    EXPECT_EQ(f.offset(), -700 + 100 - ScrollView::kDefaultDragThreshold);

    f.harness.drag({200, 390}, {200, 110});  // back down, far past the top
    EXPECT_EQ(f.offset(), -700) << "the top of the list never drops below the top of the view";

    // One drag adds at most 280, so it takes three to cover the 700 between the ends: 3 x 280 =
    // 840, less three thresholds.
    f.harness.drag({200, 110}, {200, 390});
    f.harness.drag({200, 110}, {200, 390});
    f.harness.drag({200, 110}, {200, 390});
    EXPECT_EQ(f.offset(), 0) << "nor does its bottom rise above the bottom of the view";
    EXPECT_TRUE(std::none_of(f.log.begin(), f.log.end(),
                             [](const std::string& l) { return l.find("fired") != std::string::npos; }))
        << "no drag fires a row";
}

TEST(ScrollView, ATapOnARowFiresItWhileTheListSharesTheTouch) {
    ListFixture f;
    f.scene->addChild(Listener::create(&f.log, "scene", 0, false));
    f.harness.tap({200, 250});
    // y 250 is the centre of row 1. The log is compared as a whole, so a "scene began" in it would
    // fail the test.
    EXPECT_EQ(f.log, (Steps{"r1 selected", "r1 unselected", "r1 fired"}))
        << "the row's menu swallowed it from the scene";
    EXPECT_EQ(f.offset(), -700);
}

TEST(ScrollView, ADragThatStartsOnARowCancelsItsPressAndScrolls) {
    ListFixture f;
    f.harness.press({200, 250});
    f.harness.move({200, 270});
    // 20 points of travel already pass the default threshold. From then on the menu no longer
    // tracks the touch, so the lift cannot fire the row.
    EXPECT_TRUE(f.view->isDragging());
    EXPECT_FALSE(f.menu->isTrackingTouch());
    f.harness.move({200, 330});
    f.harness.lift({200, 330});
    EXPECT_EQ(f.log, (Steps{"r1 selected", "r1 unselected"}));
    EXPECT_EQ(f.offset(), -700 + 80 - ScrollView::kDefaultDragThreshold);
}

TEST(ScrollView, TheDragThresholdTellsATapFromADrag) {
    struct Case {
        float threshold;
        float travel;
        bool fires;
        float scrolled;
    };
    // Travel equal to the threshold is still a tap; one point more is a drag that scrolls by the
    // excess, 11 - 10 = 1. At -11 the press is cancelled too, but the list is already at its top
    // and the offset stays put.
    for (const Case& c : {Case{10, 10, true, 0}, Case{10, 11, false, 1}, Case{10, -11, false, 0},
                          Case{30, 30, true, 0}, Case{30, 31, false, 1}, Case{0, 1, false, 1}}) {
        ListFixture f;
        f.view->setDragThreshold(c.threshold);
        f.harness.drag({200, 250}, {200, 250 + c.travel}, 1);
        const bool fired = !f.log.empty() && f.log.back() == "r1 fired";
        EXPECT_EQ(fired, c.fires) << "threshold " << c.threshold << ", travel " << c.travel;
        EXPECT_EQ(f.offset(), -700 + c.scrolled) << "threshold " << c.threshold << ", travel " << c.travel;
    }
}

TEST(ScrollView, WhatLiesOutsideTheViewTakesNoTouches) {
    ListFixture f;
    f.scene->addChild(Listener::create(&f.log, "scene", 0, false));
    f.harness.tap({200, 50});  // row 3, below the view
    EXPECT_EQ(f.log, (Steps{"scene began"})) << "neither the list nor its row took it";

    // Row 0's centre moves from 350 to 400, so the row covers 360 to 440. Both taps below land on
    // it, and the view's edge alone decides that 405 misses and 395 hits.
    f.view->setContentOffset({0, -650});  // row 0 now straddles the view's top edge at y 400
    f.log.clear();
    f.harness.tap({200, 405});
    EXPECT_EQ(f.log, (Steps{"scene began"}));
    f.log.clear();
    f.harness.tap({200, 395});
    EXPECT_EQ(f.log, (Steps{"r0 selected", "r0 unselected", "r0 fired"}));
}

TEST(ScrollView, APopupAboveTheListTakesEveryTouch) {
    ListFixture f;
    f.scene->addChild(Listener::create(&f.log, "popup", -1000, true));
    f.harness.drag({200, 250}, {200, 350});
    EXPECT_EQ(f.log, (Steps{"popup began"}));
    EXPECT_EQ(f.offset(), -700);
}

TEST(ScrollView, ClipsItsContentToTheViewInTheDrawList) {
    ListFixture f;
    const auto& commands = f.harness.backend().lastFrame().commands();
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands.front().kind, DrawKind::ClipPush);
    EXPECT_EQ(commands.front().clip, (Rect{100, 100, 200, 300}));
    EXPECT_EQ(commands[1].kind, DrawKind::SolidRect) << "the list's background, inside the clip";
    EXPECT_EQ(commands.back().kind, DrawKind::ClipPop);
    // One push in the frame means that the pop at the end closes the one at the front, so the
    // whole list is drawn inside it.
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](const DrawCommand& c) {
                  return c.kind == DrawKind::ClipPush;
              }), 1);
}

TEST(ScrollView, ResizingTheContentKeepsWhatIsShown) {
    testing_support::Harness harness;
    int heard = 0;
    ScrollView* view = ScrollView::create({200, 300});
    view->setScrollCallback([&](ScrollView*) { ++heard; });
    view->setContentSize({200, 1000});
    view->setContentOffset({0, -300});  // 400 points down from the top
    // The calls above may have notified too; from zero, the count covers the resize alone.
    heard = 0;
    view->setContentSize({200, 1500});
    // The distance from the top is kept, not the raw offset: the new top is 300 - 1500 = -1200,
    // and 400 below it is -800.
    EXPECT_EQ(view->getContentOffset().y, 300 - 1500 + 400);
    EXPECT_EQ(view->getContainer()->getContentSize(), (Size{200, 1500}));
    EXPECT_EQ(heard, 1);
}

TEST(ScrollView, AFlickKeepsTheListGlidingAndSlowingAfterTheFingerLifts) {
    ListFixture f;
    // The last argument is the number of moves the travel is spread over: 150 / 5 = 30 points a
    // frame, at 60 frames a second.
    f.harness.drag({200, 150}, {200, 300}, 5);  // 1800 points a second
    const float atLift = f.offset();
    EXPECT_TRUE(f.view->isGliding());
    f.harness.step();
    const float firstStep = f.offset() - atLift;
    EXPECT_GT(firstStep, 0.0f);
    f.harness.step();
    const float secondStep = f.offset() - atLift - firstStep;
    EXPECT_GT(secondStep, 0.0f);
    EXPECT_LT(secondStep, firstStep) << "it slows down";
    EXPECT_TRUE(f.harness.stepUntil([&] { return !f.view->isGliding(); }, 3.0f));
    EXPECT_GT(f.offset(), atLift + 100.0f);
    EXPECT_LE(f.offset(), 0.0f);
    EXPECT_TRUE(f.log.empty() || f.log.back() != "r1 fired");
}

TEST(ScrollView, AGlideEasesToAStopAtTheEndInsteadOfPassingIt) {
    ListFixture f;
    f.view->setContentOffset({0, -150});
    f.harness.drag({200, 150}, {200, 250}, 2);  // 3000 points a second with 50 points of room left
    ASSERT_TRUE(f.view->isGliding());
    std::vector<float> steps;
    float before = f.offset();
    // The cap of 300 frames ends the loop if the glide never stops.
    while (f.view->isGliding() && steps.size() < 300) {
        f.harness.step();
        steps.push_back(f.offset() - before);
        before = f.offset();
    }
    EXPECT_EQ(f.offset(), 0.0f) << "it lands on the end";
    ASSERT_GE(steps.size(), 3u);
    EXPECT_LT(steps.back(), steps.front()) << "and arrives slowly";
}

TEST(ScrollView, ASlowDragOrAFingerRestingBeforeItLiftsDoesNotGlide) {
    {
        ListFixture f;
        f.harness.drag({200, 150}, {200, 250}, 30);  // 200 points a second
        EXPECT_FALSE(f.view->isGliding());
    }
    {
        ListFixture f;
        f.harness.press({200, 150});
        f.harness.step();
        // Moves of 30 points a frame are the pace that glides in the flick test; the 0.2 second
        // rest before the lift is what takes the speed away.
        for (int y = 170; y <= 290; y += 30) {
            f.harness.move({200, static_cast<float>(y)});
            f.harness.step();
        }
        f.harness.stepSeconds(0.2f);
        f.harness.lift({200, 290});
        f.harness.step();
        EXPECT_FALSE(f.view->isGliding());
    }
}

TEST(ScrollView, AFingerOnAGlidingListCatchesIt) {
    ListFixture f;
    f.harness.drag({200, 150}, {200, 300}, 5);
    ASSERT_TRUE(f.view->isGliding());
    f.harness.press({200, 200});
    f.harness.step();
    EXPECT_FALSE(f.view->isGliding());
    // With the finger still down, ten more frames must leave the list where it was caught.
    const float caught = f.offset();
    f.harness.step(10);
    EXPECT_EQ(f.offset(), caught);
    f.harness.lift({200, 200});
}
