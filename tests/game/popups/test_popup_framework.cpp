/*
 * Drives the dialog and the management popup through simulated touches, frames and the back key,
 * checking what each reports and leaves behind. The fixture runs an empty scene. Dialogs come from
 * its helper with a recording delegate, or are built by hand where the test concerns the moment of
 * appearing, and a small list popup stands in for the real ones. A dialog reports to its delegate,
 * which dismisses it, while a management popup is closed through its own close path. Both touch
 * one popup-open flag in the data manager, so several tests follow that flag as well as the nodes.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "game/GameBoot.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "popups/CustomPopupDelegate.h"
#include "popups/ManagementPopup.h"
#include "popups/ManagementPopups.h"
#include "popups/ScrollMenu.h"
#include "platform/C_SOUND_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "support/Harness.h"

using namespace hullcraft;
using testing_support::Harness;

namespace {

// Writes each answer down as text, so one comparison checks the button, the index and the order
// together. The dialog does not close itself on an answer: with dismissOnAnswer false it stays up
// and can be answered again. A dialog keeps reporting here until it is dismissed, so the object
// must outlive it.
struct Answers : CustomPopupDelegate {
    std::vector<std::string> heard;
    bool dismissOnAnswer = true;
    void onClickPositiveButton(CustomPopup* popup, int index) override {
        heard.push_back("ok " + std::to_string(index));
        if (dismissOnAnswer) popup->dismiss();
    }
    void onClickNegativeButton(CustomPopup* popup, int index) override {
        heard.push_back("cancel " + std::to_string(index));
        if (dismissOnAnswer) popup->dismiss();
    }
};

// A popup with one list of `rows` rows of 100 points, each row a button that counts its taps.
class TestPopup : public ManagementPopup {
public:
    // Built in two steps because virtual calls made inside a constructor would not reach the
    // overrides of this class. By the time initPopup runs, m_rows is set and scrollmenu can be
    // dispatched here.
    static TestPopup* create(int rows) {
        auto* popup = new TestPopup(rows);
        popup->autorelease();
        popup->initPopup();
        return popup;
    }
    std::vector<int> tapped;
    int frames = 0;

protected:
    explicit TestPopup(int rows) : ManagementPopup("PopupTest", &GAME_TEXT::ship), m_rows(rows) {}
    // Rows are laid out from the top down in a space where y grows upwards. With 3 rows the list
    // is 300 high and the row centres fall at 250, 150 and 50, so row 0 is the top one.
    void scrollmenu() override {
        engine::LayerColor* list = makeList(100.0f * static_cast<float>(m_rows));
        for (int i = 0; i < m_rows; ++i) {
            const float y = list->getContentSize().height - 50.0f - 100.0f * static_cast<float>(i);
            ScrollMenu* menu = addRowButton(list, engine::Sprite::createWithSpriteFrameName("pop_ok.png"),
                                            [this, i](CustomMenuSprite*) { tapped.push_back(i); }, {285.0f, y});
            // The name goes on the button inside the menu, not on the menu, so that
            // centreOf("row_0") aims at the part that takes the tap.
            menu->getChildren().front()->setName("row_" + std::to_string(i));
        }
    }
    // Counts calls instead of drawing anything, which lets a test prove that an open popup is
    // refreshed while frames pass.
    void refresh(float) override { ++frames; }

private:
    int m_rows;
};

class PopupFramework : public testing::Test {
protected:
    void SetUp() override {
        GameBoot::prepare();
        scene = engine::Scene::create();
        harness.run(scene);
    }
    // The centre is worked out from the box at the moment of the call. Take it again after a
    // scroll or a new dialog, because a stored point does not follow its node.
    engine::Vec2 centreOf(const std::string& name) { const engine::Rect box = Harness::worldBox(harness.find(name));
        return {box.getMidX(), box.getMidY()};
    }
    static bool popupFlag() { return C_DATA_MANAGER::getInstance()->getPopup(); }
    // Everything is set before show, and then 0.3 seconds pass so that the appearance is over and
    // the buttons can be tapped. With pause on, the director is already paused when this returns,
    // since the pause sets in within 0.25 seconds.
    CustomPopup* dialog(int index, Answers* answers, bool pause = false) {
        CustomPopup* popup = CustomPopup::create();
        popup->setTitle("Title");
        popup->setMesasge("Message");
        popup->setIndex(index);
        popup->setType(7);
        popup->setDelegate(answers);
        popup->setPause(pause);
        popup->show();
        harness.stepSeconds(0.3f);
        return popup;
    }

    Harness harness;
    engine::Scene* scene = nullptr;
};

TEST_F(PopupFramework, IndexZeroShowsOkAloneAndOtherIndexesOkThenCancelReportingTheSameIndex) {
    for (int index : {0, 1, 2}) {
        Answers answers;
        CustomPopup* popup = dialog(index, &answers);
        EXPECT_EQ(popup->getType(), 7);
        EXPECT_TRUE(Harness::isShown(harness.find("popup_ok"))) << "index " << index;
        EXPECT_EQ(harness.find("popup_cancel") != nullptr, index != 0) << "index " << index;
        if (index != 0) {
            EXPECT_LT(centreOf("popup_ok").x, centreOf("popup_cancel").x);
            EXPECT_FLOAT_EQ(centreOf("popup_ok").y, centreOf("popup_cancel").y);
            // Cancel is heard first without dismissing, so the same dialog is still there for OK.
            // For index 2 the record then reads "cancel 2", "ok 2"; for index 0 there is no cancel
            // button and it reads "ok 0".
            answers.dismissOnAnswer = false;
            harness.tap(centreOf("popup_cancel"));
            answers.dismissOnAnswer = true;
        }
        harness.tap(centreOf("popup_ok"));
        std::vector<std::string> want;
        if (index != 0) want.push_back("cancel " + std::to_string(index));
        want.push_back("ok " + std::to_string(index));
        EXPECT_EQ(answers.heard, want);
        EXPECT_EQ(harness.find(CustomPopup::kNodeName), nullptr) << "dismissed";
    }
}

TEST_F(PopupFramework, TheBoxIsSolidWhereItsTitleMessageAndButtonsSit) {
    Answers answers;
    dialog(1, &answers);
    const engine::Node* plate = harness.find("board_plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getOpacity(), 255);
    EXPECT_LT(plate->getLocalZOrder(), 0) << "under the texts";
    EXPECT_GT(plate->getLocalZOrder(), -10) << "over the guide behind the box";
    const engine::Rect solid = Harness::worldBox(plate);
    for (const char* part : {"popup_title", "popup_message", "popup_ok", "popup_cancel"}) {
        const engine::Rect box = Harness::worldBox(harness.find(part));
        // Two opposite corners are enough: both boxes are upright rectangles, so if these corners
        // lie inside the plate the whole part does.
        EXPECT_TRUE(solid.containsPoint({box.getMinX(), box.getMinY()}) && solid.containsPoint({box.getMaxX(), box.getMaxY()}))
            << part << " lies on the solid plate";
    }
}

// A dialog that falls due under a finger is built but waits, unseen and deaf, until the finger lifts.
TEST_F(PopupFramework, ADialogShownUnderAFingerWaitsForItToLift) {
    // This finger stays down through most of the test, well away from the dialog's buttons, so
    // only its being down can hold the dialog back.
    harness.press({40.0f, 40.0f});
    Answers answers;
    CustomPopup* popup = CustomPopup::create();
    popup->setTitle("Title");
    popup->setDelegate(&answers);
    popup->show();
    EXPECT_TRUE(popupFlag()) << "it counts as open from the moment it fell due";
    // A full second is far longer than the appearance takes, so the dialog is still hidden because
    // of the finger and not for lack of time.
    harness.stepSeconds(1.0f);
    EXPECT_TRUE(popup->isWaitingForLift());
    EXPECT_FALSE(Harness::isShown(popup));
    EXPECT_FALSE(popup->isFrontDialog());
    const engine::Vec2 ok = centreOf("popup_ok");
    // The second finger has its own id, 1. Its lift must not be taken for the lift of the first,
    // which is the one the dialog waits for.
    harness.press(ok, 1);
    harness.lift(ok, 1);
    harness.step();
    EXPECT_TRUE(answers.heard.empty()) << "a waiting dialog takes no tap";
    EXPECT_TRUE(popup->isWaitingForLift()) << "the first finger is still down";
    harness.lift({40.0f, 40.0f});
    EXPECT_TRUE(popup->isWaitingForLift()) << "it appears on the next frame";
    harness.step();
    EXPECT_FALSE(popup->isWaitingForLift());
    EXPECT_TRUE(Harness::isShown(popup));
    EXPECT_TRUE(popup->isFrontDialog());
    harness.stepSeconds(0.3f);
    harness.tap(centreOf("popup_ok"));
    EXPECT_EQ(answers.heard, (std::vector<std::string>{"ok 0"}));
}

TEST_F(PopupFramework, StackedDialogsAnswerFrontFirst) {
    Answers bottom;
    Answers top;
    CustomPopup* first = dialog(1, &bottom);
    CustomPopup* second = dialog(2, &top);
    EXPECT_FALSE(first->isFrontDialog());
    EXPECT_TRUE(second->isFrontDialog());
    // Both dialogs hold a node named popup_ok, so the button is taken from the front dialog itself
    // and not looked up by name.
    const engine::Rect ok = Harness::worldBox(second->getOkButton());
    harness.tap({ok.getMidX(), ok.getMidY()});
    EXPECT_EQ(top.heard, (std::vector<std::string>{"ok 2"}));
    EXPECT_TRUE(bottom.heard.empty());
    EXPECT_TRUE(first->isFrontDialog());
    // The same point is used again. Both dialogs have two buttons in the same layout, so once the
    // front one is gone its OK spot lies over the OK of the one beneath.
    harness.tap({ok.getMidX(), ok.getMidY()});
    EXPECT_EQ(bottom.heard, (std::vector<std::string>{"ok 1"}));
}

TEST_F(PopupFramework, CreatingSetsThePopupFlagAndDismissLeavesItToTheOpener) {
    // Cleared first, so that the true seen later can only come from the dialog. It stays true
    // after the dismissal because whoever opened the dialog may itself still be open.
    C_DATA_MANAGER::getInstance()->setPopup(false);
    Answers answers;
    dialog(0, &answers);
    EXPECT_TRUE(popupFlag());
    harness.tap(centreOf("popup_ok"));
    EXPECT_TRUE(popupFlag());
}

TEST_F(PopupFramework, ADialogWithoutDelegateStaysOpenAndAnUnsetMessageHasNoLabel) {
    CustomPopup* popup = CustomPopup::create();
    popup->setTitle("Only a title");
    popup->show();
    harness.stepSeconds(0.3f);
    EXPECT_NE(harness.find("popup_title"), nullptr);
    EXPECT_EQ(harness.find("popup_message"), nullptr);
    // Dismissing is the delegate's work, so with nobody to hear the tap the dialog is still in the
    // scene afterwards.
    harness.tap(centreOf("popup_ok"));
    EXPECT_NE(harness.find(CustomPopup::kNodeName), nullptr);
}

TEST_F(PopupFramework, FormattedMessageIsCutToItsBuffer) {
    CustomPopup* popup = CustomPopup::create();
    popup->setMesasge1("%s has %d", "Mars", 3);
    EXPECT_EQ(popup->getMessage(), "Mars has 3");
    // Chosen to be longer than the buffer. The kept text is one byte shorter than the buffer,
    // which leaves room for the terminating zero.
    const std::string longText(20000, 'x');
    popup->setMesasge1("%s", longText.c_str());
    EXPECT_EQ(popup->getMessage().size(), CustomPopup::kMessageBufferBytes - 1);
}

TEST_F(PopupFramework, PauseStopsTheGameAfterTheAppearanceAndDismissResumesIt) {
    Answers answers;
    CustomPopup* popup = CustomPopup::create();
    popup->setIndex(0);
    popup->setDelegate(&answers);
    popup->setPause(true);
    popup->show();
    harness.stepSeconds(0.1f);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    // The two waits add up: no pause at 0.1 seconds, a pause by 0.25. Pausing at once would freeze
    // the appearance halfway. The tap that follows shows that touches still reach the dialog while
    // the director is paused.
    harness.stepSeconds(0.15f);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    harness.tap(centreOf("popup_ok"));
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(PopupFramework, DialogSwallowsTouchesMeantForTheSceneBelow) {
    int sceneTaps = 0;
    engine::Menu* menu = engine::Menu::createWithItems({CustomMenuSprite::create(
        engine::Sprite::createWithSpriteFrameName("btn_close.png"), [&](engine::MenuItemSprite*) { ++sceneTaps; })});
    menu->setPosition(40, 40);
    scene->addChild(menu);
    harness.step();
    // A control tap: it proves the button works at this spot, so the unchanged count under the
    // dialog means the touch was swallowed and not that it missed.
    harness.tap({40, 40});
    EXPECT_EQ(sceneTaps, 1);
    Answers answers;
    dialog(0, &answers);
    harness.tap({40, 40});
    EXPECT_EQ(sceneTaps, 1);
}

TEST_F(PopupFramework, MenuSpriteSwellsAndClicksWhilePressedAndSettlesWhenLetGo) {
    PrefsStore::getInstance()->setBoolForKey("effectsound", true);
    C_SOUND_MGR::getInstance()->setIsSound();
    CustomMenuSprite* item = CustomMenuSprite::create(engine::Sprite::createWithSpriteFrameName("btn_close.png"));
    // The swelling is relative to the scale the item has at rest: 0.8 grows by a tenth to 0.88 and
    // not to 1.1. Letting go must bring back 0.8, so the rest scale may not be overwritten while
    // the item is swollen.
    item->setScale(0.8f);
    engine::Menu* menu = engine::Menu::createWithItems({item});
    menu->setPosition(300, 300);
    scene->addChild(menu);
    harness.step();
    harness.press({300, 300});
    harness.stepSeconds(0.6f);
    EXPECT_NEAR(item->getScale(), 0.88f, 1e-4);
    EXPECT_EQ(harness.effectsPlayed(), (std::vector<std::string>{CustomMenuSprite::kClickSound}));
    harness.lift({300, 300});
    harness.stepSeconds(0.6f);
    EXPECT_NEAR(item->getScale(), 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(item->getRestScale(), 0.8f);
}

TEST_F(PopupFramework, ListButtonFiresAfterThirtyPointsOfTravelButNotThirtyOne) {
    struct Case { engine::Vec2 travel; bool fires; };
    // The limit is inclusive and holds along both axes: 30 points still count as a tap, 31 make it
    // a drag.
    for (auto [travel, fires] : {Case{{0, 30}, true}, Case{{0, -30}, true}, Case{{30, 0}, true},
                                 Case{{0, 31}, false}, Case{{0, -31}, false}, Case{{31, 0}, false}, Case{{-31, 0}, false}}) {
        // Each case gets a fresh popup, so tapped starts empty. The old one is closed and a frame
        // run before the next case, or the lookup of row_0 could find the button of the previous
        // popup.
        TestPopup* popup = TestPopup::create(3);
        scene->addChild(ManagementPopup::holderFor(popup));
        harness.step();
        const engine::Vec2 at = centreOf("row_0");
        harness.drag(at, at + travel, 6);
        EXPECT_EQ(popup->tapped.size(), fires ? 1u : 0u) << "travel " << travel.x << "," << travel.y;
        popup->doClose(nullptr);
        harness.step();
    }
}

TEST_F(PopupFramework, ManagementPopupSwallowsEveryTouchAndItsCloseClearsTheFlag) {
    int sceneTaps = 0;
    engine::Menu* menu = engine::Menu::createWithItems({CustomMenuSprite::create(
        engine::Sprite::createWithSpriteFrameName("btn_close.png"), [&](engine::MenuItemSprite*) { ++sceneTaps; })});
    menu->setPosition(30, 30);
    scene->addChild(menu);
    C_DATA_MANAGER::getInstance()->setPopup(true);  // the game scene sets it before opening
    TestPopup* popup = TestPopup::create(2);
    scene->addChild(ManagementPopup::holderFor(popup), 2000, 2000);
    harness.step();
    EXPECT_EQ(harness.hostCalls().back(), "igawAdbrixRT(PopupTest)");
    harness.tap({30, 30});
    harness.drag({30, 30}, {30, 300});
    EXPECT_EQ(sceneTaps, 0);
    harness.tap(centreOf("row_1"));
    EXPECT_EQ(popup->tapped, (std::vector<int>{1}));
    EXPECT_GT(popup->frames, 0);

    // The dialog sets the flag and leaves it set when dismissed, so the false expected further
    // down has to come from the popup's own close button.
    Answers answers;
    dialog(0, &answers);  // a dialog over the popup sets the flag again
    harness.tap(centreOf("popup_ok"));
    harness.tap(centreOf("popup_close"));
    EXPECT_FALSE(popupFlag());
    EXPECT_EQ(harness.find(ManagementPopup::kNodeName), nullptr);
    EXPECT_EQ(scene->getChildByTag(2000), nullptr) << "the holder goes with the popup";
    // The same spot that stayed silent under the popup now counts, which shows that the button was
    // live all along and only covered.
    harness.tap({30, 30});
    EXPECT_EQ(sceneTaps, 1);
}

TEST_F(PopupFramework, ListStartsAtItsTopAndTitlesComeFromThePopupsColumn) {
    TestPopup* popup = TestPopup::create(20);
    scene->addChild(ManagementPopup::holderFor(popup));
    harness.step();
    EXPECT_TRUE(Harness::isShown(harness.find("row_0")));
    // Twenty rows make a list 2000 points high. The first row is visible and the centre of the
    // last is cut off by the view, so the list must stand at its top.
    EXPECT_TRUE(engine::ScrollView::clipsPoint(harness.find("row_19"), centreOf("row_19")));
    EXPECT_EQ(popup->getTitleLabel()->getString(), popup->text(0));
    EXPECT_EQ(popup->getSubtitleLabel()->getString(), popup->text(1));
}

TEST_F(PopupFramework, BackKeyClosesTheManagementPopupButNotUnderADialog) {
    TestPopup* popup = TestPopup::create(1);
    scene->addChild(ManagementPopup::holderFor(popup), 2000, 2000);
    harness.step();
    Answers answers;
    dialog(0, &answers);
    // The first press must change nothing while the dialog is in front. Once the dialog is
    // answered, the same key closes the popup, with no extra frame needed in between.
    harness.back();
    EXPECT_NE(harness.find(ManagementPopup::kNodeName), nullptr) << "the dialog holds the back key";
    harness.tap(centreOf("popup_ok"));
    harness.back();
    EXPECT_EQ(harness.find(ManagementPopup::kNodeName), nullptr);
}

}  // namespace
