// The game scene's dialogs, notices, panel slides and the buttons that open things.
#include "GameFixture.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Sprite.h"
#include "game/GameHud.h"
#include "game/GameNotices.h"
#include "game/GamePanelSlide.h"
#include "game/GameText.h"
#include "game/GameTouch.h"
#include "game/SectionBands.h"
#include "popups/ManagementPopups.h"

namespace game_scenario {
namespace {

// Adds a start in a chosen section to the common scene fixture.
class GameDialogTest : public GameSceneTest {
protected:
    // The keys are written before start() because the scene is built from what is stored at that
    // moment. The distance lies 1 km past the section's beginning, so distance and section number
    // agree.
    C_GAME* startInSection(int section, int warpItems) {
        prefs().setIntegerForKey("now_section", section);
        prefs().setIntegerForKey("backup_section", section);
        prefs().setDoubleForKey("now_distance", SectionBands::startKm(section) + 1.0);
        prefs().setIntegerForKey("warf_ea", warpItems);
        return start();
    }
};

TEST_F(GameDialogTest, TheWarpButtonOffersWhatTheSectionAndTheItemsAllow) {
    struct Case {
        int section;
        int items;
        int titleRow;
        bool cancel;
    };
    // Section 4 gives the same kind of refusal even with three items, so the section is checked
    // before the items. Section 5 without items gets another refusal, and only section 5 with
    // items gets a real question, the one case with a Cancel button.
    for (auto [section, items, titleRow, cancel] :
         {Case{4, 3, 14, false}, Case{5, 0, 18, false}, Case{5, 3, 16, true}}) {
        startInSection(section, items);
        tapNamed("btn_warf");
        ASSERT_EQ(dialogs().size(), 1u) << "section " << section << ", " << items << " items";
        EXPECT_EQ(dialogTitle(), gameText(titleRow)) << "section " << section << ", " << items << " items";
        EXPECT_EQ(dialogs().front()->getIndex() == 1, cancel);
        EXPECT_TRUE(dm().getPopup());
    }
}

TEST_F(GameDialogTest, ConfirmingTheWarpSpendsAnItemTurnsTurboOffAndGoesToTheWarpScene) {
    // Replaces the warp scene with an empty named one, so that arriving there can be recognised by
    // name. TearDown puts the usual factories back.
    stubScene(SceneId::Warf, "warp_stub");
    startInSection(5, 3);
    // Turbo is switched on first; otherwise finding it off after the warp would show nothing.
    tapNamed("btn_turbo");
    ASSERT_TRUE(prefs().getBoolForKey("is_turbo"));
    tapNamed("btn_warf");
    answerOk();
    EXPECT_EQ(dm().getWarfEa(), 2);
    EXPECT_EQ(prefs().getIntegerForKey("warf_ea"), 2) << "saved";
    EXPECT_FALSE(prefs().getBoolForKey("is_turbo"));
    EXPECT_FALSE(dm().getPopup());
    // The whole list is searched because the button and the dialog may play effects of their own
    // around the warp sound.
    EXPECT_NE(std::find(harness.effectsPlayed().begin(), harness.effectsPlayed().end(), "sounds/warf.mp3"),
              harness.effectsPlayed().end());
    harness.stepSeconds(0.4f);
    EXPECT_EQ(runningSceneName(), "warp_stub");
}

TEST_F(GameDialogTest, CancellingTheWarpChangesNothing) {
    startInSection(5, 3);
    tapNamed("btn_warf");
    answerCancel();
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(dm().getWarfEa(), 3);
    EXPECT_FALSE(dm().getPopup());
    // Waits longer than the 0.4 seconds in which the confirmed warp changes scene, so a change
    // started by mistake would show.
    harness.stepSeconds(0.5f);
    EXPECT_NE(game(), nullptr) << "still in the game scene";
}

TEST_F(GameDialogTest, TheSectionExplanationShowsAtFiveSecondsWhenNothingIsOpen) {
    startInSection(2, 0);
    // The two steps end at 4.9 and 5.1 seconds, one on either side of the moment the explanation
    // is due.
    harness.stepSeconds(4.9f);
    EXPECT_TRUE(dialogs().empty());
    harness.stepSeconds(0.2f);
    EXPECT_EQ(dialogTitle(), C_STATIC_CLASS::getInstance()->sectionData().name[2]);
}

TEST_F(GameDialogTest, TheSectionExplanationIsSkippedForGoodWhenADialogIsOpenAtFiveSeconds) {
    C_GAME* g = startInSection(2, 0);
    // The save dialog opens at 4 seconds and is still open at 5.5, so the explanation's moment
    // passes behind it.
    harness.stepSeconds(4.0f);
    tapNamed("btn_save");
    harness.stepSeconds(1.5f);
    EXPECT_FALSE(g->isScheduled("setExplain"));
    answerOk();
    // Another five seconds without a dialog shows that the explanation was dropped and not merely
    // put off until the other one closed.
    harness.stepSeconds(5.0f);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(GameDialogTest, AnsweringADialogBeforeFiveSecondsCancelsTheExplanation) {
    C_GAME* g = startInSection(2, 0);
    tapNamed("btn_save");
    // The answer comes after about 0.3 seconds, well before the explanation is due, and cancels
    // its timer at once.
    answerOk();
    EXPECT_FALSE(g->isScheduled("setExplain"));
    harness.stepSeconds(6.0f);
    EXPECT_TRUE(dialogs().empty());
}

// A dialog that falls due under a finger waits for the finger: the gesture under way completes,
// then the dialog appears at the next frame.
TEST_F(GameDialogTest, TheExplanationWaitsForAFingerHeldOnTurboAndFollowsItsLift) {
    startInSection(2, 0);
    // The finger goes down at 4.8 seconds and is held until 5.3, so the explanation falls due in
    // the middle of the press.
    harness.stepSeconds(4.8f);
    const engine::Vec2 turbo = centreOf("btn_turbo");
    harness.press(turbo);
    harness.stepSeconds(0.5f);  // the explanation falls due with the finger down
    ASSERT_EQ(dialogs().size(), 1u) << "built, waiting";
    EXPECT_TRUE(dialogs().front()->isWaitingForLift());
    // The dialog already exists and is counted, but it is not drawn until the finger is gone.
    EXPECT_FALSE(Harness::isShown(dialogs().front()));
    EXPECT_TRUE(dm().getPopup()) << "a waiting dialog holds the arrivals like an open one";
    harness.lift(turbo);
    EXPECT_TRUE(prefs().getBoolForKey("is_turbo")) << "the tap under way was not taken";
    // The lift belongs to the button, and one more frame is needed before the dialog appears.
    // Checking without this step would still find it waiting.
    harness.step();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_FALSE(dialogs().front()->isWaitingForLift());
    EXPECT_TRUE(Harness::isShown(dialogs().front()));
    EXPECT_EQ(dialogTitle(), C_STATIC_CLASS::getInstance()->sectionData().name[2]);
    answerOk();
    EXPECT_TRUE(dialogs().empty());
    EXPECT_FALSE(dm().getPopup());
}

TEST_F(GameDialogTest, ARubUnderWayKeepsItsFingerWhileAHoldFullDialogWaits) {
    C_GAME* g = startInSection(2, 0);
    harness.stepSeconds(1.0f);
    const engine::Vec2 from{g->getWinSize().width / 2.0f, 600.0f};
    harness.press(from);
    // Called directly while the finger is down, so the dialog has to wait as one opened by the
    // game itself would.
    g->warehouseFull();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_FALSE(Harness::isShown(dialogs().front()));
    // Twenty moves of 5 points, one per frame, carry the finger 100 to the right, which is where
    // it is lifted later.
    for (int i = 1; i <= 20; ++i) {
        harness.move({from.x + 5.0f * static_cast<float>(i), from.y});
        harness.step();
    }
    // A trail can only appear if the moves still arrive at the scene and are not swallowed by the
    // waiting dialog.
    EXPECT_FALSE(harness.findAll([](engine::Node* n) { return n->getName() == GameTouch::kTrailName; }).empty())
        << "the rub still reaches the scene";
    // With the first second and the twenty frames, this passes the five-second mark while the
    // finger is still down.
    harness.stepSeconds(4.5f);  // the explanation's moment passes while the hold-full dialog waits
    EXPECT_FALSE(g->isScheduled("setExplain")) << "skipped: a dialog had fallen due";
    harness.lift({from.x + 100.0f, from.y});
    harness.step();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_TRUE(Harness::isShown(dialogs().front()));
    // The dialog that appears is the one that waited, not the section explanation.
    EXPECT_EQ(dialogTitle(), gameText(37));
    answerOk();
    harness.stepSeconds(6.0f);
    EXPECT_TRUE(dialogs().empty()) << "the skipped explanation never comes";
}

TEST_F(GameDialogTest, TheSaveButtonSavesEverythingAndSaysSo) {
    start();
    // Changes the balance after the scene has started, so the stored amount checked below is this
    // session's and not one loaded at the start.
    dm().addMoney(4321.0, false);
    tapNamed("btn_save");
    EXPECT_EQ(dialogTitle(), gameText(12));
    EXPECT_EQ(prefs().getDoubleForKey("money"), 4321.0);
    answerOk();
    EXPECT_FALSE(dm().getPopup());
}

TEST_F(GameDialogTest, ThePanelsSlideOutLeavingTheirTabsOnScreenAndBack) {
    C_GAME* g = start();
    engine::Node* cargo = g->hud().getCargoPanel();
    engine::Node* resources = g->hud().getResourcePanel();
    const float cw = cargo->getContentSize().width;
    const float rw = resources->getContentSize().width;
    const float y = cargo->getPositionY();
    tapNamed("cargo_tab");
    tapNamed("resource_tab");
    harness.stepSeconds(0.6f);
    EXPECT_TRUE(g->panels().isCargoClosed());
    // The panel is positioned by its middle. Closed, a cargo panel 200 wide stands at x = -100
    // with its right edge on the screen's edge; open, it stands at x = 100. The resource panel
    // mirrors this on the right.
    EXPECT_FLOAT_EQ(cargo->getPositionX(), -cw / 2.0f);
    EXPECT_FLOAT_EQ(cargo->getPositionY(), y);
    EXPECT_FLOAT_EQ(resources->getPositionX(), g->getWinSize().width + rw / 2.0f);
    // The tabs stick out beyond their panels, so they can still be tapped when the panel itself is
    // off the screen.
    const engine::Rect tab = Harness::worldBox(harness.find("cargo_tab"));
    EXPECT_GT(tab.getMaxX(), 0.0f) << "the tab stays on screen";
    EXPECT_LT(Harness::worldBox(harness.find("resource_tab")).getMinX(), g->getWinSize().width);
    EXPECT_TRUE(harness.stepUntil([&] { return harness.showsText(gameText(21)); }, 1.0f));

    // The second tap comes 0.1 seconds into the opening slide. The panel has to turn back and end
    // exactly at its closed place, without an offset left over from the interrupted slide.
    tapNamed("cargo_tab");
    harness.stepSeconds(0.1f);
    tapNamed("cargo_tab");  // turned round halfway
    harness.stepSeconds(0.6f);
    EXPECT_TRUE(g->panels().isCargoClosed());
    EXPECT_FLOAT_EQ(cargo->getPositionX(), -cw / 2.0f);
    tapNamed("cargo_tab");
    harness.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(cargo->getPositionX(), cw / 2.0f);
}

TEST_F(GameDialogTest, TwoNoticesStartedTogetherBothShow) {
    C_GAME* g = start();
    // Both notices use the same place and duration, so a second one that replaced the first would
    // be noticed.
    g->autoDeleteTextbox("first", 380, 230, 1.5f, 16.0f, 255, 255, 255);
    g->autoDeleteTextbox("second", 380, 230, 1.5f, 16.0f, 255, 255, 255);
    harness.stepSeconds(0.8f);
    EXPECT_TRUE(harness.showsText("first"));
    EXPECT_TRUE(harness.showsText("second"));
    // At 2.8 seconds in all, the 1.5 second notice has had time to fade and remove itself.
    harness.stepSeconds(2.0f);
    EXPECT_FALSE(harness.showsText("first")) << "gone by itself";
}

TEST_F(GameDialogTest, AnArrivalTitleRisesHoldsAndLeavesWithTheChime) {
    C_GAME* g = start();
    g->setUnitTitle("A MONSTER!");
    EXPECT_EQ(harness.effectsPlayed().back(), "sounds/planet.mp3");
    harness.stepSeconds(1.5f);
    engine::Node* title = harness.find(GameNotices::kTitleName);
    ASSERT_NE(title, nullptr);
    // By 1.5 seconds the title has risen and is holding 30 above the middle of the screen. The
    // tolerance of half a point allows for the end of the movement.
    EXPECT_NEAR(title->getPositionY(), g->getWinSize().height / 2.0f + 30.0f, 0.5f);
    tapNamed("mode_a");
    EXPECT_TRUE(Harness::isShown(title)) << "shown in the clear view too";
    harness.stepSeconds(3.0f);
    // The title is looked up again by name, because the earlier pointer must not be used once the
    // title has left the scene.
    EXPECT_EQ(harness.find(GameNotices::kTitleName), nullptr);
}

TEST_F(GameDialogTest, TheRankingButtonSubmitsDistanceThenMoneyThenShowsTheBoards) {
    // Stored before the start so that the submitted amount is known in advance.
    prefs().setDoubleForKey("money", 500.0);
    start();
    tapNamed("btn_ranking");
    const auto& calls = harness.hostCalls();
    ASSERT_GE(calls.size(), 4u);
    // Counting from the end ignores host calls made while the scene was starting, and fixes the
    // order of the last four.
    EXPECT_EQ(calls[calls.size() - 4], "igawAdbrixRT(GoogleLeaderBoard_Open)");
    // rfind with position 0 tests only for a prefix. The distance is left open, and the money only
    // has to begin with 500, whatever way the number is written out.
    EXPECT_EQ(calls[calls.size() - 3].rfind("updateTopScore1(", 0), 0u);
    EXPECT_EQ(calls[calls.size() - 2].rfind("updateTopScore2(500", 0), 0u);
    EXPECT_EQ(calls.back(), "GooglePlayLeaderBoards()");
    EXPECT_FALSE(dm().getPopup());
}

TEST_F(GameDialogTest, AButtonWhosePopupCannotBeBuiltChangesNothing) {
    // The destructor clears the test factory even when an assertion leaves the test early, so it
    // cannot affect the tests that follow.
    struct RealPopupsAfterwards {
        ~RealPopupsAfterwards() { setManagementPopupFactory({}); }
    } restore;
    setManagementPopupFactory([](ManagementPopupId) -> engine::Node* { return nullptr; });
    C_GAME* g = start();
    // Each button asks for a popup that comes back null. Neither the popup flag nor a tagged child
    // may be left behind, since a flag still set would make the game act as if a dialog were open.
    for (const char* button : {"btn_ship", "btn_quest", "btn_shop", "btn_setting", "cargo_area"}) {
        tapNamed(button);
        EXPECT_FALSE(dm().getPopup()) << button;
        EXPECT_EQ(g->getChildByTag(C_GAME::kPopupTag), nullptr) << button;
    }
    // The opposite risk: a failed opening that always cleared the flag would also release it for
    // whatever had set it first.
    dm().setPopup(true);
    EXPECT_FALSE(g->openManagementPopup(ManagementPopupId::Help));
    EXPECT_TRUE(dm().getPopup()) << "the flag something else holds stays set";
}

}  // namespace
}  // namespace game_scenario
