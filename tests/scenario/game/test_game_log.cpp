// The captain's log counting a stretch of the real game scene: every touch and every object
// destroyed, by family, each once, and what was saved kept through a kill.
#include "GameFixture.h"

#include <functional>

#include "state/CaptainsLog.h"
#include "units/C_UNIT.h"

namespace game_scenario {
namespace {

class GameLogTest : public GameSceneTest {
protected:
    // Presses and lifts on `unit` (held still at `at`) until it dies; returns the presses made.
    int tapToDeath(C_UNIT* unit, const engine::Vec2& at) {
        game()->getUnitLayer()->addChild(unit);
        unit->getSprite()->stopAllActions();
        unit->getSprite()->setPosition(at);
        harness.step();
        int presses = 0;
        while (!unit->isDie() && presses < 500) {
            // The last hit's lift goes to empty space: a boss bursts into fragments under the finger.
            harness.press(at);
            harness.step();
            harness.lift(unit->isDie() ? engine::Vec2{320.0f, 800.0f} : at);
            harness.step();
            ++presses;
        }
        EXPECT_TRUE(unit->isDie());
        harness.step();
        return presses;
    }
};

TEST_F(GameLogTest, EveryTouchAndEachObjectDestroyedIsCountedOnceByFamilyAndKeptWhenSaved) {
    start();
    harness.stepSeconds(1.0f);
    ASSERT_TRUE(dialogs().empty()) << dialogTitle();
    C_UNITMGR& units = *C_UNITMGR::getInstance();
    const CaptainsLog& log = dm().log();
    const int tapsBefore = log.taps();
    using F = CaptainsLog::Family;
    struct Case {
        F family;
        std::function<C_UNIT*()> make;  // made only when its turn comes: the newest listed unit takes the taps
    };
    const Case cases[] = {
        {CaptainsLog::kAsteroid, [&] { return units.createStone(1); }},
        {CaptainsLog::kJewel, [&] { return units.createStone(12); }},
        {CaptainsLog::kUFO, [&] { return units.createStone(10); }},
        {CaptainsLog::kBlackHole, [&] { return units.createStone(11); }},
        {CaptainsLog::kPlanet, [&] { return units.createStone(17); }},
        {CaptainsLog::kFragment, [&] { return units.createSubSadou(1); }},
        {CaptainsLog::kOther, [&] { return units.createStone(9); }},
        // Last: the fragments it bursts into are left alone.
        {CaptainsLog::kBoss, [&] { return units.createSadou(1); }},
    };
    int before[CaptainsLog::kFamilyCount];
    for (int f = 0; f < CaptainsLog::kFamilyCount; ++f) before[f] = log.destroyed(static_cast<F>(f));
    harness.press({320.0f, 800.0f});  // empty space counts as a tap too
    harness.lift({320.0f, 800.0f});
    harness.step();
    int presses = 1;
    float x = 150.0f;
    for (const Case& c : cases) {
        C_UNIT* unit = c.make();
        ASSERT_NE(unit, nullptr);
        presses += tapToDeath(unit, {x, 700.0f});
        x += 50.0f;
    }

    EXPECT_EQ(log.taps() - tapsBefore, presses);
    for (const Case& c : cases) {
        EXPECT_EQ(log.destroyed(c.family) - before[c.family], 1) << "family " << c.family;
    }
    EXPECT_DOUBLE_EQ(log.earned() - log.spent(), dm().getMoney()) << "a new game: money held = earned - spent";

    dm().saveDataAll();
    const int savedTaps = log.taps();
    const double savedEarned = log.earned();
    harness.tap({320.0f, 800.0f});  // after the save: lost with the kill, like the state it goes with
    C_UNITMGR::release();
    C_DATA_MANAGER::release();
    PrefsStore::release();
    PrefsStore::init();
    C_DATA_MANAGER::init();
    dm().initDataAll();
    EXPECT_EQ(dm().log().taps(), savedTaps);
    EXPECT_DOUBLE_EQ(dm().log().earned(), savedEarned);
    EXPECT_DOUBLE_EQ(dm().log().earned() - dm().log().spent(), dm().getMoney());
    for (const Case& c : cases) {
        EXPECT_EQ(dm().log().destroyed(c.family) - before[c.family], 1) << "family " << c.family;
    }
}

}  // namespace
}  // namespace game_scenario
