// The game scene as a player meets it: what a new scene shows, how it travels, turbo, views, the
// warehouse, arrivals and the selection changes noticed on the next frame.
#include "GameFixture.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Sprite.h"
#include "game/GameBackground.h"
#include "game/GameFleet.h"
#include "game/GameHud.h"
#include "game/GameText.h"
#include "game/SectionBands.h"
#include "popups/ManagementPopup.h"
#include "scenes/C_TUTORIAL.h"
#include "units/UnitSchedule.h"

namespace game_scenario {
namespace {

// The tests write stored keys, build the scene with start(), step frames or seconds through the
// harness, and read labels, nodes and keys back. A key set before start() tests what the scene is
// built with; a key or resource changed afterwards tests what a later frame notices. Waits are set
// a little longer than the timer they depend on, such as 3.1 seconds for the arrival check.
// Several tests call start() twice, because what a scene remembers about the previous state
// decides whether it shows a dialog.
TEST_F(GameSceneTest, AFreshPlayerSeesTheFirstBandTheHintZeroCountersAndTheMarkerAtTheStart) {
    C_GAME* g = start();
    EXPECT_EQ(g->background().getBand(), 0);
    EXPECT_EQ(g->getCurrentSection(), 0);
    EXPECT_NE(harness.find(GameHud::kModeHintName), nullptr);
    EXPECT_EQ(text(GameHud::kModeHintLabelName), gameText(1));
    EXPECT_EQ(text("money_label"), "0");
    EXPECT_EQ(text("weight_label"), "0");
    EXPECT_EQ(text("distance_label"), "0.00");
    EXPECT_EQ(text("percent_label"), "(0.000)");
    EXPECT_EQ(text("resource_amount_0"), "0");
    EXPECT_EQ(text("turbo_label"), "OFF");
    // 44 is the marker's position at zero distance; a full journey moves it 564 units to 608.
    EXPECT_FLOAT_EQ(g->hud().getMarker()->getPositionX(), 44.0f);
    EXPECT_TRUE(g->isFullView());
    EXPECT_EQ(harness.hostCalls().front(), "igawAdbrixRT(InGame_Play)");
}

TEST_F(GameSceneTest, BandEdgesPickTheBackgroundAndPlaceTheMarker) {
    struct Case {
        double km;
        int band;
        float markerX;
    };
    // A band begins exactly at its edge: 11.99 km is still band 0, 12.0 is band 1, and 78,000,000
    // is band 21. The markers barely differ at the far edge: 77999999.0f rounds to 78000000 as a
    // float, so the expected position there is also 608, and only the band tells the last two
    // cases apart.
    for (auto [km, band, markerX] :
         {Case{11.99, 0, 44.0f}, Case{12.0, 1, 44.0f}, Case{77999999.0, 20, 44.0f + 77999999.0f / 78000000.0f * 564.0f},
          Case{78000000.0, 21, 608.0f}}) {
        prefs().setDoubleForKey("now_distance", km);
        C_GAME* g = start();
        EXPECT_EQ(g->background().getBand(), band) << km << " km";
        EXPECT_EQ(g->getCurrentSection(), band) << km << " km";
        EXPECT_NEAR(g->hud().getMarker()->getPositionX(), markerX, 0.01f) << km << " km";
        EXPECT_FLOAT_EQ(g->background().getSectionScrollRate(), SectionBands::scrollRate(band)) << km << " km";
    }
}

TEST_F(GameSceneTest, CountersAreGroupedByThousands) {
    prefs().setDoubleForKey("money", 1234567.0);
    start();
    dm().addResource(0, 1000, false);
    // The resource was added after the scene was built, so the labels need a frame to catch up.
    harness.step();
    EXPECT_EQ(text("money_label"), "1,234,567");
    EXPECT_EQ(text("weight_label"), "1,000");
    EXPECT_EQ(text("resource_amount_0"), "1,000");
}

// The HUD writes a figure again only when it changed: a switched number style, a choice made in a
// popup and a figure that goes back to an earlier value must still show on the next frame.
TEST_F(GameSceneTest, TheHudFollowsTheNumberStyleAndTheChoicesMadeWhilePlaying) {
    prefs().setDoubleForKey("money", 1234567.0);
    start();
    EXPECT_EQ(text("money_label"), "1,234,567");
    dm().addResource(0, 2500, false);
    prefs().setBoolForKey("short_numbers", true);
    // Money has not changed here, only the style, so the label must be rewritten for a new style
    // as well as for a new value. 1,234,567 becomes 1.23M and 2,500 becomes 2.50K, both with two
    // decimals.
    harness.step();
    EXPECT_EQ(text("money_label"), "1.23M");
    EXPECT_EQ(text("resource_amount_0"), "2.50K");
    prefs().setBoolForKey("short_numbers", false);
    harness.step();
    EXPECT_EQ(text("money_label"), "1,234,567");
    EXPECT_EQ(text("resource_amount_0"), "2,500");

    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    // The stored choice is an index into the grade table; the button shows the grade found there,
    // not the index.
    prefs().setIntegerForKey("selected_engine", 2);
    harness.step();
    EXPECT_EQ(text("grade_btn_engine"), std::to_string(content.engineData().grade[2]));
    prefs().setIntegerForKey("selected_engine", 0);
    harness.step();
    EXPECT_EQ(text("grade_btn_engine"), std::to_string(content.engineData().grade[0]));

    dm().minResource(0, 2500);
    harness.step();
    EXPECT_EQ(text("resource_amount_0"), "0");
}

TEST_F(GameSceneTest, ABigStockShrinksBesideItsResourceNameAndGrowsBackWhenSold) {
    start();
    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    for (int i = 0; i < NAMEINFO::kResourceCount; ++i) {
        dm().addResource(i, 999999999, false);
    }
    harness.step();
    for (int i = 0; i < NAMEINFO::kResourceCount; ++i) {
        auto* amount = dynamic_cast<engine::Label*>(harness.find("resource_amount_" + std::to_string(i)));
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->getString(), "999,999,999");
        const engine::Label* name = nullptr;
        // The name label is recognized by its text among the amount's siblings. Having the same
        // parent also puts both bounding boxes in one coordinate space, so their edges can be
        // compared directly.
        for (engine::Node* sibling : amount->getParent()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(sibling);
            if (label != nullptr && label->getString() == content.resourceData().name[static_cast<std::size_t>(i)]) {
                name = label;
            }
        }
        ASSERT_NE(name, nullptr) << i;
        // The left edge of the amount may touch the right edge of the name but must not pass it,
        // whatever the length of the name.
        EXPECT_GE(amount->getBoundingBox().getMinX(), name->getBoundingBox().getMaxX()) << amount->getString();
    }
    // Taking away all but 5 leaves a figure that fits easily. The scale must then return to
    // exactly 1, or a label once shrunk would stay small for short figures.
    dm().minResource(0, dm().getResource(0) - 5);
    harness.step();
    EXPECT_EQ(text("resource_amount_0"), "5");
    EXPECT_FLOAT_EQ(harness.find("resource_amount_0")->getScale(), 1.0f);
}

TEST_F(GameSceneTest, TheUpgradeButtonsShowTheSelectedGradesFromTheFirstFrame) {
    prefs().setIntegerForKey("selected_ship", 3);
    // The backup key holds the ship already shown. Setting both to 3 leaves no pending ship change
    // for a later frame to act on.
    prefs().setIntegerForKey("selected_ship_backup", 3);
    prefs().setIntegerForKey("selected_engine", 2);
    engine::Director::getInstance()->runWithScene(C_GAME::scene());  // built, not yet updated by a frame
    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    EXPECT_EQ(text("grade_btn_ship"), std::to_string(content.shipData().grade[3]));
    EXPECT_EQ(text("grade_btn_engine"), std::to_string(content.engineData().grade[2]));
    // Booster and extractor were not chosen here, so their buttons show the grade of entry 0.
    EXPECT_EQ(text("grade_btn_booster"), std::to_string(content.boosterData().grade[0]));
    EXPECT_EQ(text("grade_btn_extract"), std::to_string(content.extractData().grade[0]));
}

TEST_F(GameSceneTest, OnlyTheExtractorsDronesAreShown) {
    prefs().setIntegerForKey("selected_extract", 4);  // an extractor with two drones
    prefs().setIntegerForKey("selected_extract_backup", 4);
    C_GAME* g = start();
    // Guards the premise: if the table gave entry 4 another number of drones, the visibility check
    // below would test the wrong thing.
    ASSERT_EQ(C_STATIC_CLASS::getInstance()->extractData().obj_count[4], 2);
    // All drone nodes exist whatever the extractor; the ones beyond its count are hidden, so
    // drones 0 and 1 show and the rest do not.
    for (int d = 0; d < GameFleet::kDroneCount; ++d) {
        EXPECT_EQ(g->fleet().getDrone(d)->isVisible(), d < 2) << "drone " << d;
    }
}

TEST_F(GameSceneTest, FromSectionTenOnTheModeHintIsNotBuilt) {
    prefs().setIntegerForKey("now_section", 10);
    // The distance is set to where section 10 begins so that it agrees with the stored section. A
    // distance further on than the section would count as an arrival.
    prefs().setDoubleForKey("now_distance", SectionBands::startKm(10));
    start();
    EXPECT_EQ(harness.find(GameHud::kModeHintName), nullptr);
    EXPECT_EQ(harness.find(GameHud::kModeHintLabelName), nullptr);
}

TEST_F(GameSceneTest, WhileTheTutorialRunsNothingTravelsOrSpawnsButTheMarkerAndSecretTimersRun) {
    prefs().setBoolForKey("tutorial", false);
    C_GAME* g = start();
    EXPECT_NE(g->getChildByTag(C_GAME::kPopupTag), nullptr);
    // The timers that move the game on are not merely idle but not scheduled at all. The three
    // checks below run regardless of the tutorial.
    EXPECT_FALSE(g->isPlaying());
    for (const char* timer : {"updateResource", "updateTime", "updateDistance", "autoSave", "checkDistance",
                              "setExplain", UnitSchedule::kRemovalKey}) {
        EXPECT_FALSE(g->isScheduled(timer)) << timer;
    }
    EXPECT_TRUE(g->isScheduled("checkPointer"));
    EXPECT_TRUE(g->isScheduled("checkDark"));
    EXPECT_TRUE(g->isScheduled("checkWarfCout"));
    // In a running game 10 seconds are enough to bring the travel time to 10, so zeros after 20
    // seconds show that nothing advanced.
    harness.stepSeconds(20.0f);
    EXPECT_EQ(dm().getNowDistance(), 0.0);
    EXPECT_EQ(dm().getNowTime(), 0);
    EXPECT_EQ(C_UNITMGR::getInstance()->getUnitCount(), 0u);
}

TEST_F(GameSceneTest, TheBackgroundSnapsBackAfterOneScreenAndScrollsOnAtTheSameRate) {
    C_GAME* g = start();
    engine::Node* layer = g->getBackgroundLayer();
    const float h = g->getWinSize().height;
    // Half a unit past one full screen, so the very next frame has to wrap the layer. Without the
    // wrap its position would stay near -h instead of landing between -2.5 and 0.
    layer->setPosition(0.0f, -h - 0.5f);
    harness.step();
    EXPECT_LE(layer->getPositionY(), 0.0f);
    EXPECT_GT(layer->getPositionY(), -2.5f) << "back at the top, a frame or so of scrolling done";
    const float y0 = layer->getPositionY();
    harness.stepSeconds(1.0f);
    // The scroll rate is a distance per frame, so one second at 60 frames moves the layer by 60
    // times the rate. The 1.5 allows for a frame more or less.
    EXPECT_NEAR(y0 - layer->getPositionY(), 60.0f * g->background().getScrollRate(), 1.5f);
}

TEST_F(GameSceneTest, TurboDoublesTheSpeedAndScrollAndTwoPressesRestoreThem) {
    C_GAME* g = start();
    harness.step();
    // Speed, rate and label text are taken before the first press. The second press is compared
    // with these, so any remainder of the doubling would show.
    const float speed = dm().getSpeed();
    const float rate = g->background().getScrollRate();
    const std::string speedText = text("speed_label");
    tapNamed("btn_turbo");
    EXPECT_TRUE(g->isTurboOn());
    EXPECT_EQ(text("turbo_label"), "ON");
    EXPECT_FLOAT_EQ(dm().getSpeed(), speed * 2.0f);
    EXPECT_FLOAT_EQ(g->background().getScrollRate(), rate * 2.0f);
    EXPECT_TRUE(prefs().getBoolForKey("is_turbo"));
    EXPECT_TRUE(harness.showsText(gameText(8)));
    harness.stepSeconds(3.0f);
    tapNamed("btn_turbo");
    EXPECT_EQ(text("turbo_label"), "OFF");
    EXPECT_FLOAT_EQ(dm().getSpeed(), speed);
    EXPECT_FLOAT_EQ(g->background().getScrollRate(), rate);
    EXPECT_EQ(text("speed_label"), speedText);
    EXPECT_FALSE(prefs().getBoolForKey("is_turbo"));
}

TEST_F(GameSceneTest, ANewSceneStartsWithTurboOffEvenWhenTheStoreSaysOn) {
    prefs().setBoolForKey("is_turbo", true);
    start();
    EXPECT_FALSE(prefs().getBoolForKey("is_turbo"));
    const float calm = dm().getSpeed();
    // initSpeed() works the speed out again from the current flag, now off. Had the scene computed
    // its speed before clearing the flag, calm would be twice the new value and the comparison
    // would fail.
    dm().initSpeed();
    EXPECT_FLOAT_EQ(dm().getSpeed(), calm) << "the speed was worked out without turbo";
    EXPECT_EQ(text("turbo_label"), "OFF");
}

TEST_F(GameSceneTest, TheClearViewHidesPanelsShipAndDronesAndTheFullViewBringsThemBack) {
    C_GAME* g = start();
    tapNamed("mode_a");
    EXPECT_FALSE(g->isFullView());
    EXPECT_FALSE(Harness::isShown(harness.find("cargo_panel")));
    EXPECT_FALSE(Harness::isShown(g->fleet().getShip()));
    EXPECT_FALSE(Harness::isShown(g->fleet().getDrone(0)));
    // The top bar and the mode_b button must survive the clear view, since mode_b is the way back
    // to the full one.
    EXPECT_TRUE(Harness::isShown(harness.find("top_bar")));
    EXPECT_TRUE(Harness::isShown(harness.find("mode_b")));
    tapNamed("mode_b");
    EXPECT_TRUE(g->isFullView());
    EXPECT_TRUE(Harness::isShown(harness.find("cargo_panel")));
    EXPECT_TRUE(Harness::isShown(g->fleet().getShip()));
}

TEST_F(GameSceneTest, AShipChosenElsewhereIsRebuiltOnTheNextFrameAndTheSameOneIsLeftAlone) {
    C_GAME* g = start();
    // Held, so the new ship cannot take the old one's address.
    engine::RefPtr<engine::Armature> before(g->fleet().getShip());
    prefs().setIntegerForKey("selected_ship", 2);
    harness.step();
    engine::Armature* after = g->fleet().getShip();
    EXPECT_NE(after, before.get());
    EXPECT_EQ(after->getArmatureName(), C_STATIC_CLASS::getInstance()->shipData().armature_name[2]);
    // The backup key records which ship is on screen. Once it matches the selection the following
    // frames see no difference, which is why storing 2 again below keeps the same object.
    EXPECT_EQ(prefs().getIntegerForKey("selected_ship_backup"), 2);
    prefs().setIntegerForKey("selected_ship", 2);
    harness.step();
    EXPECT_EQ(g->fleet().getShip(), after);
}

TEST_F(GameSceneTest, TheWarehouseFullDialogComesOncePerTimeItFillsUp) {
    C_GAME* g = start();
    const int capacity = C_STATIC_CLASS::getInstance()->warehouseData().weight[0];
    // Ten above the capacity of warehouse 0, so the hold is full without depending on the exact
    // edge.
    dm().addResource(0, capacity + 10, false);
    harness.stepSeconds(0.5f);
    EXPECT_EQ(dialogTitle(), gameText(37));
    EXPECT_EQ(g->hud().getWeightLabel()->getColor(), GameHud::kWeightFullColor);
    answerOk();
    harness.stepSeconds(2.0f);
    EXPECT_TRUE(dialogs().empty()) << "still full: no second dialog";
    // Selling drops the load below capacity, and that arms the dialog again. While the hold merely
    // stays full, no further dialog comes.
    dm().sellResourceAll(0);
    harness.stepSeconds(0.5f);
    EXPECT_EQ(g->hud().getWeightLabel()->getColor(), GameHud::kWeightColor);
    dm().addResource(0, capacity + 10, false);
    harness.stepSeconds(0.5f);
    EXPECT_EQ(dialogs().size(), 1u) << "full again after a sale";
}

TEST_F(GameSceneTest, ASceneBuiltFullShowsNoDialogUntilTheLoadHasDropped) {
    start();  // loads the tables that name the resource keys
    const std::string key = C_STATIC_CLASS::getInstance()->resourceData().no[0];
    ASSERT_FALSE(key.empty());
    // Written straight to the store between two scenes, so the second scene starts with a full
    // hold and never sees it fill up. The dialog belongs to the change from not full to full.
    PrefsStore::getInstance()->setIntegerForKey(key.c_str(), 100000);
    C_GAME* g = start();
    harness.stepSeconds(1.0f);
    // Shows that the stored amount really reached the scene; otherwise the lack of a dialog would
    // prove nothing.
    EXPECT_EQ(g->hud().getWeightLabel()->getColor(), GameHud::kWeightFullColor) << "the hold is full";
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(GameSceneTest, AFullHoldFoundOnTheVeryFirstFrameOfTheGameShowsNoDialog) {
    start();  // loads the tables that name the resource keys
    const std::string key = C_STATIC_CLASS::getInstance()->resourceData().no[0];
    PrefsStore::getInstance()->setIntegerForKey(key.c_str(), 100000);
    // An empty scene takes the place of the game scene first, so no game scene is running on the
    // data manager when it is released.
    harness.run(engine::Scene::create());
    C_DATA_MANAGER::release();  // the game just started: nothing has been produced yet
    engine::Director::getInstance()->runWithScene(C_GAME::scene());
    // With a time step of zero the frame runs before any time has passed. A load first noticed
    // here must count as the starting state, not as a hold that has just filled.
    engine::Director::getInstance()->mainLoop(0.0f);  // a first frame that takes no time
    harness.stepSeconds(1.0f);
    EXPECT_EQ(game()->hud().getWeightLabel()->getColor(), GameHud::kWeightFullColor) << "the hold is full";
    EXPECT_TRUE(dialogs().empty());
}

// A popup that only closes, as any of the fourteen does.
class ClosingPopup : public ManagementPopup {
public:
    // Construction and initPopup() are separate steps, and the popup is handed to autorelease
    // before it is returned. The caller does not own it and has to put its holder into the scene
    // to keep it.
    static ClosingPopup* create() {
        auto* popup = new ClosingPopup();
        popup->autorelease();
        popup->initPopup();
        return popup;
    }

protected:
    ClosingPopup() : ManagementPopup("PopupTest", &GAME_TEXT::ship) {}
};

TEST_F(GameSceneTest, AnArrivalWaitsForAnOpenPopupAndComesWithinThreeSecondsOfItsClosing) {
    prefs().setDoubleForKey("now_distance", 11.99);
    C_GAME* g = start();
    // The popup is added by hand here, so the flag saying that one is open has to be set by hand
    // too; it holds the arrival back.
    dm().setPopup(true);
    ClosingPopup* popup = ClosingPopup::create();
    g->addChild(ManagementPopup::holderFor(popup), C_GAME::kPopupZ, C_GAME::kPopupTag);
    harness.stepSeconds(12.0f);  // well past 12 km
    ASSERT_GE(dm().getNowDistance(), 12.0);
    EXPECT_TRUE(dialogs().empty());
    tapNamed("popup_close");
    // The arrival check comes round every three seconds and closing may fall just after one, so
    // the wait covers a full period plus a few frames.
    EXPECT_TRUE(harness.stepUntil([&] { return !dialogs().empty(); }, 3.05f));
    EXPECT_EQ(dialogTitle(), gameText(10));
    EXPECT_EQ(prefs().getIntegerForKey("now_section"), 1);
    EXPECT_EQ(prefs().getIntegerForKey("backup_section"), 1);
}

TEST_F(GameSceneTest, TheHoldFillingBehindAPopupShowsOverItAndItsAnswerLeavesThePopupHoldingTheArrival) {
    prefs().setDoubleForKey("now_distance", 11.99);
    C_GAME* g = start();
    dm().setPopup(true);
    g->addChild(ManagementPopup::holderFor(ClosingPopup::create()), C_GAME::kPopupZ, C_GAME::kPopupTag);
    // Half a second with room in the hold lets the scene see it as not full. Filling it before
    // that could count as a scene that started full, which shows no dialog.
    harness.stepSeconds(0.5f);
    dm().addResource(0, C_STATIC_CLASS::getInstance()->warehouseData().weight[0] + 10, false);
    harness.stepSeconds(0.5f);
    ASSERT_EQ(dialogTitle(), gameText(37)) << "the hold is news even with a popup open";
    answerOk();
    // Answering the warehouse dialog must leave the flag alone, because the popup beneath it is
    // still open. If the answer cleared it, the arrival would appear over the popup once 12 km
    // were passed.
    EXPECT_TRUE(dm().getPopup()) << "the popup is still open";
    harness.stepSeconds(12.0f);  // well past 12 km
    ASSERT_GE(dm().getNowDistance(), 12.0);
    EXPECT_TRUE(dialogs().empty()) << "no arrival over the popup";
    tapNamed("popup_close");
    EXPECT_TRUE(harness.stepUntil([&] { return !dialogs().empty(); }, 3.05f));
    EXPECT_EQ(dialogTitle(), gameText(10));
    answerOk();
    // This time no popup lies beneath the dialog, so its answer does clear the flag.
    EXPECT_FALSE(dm().getPopup());
}

TEST_F(GameSceneTest, AJumpOverSeveralSectionsGivesOneArrivalForTheSectionReached) {
    // The stored section stays at 3 while the distance already lies in section 7. The first check
    // must go straight to 7 rather than announce 4, 5, 6 and 7 in turn.
    prefs().setIntegerForKey("now_section", 3);
    prefs().setIntegerForKey("backup_section", 3);
    prefs().setDoubleForKey("now_distance", 60000.0);  // section 7
    C_GAME* g = start();
    harness.stepSeconds(3.1f);
    EXPECT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().front()->getType(), 1);
    EXPECT_EQ(prefs().getIntegerForKey("now_section"), 7);
    EXPECT_EQ(prefs().getIntegerForKey("backup_section"), 7);
    EXPECT_EQ(g->getPreviousSection(), 7);
    // Two more check periods pass. A second dialog here would mean the skipped sections were being
    // announced one by one.
    harness.stepSeconds(6.0f);
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(GameSceneTest, TheArrivalsOkSavesAndGoesToThePlanetScene) {
    stubScene(SceneId::Planet, "planet_stub");
    prefs().setDoubleForKey("now_distance", 13.0);
    start();
    harness.stepSeconds(3.1f);
    ASSERT_EQ(dialogTitle(), gameText(10));
    answerOk();
    EXPECT_FALSE(dm().getPopup());
    EXPECT_GE(prefs().getDoubleForKey("now_distance"), 13.0) << "saved";
    harness.stepSeconds(1.1f);
    EXPECT_EQ(runningSceneName(), "planet_stub");
}

TEST_F(GameSceneTest, TravelTimeAndAutoSaveAdvanceWithTheTimers) {
    start();
    harness.stepSeconds(10.0f);
    EXPECT_EQ(dm().getNowTime(), 10);
    EXPECT_GT(dm().getNowDistance(), 0.0);
    EXPECT_EQ(text("time_label"), C_STATIC_CLASS::intToTimeFormat1(10));
    // The running count is already 10 while the stored one is still 0: travel time lives in memory
    // between saves.
    EXPECT_EQ(prefs().getIntegerForKey("now_time"), 0) << "not saved before the auto-save";
    // Together with the first 10 seconds this makes 301. The saved time may trail the clock by a
    // second or so, depending on which timer runs first, hence 299 rather than 301.
    harness.stepSeconds(291.0f);
    EXPECT_GE(prefs().getIntegerForKey("now_time"), 299);
}

}  // namespace
}  // namespace game_scenario
