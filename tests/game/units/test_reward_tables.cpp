// Every kind's hit points and rewards over many seeded draws, against the kind tables: in section
// 2 with a drop multiplier of 1, money is a multiple of factor × (s + 1) up to mod times that,
// amounts likewise, and a rare resource gets (r mod k) + (s + 1) items.
#include "UnitsFixture.h"

#include <functional>
#include <map>

namespace units_test {
namespace {

// With s = 2 the factors s and s + 1 are 2 and 3, both nonzero and different, so a kind that pays
// by the wrong one fails the multiple check. The C_STONE_05 row relies on this: it is the one row
// whose money and amounts go by s.
constexpr int kSection = 2;

// One expected row. Both units already contain the section factor, and all the bounds are
// inclusive. C_UNIT_P1 has moneyUnit 200000 × 3 = 600000 and moneyMod 10, so its money runs from
// 600000 to 6000000 in steps of 600000.
struct RewardCase {
    const char* name;
    std::function<C_UNIT*()> create;
    int hpLo, hpHi;
    long long moneyUnit;  // money = moneyUnit × (1 .. moneyMod)
    int moneyMod;
    int amountUnit;       // amount = amountUnit × (1 .. amountMod) for a common resource
    int amountMod;
    int resLo, resHi;
    // Listed resources ignore amountUnit and amountMod. With k = 5 in section 2 the amount is (0
    // .. 4) + 3, so 3 to 7 items and not necessarily a multiple of 3. An empty map means that each
    // resource of the kind pays the common amount.
    std::map<int, int> rare;  // resource index -> k
};

// The lambda copies n, because it runs after this function has returned, and it asks for the
// manager at each call, so building the table creates no units and holds no manager pointer.
std::function<C_UNIT*()> stone(int n) {
    return [n] { return C_UNITMGR::getInstance()->createStone(n); };
}
std::function<C_UNIT*()> tship(int n) {
    return [n] { return C_UNITMGR::getInstance()->createTship(n); };
}
std::function<C_UNIT*()> sadou(int n) {
    return [n] { return C_UNITMGR::getInstance()->createSadou(n); };
}
std::function<C_UNIT*()> subSadou(int n) {
    return [n] { return C_UNITMGR::getInstance()->createSubSadou(n); };
}
std::function<C_UNIT*()> ufo(int n) {
    return [n] { return C_UNITMGR::getInstance()->createUFO(n); };
}
std::function<C_UNIT*()> subUfo(int n) {
    return [n] { return C_UNITMGR::getInstance()->createSubUFO(n); };
}

// The numbers are written out here instead of being read from the game's own kind tables, so a
// changed value there shows up as a failure. A deliberate change of balance has to be made in both
// places.
std::vector<RewardCase> cases() {
    constexpr int S = kSection + 1;
    const std::map<int, int> none;
    // Shared by the first four planets. The fifth has larger k values and can also draw resource
    // 19, so it spells out its own map.
    const std::map<int, int> planet{{16, 5}, {17, 4}, {18, 3}};
    return {
        {"C_CLOUD", stone(0), 1, 1, 1, 100, 1, 10, 0, 3, none},
        {"C_STONE_01", stone(1), 1, 1, S, 100, S, 10, 0, 4, none},
        {"C_STONE_02", stone(2), 1, 1, S, 200, S, 10, 0, 5, none},
        {"C_STONE_03", stone(3), 1, 1, S, 400, S, 10, 0, 6, none},
        {"C_STONE_04", stone(4), 1, 1, S, 600, S, 10, 0, 7, none},
        {"C_STONE_05", stone(5), 1, 1, kSection, 1000, kSection, 10, 0, 8, none},
        {"C_STONE_06", stone(6), 1, 1, S, 2000, S, 10, 0, 9, none},
        {"C_STONE_07", stone(7), 1, 1, S, 5000, S, 10, 0, 11, none},
        {"C_STONE_08", stone(8), 1, 1, S, 10000, S, 10, 0, 13, none},
        {"C_FIRESTAR", stone(9), 15, 34, 1000 * S, 200, S, 10, 0, 18, none},
        {"C_UFO", stone(10), 1, 1, 1000 * S, 1000, S, 5, 0, 19, {{16, 5}, {17, 4}, {18, 3}, {19, 2}}},
        {"C_BLACKHOLE", stone(11), 10, 29, 1000 * S, 100, S, 6, 0, 15, none},
        {"C_STONE_GREEN", stone(12), 1, 1, 100 * S, 100, S, 6, 0, 15, none},
        {"C_STONE_YELLOW", stone(13), 1, 1, 100 * S, 200, S, 6, 0, 16, {{16, 3}}},
        {"C_STONE_BLUE", stone(14), 1, 1, 100 * S, 300, S, 6, 0, 17, {{16, 4}, {17, 3}}},
        {"C_STONE_RED", stone(15), 1, 1, 100 * S, 400, S, 6, 0, 18, {{16, 4}, {17, 3}, {18, 2}}},
        {"C_STONE_PURPLE", stone(16), 1, 1, 100 * S, 500, S, 10, 0, 19, {{16, 5}, {17, 4}, {18, 3}, {19, 2}}},
        {"C_UNIT_P1", stone(17), 30, 59, 200000LL * S, 10, S, 10, 9, 18, planet},
        {"C_UNIT_P2", stone(18), 40, 79, 400000LL * S, 10, S, 20, 9, 18, planet},
        {"C_UNIT_P3", stone(19), 50, 99, 600000LL * S, 10, S, 30, 9, 18, planet},
        {"C_UNIT_P4", stone(20), 60, 119, 1000000LL * S, 10, S, 40, 9, 18, planet},
        {"C_UNIT_P5", stone(21), 70, 139, 2000000LL * S, 10, S, 50, 10, 19, {{16, 6}, {17, 5}, {18, 4}, {19, 3}}},
        {"C_TSHIP_01", tship(1), 1, 1, 1000 * S, 100, S, 10, 0, 16, none},
        {"C_TSHIP_02", tship(2), 1, 1, 10000 * S, 100, S, 20, 0, 17, none},
        {"C_TSHIP_03", tship(3), 1, 1, 100000 * S, 100, S, 30, 0, 18, none},
        {"C_SADOU_01", sadou(1), 40, 79, 50000LL * S, 100, S, 20, 0, 19, {{16, 7}, {17, 6}, {18, 5}, {19, 4}}},
        {"C_SADOU_02", sadou(2), 40, 89, 100000LL * S, 100, S, 30, 0, 19, {{16, 8}, {17, 7}, {18, 6}, {19, 5}}},
        {"C_SADOU_03", sadou(3), 40, 99, 150000LL * S, 100, S, 30, 0, 19, {{16, 9}, {17, 8}, {18, 7}, {19, 6}}},
        {"C_SADOU_04", sadou(4), 40, 109, 200000LL * S, 100, S, 40, 0, 19, {{16, 10}, {17, 9}, {18, 8}, {19, 5}}},
        {"C_SADOU_05", sadou(5), 40, 119, 250000LL * S, 100, S, 40, 0, 19, {{16, 10}, {17, 9}, {18, 8}, {19, 5}}},
        {"C_SADOU_06", sadou(6), 40, 129, 300000LL * S, 100, S, 50, 0, 19, {{16, 10}, {17, 9}, {18, 8}, {19, 5}}},
        {"C_UFO1", ufo(1), 30, 59, 50000LL * S, 100, S, 30, 10, 19, {{16, 10}, {17, 8}, {18, 5}, {19, 3}}},
        {"C_UFO2", ufo(2), 20, 39, 30000LL * S, 100, S, 20, 10, 19, {{16, 8}, {17, 7}, {18, 5}, {19, 3}}},
    };
}

TEST_F(UnitsTest, EveryKindDrawsItsHitPointsAndRewardsFromItsTable) {
    setSection(kSection);
    // The amount bounds below hold only for a multiplier of 1, so the test stops here instead of
    // reporting a false failure for row after row.
    ASSERT_EQ(dm().getResSpeed(), 1.0f);
    for (const RewardCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // The start values lie outside what a row may hold, so the first draw replaces them. For
        // money, -1 means that nothing has been drawn yet.
        int hpLo = 1 << 30, hpHi = 0;
        long long moneyLo = -1, moneyHi = 0;
        int resLo = 99, resHi = -1;
        // If the draws are even, a given value out of 200 is missed in 1500 tries with a chance of
        // about 0.05 %, and one out of 90 hit point values practically never. That is what lets
        // the checks after the loop demand the exact ends of these ranges.
        for (int i = 0; i < 1500; ++i) {
            C_UNIT* u = c.create();
            hpLo = std::min(hpLo, u->getHp());
            hpHi = std::max(hpHi, u->getHp());
            const auto money = static_cast<long long>(u->getMoney());
            // Money is a double, and the remainder below needs an integer. Converting back and
            // comparing proves that the cast dropped no fraction.
            ASSERT_EQ(static_cast<double>(money), u->getMoney());
            ASSERT_EQ(money % c.moneyUnit, 0) << "money " << money;
            moneyLo = moneyLo < 0 ? money : std::min(moneyLo, money);
            moneyHi = std::max(moneyHi, money);
            const int type = u->getResType();
            resLo = std::min(resLo, type);
            resHi = std::max(resHi, type);
            if (auto rare = c.rare.find(type); rare != c.rare.end()) {
                EXPECT_GE(u->getResEa(), kSection + 1) << "resource " << type;
                // The largest remainder is k - 1, so the top is (k - 1) + (s + 1) = s + k. For k =
                // 5 that is 7.
                EXPECT_LE(u->getResEa(), kSection + rare->second) << "resource " << type;
            } else {
                EXPECT_EQ(u->getResEa() % c.amountUnit, 0) << "resource " << type;
                EXPECT_GE(u->getResEa(), c.amountUnit);
                EXPECT_LE(u->getResEa(), c.amountUnit * c.amountMod);
            }
            // The units are never put into a layer, so only the manager's list grows. The last
            // pass, i = 1499, clears it too, so each row starts with an empty list. Nothing may
            // read u after this point.
            if (i % 100 == 99) {
                mgr().deleteAll();  // keeps the list short
            }
        }
        EXPECT_EQ(hpLo, c.hpLo);
        EXPECT_EQ(hpHi, c.hpHi);
        // Zero is a multiple of every unit and would pass the remainder check in the loop, so this
        // lower bound is what rules out an unpaid draw.
        EXPECT_GE(moneyLo, c.moneyUnit);
        EXPECT_LE(moneyHi, c.moneyUnit * c.moneyMod);
        if (c.moneyMod <= 200) {  // wide ranges are not drawn end to end in 1500 tries
            EXPECT_EQ(moneyLo, c.moneyUnit);
            EXPECT_EQ(moneyHi, c.moneyUnit * c.moneyMod);
        }
        // Both ends must really have been drawn. A type missing from the middle of the range would
        // go unnoticed here.
        EXPECT_EQ(resLo, c.resLo);
        EXPECT_EQ(resHi, c.resHi);
    }
}

// Fragments can drop resources 16 and 17, which other kinds pay by (r mod k) + (s + 1), but here
// they get 1 to 3 times (s + 1) like the rest: 3, 6 or 9 items in section 2. The boss fragments
// may pay no money at all, while the UFO fragments pay at least one unit. So C_SUB_SADOU_01 pays 0
// to 29997 and C_SUB_UFO1 pays 3 to 60000.
TEST_F(UnitsTest, FragmentsPayBySectionWithoutRareAmounts) {
    setSection(kSection);
    struct Case {
        const char* name;
        std::function<C_UNIT*()> create;
        int moneyLo, moneyMod;  // money / (s + 1) runs from moneyLo to moneyMod - 1 + moneyLo
        // Highest resource type, which the 600 draws must reach exactly. The lowest type is not
        // checked for fragments.
        int resHi;
    };
    for (const Case& c : {Case{"C_SUB_SADOU_01", subSadou(1), 0, 10000, 14}, Case{"C_SUB_SADOU_02", subSadou(2), 0, 20000, 15},
                          Case{"C_SUB_SADOU_03", subSadou(3), 0, 30000, 16}, Case{"C_SUB_SADOU_04", subSadou(4), 0, 40000, 16},
                          Case{"C_SUB_SADOU_05", subSadou(5), 0, 50000, 17}, Case{"C_SUB_SADOU_06", subSadou(6), 0, 60000, 17},
                          Case{"C_SUB_UFO1", subUfo(1), 1, 20000, 15}, Case{"C_SUB_UFO2", subUfo(2), 1, 10000, 16}}) {
        SCOPED_TRACE(c.name);
        int resHi = -1;
        for (int i = 0; i < 600; ++i) {
            C_UNIT* u = c.create();
            const auto money = static_cast<long long>(u->getMoney());
            EXPECT_EQ(money % (kSection + 1), 0);
            EXPECT_GE(money, (kSection + 1) * c.moneyLo);
            EXPECT_LE(money, (kSection + 1) * (c.moneyMod - 1 + c.moneyLo));
            EXPECT_EQ(u->getResEa() % (kSection + 1), 0);
            EXPECT_GE(u->getResEa(), kSection + 1);
            EXPECT_LE(u->getResEa(), 3 * (kSection + 1));
            EXPECT_EQ(u->getHp(), 1);
            EXPECT_GE(u->getMoveTime(), 5.0f);
            // The small allowance absorbs float rounding at the upper end. The rotation time below
            // gets a larger one because floats are coarser near 70 than near 7.
            EXPECT_LE(u->getMoveTime(), 6.7f + 1e-4f);
            EXPECT_GE(u->getRotateTime(), 60.0f);
            EXPECT_LE(u->getRotateTime(), 69.9f + 1e-3f);
            resHi = std::max(resHi, u->getResType());
            if (i % 100 == 99) {
                mgr().deleteAll();
            }
        }
        EXPECT_EQ(resHi, c.resHi);
    }
}

}  // namespace
}  // namespace units_test
