// Fingers on the game scene: taps and rubbing on space objects, the guide, and the secrets the
// counters open.
#include "GameFixture.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Sprite.h"
#include "game/GameNotices.h"
#include "game/GameSecrets.h"
#include "game/GameText.h"
#include "game/GameTouch.h"
#include "state/SecretFlags.h"
#include "units/C_UNIT.h"

namespace game_scenario {
namespace {

// A touch is sent as press, move and lift with a frame stepped in between, and its effect is read
// as hit points lost, counters raised or secrets opened. boss() supplies a target that stands
// still and outlasts the hits. Counters are stored before start(), just below or at their limit,
// so that one or two touches reach it. Most secrets here are checked on a touch, while the dark
// sum and the warp count are checked by timers and need about three seconds instead.
class GameTouchTest : public GameSceneTest {
protected:
    // A monster held still at `at`, with plenty of hit points.
    C_UNIT* boss(const engine::Vec2& at) {
        C_UNIT* unit = C_UNITMGR::getInstance()->createSadou(1);
        EXPECT_NE(unit, nullptr);
        game()->getUnitLayer()->addChild(unit);
        // Its own actions would carry the monster away from `at`, so they stop before it is
        // placed. The frame that follows lets the scene take in the new unit before a touch
        // arrives.
        unit->getSprite()->stopAllActions();
        unit->getSprite()->setPosition(at);
        harness.step();
        return unit;
    }
    static bool secretOpen(int record) { return SecretFlags::isOpen(record); }
    // Records count from 0, one below the number in the test names: Secret04 is record 3 and
    // Secret10 is record 9. The quest flags below use the same index.
    static const std::string& secretKey(int record) {
        return C_STATIC_CLASS::getInstance()->secretData().is_open[static_cast<std::size_t>(record)];
    }
    static const std::string& questKey(int record) {
        return C_STATIC_CLASS::getInstance()->quest4Data().is_present[static_cast<std::size_t>(record)];
    }
};

TEST_F(GameTouchTest, ATapOnEmptySpaceShowsTheEffectAndChangesNothingElse) {
    start();
    const double money = dm().getMoney();
    harness.press({320, 800});
    harness.step();
    EXPECT_NE(harness.find(GameTouch::kTapEffectName), nullptr);
    harness.lift({320, 800});
    harness.step();
    EXPECT_EQ(dm().getMoney(), money);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(GameTouchTest, ATapOnAnObjectHitsItAtTouchDownAndAgainAtLiftOff) {
    start();
    C_UNIT* unit = boss({200, 800});
    const int hp = unit->getHp();
    // The exact hit counts below only hold while the monster lives, so it must have more points
    // than the test takes.
    ASSERT_GT(hp, 10);
    harness.press({200, 800});
    harness.step();
    EXPECT_EQ(unit->getHp(), hp - 1);
    harness.lift({200, 800});
    harness.step();
    EXPECT_EQ(unit->getHp(), hp - 2);
}

TEST_F(GameTouchTest, RubbingHitsOnFirstContactThenEverySixthMoveAndTheLiftAddsOne) {
    start();
    C_UNIT* unit = boss({200, 800});
    const int hp = unit->getHp();
    ASSERT_GT(hp, 10);
    harness.press({450, 650});  // empty space
    harness.step();
    EXPECT_EQ(unit->getHp(), hp);
    std::vector<int> hitsAfterMove;
    for (int move = 1; move <= 13; ++move) {
        // x alternates between 201 and 200, so each event is a real move that stays on the
        // monster.
        harness.move({200.0f + static_cast<float>(move % 2), 800.0f});
        harness.step();
        hitsAfterMove.push_back(hp - unit->getHp());
    }
    // The first contact finds an empty charge and hits at once, then six moves pass before the
    // next hit: moves 1, 7 and 13. The lift adds the fourth.
    EXPECT_EQ(hitsAfterMove, (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3}));
    EXPECT_NE(harness.find(GameTouch::kTrailName), nullptr);
    harness.lift({200, 800});
    harness.step();
    EXPECT_EQ(hp - unit->getHp(), 4);
}

TEST_F(GameTouchTest, AMoveOverEmptySpaceLeavesTheChargeEmptySoTheNextContactHitsAtOnce) {
    C_GAME* g = start();
    C_UNIT* unit = boss({200, 800});
    const int hp = unit->getHp();
    harness.press({200, 800});  // hit 1, charge 0
    harness.step();
    harness.move({201, 800});   // hit 2 at once, charge 1
    harness.step();
    harness.move({450, 650});   // off the object: charge 0
    harness.step();
    EXPECT_EQ(g->touch().getDragCharge(), 0.0f);
    // Had the charge of 1 survived the trip over empty space, this contact would only have added
    // to it and the total would stay at 2.
    harness.move({200, 800});   // hit 3 at once
    harness.step();
    EXPECT_EQ(hp - unit->getHp(), 3);
    // Lifted over empty space, after the count was checked, so it adds no hit.
    harness.lift({450, 650});
}

TEST_F(GameTouchTest, GuideTapsCountOnlyInTheFullViewAndThe228thOpensSecret04) {
    // Two counted taps short of 228, so the test can look at both sides of the limit.
    prefs().setIntegerForKey("girl_count", 226);
    C_GAME* g = start();
    tapNamed("mode_a");  // clear view: the guide cannot be tapped
    harness.tap({g->getGuide()->getPositionX(), g->getGuide()->getPositionY() + 40.0f});
    EXPECT_EQ(dm().getGirlCount(), 226);
    tapNamed("mode_b");
    const engine::Vec2 guide{g->getGuide()->getPositionX(), g->getGuide()->getPositionY() + 40.0f};
    harness.tap(guide);
    EXPECT_EQ(dm().getGirlCount(), 227);
    EXPECT_FALSE(secretOpen(3));
    EXPECT_TRUE(harness.stepUntil(
        [&] {
            // Which of the five lines she gives is not fixed, so any of them will do.
            for (int row = 39; row <= 43; ++row) {
                if (harness.showsText(gameText(row))) return true;
            }
            return false;
        },
        2.0f))
        << "a second after the tap she answers with one of her lines";
    harness.tap(guide);
    EXPECT_TRUE(secretOpen(3));
    EXPECT_TRUE(prefs().getBoolForKey(questKey(3).c_str()));
    EXPECT_EQ(dialogTitle(), gameText(24));
    // The dialog is closed first so that the next tap can reach the guide. That tap then leaves
    // the count at 228 because the secret is already open.
    answerOk();
    harness.tap(guide);
    EXPECT_EQ(dm().getGirlCount(), 228) << "an open secret counts no more taps";
}

TEST_F(GameTouchTest, EachGuideTapGetsItsOwnLineASecondLater) {
    C_GAME* g = start();
    const engine::Vec2 guide{g->getGuide()->getPositionX(), g->getGuide()->getPositionY() + 40.0f};
    harness.tap(guide);
    harness.stepSeconds(0.2f);
    harness.tap(guide);  // before her first answer
    // The answers fall due about 1.0 and 1.2 seconds after the first tap. At 1.8 both bubbles must
    // be on screen, so the second tap neither replaced nor cancelled the first answer.
    harness.stepSeconds(1.6f);
    EXPECT_EQ(harness.findAll([](engine::Node* n) { return n->getName() == GameNotices::kBubbleName; }).size(), 2u);
}

TEST_F(GameTouchTest, TwoCountersReachedBeforeOneTouchOpenTwoSecretsWithTwoStackedDialogs) {
    prefs().setIntegerForKey("fire_count", 1000);
    prefs().setIntegerForKey("ufo_count", 1000);
    start();
    harness.tap({320, 800});
    ASSERT_EQ(dialogs().size(), 2u);
    // Both secrets open within one touch, in record order: 4 first, then 7 on top of it. Record 8
    // has a counter of its own that was not raised, so it stays closed.
    EXPECT_EQ(dialogs()[0]->getTitle(), gameText(26));
    EXPECT_EQ(dialogs()[1]->getTitle(), gameText(30));
    EXPECT_TRUE(secretOpen(4));
    EXPECT_TRUE(secretOpen(7));
    EXPECT_FALSE(secretOpen(8));
    answerOk();
    answerOk();
    EXPECT_TRUE(dialogs().empty());
    harness.tap({320, 800});
    EXPECT_TRUE(dialogs().empty()) << "each secret is announced once";
}

TEST_F(GameTouchTest, AnOpenSecretShowsNoDialogWhateverTheCount) {
    prefs().setIntegerForKey("blackhole_count", 5000);
    start();
    // The flag is set after start() because the key names come from the content tables. The touch
    // must look at the flag first, or the count of 5000 would open the secret again.
    prefs().setBoolForKey(secretKey(8).c_str(), true);
    harness.tap({320, 800});
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(GameTouchTest, ADarkSumAboveTenThousandOpensSecret06WithinThreeSeconds) {
    struct Case {
        int dark;
        bool opens;
    };
    for (auto [dark, opens] : {Case{10000, false}, Case{10001, true}}) {
        C_GAME* g = start();
        // The second pass could otherwise begin with the first pass's stock and exceed the limit
        // for the wrong reason.
        for (int r = 16; r <= 18; ++r) {
            dm().sellResourceAll(r);
        }
        // The three resources add up to `dark`: 9998 + 1 + 1 = 10000 stays closed, 9999 + 1 + 1 =
        // 10001 opens. The limit itself is not enough, and the sum counts rather than any single
        // stock.
        dm().addResource(16, dark - 2, false);
        dm().addResource(17, 1, false);
        dm().addResource(18, 1, false);
        harness.stepSeconds(3.1f);
        EXPECT_EQ(secretOpen(5), opens) << "dark sum " << dark;
        // The timer stops itself once the secret is open and goes on while it is not.
        EXPECT_EQ(g->isScheduled(GameSecrets::kDarkTimer), !opens) << "dark sum " << dark;
        if (opens) {
            EXPECT_EQ(dialogs().back()->getTitle(), gameText(28));
        }
    }
}

TEST_F(GameTouchTest, TheThirtiethWarpOpensSecret10InTheNextScene) {
    prefs().setIntegerForKey("warf_count", 30);
    start();
    harness.stepSeconds(3.1f);
    EXPECT_TRUE(secretOpen(9));
    EXPECT_EQ(dialogTitle(), gameText(34));
}

TEST_F(GameTouchTest, ASecretAlreadyOpenStartsNoTimer) {
    // The flags must be in place before the scene decides which timers to start. Their keys are
    // named by the content tables, so the store and the tables are prepared by hand ahead of
    // start().
    PrefsStore::init();
    GameBoot::prepare();
    prefs().setBoolForKey(secretKey(5).c_str(), true);
    prefs().setBoolForKey(secretKey(9).c_str(), true);
    C_GAME* g = start();
    EXPECT_FALSE(g->isScheduled(GameSecrets::kDarkTimer));
    EXPECT_FALSE(g->isScheduled(GameSecrets::kWarpTimer));
}

}  // namespace
}  // namespace game_scenario

namespace game_scenario {
namespace {

// The core loop: objects arrive by the section's timetable, and a player tapping whatever drifts
// through the open middle of the screen breaks some and is paid for them.
TEST_F(GameTouchTest, ObjectsArriveByTheTimetableAndTappingThemPays) {
    C_GAME* g = start();
    const double moneyBefore = dm().getMoney();
    int taps = 0;
    bool sawUnit = false;
    // Each pass steps half a second, so the loop gives the timetable about 45 seconds of play and
    // ends early once any money has come in.
    for (int second = 0; second < 90 && dm().getMoney() <= moneyBefore; ++second) {
        harness.stepSeconds(0.5f);
        for (engine::Node* child : g->getUnitLayer()->getChildren()) {
            auto* unit = dynamic_cast<C_UNIT*>(child);
            // A unit that is already dying cannot be broken again, and one without a sprite has no
            // box to aim at.
            if (unit == nullptr || unit->isDie() || unit->getSprite() == nullptr) {
                continue;
            }
            sawUnit = true;
            const engine::Rect box = Harness::worldBox(unit->getSprite());
            const engine::Vec2 at{box.getMidX(), box.getMidY()};
            if (at.x > 110 && at.x < 530 && at.y > 250 && at.y < 740) {  // clear of panels and buttons
                harness.tap(at);
                ++taps;
                // A tap can change the unit layer's children, so the loop over them ends here and
                // a fresh one begins after the next wait.
                break;
            }
        }
        // An open dialog would stand between the taps and the objects, so it is answered before
        // the next pass.
        if (!dialogs().empty()) {
            answerOk();  // the section explanation
        }
    }
    EXPECT_TRUE(sawUnit) << "the timetable sent objects";
    EXPECT_GT(taps, 0);
    EXPECT_GT(dm().getMoney(), moneyBefore) << "a broken object pays";
}

}  // namespace
}  // namespace game_scenario
