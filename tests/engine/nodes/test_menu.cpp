/*
 * Taps and drags over menus and checks which item is selected, which one fires and who else hears
 * the finger. A menu claims a press only when it starts on one of its enabled, visible items,
 * follows that item until the lift, and fires it only if the finger is then over it. ProbeItem and
 * Listener write into one shared log, so its order shows both the item's steps and whether the
 * touch went on to other layers. Layout, item images and a menu's removal and return are checked
 * as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NodeFixtures.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "support/Harness.h"

using namespace engine;
using node_fixtures::Listener;
using node_fixtures::ProbeItem;
using Steps = std::vector<std::string>;

namespace {

// A menu at the origin with button "a" centred at (100, 100), 100 x 50: x 50..150, y 75..125.
struct Fixture {
    testing_support::Harness harness;
    Scene* scene = Scene::create();
    Steps log;
    Menu* menu = Menu::create();
    ProbeItem* a = ProbeItem::create(&log, "a");
    Fixture() {
        // A new menu sits at the window centre, so it is moved to the origin to make item
        // positions equal world positions.
        menu->setPosition(0, 0);
        a->setPosition(100, 100);
        menu->addChild(a);
        scene->addChild(menu);
        harness.run(scene);
    }
};

}  // namespace

TEST(Menu, PressSelectsAndReleaseOverTheSameItemFiresWithTheSender) {
    Fixture f;
    MenuItemSprite* sender = nullptr;
    // Replaces the callback set by ProbeItem, which logs but ignores the sender. The log also
    // shows that the item is unselected before it fires.
    f.a->setCallback([&](MenuItemSprite* s) {
        sender = s;
        f.log.push_back("a fired");
    });
    f.harness.press({100, 100});
    EXPECT_TRUE(f.a->isSelected());
    f.harness.lift({100, 100});
    EXPECT_EQ(f.log, (Steps{"a selected", "a unselected", "a fired"}));
    EXPECT_EQ(sender, f.a);
}

TEST(Menu, LeavingUnselectsReturningReselectsAndOnlyThePressedItemFires) {
    Fixture f;
    ProbeItem* b = ProbeItem::create(&f.log, "b");
    // Button b covers x 160..260, clear of a, which ends at 150.
    b->setPosition(210, 100);
    f.menu->addChild(b);

    f.harness.press({100, 100});
    f.harness.move({210, 100});  // onto the neighbour: it is not armed
    f.harness.move({120, 100});  // back
    f.harness.lift({120, 100});
    EXPECT_EQ(f.log, (Steps{"a selected", "a unselected", "a selected", "a unselected", "a fired"}));

    f.log.clear();
    f.harness.press({100, 100});
    f.harness.move({210, 100});
    f.harness.lift({210, 100});
    EXPECT_EQ(f.log, (Steps{"a selected", "a unselected"})) << "released over another item fires nothing";
}

TEST(Menu, ClaimsOnlyATouchThatStartsOnAnEnabledVisibleItem) {
    struct Case {
        const char* name;
        Vec2 at;
        std::function<void(Fixture&)> setup;
        bool claimed;
    };
    const auto none = [](Fixture&) {};
    // The edges belong to the item: its corners at (50, 75) and (150, 125) are hits, while 49.9
    // and 125.1 fall just outside.
    const Case cases[] = {
        {"centre", {100, 100}, none, true},
        {"bottom-left corner", {50, 75}, none, true},
        {"top-right corner", {150, 125}, none, true},
        {"just left of the item", {49.9f, 100}, none, false},
        {"just above the item", {100, 125.1f}, none, false},
        {"disabled item", {100, 100}, [](Fixture& f) { f.a->setEnabled(false); }, false},
        {"hidden item", {100, 100}, [](Fixture& f) { f.a->setVisible(false); }, false},
        {"hidden menu", {100, 100}, [](Fixture& f) { f.menu->setVisible(false); }, false},
        {"disabled menu", {100, 100}, [](Fixture& f) { f.menu->setEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        // This listener never swallows and hears the finger only when the menu leaves it, so it
        // serves as the sign of an unclaimed touch.
        f.scene->addChild(Listener::create(&f.log, "below", 0, false));
        c.setup(f);
        f.harness.tap(c.at);
        // A claimed tap begins with "a selected" and ends with "a fired", while an unclaimed one
        // leaves only "below began". The log has an entry in both outcomes, which the call to
        // back() below needs.
        const bool claimed = !f.log.empty() && f.log.front() == "a selected";
        EXPECT_EQ(claimed, c.claimed) << c.name;
        EXPECT_EQ(f.log.back() == "below began", !c.claimed) << c.name << ": unclaimed touches go on below";
    }
}

TEST(Menu, HitTestGoesThroughTheWorldTransform) {
    testing_support::Harness harness;
    Scene* scene = Scene::create();
    Steps log;
    Node* holder = Node::create();
    holder->setPosition(200, 200);
    holder->setScale(2.0f);
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    ProbeItem* item = ProbeItem::create(&log, "i", {40, 20});  // world: x 160..240, y 180..220
    menu->addChild(item);
    holder->addChild(menu);
    scene->addChild(holder);
    harness.run(scene);

    struct Case {
        Vec2 at;
        bool hit;
    };
    // (235, 215) is a hit only because of the holder's scale, as the unscaled item would end at
    // 220. (20, 10) lies on the item's corner in the menu's own coordinates, so it would wrongly
    // hit if the world point were not converted first.
    for (const Case& c : {Case{{235, 215}, true}, Case{{160, 180}, true}, Case{{245, 200}, false},
                          Case{{200, 225}, false}, Case{{20, 10}, false}}) {
        log.clear();
        harness.tap(c.at);
        EXPECT_EQ(!log.empty(), c.hit) << "at " << c.at.x << "," << c.at.y;
    }
    item->setScale(0.0f);  // squashed to nothing while a popup grows in
    log.clear();
    // The tap is exactly at the item's centre. A scale of 0 has no inverse, so the hit test has to
    // treat the item as missed instead of converting the point.
    harness.tap({200, 200});
    EXPECT_TRUE(log.empty()) << "an item scaled to 0 covers nothing";
}

TEST(Menu, SwallowsWhatItClaimsUnlessToldNotTo) {
    for (bool swallow : {true, false}) {
        Fixture f;
        f.scene->addChild(Listener::create(&f.log, "scene", 0, false));
        f.menu->setSwallowTouches(swallow);
        f.harness.tap({100, 100});
        // Searches the whole log, because a menu that doesn't swallow puts its own entries around
        // the listener's.
        const bool sceneHeard = std::find(f.log.begin(), f.log.end(), "scene began") != f.log.end();
        EXPECT_EQ(sceneHeard, !swallow) << "swallow " << swallow;
        EXPECT_EQ(f.log.back(), "a fired");
    }
}

TEST(Menu, ASwallowingHandlerAskedFirstHidesTheTouchUntilTheMenuIsRaisedAboveIt) {
    Fixture f;
    f.scene->addChild(Listener::create(&f.log, "popup", -200, true));
    f.harness.tap({100, 100});
    EXPECT_EQ(f.log, (Steps{"popup began"}));

    f.log.clear();
    // The menu is already registered, so the new number has to change the asking order at once:
    // -300 now comes before the popup's -200.
    f.menu->setTouchPriority(-300);  // while on screen
    f.harness.tap({100, 100});
    EXPECT_EQ(f.log, (Steps{"a selected", "a unselected", "a fired"}));
    EXPECT_EQ(f.menu->getTouchPriority(), -300);
}

TEST(Menu, AlignsItemsHorizontallyAroundItsOrigin) {
    testing_support::Harness harness;
    Steps log;
    struct Case {
        float padding;
        std::vector<float> wantX;
    };
    // The widths are 100, 50 and 30 x 2 = 60. With two gaps of 10 the row is 230 wide and starts
    // at -115, so the centres are -115 + 50 = -65, then -5 + 25 = 20, then 55 + 30 = 85. The
    // default row is 220 wide, which means gaps of 5.
    for (const Case& c : {Case{10, {-65, 20, 85}}, Case{Menu::kDefaultPadding, {-60, 20, 80}}}) {
        Menu* menu = Menu::create();
        ProbeItem* wide = ProbeItem::create(&log, "wide", {100, 40});
        ProbeItem* mid = ProbeItem::create(&log, "mid", {50, 40});
        ProbeItem* scaled = ProbeItem::create(&log, "scaled", {30, 40});
        scaled->setScale(2.0f);
        for (ProbeItem* item : {wide, mid, scaled}) {
            // An arbitrary height, there to show that aligning puts the items back at y 0.
            item->setPositionY(77);
            menu->addChild(item);
        }
        if (c.padding == Menu::kDefaultPadding) {
            menu->alignItemsHorizontally();
        } else {
            menu->alignItemsHorizontallyWithPadding(c.padding);
        }
        const std::vector<float> x{wide->getPositionX(), mid->getPositionX(), scaled->getPositionX()};
        EXPECT_EQ(x, c.wantX) << "padding " << c.padding;
        EXPECT_EQ(wide->getPositionY(), 0.0f);
    }
    EXPECT_EQ(Menu::create()->getPosition(), (Vec2{320, 568})) << "a new menu sits at the window centre";
}

TEST(MenuItemSprite, ShowsTheSelectedAndDisabledImagesInPlaceOfTheNormalOne) {
    testing_support::Harness harness;
    Node* normal = Node::create();
    normal->setContentSize({80, 30});
    Node* selected = Node::create();
    Node* disabled = Node::create();
    int fired = 0;
    MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled, [&](MenuItemSprite*) { ++fired; });
    // Only the normal image was given a size, and the item takes its own from it.
    EXPECT_EQ(item->getContentSize(), (Size{80, 30}));
    EXPECT_EQ(normal->getAnchorPoint(), (Vec2{0, 0})) << "images cover the item's rectangle";

    auto shown = [&] {
        return std::vector<bool>{normal->isVisible(), selected->isVisible(), disabled->isVisible()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    item->selected();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // activate() checks the enabled state itself, so calling it directly doesn't get round a
    // disabled item.
    item->activate();
    EXPECT_EQ(fired, 0) << "a disabled item does not fire";
    item->setEnabled(true);
    item->activate();
    EXPECT_EQ(fired, 1);

    MenuItemSprite* plain = MenuItemSprite::create(Node::create());
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible()) << "without a selected image the normal one stays";
}

TEST(Menu, CancelTouchDropsThePressSoTheReleaseFiresNothing) {
    Fixture f;
    f.harness.press({100, 100});
    EXPECT_TRUE(f.menu->isTrackingTouch(0));
    f.menu->cancelTouch();
    // The finger is still over the item here. After the cancel this move must not select it again,
    // so the log holds a single "a selected".
    f.harness.move({101, 100});
    f.harness.lift({100, 100});
    EXPECT_EQ(f.log, (Steps{"a selected", "a unselected"}));

    f.log.clear();
    f.harness.tap({100, 100});
    EXPECT_EQ(f.log.back(), "a fired") << "the next finger works again";
}

TEST(Menu, ACallbackThatRemovesItsMenuIsSafeAndAMenuAddedAgainWorks) {
    Fixture f;
    // The callback takes the menu out of its scene while the test still needs it, so this
    // reference keeps it alive.
    RefPtr<Menu> kept(f.menu);
    f.a->setCallback([&](MenuItemSprite*) {
        f.log.push_back("a fired");
        f.menu->removeFromParent();
    });
    f.harness.tap({100, 100});
    // The menu has left the scene, so this second tap adds nothing to the log.
    f.harness.tap({100, 100});
    EXPECT_EQ(f.log, (Steps{"a selected", "a unselected", "a fired"}));

    f.log.clear();
    f.scene->addChild(f.menu);
    f.harness.tap({100, 100});
    EXPECT_EQ(f.log.back(), "a fired") << "the menu registers again when it comes back on screen";
}
