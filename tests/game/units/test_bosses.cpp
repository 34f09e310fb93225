/*
 * Fights bosses through the unit manager and measures what the last tap leaves behind: reward,
 * sounds, vibration and a burst of fragments. A boss is created, added to the layer, pinned at
 * kSpot and tapped until it dies; its fragments are then picked out of the layer's children by
 * type, and their distance from kSpot gives the spread. Counts and places vary from burst to
 * burst, so the tests check limits, some over several rounds. The last two tests follow fragments
 * without a boss.
 */
#include "UnitsFixture.h"

#include <functional>
#include <typeinfo>

#include "engine/nodes/ParticleSystem.h"
#include "units/BossKinds.h"
#include "units/FragmentKinds.h"

namespace units_test {
namespace {

constexpr engine::Vec2 kSpot{320.0f, 600.0f};

// Units of the layer other than `except`, as fragments of type T.
template <class T>
std::vector<T*> fragmentsIn(engine::Node* layer, const engine::Node* except) {
    std::vector<T*> found;
    for (engine::Node* child : layer->getChildren()) {
        if (child == except) {
            continue;
        }
        // Children of other types are skipped. The result keeps the layer's child order, which the
        // first test relies on when it takes back() as the newest fragment.
        if (auto* fragment = dynamic_cast<T*>(child)) {
            found.push_back(fragment);
        }
    }
    return found;
}

class BossTest : public UnitsTest {
protected:
    // A boss of `create` with exactly `hp` hit points, in the layer behind the ship, pinned at kSpot.
    C_UNIT* bossWithHp(const std::function<C_UNIT*()>& create, int hp) {
        // Hit points vary between bosses of one kind, so new ones are created until one fits. The
        // caller must check for null, which comes back when 3000 tries bring no match.
        for (int tries = 0; tries < 3000; ++tries) {
            C_UNIT* boss = create();
            if (boss->getHp() == hp) {
                spawn(boss, UnitSchedule::kBehindShipZ);
                pin(boss, kSpot);
                return boss;
            }
        }
        return nullptr;
    }

    // Taps until the boss dies; returns the number of taps.
    int destroy(C_UNIT* boss) {
        int taps = 0;
        // The cap ends the loop if a boss never dies, so a failure shows up as a failed check and
        // not as a hang.
        while (!boss->isDie() && taps < 1000) {
            mgr().attackUnit(boss, kSpot);
            ++taps;
        }
        return taps;
    }
};

TEST_F(BossTest, MonsterOneTakesFortyTapsThenBurstsIntoItsFragmentsAndPlaysTheWarpSound) {
    // Set before the boss is created, because a unit's reward is fixed at creation and depends on
    // the section.
    setSection(6);
    C_UNIT* boss = bossWithHp([] { return C_UNITMGR::getInstance()->createSadou(1); }, 40);
    ASSERT_NE(boss, nullptr);
    // Set off from the boss's centre, so that a burst at the finger can be told from one at kSpot.
    const engine::Vec2 finger{kSpot.x + 10.0f, kSpot.y + 20.0f};
    for (int tap = 1; tap <= 39; ++tap) {
        mgr().attackUnit(boss, finger);
        ASSERT_FALSE(boss->isDie()) << "tap " << tap;
        const auto played = m_h.effectsPlayed();
        EXPECT_EQ(played.back(), "sounds/warf3.mp3") << "tap " << tap;
        // The hit effect is expected as the boss's newest child; the cast gives null if something
        // else was added last.
        auto* burst = dynamic_cast<engine::ParticleSystem*>(boss->getChildren().back());
        ASSERT_NE(burst, nullptr) << "tap " << tap;
        EXPECT_EQ(burst->getPosition(), finger);
        EXPECT_FLOAT_EQ(burst->getScale(), 1.2f);
    }
    // Taken with one hit point left, so the differences below hold the effect of the fatal tap
    // alone.
    const double money = dm().getMoney();
    const int items = dm().getResource(boss->getResType());
    const size_t entries = mgr().getEntryCount();

    mgr().attackUnit(boss, finger);
    ASSERT_TRUE(boss->isDie());
    EXPECT_DOUBLE_EQ(dm().getMoney() - money, boss->getMoney());
    EXPECT_EQ(dm().getResource(boss->getResType()) - items, boss->getResEa());
    EXPECT_EQ(m_h.vibrations().back(), 500);

    const auto fragments = fragmentsIn<C_SUB_SADOU_01>(m_layer, boss);
    EXPECT_GE(fragments.size(), 80u);
    EXPECT_LE(fragments.size(), 129u);
    // The dead boss was counted in the first reading and must still be listed, or the difference
    // would be one short.
    EXPECT_EQ(mgr().getEntryCount() - entries, fragments.size()) << "every fragment is listed";
    for (C_SUB_SADOU_01* fragment : fragments) {
        const engine::Vec2 at = fragment->getSprite()->getPosition();
        // With kSpot at (320, 600) this allows x from 121 to 519 and y from 401 to 799.
        EXPECT_LE(std::abs(at.x - kSpot.x), 199.0f);
        EXPECT_LE(std::abs(at.y - kSpot.y), 199.0f);
        EXPECT_EQ(fragment->getLocalZOrder(), 0);
        EXPECT_EQ(fragment->getSprite()->getOpacity(), 0);
    }
    const auto played = m_h.effectsPlayed();
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played.back(), "sounds/warf1.mp3") << "after the burst";
    EXPECT_EQ(count("sounds/boom1.wav"), 1);

    // The newest fragment is the one a tap finds first.
    C_UNIT* top = mgr().checkTouchUnit(fragments.back()->getSprite()->getPosition());
    // Fragments may overlap, so the test asks for some unit other than the dead boss and not for a
    // certain fragment.
    EXPECT_NE(top, nullptr);
    EXPECT_NE(top, boss);
}

TEST_F(BossTest, OnlyMonsterOnePlaysTheWarpSoundAfterItsBurst) {
    for (int n = 2; n <= 6; ++n) {
        mgr().deleteAll();
        // The layer is handed over again after deleteAll(), as in the fixture, so that the next
        // burst has a place to go.
        mgr().setUnitLayer(m_layer);
        C_UNIT* boss = spawn(mgr().createSadou(n), UnitSchedule::kBehindShipZ);
        pin(boss, kSpot);
        destroy(boss);
        EXPECT_NE(m_h.effectsPlayed().back(), "sounds/warf1.mp3") << "monster " << n;
    }
    // The check in the loop sees just the last sound of each fight; this one covers all five
    // fights.
    EXPECT_EQ(count("sounds/warf1.mp3"), 0);
}

TEST_F(BossTest, MonsterSixBurstsIntoAHundredToAHundredAndNinetyNineFragments) {
    size_t fewest = 1000;
    size_t most = 0;
    for (int round = 0; round < 12; ++round) {
        mgr().deleteAll();
        // Fragments are counted among the layer's children, so those of the previous round have to
        // go first.
        m_layer->removeAllChildren();
        mgr().setUnitLayer(m_layer);
        C_UNIT* boss = spawn(mgr().createSadou(6), UnitSchedule::kBehindShipZ);
        pin(boss, kSpot);
        destroy(boss);
        const size_t n = fragmentsIn<C_SUB_SADOU_06>(m_layer, boss).size();
        fewest = std::min(fewest, n);
        most = std::max(most, n);
    }
    EXPECT_GE(fewest, 100u);
    EXPECT_LE(most, 199u);
}

TEST_F(BossTest, LargeUfoTwoSpreadsItsFragmentsFurtherLeftRightAndDownThanUp) {
    float minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
    for (int round = 0; round < 8; ++round) {
        mgr().deleteAll();
        m_layer->removeAllChildren();
        mgr().setUnitLayer(m_layer);
        C_UNIT* boss = spawn(mgr().createUFO(2), UnitSchedule::kBehindShipZ);
        pin(boss, kSpot);
        destroy(boss);
        const auto fragments = fragmentsIn<C_SUB_UFO2>(m_layer, boss);
        EXPECT_GE(fragments.size(), 70u);
        EXPECT_LE(fragments.size(), 119u);
        for (C_SUB_UFO2* fragment : fragments) {
            const engine::Vec2 at = fragment->getSprite()->getPosition();
            minDx = std::min(minDx, at.x - kSpot.x);
            maxDx = std::max(maxDx, at.x - kSpot.x);
            minDy = std::min(minDy, at.y - kSpot.y);
            maxDy = std::max(maxDy, at.y - kSpot.y);
        }
    }
    EXPECT_GE(minDx, -249.0f);
    EXPECT_LE(maxDx, 249.0f);
    EXPECT_GE(minDy, -249.0f);
    EXPECT_LE(maxDy, 199.0f);
    // At least 8 * 70 = 560 fragments are measured, enough for the far end to turn up. A spread of
    // 199 on all sides would stop at -199 and fail here.
    EXPECT_LT(minDy, -199.0f) << "some fall further below than any rises above";
}

TEST_F(BossTest, MonsterTwoFragmentsNeverFlyDown) {
    for (int i = 0; i < 200; ++i) {
        auto* fragment = dynamic_cast<FragmentUnit*>(mgr().createSubSadou(2));
        ASSERT_NE(fragment, nullptr);
        const engine::Vec2 target = fragment->getTarget();
        EXPECT_TRUE(target.x == 1000.0f || target.x == -300.0f) << "x " << target.x;
        EXPECT_GE(target.y, 0.0f);
    }

    // Flown to the end, every one leaves through a side and none through the bottom.
    mgr().deleteAll();
    mgr().setUnitLayer(m_layer);
    // Holding references keeps the fragments readable after the manager and the layer have let go
    // of them.
    std::vector<engine::RefPtr<C_UNIT>> flying;
    for (int i = 0; i < 30; ++i) {
        C_UNIT* fragment = spawn(mgr().createSubSadou(2));
        fragment->getSprite()->setPosition(kSpot);
        flying.emplace_back(fragment);
    }
    // Up to 20 checks of half a second give the fragments ten seconds to leave.
    for (int check = 0; check < 20 && mgr().getUnitCount() > 0; ++check) {
        m_h.stepSeconds(0.5f);
        for (const auto& f : flying) {
            // A fragment without a parent has left the layer, so its position no longer matters.
            if (f->getParent() != nullptr) {
                EXPECT_GE(f->getSprite()->getPositionY(), -400.0f);
            }
        }
        // Clears out the units that are finished; the loop and the final check depend on the count
        // falling.
        mgr().deleteOverUnit();
    }
    EXPECT_EQ(mgr().getUnitCount(), 0u) << "all have left through the sides";
}

TEST_F(BossTest, FragmentsWaitUnseenThenFadeIn) {
    C_UNIT* fragment = spawn(mgr().createSubSadou(1));
    fragment->getSprite()->setPosition(kSpot);
    EXPECT_EQ(fragment->getSprite()->getOpacity(), 0);
    EXPECT_EQ(fragment->getHp(), 1);
    m_h.stepSeconds(2.5f);  // the longest wait of this kind is 1.0 s, the fade 1.0 s
    EXPECT_EQ(fragment->getSprite()->getOpacity(), 255);
    EXPECT_NE(fragment->getSprite()->getRotation(), 0.0f);
}

}  // namespace
}  // namespace units_test
