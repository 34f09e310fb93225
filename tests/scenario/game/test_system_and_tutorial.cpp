// The system layer every game scene carries (quit, invitation, rating request) and the tutorial
// over a new player's first game scene.
#include "GameFixture.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Clock.h"
#include "game/GameText.h"
#include "game/GameTouch.h"
#include "platform/GameLinks.h"
#include "popups/C_SYSTEM.h"
#include "scenes/C_TUTORIAL.h"
#include "state/NAMEINFO.h"

namespace game_scenario {
namespace {

// Runs the game scene headless and checks the dialogs raised over it (invitation, rating request,
// quit) and the tutorial's pages. Each test puts preferences, device language or clock in place,
// builds the scene with start(), then steps time or sends taps and back keys. Results are read
// from the open dialogs, the stored preferences, the opened links and the recorded host calls.
// Preferences outlive a rebuild of the scene, so a second start() within a test sees what the
// first one stored.
constexpr const char* kInviteTitle = "게임알리기";

class SystemLayerTest : public GameSceneTest {
protected:
    // The scene is rebuilt, as every return to the game does.
    void restart() { start(); }
};

TEST_F(SystemLayerTest, TheFirstSceneEverStartsTheInvitationClockAndShowsNothing) {
    start();
    EXPECT_TRUE(prefs().getBoolForKey("issns"));
    // The start time is kept as an int, so the clock is narrowed the same way before comparing.
    EXPECT_EQ(prefs().getIntegerForKey("snstime"), static_cast<int>(engine::Clock::nowSeconds()));
    // Other tests see a due invitation by 3.1 s, so 3.5 s is long enough to show that none was
    // scheduled.
    harness.stepSeconds(3.5f);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(SystemLayerTest, OnAKoreanDeviceTheInvitationComesOnceHalfAnHourLaterAndOkPaysAntimatter) {
    engine::DeviceLanguage::setOverride(engine::DeviceLanguage::Korean);
    start();
    engine::Clock::advance(31 * 60);
    restart();
    // Together with the 0.2 s step below, this brackets the dialog: absent at 2.9 s after the
    // rebuild, present at 3.1 s.
    harness.stepSeconds(2.9f);
    EXPECT_TRUE(dialogs().empty());
    harness.stepSeconds(0.2f);
    ASSERT_EQ(dialogTitle(), kInviteTitle);
    const int antimatter = dm().getResource(NAMEINFO::RES_ANTIMATTER);
    answerOk();
    EXPECT_EQ(dm().getResource(NAMEINFO::RES_ANTIMATTER), antimatter + 100);
    EXPECT_TRUE(prefs().getBoolForKey("iskakaotalk"));
    // Must stop the test when no link was opened, because back() on an empty list is undefined.
    ASSERT_FALSE(harness.urls().empty());
    // rfind with position 0 can only match at the very start, so this is a prefix check.
    EXPECT_EQ(harness.urls().back().rfind("kakaolink://sendurl?msg=", 0), 0u);
    EXPECT_NE(harness.urls().back().find("&url=" + GameLinks::encodeQueryValue(GameLinks::storePage()) +
                                         "&appid=" + GameLinks::kKakaoAppId + "&appver=0.1&type=0&appname&Hullcraft&apiver=1.0"),
              std::string::npos);
    EXPECT_FALSE(dm().getPopup());

    // Another 31 minutes would satisfy the delay again, so silence here comes from the offer being
    // spent and not from the clock.
    engine::Clock::advance(31 * 60);
    restart();
    harness.stepSeconds(3.5f);
    EXPECT_TRUE(dialogs().empty()) << "offered once";
}

TEST_F(SystemLayerTest, TheInvitationAndTheRatingRequestTogetherLeaveNothingHeldBackOnceAnswered) {
    engine::DeviceLanguage::setOverride(engine::DeviceLanguage::Korean);
    start();
    engine::Clock::advance(31 * 60);
    // Well above the ten million the rating request needs, so both dialogs become due in the same
    // scene.
    prefs().setDoubleForKey("money", 20000000.0);
    restart();
    harness.stepSeconds(3.1f);
    ASSERT_EQ(dialogs().size(), 2u);
    answerCancel();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogTitle(), kInviteTitle) << "the front dialog answered first";
    answerCancel();
    EXPECT_TRUE(dialogs().empty());
    EXPECT_FALSE(dm().getPopup()) << "arrivals may come again";
}

TEST_F(SystemLayerTest, TheInvitationClockKeepsTimeAcross2038) {
    engine::DeviceLanguage::setOverride(engine::DeviceLanguage::Korean);
    struct Case {
        const char* name;
        int64_t start;    // Unix seconds of the first game scene
        int64_t later;    // seconds until the scene is built again
        bool invites;
    };
    // Shifted in 64 bits, since 2147483648 is one more than a 32-bit int can hold.
    const int64_t wrap = int64_t{1} << 31;  // 2038-01-19 03:14:08 UTC
    // The stored start is an int, so the elapsed time has to survive its wrap. In the second case
    // the start is 2147483588 and the scene is rebuilt 1860 s later, at 2147485448, which as a
    // 32-bit int reads -2147481848; the difference must still count as 1860 s, over the 1800 s
    // limit. The last case gives -86400 s, which must count as not yet due and not as a huge
    // unsigned span.
    for (const Case& c : {Case{"29 minutes, the last hour before the wrap", wrap - 3600, 29 * 60, false},
                          Case{"31 minutes across the wrap", wrap - 60, 31 * 60, true},
                          Case{"29 minutes across the wrap", wrap - 60, 29 * 60, false},
                          Case{"29 minutes in 2040", wrap + 60ll * 86400 * 365 * 2, 29 * 60, false},
                          Case{"31 minutes in 2040", wrap + 60ll * 86400 * 365 * 2, 31 * 60, true},
                          Case{"a clock set back a day", wrap + 86400, -86400, false}}) {
        SCOPED_TRACE(c.name);
        // Preferences carry over between the cases. Clearing "issns" makes the next start() store
        // a new start time, and clearing "isfirstsns" makes the invitation available again.
        prefs().setBoolForKey("issns", false);
        prefs().setBoolForKey("isfirstsns", false);
        // The clock is fixed before start(), because building the scene is what records the start
        // time.
        engine::Clock::fix(c.start);
        start();
        engine::Clock::advance(c.later);
        restart();
        harness.stepSeconds(3.1f);
        // The title is only read when a dialog is open; the && guards the empty case.
        const bool invited = !dialogs().empty() && dialogTitle() == kInviteTitle;
        EXPECT_EQ(invited, c.invites);
        // Closes whatever this case opened, so the next one begins with no dialog left over.
        while (!dialogs().empty())
            answerCancel();
    }
}

TEST_F(SystemLayerTest, CancellingTheInvitationPaysNothing) {
    engine::DeviceLanguage::setOverride(engine::DeviceLanguage::Korean);
    start();
    engine::Clock::advance(31 * 60);
    restart();
    harness.stepSeconds(3.1f);
    ASSERT_EQ(dialogTitle(), kInviteTitle);
    const int antimatter = dm().getResource(NAMEINFO::RES_ANTIMATTER);
    answerCancel();
    EXPECT_EQ(dm().getResource(NAMEINFO::RES_ANTIMATTER), antimatter);
    EXPECT_TRUE(harness.urls().empty());
}

TEST_F(SystemLayerTest, OnAnEnglishDeviceTheInvitationNeverComesNotEvenAfterASwitchToKorean) {
    engine::DeviceLanguage::setOverride(engine::DeviceLanguage::English);
    start();
    engine::Clock::advance(31 * 60);
    restart();
    harness.stepSeconds(3.5f);
    EXPECT_TRUE(dialogs().empty());
    // The single chance is used up although nothing was shown, which is why the switch to Korean
    // below brings no invitation.
    EXPECT_TRUE(prefs().getBoolForKey("isfirstsns"));
    engine::DeviceLanguage::setOverride(engine::DeviceLanguage::Korean);
    engine::Clock::advance(31 * 60);
    restart();
    harness.stepSeconds(3.5f);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(SystemLayerTest, TheRatingRequestNeedsMoreThanTenMillion) {
    struct Case {
        double money;
        bool asks;
    };
    // The limit is strict and compared with fractions: exactly 10000000 does not ask, half a unit
    // more does.
    for (auto [money, asks] : {Case{10000000.0, false}, Case{10000000.5, true}}) {
        prefs().setBoolForKey("comment", false);
        prefs().setDoubleForKey("money", money);
        start();
        harness.stepSeconds(3.1f);
        EXPECT_EQ(dialogs().size(), asks ? 1u : 0u) << "money " << money;
        // Checked before the dialog is answered: the flag is set by asking, whatever the player
        // then chooses.
        EXPECT_EQ(prefs().getBoolForKey("comment"), asks) << "money " << money;
        if (asks) {
            EXPECT_EQ(dialogTitle(), C_STATIC_CLASS::getInstance()->gameText().setting[10]);
            answerOk();
            EXPECT_EQ(harness.urls().back(), "market://details?id=com.corvash.hullcraft");
            start();
            harness.stepSeconds(3.1f);
            EXPECT_TRUE(dialogs().empty()) << "asked once";
        }
    }
}

TEST_F(SystemLayerTest, TheBackKeyTwiceShowsOneQuitDialogAndCancelResumesTheMusic) {
    start();
    // Music has to be playing first, otherwise the pause and resume below would have nothing to
    // act on.
    harness.backend().audio().playMusic("sounds/mainbgsound.mp3", true);
    harness.back();
    harness.back();
    harness.back();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogTitle(), C_STATIC_CLASS::getInstance()->gameText().setting[8]);
    EXPECT_TRUE(harness.backend().audio().isMusicPaused());
    EXPECT_EQ(harness.hostCalls().back(), "igawEndSession()");
    answerCancel();
    EXPECT_FALSE(harness.backend().audio().isMusicPaused());
    EXPECT_EQ(harness.hostCalls().back(), "igawStartSession()");
    EXPECT_FALSE(dm().getPopup()) << "nothing is left holding back the arrivals";
    // Whatever keeps repeated presses from stacking dialogs must be released by Cancel, or the
    // player could not ask to quit again.
    harness.back();
    EXPECT_EQ(dialogs().size(), 1u) << "asks again after a Cancel";
}

TEST_F(SystemLayerTest, QuittingSavesTheGameAndEndsIt) {
    prefs().setBoolForKey("push", true);
    start();
    harness.stepSeconds(2.0f);
    const int played = dm().getNowTime();
    // With a played time of zero, the comparison with the stored value could pass without anything
    // having been saved.
    ASSERT_GT(played, 0);
    harness.back();
    answerOk();
    EXPECT_EQ(prefs().getIntegerForKey("now_time"), played);
    EXPECT_EQ(harness.hostCalls().back(), "setClientPush()");
    // Only the request to end is recorded, so the test can still inspect the director afterwards.
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

class TutorialTest : public GameSceneTest {
protected:
    // The flag is cleared after the base set-up and before any start(), so the first scene of each
    // test opens with the tutorial over it.
    void SetUp() override {
        GameSceneTest::SetUp();
        prefs().setBoolForKey("tutorial", false);
    }
    // Gives null when no tutorial is on screen. The cast is unchecked and relies on the node name
    // belonging to this type alone.
    C_TUTORIAL* tutorial() const { return static_cast<C_TUTORIAL*>(harness.find(C_TUTORIAL::kNodeName)); }
    void tapPage() { harness.tap({100, 700}); }
};

TEST_F(TutorialTest, TheArrowPointsWhereEachPageTalksAbout) {
    start();
    const engine::Size win = game()->getWinSize();
    struct Case {
        int page;
        bool shown;
        float rotation;
        engine::Vec2 at;
    };
    // Rows must be in ascending page order, because the loop only taps forward. Rotation and
    // position are not compared where the arrow is hidden, so those rows hold zeros.
    const Case cases[] = {{0, false, 0, {}},
                          {2, false, 0, {}},
                          {3, true, -90, {win.width / 2 - 100, win.height - 80}},
                          {6, true, 90, {win.width / 2 - 280, win.height / 2 + 100}},
                          {11, true, 90, {win.width / 2, 120}},
                          {12, true, -90, {win.width / 2, win.height - 120}},
                          {14, false, 0, {}}};
    int page = 0;
    for (const Case& c : cases) {
        // The page count carries over from the previous row: going from page 3 to page 6 takes
        // three taps.
        while (page < c.page) {
            tapPage();
            ++page;
        }
        C_TUTORIAL* t = tutorial();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getPage(), c.page);
        EXPECT_EQ(t->getLabel()->getString(), C_STATIC_CLASS::getInstance()->tutorialData().tutorial_text[c.page]);
        EXPECT_EQ(t->getArrow()->isVisible(), c.shown) << "page " << c.page;
        if (c.shown) {
            EXPECT_EQ(t->getArrow()->getRotation(), c.rotation) << "page " << c.page;
            EXPECT_NEAR(t->getArrow()->getPositionX(), c.at.x, 0.01f) << "page " << c.page;
            // The arrow moves up and down while shown, so y is allowed 20 points of travel where x
            // is held to 0.01.
            EXPECT_NEAR(t->getArrow()->getPositionY(), c.at.y, 20.01f) << "page " << c.page << " (it bobs)";
        }
    }
}

TEST_F(TutorialTest, TapsNeverReachTheGameScene) {
    start();
    tapNamed("btn_turbo");
    harness.tap({320, 800});
    EXPECT_FALSE(game()->isTurboOn());
    EXPECT_EQ(harness.find(GameTouch::kTapEffectName), nullptr);
    // Both taps, the one on the turbo button and the one on open space, were taken as page turns:
    // 0 to 2.
    EXPECT_EQ(tutorial()->getPage(), 2);
    EXPECT_EQ(harness.effectsPlayed().back(), "sounds/button2.wav");
}

TEST_F(TutorialTest, TheSeventeenthTapStoresTheTutorialAndStartsAGameWithItsTimers) {
    C_GAME* first = start();
    // Pages count from 0, so sixteen taps reach page 16, the last one; only the tap after it
    // finishes the tutorial.
    for (int tap = 1; tap <= 16; ++tap) {
        tapPage();
    }
    EXPECT_EQ(tutorial()->getPage(), 16);
    EXPECT_FALSE(prefs().getBoolForKey("tutorial"));
    tapPage();
    EXPECT_TRUE(prefs().getBoolForKey("tutorial"));
    EXPECT_NE(std::find(harness.hostCalls().begin(), harness.hostCalls().end(), "igawAdbrixFTE(Tutorial_Complete)"),
              harness.hostCalls().end());
    // Outlasts the fade to the new scene, so game() below finds the replacement.
    harness.stepSeconds(2.1f);
    C_GAME* second = game();
    ASSERT_NE(second, nullptr);
    // The old pointer is only compared, never dereferenced, as its scene has been replaced by now.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(second->isScheduled("updateDistance"));
    EXPECT_EQ(tutorial(), nullptr);
    harness.stepSeconds(2.0f);
    EXPECT_GT(dm().getNowDistance(), 0.0);
}

TEST_F(TutorialTest, TheBackKeyDuringTheTutorialStillAsksBeforeQuitting) {
    start();
    harness.back();
    EXPECT_EQ(dialogs().size(), 1u);
    answerCancel();
    EXPECT_EQ(tutorial()->getPage(), 0) << "answering the dialog turned no page";
}

}  // namespace
}  // namespace game_scenario
