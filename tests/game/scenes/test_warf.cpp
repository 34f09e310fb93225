// The warp: the jump table, the stored distance, the counter, the shake and the hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "engine/core/Layer.h"
#include "engine/nodes/Label.h"
#include "engine/services/Random.h"
#include "scenes/C_WARF.h"
#include "scenes/ShakeAction.h"
#include "scenes/WarpJump.h"

using hullcraft::C_WARF;
using hullcraft::SceneId;
using hullcraft::ShakeAction;
using hullcraft::WarpJump;

namespace {

// The bands meet without gaps and cover rolls 0 to 99. Trying the first and last roll of each
// catches a boundary moved by one: roll 2 must still give 1000 to 10000, roll 3 already 500 to
// 5000.
TEST(WarpJump, EveryBandGivesItsRange) {
    struct Case {
        int firstRoll, lastRoll;
        double smallest, largest;
    };
    for (auto [first, last, smallest, largest] :
         {Case{0, 2, 1000, 10000}, Case{3, 6, 500, 5000}, Case{7, 14, 300, 3000}, Case{15, 24, 400, 2000},
          Case{25, 39, 300, 1000}, Case{40, 69, 200, 500}, Case{70, 99, 50, 100}}) {
        for (int roll : {first, last}) {
            double low = 1e18, high = 0;
            // Both ends of the range have to turn up within draws 0 to 19. low and high start
            // outside every band, so the first draw replaces them.
            for (int32_t draw = 0; draw < 20; ++draw) {
                low = std::min(low, WarpJump::baseDistance(roll, draw));
                high = std::max(high, WarpJump::baseDistance(roll, draw));
            }
            EXPECT_EQ(low, smallest) << "roll " << roll;
            EXPECT_EQ(high, largest) << "roll " << roll;
        }
    }
}

// The expected values fit base * sqrt(section) * sqrt(third argument + 1) * last argument: 50 *
// sqrt(5) = 111.8, and 100 * 2 * 2 * 2 for section 4, index 3 and factor 2. Section 0 gives 0, and
// negative inputs must not reach a square root, which would yield NaN.
TEST(WarpJump, SectionFiveWithTheFirstShipAndEngine) {
    EXPECT_NEAR(WarpJump::jumpDistance(50, 5, 0, 0, 1.0f), 111.8, 0.05);
    EXPECT_NEAR(WarpJump::jumpDistance(10000, 5, 0, 0, 1.0f), 22360.7, 0.05);
    EXPECT_NEAR(WarpJump::jumpDistance(100, 4, 3, 0, 2.0f), 100 * 2 * 2 * 2, 1e-9);
    EXPECT_EQ(WarpJump::jumpDistance(100, 0, 0, 0, 1.0f), 0.0) << "no jump in the first section";
    EXPECT_FALSE(std::isnan(WarpJump::jumpDistance(100, -3, -4, 0, 1.0f))) << "a damaged store";
}

// The store is filled before initDataAll(), because the manager takes its values from there and
// creating it loads nothing. With the two steps swapped, the distance would start from 0 instead
// of 1000.
class WarfSceneTest : public scene_tests::SceneTest {
protected:
    WarfSceneTest() {
        stubScene(SceneId::Game);
        store().setIntegerForKey("now_section", 5);
        store().setDoubleForKey("now_distance", 1000.0);
        store().setBoolForKey("effectsound", true);
        store().setBoolForKey("vibrate", true);
        hullcraft::C_DATA_MANAGER::init();
        hullcraft::C_DATA_MANAGER::getInstance()->initDataAll();
    }
};

// The scene is only built, not run, when the jump and the stored distance are checked, so both
// must be settled during creation. The limits are the smallest and largest base, 50 and 10000, at
// section 5.
TEST_F(WarfSceneTest, TheJumpIsStoredBeforeTheFirstFrameAndTheWarpIsCounted) {
    const int warps = store().getIntegerForKey("warf_count");
    engine::Scene* scene = C_WARF::scene();
    C_WARF* warf = dynamic_cast<C_WARF*>(scene->getChildren().front());
    ASSERT_NE(warf, nullptr);
    const double jump = warf->getJumpDistance();
    EXPECT_GE(jump, 111.8 - 0.1);
    EXPECT_LE(jump, 22360.7 + 0.1);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("now_distance"), 1000.0 + jump);
    EXPECT_EQ(hullcraft::C_DATA_MANAGER::getInstance()->getWarfCount(), warps + 1);
    EXPECT_EQ(store().getIntegerForKey("warf_count"), warps + 1) << "saved at once";
    h.run(scene);
    EXPECT_EQ(warf->getDistanceLabel()->getString(), "0 km");
}

// The final comparison is exact, so the counter must end on the jump itself and not on a sum of
// small steps that comes close. 150 frames have to be enough to get there.
TEST_F(WarfSceneTest, TheCounterReachesTheJumpAndNeverPassesIt) {
    h.run(C_WARF::scene());
    C_WARF* warf = layer<C_WARF>();
    const double jump = warf->getJumpDistance();
    double previous = 0;
    for (int frame = 0; frame < 150; ++frame) {
        h.step();
        EXPECT_LE(warf->getShownDistance(), jump) << "frame " << frame;
        EXPECT_GE(warf->getShownDistance(), previous);
        previous = warf->getShownDistance();
    }
    EXPECT_EQ(warf->getShownDistance(), jump);
    EXPECT_EQ(warf->getDistanceLabel()->getString(), C_WARF::distanceText(jump));
}

// The checks fall at 0.95, 1.05, 2.55 and 5.05 s. The first vibration therefore comes around 1 s,
// the second by 2.55 s, and the third after that, with the fade to Game not yet begun at 2.55 s.
TEST_F(WarfSceneTest, SoundsAndVibrationsComeOnTimeAndTheGameFollowsAfterFiveSeconds) {
    h.run(C_WARF::scene());
    h.stepSeconds(0.95f);
    EXPECT_TRUE(h.vibrations().empty());
    h.stepSeconds(0.1f);
    EXPECT_EQ(h.vibrations(), (std::vector<int64_t>{100}));
    h.stepSeconds(1.5f);
    EXPECT_EQ(h.vibrations(), (std::vector<int64_t>{100, 200}));
    EXPECT_EQ(fade(), nullptr);
    h.stepSeconds(2.5f);
    EXPECT_EQ(h.vibrations(), (std::vector<int64_t>{100, 200, 300}));
    const auto played = h.effectsPlayed();
    EXPECT_EQ(played, (std::vector<std::string>{"sounds/warf1.mp3", "sounds/warf2.mp3", "sounds/warf3.mp3"}));
    EXPECT_NE(std::find(h.hostCalls().begin(), h.hostCalls().end(), "igawAdbrixRT(Warf_Success)"), h.hostCalls().end());
    expectFadeTo(SceneId::Game, 2.0f);
}

TEST_F(WarfSceneTest, TouchesDoNotSkipTheWarp) {
    h.run(C_WARF::scene());
    for (int i = 0; i < 10; ++i) {
        h.tap({320, 568});
    }
    h.back();
    EXPECT_EQ(fade(), nullptr);
}

TEST_F(WarfSceneTest, TheShakeJittersAroundTheRestingPlaceAndPutsItBack) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* target = engine::Layer::create();
    target->setPosition(0, 0);
    scene->addChild(target);
    h.run(scene);
    target->runAction(ShakeAction::actionWithDuration(1.0f, 5.0f));
    bool moved = false;
    for (int frame = 0; frame < 50; ++frame) {
        h.step();
        EXPECT_LE(std::abs(target->getPositionX()), 5.0f);
        EXPECT_LE(std::abs(target->getPositionY()), 5.0f);
        // A single frame may happen to land on x = 0, so movement is gathered over the whole run
        // instead of being required in each frame.
        moved = moved || target->getPositionX() != 0.0f;
    }
    EXPECT_TRUE(moved);
    // Takes the run past the one-second duration. The comparison is exact, so the action must put
    // the old position back and not stop at its last offset.
    h.stepSeconds(0.5f);
    EXPECT_EQ(target->getPosition(), engine::Vec2(0, 0));
}

}  // namespace
