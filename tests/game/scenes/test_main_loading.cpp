// The title and loading scene: first-run set-up before START, START to the intro or the game,
// the quit dialog and the progress lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneFixture.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureAnimation.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "scenes/C_MAINLOADING.h"

using hullcraft::C_MAINLOADING;
using hullcraft::SceneId;
using testing_support::Harness;

namespace {

// Both scenes that START can lead to are stubbed before the title is built, so a test can check
// where a fade goes without the real Intro or Game. A test that depends on stored keys writes them
// before start().
class MainLoadingTest : public scene_tests::SceneTest {
protected:
    MainLoadingTest() {
        stubScene(SceneId::Intro);
        stubScene(SceneId::Game);
    }
    C_MAINLOADING* start() {
        h.run(C_MAINLOADING::scene());
        return layer<C_MAINLOADING>();
    }
    long count(const std::string& effect) const {
        const auto played = h.effectsPlayed();
        return std::count(played.begin(), played.end(), effect);
    }
    // The text must match in full, arguments included, as in setScreenKeepOn(0). begin and end
    // come from separate calls, so h.hostCalls() has to return a reference to one list and not a
    // copy.
    long hostCalls(const std::string& call) const {
        return std::count(h.hostCalls().begin(), h.hostCalls().end(), call);
    }
};

// Nothing is stored beforehand, which makes this a first run. Tapping as soon as START appears
// proves that the press is not lost to set-up still going on; with no "intro" key stored, the way
// leads to Intro.
TEST_F(MainLoadingTest, FirstRunWritesItsKeysBeforeStartShowsAndStartIsHonouredAtOnce) {
    C_MAINLOADING* loading = start();
    ASSERT_NE(loading, nullptr);
    // Step until the button is on screen, never past the first frame it shows.
    ASSERT_TRUE(h.stepUntil([&] { return Harness::isShown(loading->getStartMenu()); }, 3.0f));
    for (const char* key : {"first", "effectsound", "vibrate", "push", "bgsound"}) {
        EXPECT_TRUE(store().getBoolForKey(key)) << key;
    }
    EXPECT_EQ(store().getDoubleForKey("money"), 0.0);
    EXPECT_EQ(store().getDoubleForKey("now_distance"), 0.0);
    EXPECT_EQ(hostCalls("igawAdbrixFTE(FirstloadingComplete)"), 1);
    EXPECT_FALSE(Harness::isShown(loading->getLoadingLabel())) << "the button takes the waiting line's place";

    h.tap(centre(loading->getStartMenu()->getChildren().front()));
    expectFadeTo(SceneId::Intro, 0.5f);
    EXPECT_EQ(count("sounds/button2.wav"), 1);
}

// Half a second is enough for the atlas but not for the first-run set-up, so the two conditions
// START waits for can be told apart. There is no button to tap yet, hence the direct call of
// gotoGame().
TEST_F(MainLoadingTest, StartWaitsForTheFirstRunSetUp) {
    C_MAINLOADING* loading = start();
    h.stepSeconds(0.5f);
    EXPECT_TRUE(loading->isAtlasLoaded());
    EXPECT_TRUE(loading->isStartPending()) << "the first-run values are not written yet";
    EXPECT_EQ(loading->getStartMenu(), nullptr);
    loading->gotoGame();
    h.step();
    EXPECT_EQ(fade(), nullptr) << "a press while pending is ignored";
    EXPECT_TRUE(Harness::isShown(loading->getLoadingLabel()));
}

// The 0.2 s limit, against 3 s on a first run, shows that no set-up is waited for. The "intro"
// flag turns the target from Intro to Game.
TEST_F(MainLoadingTest, ALaterRunWithTheIntroSeenGoesStraightToTheGame) {
    store().setBoolForKey("first", true);
    store().setBoolForKey("intro", true);
    C_MAINLOADING* loading = start();
    ASSERT_TRUE(h.stepUntil([&] { return Harness::isShown(loading->getStartMenu()); }, 0.2f))
        << "no set-up to wait for: START comes with the atlas";
    h.tap(centre(loading->getStartMenu()->getChildren().front()));
    expectFadeTo(SceneId::Game, 0.5f);
    EXPECT_EQ(hostCalls("igawAdbrixFTE(FirstloadingComplete)"), 0);
}

// 1234567.8 is rounded to 1,234,568, not cut. 93784 s splits into 86400 + 2 * 3600 + 3 * 60 + 4,
// hence 01d 02:03:04.
TEST_F(MainLoadingTest, TheDistanceLineGroupsTheStoredKilometres) {
    store().setBoolForKey("first", true);
    store().setDoubleForKey("now_distance", 1234567.8);
    store().setIntegerForKey("now_time", 93784);
    start();
    EXPECT_TRUE(h.showsText("Distance : 1,234,568 km"));
    EXPECT_TRUE(h.showsText("Flight time : 01d 02:03:04"));
}

TEST_F(MainLoadingTest, TheMusicStartsWithTheAtlasAndTheTitleKeepsTheScreenSetting) {
    store().setBoolForKey("first", true);
    store().setBoolForKey("bgsound", true);
    store().setBoolForKey("screen_keep_on", true);
    start();
    h.step(2);
    EXPECT_EQ(h.backend().audio().currentMusic(), "sounds/mainbgsound.mp3");
    EXPECT_EQ(hostCalls("setScreenKeepOn(0)"), 1);
}

TEST_F(MainLoadingTest, TheGuideReactsToATapAndSpeaksEveryFiveSeconds) {
    store().setBoolForKey("first", true);
    C_MAINLOADING* loading = start();
    // Counts the labels that show one of the first ten textbox lines. The text list must hold at
    // least ten entries, because begin() + 10 is not checked.
    const auto guideLines = [&] {
        const auto& lines = hullcraft::C_STATIC_CLASS::getInstance()->textboxData().text;
        long shown = 0;
        for (const std::string& text : h.labelTexts()) {
            shown += std::count(lines.begin(), lines.begin() + 10, text);
        }
        return shown;
    };
    // The line appears between 4.9 s and 5.3 s and is gone by 7.8 s, so the bubble stays up for
    // less than three seconds.
    h.stepSeconds(4.9f);
    EXPECT_EQ(guideLines(), 0);
    h.stepSeconds(0.4f);
    EXPECT_EQ(guideLines(), 1) << "her line every 5 s";
    h.stepSeconds(2.5f);
    EXPECT_EQ(guideLines(), 0) << "the bubble goes away";

    h.tap(centre(loading->getGuide()));
    EXPECT_EQ(loading->getGuide()->getAnimation()->getCurrentIndex(), 1);
    // The second tap comes while the answer to the first is still running. At the last check about
    // 9.4 s have passed, short of the 10 s mark, so the line counted is the answer and not the
    // next timed one.
    h.tap(centre(loading->getGuide()));
    h.stepSeconds(1.6f);
    EXPECT_EQ(loading->getGuide()->getAnimation()->getCurrentIndex(), 0);
    EXPECT_EQ(guideLines(), 1) << "one answer to two quick taps";
}

TEST_F(MainLoadingTest, TheBackKeyTwiceShowsOneQuitDialog) {
    store().setBoolForKey("effectsound", true);
    C_MAINLOADING* loading = start();
    h.step(2);
    h.back();
    // The test asks for no frame between the two presses. The sound, the session end and the
    // dialog must still come once each.
    h.back();
    h.step();
    EXPECT_TRUE(loading->isExitDialogOpen());
    EXPECT_EQ(count("sounds/fail.mp3"), 1);
    EXPECT_EQ(hostCalls("igawEndSession()"), 1);
    EXPECT_TRUE(h.backend().audio().isMusicPaused());
    const auto dialogs = h.findAll([](engine::Node* n) { return dynamic_cast<hullcraft::CustomPopup*>(n) != nullptr; });
    ASSERT_EQ(dialogs.size(), 1u);
    auto* dialog = static_cast<hullcraft::CustomPopup*>(dialogs.front());
    EXPECT_EQ(dialog->getTitle(), "Leave the ship?");

    // Cancel: the title again, the music back, a new session.
    h.stepSeconds(0.3f);
    h.tap(centre(dialog->getCancelButton()));
    EXPECT_FALSE(loading->isExitDialogOpen());
    EXPECT_FALSE(h.backend().audio().isMusicPaused());
    EXPECT_EQ(hostCalls("igawStartSession()"), 1);
    // The old dialog has to be out of the tree here, or the next Back would leave two for the
    // count below.
    EXPECT_TRUE(h.findAll([](engine::Node* n) { return dynamic_cast<hullcraft::CustomPopup*>(n) != nullptr; }).empty());

    // Back again and OK: the game ends.
    h.back();
    h.step();
    const auto again = h.findAll([](engine::Node* n) { return dynamic_cast<hullcraft::CustomPopup*>(n) != nullptr; });
    ASSERT_EQ(again.size(), 1u);
    h.stepSeconds(0.3f);
    h.tap(centre(static_cast<hullcraft::CustomPopup*>(again.front())->getOkButton()));
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

}  // namespace
