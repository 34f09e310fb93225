/*
 * Units are built through the create operations of C_UNITMGR and checked against the rules of
 * their kind: reward ranges, hit points, movement, death effects and where the reward is shown. A
 * table of kinds drives one parameterised test that takes a unit from creation through drifting
 * and tapping to its payout, while the other tests draw many random units or look closely at a
 * single kind. The unit manager and the data manager are singletons, so payouts are measured as
 * differences and the section is set before units are created.
 */
#include "UnitsFixture.h"

#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "engine/nodes/ParticleSystem.h"
#include "support/LogCapture.h"
#include "units/AsteroidKinds.h"
#include "units/BossKinds.h"
#include "units/DrifterKinds.h"
#include "units/FragmentKinds.h"
#include "units/PlanetKinds.h"
#include "units/TransportKinds.h"

namespace units_test {
namespace {

constexpr engine::Vec2 kSpot{320.0f, 600.0f};

// One row of the table. The unit is described by a function and not a pointer because the table is
// evaluated while the tests are registered, before any test body has set a section or a layer.
// Names may repeat between rows.
struct KindCase {
    const char* name;
    std::function<C_UNIT*()> create;
    const char* deathSound;
    int vibrationMs;
    int stone;  // counter credited, -1: none
};

// Builds 41 rows: 22 numbered kinds (0 to 21), three transport ships, two pairs of UFO boss and
// fragment, and six pairs of Sadou boss and fragment. A row's position becomes the number in its
// test name, so inserting a row renames the tests after it.
std::vector<KindCase> everyKind() {
    using namespace NAMEINFO;
    // Returns a creator that remembers its number and asks for the manager only when it is called.
    auto stone = [](int n) { return [n] { return C_UNITMGR::getInstance()->createStone(n); }; };
    const char* boom = "sounds/boom1.wav";
    const char* zap = "sounds/warf3.mp3";
    std::vector<KindCase> kinds = {
        {"C_CLOUD", stone(0), zap, 100, -1},
        {"C_STONE_01", stone(1), boom, 100, STONE_BASIC},
        {"C_STONE_02", stone(2), boom, 100, STONE_LARGE},
        {"C_STONE_03", stone(3), boom, 100, STONE_MIDDLE},
        {"C_STONE_04", stone(4), zap, 200, STONE_SMALL},
        {"C_STONE_05", stone(5), zap, 300, STONE_GOLD},
        {"C_STONE_06", stone(6), zap, 400, STONE_EMERALD},
        {"C_STONE_07", stone(7), zap, 500, STONE_SAPPHIRE},
        {"C_STONE_08", stone(8), zap, 500, STONE_RUBY},
        {"C_FIRESTAR", stone(9), boom, 500, STONE_FIRE},
        {"C_UFO", stone(10), zap, 500, STONE_UFO},
        {"C_BLACKHOLE", stone(11), zap, 500, STONE_BLACKHOLE},
        {"C_STONE_GREEN", stone(12), zap, 500, STONE_JEWELRY_GREEN},
        {"C_STONE_YELLOW", stone(13), zap, 500, STONE_JEWELRY_YELLOW},
        {"C_STONE_BLUE", stone(14), zap, 500, STONE_JEWELRY_BLUE},
        {"C_STONE_RED", stone(15), zap, 500, STONE_JEWELRY_RED},
        {"C_STONE_PURPLE", stone(16), zap, 500, STONE_JEWELRY_PURPLE},
        {"C_UNIT_P1", stone(17), boom, 500, -1},
        {"C_UNIT_P2", stone(18), boom, 500, -1},
        {"C_UNIT_P3", stone(19), boom, 500, -1},
        {"C_UNIT_P4", stone(20), boom, 500, -1},
        {"C_UNIT_P5", stone(21), boom, 500, -1},
    };
    // The number is captured by value here and in the loops below. A reference would dangle once
    // the loop has ended, long before a test calls the function.
    for (int n = 1; n <= 3; ++n) {
        kinds.push_back({"C_TSHIP", [n] { return C_UNITMGR::getInstance()->createTship(n); }, boom, 100, -1});
    }
    for (int n = 1; n <= 2; ++n) {
        // The vibration falls with the number: 400 ms for boss 1 and 400 - 100 = 300 ms for boss
        // 2.
        kinds.push_back({"C_UFO boss", [n] { return C_UNITMGR::getInstance()->createUFO(n); }, boom, 400 - 100 * (n - 1), -1});
        kinds.push_back({"C_SUB_UFO", [n] { return C_UNITMGR::getInstance()->createSubUFO(n); }, zap, 50, -1});
    }
    for (int n = 1; n <= 6; ++n) {
        kinds.push_back({"C_SADOU", [n] { return C_UNITMGR::getInstance()->createSadou(n); }, boom, 500, -1});
        kinds.push_back({"C_SUB_SADOU", [n] { return C_UNITMGR::getInstance()->createSubSadou(n); }, zap, 50, -1});
    }
    return kinds;
}

// One test per kind, so one kind's failure hides no other and the kinds run side by side.
class EveryKind : public UnitsTest, public testing::WithParamInterface<KindCase> {};

// Follows one unit through its whole life. The order matters: creation checks come before it
// enters a layer, the drift check before it is pinned, and the balances are read before the first
// tap.
TEST_P(EveryKind, IsCreatedByItsNumberDriftsAndPaysExactlyItsRewardWhenDestroyed) {
    const KindCase& k = GetParam();
    setSection(5);
    testing_support::LogCapture log;
    // Clears units registered earlier, so the touch test below has only this one to find.
    mgr().deleteAll();
    mgr().setUnitLayer(m_layer);
    C_UNIT* unit = k.create();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getParent(), nullptr) << "a create operation adds to no layer";
    // A unit answers the touch test as soon as it is created, before it has a parent.
    EXPECT_EQ(mgr().checkTouchUnit(unit->getSprite()->getPosition()), unit);
    EXPECT_FALSE(unit->getSprite()->isPlaceholder());
    EXPECT_FALSE(unit->getResSprite()->isPlaceholder());
    // The cast doubles as a filter: kinds that are not a BossUnit give null and skip the armature
    // check. The fire star has its own check because it is tested through a different type.
    if (auto* boss = dynamic_cast<BossUnit*>(unit)) {
        EXPECT_TRUE(boss->getArmature()->isLoaded());
    }
    if (auto* star = dynamic_cast<C_FIRESTAR*>(unit)) {
        EXPECT_TRUE(star->getArmature()->isLoaded());
    }
    spawn(unit);
    const engine::Vec2 start = unit->getSprite()->getPosition();
    m_h.stepSeconds(3.5f);  // fragments wait up to 3 s before they fly
    const engine::Vec2 now = unit->getSprite()->getPosition();
    // Movement on either axis is enough, since some kinds, such as the black hole, keep their x.
    EXPECT_TRUE(now.x != start.x || now.y != start.y) << "it drifts";

    pin(unit, kSpot);
    // Balances are noted now so the checks after the death compare differences and do not depend
    // on what the player already owned.
    const double money = dm().getMoney();
    const int items = dm().getResource(unit->getResType());
    // A row with -1 credits no counter, and -1 must not be used as a counter number, so both the
    // reading and the later check are skipped.
    const int stones = k.stone >= 0 ? dm().getStone(k.stone) : 0;
    const int hp = unit->getHp();
    EXPECT_GE(hp, 1);
    int taps = 0;
    // The limit of 500 keeps a unit that never dies from hanging the run. Ending with as many taps
    // as hit points shows that each tap takes exactly one.
    while (!unit->isDie() && taps < 500) {
        mgr().attackUnit(unit, kSpot);
        ++taps;
    }
    EXPECT_EQ(taps, hp);
    EXPECT_DOUBLE_EQ(dm().getMoney() - money, unit->getMoney());
    EXPECT_EQ(dm().getResource(unit->getResType()) - items, unit->getResEa());
    if (k.stone >= 0) {
        EXPECT_EQ(dm().getStone(k.stone) - stones, 1);
    }
    // Asserted and not merely expected, because calling back() on an empty list is undefined.
    ASSERT_FALSE(m_h.vibrations().empty());
    // Only the last vibration is compared, so any that came before the death do not matter.
    EXPECT_EQ(m_h.vibrations().back(), k.vibrationMs);
    EXPECT_GE(count(k.deathSound), 1);
    // Gives the death effects time to play, so a warning they log is still caught by the check
    // below.
    m_h.stepSeconds(3.0f);
    for (size_t i = 0; i < log.lines.size(); ++i) {
        EXPECT_LT(log.levels[i], engine::LogLevel::Warning) << log.lines[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Units, EveryKind, testing::ValuesIn(everyKind()),
                         [](const testing::TestParamInfo<KindCase>& kind) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. The index separates rows that share a name, and the
                             // loop replaces other characters: row 25, "C_UFO boss", becomes
                             // "25_C_UFO_boss".
                             std::string name = std::to_string(kind.index) + "_" + kind.param.name;
                             for (char& c : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Draws many units of one kind and checks each with `check`.
void drawMany(int n, const std::function<C_UNIT*()>& create, const std::function<void(C_UNIT*)>& check) {
    // Each unit is checked straight after its creation and is not placed in a layer, so the checks
    // see the values as drawn.
    for (int i = 0; i < n; ++i) {
        check(create());
    }
}

TEST_F(UnitsTest, FirstAsteroidInSectionZeroPaysOneToAHundredMoneyAndOneToTenItemsOfTheFirstFive) {
    setSection(0);
    // The ranges below are stated for this speed, so the test stops here if it differs.
    ASSERT_EQ(dm().getResSpeed(), 1.0f);
    std::set<int> types;
    drawMany(300, [] { return C_UNITMGR::getInstance()->createStone(1); }, [&](C_UNIT* u) {
        EXPECT_GE(u->getMoney(), 1.0);
        EXPECT_LE(u->getMoney(), 100.0);
        EXPECT_GE(u->getResEa(), 1);
        EXPECT_LE(u->getResEa(), 10);
        EXPECT_GE(u->getResType(), 0);
        EXPECT_LE(u->getResType(), 4);
        types.insert(u->getResType());
        EXPECT_EQ(u->getHp(), 1);
        EXPECT_GE(u->getUnitScale(), 0.5f);
        // The small allowance absorbs float rounding at the upper end of the scale.
        EXPECT_LE(u->getUnitScale(), 0.9f + 1e-6f);
    });
    // Together with the 0 to 4 range check, five distinct values mean that every one of the first
    // five resources turned up. With 300 draws, missing one by chance is very unlikely if they are
    // about equally common.
    EXPECT_EQ(types.size(), 5u);
}

TEST_F(UnitsTest, GoldAsteroidPaysBySectionWhereOthersPayBySectionPlusOne) {
    // In section 3 the two rules give different factors: 3 for the gold asteroid and 4 for the
    // first asteroid. Gold money is thus a multiple of 3 up to 3 × 1000, and the other a multiple
    // of 4 up to 4 × 100.
    setSection(3);
    drawMany(300, [] { return C_UNITMGR::getInstance()->createStone(5); }, [](C_UNIT* u) {
        const int money = static_cast<int>(u->getMoney());
        EXPECT_EQ(money % 3, 0);
        EXPECT_GE(money, 3);
        EXPECT_LE(money, 3000);
        EXPECT_EQ(u->getResEa() % 3, 0);
        EXPECT_GE(u->getResEa(), 3);
        EXPECT_LE(u->getResEa(), 30);
    });
    drawMany(300, [] { return C_UNITMGR::getInstance()->createStone(1); }, [](C_UNIT* u) {
        const int money = static_cast<int>(u->getMoney());
        EXPECT_EQ(money % 4, 0);
        EXPECT_GE(money, 4);
        EXPECT_LE(money, 400);
    });
}

TEST_F(UnitsTest, CloudPaysAtMostAHundredMoneyAndTenItemsInEverySection) {
    // The same limits hold in a low, a middle and a high section. If the cloud paid by section
    // plus one, section 10 could give up to 1100 money and break the limit of 100.
    for (int section : {0, 10, 21}) {
        setSection(section);
        drawMany(200, [] { return C_UNITMGR::getInstance()->createStone(0); }, [&](C_UNIT* u) {
            EXPECT_GE(u->getMoney(), 1.0) << "section " << section;
            EXPECT_LE(u->getMoney(), 100.0) << "section " << section;
            EXPECT_LE(u->getResEa(), 10) << "section " << section;
            EXPECT_LE(u->getResType(), 3);
            EXPECT_GE(u->getSprite()->getOpacity(), 100);
            EXPECT_LE(u->getSprite()->getOpacity(), 199);
        });
    }
}

TEST_F(UnitsTest, FirstPlanetDropsNineToEighteenWithRareAmountsForTheDarkResources) {
    // Section 4 gives a factor of 5, which is where the multiples of 5 and the lower bounds of 5
    // below come from.
    setSection(4);
    struct Rare {
        int index;
        int k;
    };
    std::set<int> seen;
    drawMany(600, [] { return C_UNITMGR::getInstance()->createStone(17); }, [&](C_UNIT* u) {
        const int type = u->getResType();
        seen.insert(type);
        EXPECT_GE(type, 9);
        EXPECT_LE(type, 18);
        // The rare amounts start at 5 and span k values: 5 to 9 for resource 16, 5 to 8 for 17 and
        // 5 to 7 for 18. They are not multiples of 5, unlike the ordinary drops.
        for (Rare rare : {Rare{16, 5}, Rare{17, 4}, Rare{18, 3}}) {
            if (type == rare.index) {
                EXPECT_GE(u->getResEa(), 5) << "resource " << type;
                EXPECT_LE(u->getResEa(), 5 + rare.k - 1) << "resource " << type;
            }
        }
        if (type < 16) {
            EXPECT_EQ(u->getResEa() % 5, 0);
            EXPECT_LE(u->getResEa(), 50);
        }
        EXPECT_GE(u->getHp(), 30);
        EXPECT_LE(u->getHp(), 59);
        // The amount is a double, which has no remainder operator, so it is converted first. It
        // must be a whole number of millions.
        EXPECT_EQ(static_cast<long long>(u->getMoney()) % 1000000, 0);
    });
    // The checks on rare amounts run only when such a resource is drawn, so the test also insists
    // that all three came up.
    EXPECT_TRUE(seen.count(16) && seen.count(17) && seen.count(18));
}

TEST_F(UnitsTest, FireStarShowsEveryHitAtItsCentreNotAtTheFinger) {
    C_UNIT* star = nullptr;
    // Hit points are drawn at creation, so units are created until one has exactly 15. The
    // assertion after the loop reports the case where 2000 tries did not find one.
    for (int tries = 0; tries < 2000 && star == nullptr; ++tries) {
        C_UNIT* candidate = mgr().createStone(9);
        if (candidate->getHp() == 15) {
            star = candidate;
        }
    }
    ASSERT_NE(star, nullptr);
    spawn(star);
    pin(star, kSpot);
    auto* fire = dynamic_cast<C_FIRESTAR*>(star);
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(fire->getArmature(), nullptr);
    EXPECT_EQ(fire->getArmature()->getParent(), star->getSprite());

    // The finger is set off from the centre so that a burst placed at the finger could be told
    // from one placed at the star.
    const engine::Vec2 finger{kSpot.x + 20.0f, kSpot.y - 15.0f};
    // Fourteen of the fifteen hit points are used up, leaving the star alive for the count below.
    for (int tap = 1; tap <= 14; ++tap) {
        mgr().attackUnit(star, finger);
        ASSERT_FALSE(star->isDie()) << "tap " << tap;
    }
    int bursts = 0;
    // No frame is stepped between the taps and this count, so no burst has had time to finish and
    // leave.
    for (engine::Node* child : star->getChildren()) {
        if (dynamic_cast<engine::ParticleSystem*>(child) != nullptr) {
            ++bursts;
            EXPECT_EQ(child->getPosition(), kSpot);
        }
    }
    EXPECT_EQ(bursts, 14);
    mgr().attackUnit(star, finger);
    EXPECT_TRUE(star->isDie());
}

TEST_F(UnitsTest, BlackHoleDriftsStraightDown) {
    C_UNIT* hole = spawn(mgr().createStone(11), UnitSchedule::kLowestZ);
    const float x = hole->getSprite()->getPositionX();
    // Five seconds of fall in ten steps, with x compared exactly: even a slight sideways drift
    // fails.
    for (int i = 0; i < 10; ++i) {
        m_h.stepSeconds(0.5f);
        EXPECT_EQ(hole->getSprite()->getPositionX(), x);
    }
    EXPECT_LT(hole->getSprite()->getPositionY(), static_cast<float>(hole->getStartY()));
}

TEST_F(UnitsTest, TransportShipIsUpsideDownAndDiesOnTheFirstTap) {
    for (int n = 1; n <= 3; ++n) {
        C_UNIT* ship = spawn(mgr().createTship(n));
        EXPECT_EQ(ship->getSprite()->getRotation(), 180.0f) << "ship " << n;
        // Each ship gets its own place, at x 200, 300 and 400.
        pin(ship, {100.0f * static_cast<float>(n) + 100.0f, 300.0f});
        mgr().attackUnit(ship, ship->getSprite()->getPosition());
        EXPECT_TRUE(ship->isDie()) << "ship " << n;
    }
}

TEST_F(UnitsTest, UnitsEnterTwoHundredPointsAboveTheTopEdge) {
    const engine::Size win = m_h.winSize();
    for (int n = 0; n <= 21; ++n) {
        C_UNIT* unit = mgr().createStone(n);
        // The start height is the window height plus 200, cut to a whole number.
        EXPECT_EQ(unit->getStartY(), static_cast<int>(win.height + 200.0f)) << "kind " << n;
        EXPECT_GE(unit->getStartX(), 0);
        EXPECT_LT(unit->getStartX(), static_cast<int>(win.width));
        // The sprite is placed from the same whole numbers, so exact comparison is sound.
        EXPECT_EQ(unit->getSprite()->getPosition(),
                  (engine::Vec2{static_cast<float>(unit->getStartX()), static_cast<float>(unit->getStartY())}));
    }
}

// A reward shows where its unit died, moved just enough to stay on the screen and clear of the HUD
// over the field: the mode buttons down the sides, the corner panels, the top and bottom bars.
TEST_F(UnitsTest, ARewardStaysOnTheScreenAndOffTheHudWhereverItsUnitDies) {
    struct Case {
        const char* where;
        engine::Vec2 at;
    };
    const Case cases[] = {
        {"the middle of the field", {320.0f, 600.0f}},
        {"the left edge", {4.0f, 600.0f}},
        {"the right edge", {636.0f, 600.0f}},
        {"over the bottom bar", {320.0f, 30.0f}},
        {"under the resource panel", {560.0f, 900.0f}},
        {"the top of the screen", {320.0f, 1130.0f}},
    };
    setSection(2);
    const engine::Size win = m_h.winSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Every case begins with an empty manager, so a unit from the case before cannot take
        // part.
        mgr().deleteAll();
        mgr().setUnitLayer(m_layer);
        C_UNIT* unit = spawn(mgr().createStone(1));
        pin(unit, c.at);
        for (int taps = 0; !unit->isDie() && taps < 500; ++taps) {
            mgr().attackUnit(unit, c.at);
        }
        m_h.stepSeconds(1.1f);  // risen and fully shown
        // Icon and text are measured separately in screen coordinates, because the text can reach
        // further than the icon and both have to stay clear.
        const engine::Rect icon = testing_support::Harness::worldBox(unit->getResSprite());
        const engine::Rect text = testing_support::Harness::worldBox(unit->getResLabel());
        for (const engine::Rect& r : {icon, text}) {
            // The allowed field is 66 from either side, 142 from the bottom and 124 from the top.
            // A unit dying at x = 4 therefore needs its reward moved right until the left edges of
            // both icon and text reach 66.
            EXPECT_GE(r.getMinX(), 66.0f);
            EXPECT_LE(r.getMaxX(), win.width - 66.0f);
            EXPECT_GE(r.getMinY(), 142.0f);
            EXPECT_LE(r.getMaxY(), win.height - 124.0f);
            // Anything reaching within 220 of a side is next to the corner panels and has to stay
            // lower, at least 372 below the top edge.
            if (r.getMinX() < 220.0f || r.getMaxX() > win.width - 220.0f) {
                EXPECT_LE(r.getMaxY(), win.height - 372.0f) << "beside a corner panel";
            }
        }
        if (std::string(c.where) == "the middle of the field") {
            // Only x is compared, since the icon has risen from the place of death by now.
            EXPECT_FLOAT_EQ(icon.getMidX(), c.at.x) << "nothing in the way: it stays where the unit died";
        }
    }
}

}  // namespace
}  // namespace units_test
