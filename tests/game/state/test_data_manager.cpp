/*
 * Pins down how the player state keeps its numbers in memory, limits them and moves them to and
 * from the key-value store. Most cases write a starting value to the store, load it with the
 * matching init call, run one operation and then compare both memory and store, because operations
 * differ in whether they save at once. Tables of cases probe the edges: the money cap, infinities,
 * NaN and the ends of int. The state is a singleton that must be started before use, and creation
 * by itself loads nothing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "support/StoreCommits.h"

using namespace hullcraft;

using state_test::StateTest;

namespace {

// The most money the state holds. It lies below 2^53, so whole amounts up to it are exact in a
// double and can be compared with EXPECT_EQ.
constexpr double kCap = 9999999999999.0;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pads to two digits: 4 gives res_04 and 19 gives res_19.
std::string resKey(int r) {
    return std::string("res_") + (r < 10 ? "0" : "") + std::to_string(r);
}

using DataManagerTest = StateTest;

}  // namespace

TEST_F(DataManagerTest, SingletonLivesFromInitToRelease) {
    EXPECT_EQ(C_DATA_MANAGER::getInstance(), nullptr);
    start();
    C_DATA_MANAGER* first = C_DATA_MANAGER::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(PrefsStore::getInstance(), nullptr) << "creation brings up the store";
    // A marker: a second init that built a new state would bring this count back to 0.
    first->addGirlCount(4);
    C_DATA_MANAGER::init();
    EXPECT_EQ(C_DATA_MANAGER::getInstance(), first);
    EXPECT_EQ(dm().getGirlCount(), 4) << "a second init keeps the state";
    C_DATA_MANAGER::release();
    EXPECT_EQ(C_DATA_MANAGER::getInstance(), nullptr);
}

TEST_F(DataManagerTest, CreationLoadsNothingAndStartsFromZero) {
    // Stored before creation, so a constructor that loaded by itself would show these values
    // instead of zeros.
    prefs().setDoubleForKey("money", 500.0);
    prefs().setIntegerForKey("res_00", 9);
    prefs().setIntegerForKey("now_time", 77);
    start();
    EXPECT_EQ(dm().getMoney(), 0.0);
    EXPECT_EQ(dm().getResource(0), 0);
    EXPECT_EQ(dm().getNowTime(), 0);
    EXPECT_EQ(dm().getNowDistance(), 0.0);
    EXPECT_EQ(dm().getSpeed(), 0.0f);
    EXPECT_EQ(dm().getResSpeed(), 0.0f);
    EXPECT_EQ(dm().getWarfDis(), 0.0f);
    EXPECT_EQ(dm().getNowPosition(), "");
    EXPECT_EQ(dm().getUUID(), "");
    EXPECT_FALSE(dm().getPopup());
    EXPECT_FALSE(dm().isWarehouseFull());
}

TEST_F(DataManagerTest, CreationSeedsTheSharedGeneratorWithTheClock) {
    // Must come before start, since the seed is taken from the clock at creation.
    engine::Clock::fix(1700000123);
    start();
    std::vector<int32_t> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(engine::Random::next());
    // Seeding by hand with the same second has to repeat the four draws, which shows that creation
    // used exactly this seed.
    engine::Random::seed(1700000123u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(engine::Random::next(), drawn[static_cast<size_t>(i)]) << "draw " << i;
    engine::Clock::unfix();
}

TEST_F(DataManagerTest, InitDataAllLoadsEveryKeyAndTheRates) {
    prefs().setDoubleForKey("money", 1234.5);
    // Offsets per index give neighbouring keys different values, so a mix-up between two of them
    // is caught. The same is done for the stones and the counters below.
    for (int r = 0; r < 20; ++r) prefs().setIntegerForKey(resKey(r).c_str(), 100 + r);
    prefs().setIntegerForKey("now_time", 3600);
    prefs().setDoubleForKey("now_distance", 42.25);
    for (int s = 0; s < 16; ++s) prefs().setIntegerForKey(NAMEINFO::kStoneKeys[s], 200 + s);
    prefs().setIntegerForKey("girl_count", 1);
    prefs().setIntegerForKey("ufo_count", 2);
    prefs().setIntegerForKey("fire_count", 3);
    prefs().setIntegerForKey("blackhole_count", 4);
    prefs().setIntegerForKey("warf_count", 5);
    prefs().setIntegerForKey("warf_ea", 6);
    start().initDataAll();

    EXPECT_EQ(dm().getMoney(), 1234.5);
    for (int r = 0; r < 20; ++r) EXPECT_EQ(dm().getResource(r), 100 + r) << "resource " << r;
    EXPECT_EQ(dm().getNowTime(), 3600);
    EXPECT_EQ(dm().getNowDistance(), 42.25);
    for (int s = 0; s < 16; ++s) EXPECT_EQ(dm().getStone(s), 200 + s) << NAMEINFO::kStoneKeys[s];
    EXPECT_EQ(dm().getGirlCount(), 1);
    EXPECT_EQ(dm().getUFOCount(), 2);
    EXPECT_EQ(dm().getFireCount(), 3);
    EXPECT_EQ(dm().getBlackHoleCount(), 4);
    EXPECT_EQ(dm().getWarfCount(), 5);
    EXPECT_EQ(dm().getWarfEa(), 6);
    // The rates are 0 after creation alone, so the value 1 shows that initDataAll works them out
    // as well.
    EXPECT_FLOAT_EQ(dm().getSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(dm().getResSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(dm().getWarfDis(), 1.0f);
}

TEST_F(DataManagerTest, SaveDataAllWritesEveryValueUnderItsKey) {
    start();
    dm().addMoney(987654.25, false);
    // Runs from -50 to 140. The first five are negative and have to be written as they are, since
    // resources have no floor.
    for (int r = 0; r < 20; ++r) dm().addResource(r, 10 * r - 50, false);
    for (int i = 0; i < 7; ++i) dm().updateNowTime(1.0f);
    for (int s = 0; s < 16; ++s) dm().addStone(s, s + 1);
    dm().addGirlCount(11);
    dm().addUFOCount(12);
    dm().addFireCount(13);
    dm().addBlackHoleCount(14);
    dm().addWarfEa(16);
    // Goes in through the store and a load, so that memory holds exactly 5.5 with no rounding from
    // movement steps.
    prefs().setDoubleForKey("now_distance", 5.5);
    dm().initNowDistance();
    {
        // Counts the commits of this one save. With several, a kill in between could leave a
        // mixture of old and new values.
        testing_support::StoreCommits commits;
        dm().saveDataAll();
        EXPECT_EQ(commits.count(), 1) << "a whole save is one transaction";
    }

    // Reopened so that the checks read what was really stored and not values still held by the old
    // store object.
    reopenStore();
    EXPECT_EQ(prefs().getDoubleForKey("money"), 987654.25);
    for (int r = 0; r < 20; ++r) EXPECT_EQ(prefs().getIntegerForKey(resKey(r).c_str()), 10 * r - 50) << resKey(r);
    EXPECT_EQ(prefs().getIntegerForKey("now_time"), 7);
    EXPECT_EQ(prefs().getDoubleForKey("now_distance"), 5.5);
    for (int s = 0; s < 16; ++s) EXPECT_EQ(prefs().getIntegerForKey(NAMEINFO::kStoneKeys[s]), s + 1) << NAMEINFO::kStoneKeys[s];
    EXPECT_EQ(prefs().getIntegerForKey("girl_count"), 11);
    EXPECT_EQ(prefs().getIntegerForKey("ufo_count"), 12);
    EXPECT_EQ(prefs().getIntegerForKey("fire_count"), 13);
    EXPECT_EQ(prefs().getIntegerForKey("blackhole_count"), 14);
    EXPECT_EQ(prefs().getIntegerForKey("warf_count"), 0);
    EXPECT_EQ(prefs().getIntegerForKey("warf_ea"), 16);
}

TEST_F(DataManagerTest, StoneCountersUseTheirOwnKeys) {
    // Written out in full instead of taken from the key table, because the other cases use that
    // table and would follow a changed key without noticing. These texts are what existing saves
    // are stored under, so their spelling has to stay as it is, odd ones included.
    const char* expected[16] = {"stone_basic", "stone_large", "stone_middle", "stone_small", "stone_glod",
                                "stone_emerald", "stone_sapphire", "stone_ruby", "stone_fire", "stone_ufo",
                                "stone_blackhole", "stone_jewelry_green", "stone_jewelry_yellow",
                                "stone_jewelry_blue", "stone_jewelry_red", "stone_jewelry_purple"};
    // Ties the last stone to index 15, the end of the 16 entries looped over here.
    EXPECT_EQ(NAMEINFO::STONE_JEWELRY_PURPLE, 15);
    start();
    for (int s = 0; s < 16; ++s) dm().addStone(s, 1000 + s);
    dm().saveStone();
    for (int s = 0; s < 16; ++s) {
        EXPECT_STREQ(NAMEINFO::kStoneKeys[s], expected[s]) << "stone " << s;
        EXPECT_EQ(prefs().getIntegerForKey(expected[s]), 1000 + s) << expected[s];
    }
}

TEST_F(DataManagerTest, WarpItemsStoredNegativeLoadAsZero) {
    struct Case { int stored; int loaded; };
    start();
    // Loading clamps at the lower end and leaves the upper end alone: INT_MIN becomes 0, INT_MAX
    // stays.
    for (auto [stored, loaded] : {Case{-3, 0}, Case{INT_MIN, 0}, Case{0, 0}, Case{5, 5}, Case{INT_MAX, INT_MAX}}) {
        prefs().setIntegerForKey("warf_ea", stored);
        dm().initWarfEa();
        EXPECT_EQ(dm().getWarfEa(), loaded) << "stored " << stored;
    }
}

TEST_F(DataManagerTest, AddMoneyCapsAndSavesOnlyWhenAsked) {
    struct Case { double start; double amount; bool save; double want; };
    // Results are held between 0 and the cap, infinities included: 100 - 500 gives 0, and the cap
    // less 1000 plus 5000 gives the cap. The last case expects the plain double sum of 0.1 and
    // 0.2, so no rounding to cents may creep in.
    const Case cases[] = {
        {100.0, 50.0, true, 150.0},
        {100.0, 50.0, false, 150.0},
        {kCap - 1000.0, 5000.0, true, kCap},
        {kCap, 1.0, true, kCap},
        {100.0, kInf, true, kCap},
        {100.0, kNaN, true, 100.0},   // a NaN amount adds nothing
        {100.0, -500.0, true, 0.0},   // money never goes below 0
        {100.0, -kInf, true, 0.0},
        {0.1, 0.2, true, 0.1 + 0.2},
    };
    start();
    for (const Case& c : cases) {
        prefs().setDoubleForKey("money", c.start);
        dm().initMoney();
        prefs().setDoubleForKey("money", -1.0);  // shows whether the add wrote through
        dm().addMoney(c.amount, c.save);
        EXPECT_EQ(dm().getMoney(), c.want) << c.start << " + " << c.amount;
        // Without a save the -1 marker must still be there; with one, the store holds the clamped
        // result and not the raw sum.
        EXPECT_EQ(prefs().getDoubleForKey("money"), c.save ? c.want : -1.0) << c.start << " + " << c.amount;
    }
}

TEST_F(DataManagerTest, MinMoneyFloorsAtZeroAndAlwaysSaves) {
    struct Case { double start; double amount; double want; };
    // A negative amount works as an addition and then meets the cap: 100 less -50 is 150, while
    // the cap less -10 stays at the cap. NaN leaves the money alone, because a NaN once stored
    // would spoil all later sums.
    const Case cases[] = {
        {100.0, 30.0, 70.0},
        {100.0, 100.0, 0.0},
        {100.0, 500.0, 0.0},
        {100.0, kInf, 0.0},
        {100.0, kNaN, 100.0},
        {100.0, -50.0, 150.0},
        {kCap, -10.0, kCap},
        {100.0, -kInf, kCap},
    };
    start();
    for (const Case& c : cases) {
        prefs().setDoubleForKey("money", c.start);
        dm().initMoney();
        dm().minMoney(c.amount);
        EXPECT_EQ(dm().getMoney(), c.want) << c.start << " - " << c.amount;
        EXPECT_EQ(prefs().getDoubleForKey("money"), c.want) << c.start << " - " << c.amount;
    }
}

TEST_F(DataManagerTest, StoredMoneyOutsideItsRangeLoadsClamped) {
    struct Case { double stored; double loaded; };
    start();
    // The limits apply on loading too, so a stored value out of range cannot enter the state and
    // be built on by later additions.
    for (auto [stored, loaded] : {Case{-5.0, 0.0}, Case{1e20, kCap}, Case{kInf, kCap}, Case{-kInf, 0.0}, Case{42.0, 42.0}}) {
        prefs().setDoubleForKey("money", stored);
        dm().initMoney();
        EXPECT_EQ(dm().getMoney(), loaded) << "stored " << stored;
    }
}

TEST_F(DataManagerTest, ResourcesWriteThroughAsEachOperationSays) {
    start();
    // Changes memory alone; the store still answers 0 for the key.
    dm().addResource(NAMEINFO::RES_02, 5, false);
    EXPECT_EQ(dm().getResource(2), 5);
    EXPECT_EQ(prefs().getIntegerForKey("res_02"), 0) << "no save asked";

    dm().addResource(NAMEINFO::RES_ANTIMATTER, 30, true);
    EXPECT_EQ(dm().getResource(19), 30);
    EXPECT_EQ(prefs().getIntegerForKey("res_19"), 30);

    // 5 - 8 is kept as -3, unlike money and stones, whose subtractions stop at 0.
    dm().minResource(NAMEINFO::RES_02, 8);
    EXPECT_EQ(dm().getResource(2), -3) << "no floor";
    EXPECT_EQ(prefs().getIntegerForKey("res_02"), -3) << "always saved";

    prefs().setIntegerForKey("res_05", 12);
    dm().initResource(NAMEINFO::RES_05);
    EXPECT_EQ(dm().getResource(5), 12);
}

TEST_F(DataManagerTest, CountsSaturateInsteadOfWrapping) {
    struct Case { int start; int n; bool add; int want; };
    // Signed overflow is undefined in C++, so the sum has to be limited before it is put back into
    // an int. INT_MAX - 1 plus 5 would be 2147483651 and becomes INT_MAX; 10 less -INT_MAX passes
    // the upper end in the same way.
    const Case cases[] = {
        {INT_MAX, 1, true, INT_MAX},
        {INT_MAX - 1, 5, true, INT_MAX},
        {INT_MIN, -1, true, INT_MIN},
        {-5, INT_MIN, true, INT_MIN},
        {0, INT_MIN, false, INT_MAX},   // minResource(INT_MIN): 0 + 2^31
        {INT_MIN + 2, 10, false, INT_MIN},
        {10, -INT_MAX, false, INT_MAX},
        {7, 3, true, 10},
    };
    start();
    for (const Case& c : cases) {
        prefs().setIntegerForKey("res_04", c.start);
        dm().initResource(4);
        if (c.add) dm().addResource(4, c.n, true);
        else dm().minResource(4, c.n);
        // Memory and store are both checked, as the limited value is the one that must be written.
        EXPECT_EQ(dm().getResource(4), c.want) << c.start << (c.add ? " + " : " - ") << c.n;
        EXPECT_EQ(prefs().getIntegerForKey("res_04"), c.want) << c.start << (c.add ? " + " : " - ") << c.n;
    }
}

TEST_F(DataManagerTest, WeightSumSkipsAntimatterAndSaturates) {
    start();
    // Resource r holds r + 1, so each sum shows which indexes went into it: 17 + 18 + 19 means
    // indexes 16 to 18.
    for (int r = 0; r < 20; ++r) dm().addResource(r, r + 1, false);
    EXPECT_EQ(dm().getResSum(), 190) << "1 + ... + 19, antimatter's 20 left out";
    EXPECT_EQ(dm().getDarkSum(), 17 + 18 + 19);

    dm().minResource(0, 1000);
    EXPECT_EQ(dm().getResSum(), 190 - 1000) << "a negative count lowers the sum";

    // Resource 0 starts this loop at -999 and ends just short of the maximum, while the others
    // stop at INT_MAX. Adding up 19 such values goes far beyond an int, so the sum itself has to
    // saturate too.
    for (int r = 0; r < 19; ++r) dm().addResource(r, INT_MAX, false);
    EXPECT_EQ(dm().getResSum(), INT_MAX);
    EXPECT_EQ(dm().getDarkSum(), INT_MAX);
    for (int r = 0; r < 19; ++r) dm().minResource(r, INT_MAX);
    // The first pass brought the counts down to about 0, resource 0 to -999. This second one takes
    // them to the negative end, so the sums are tested against INT_MIN.
    for (int r = 0; r < 19; ++r) dm().minResource(r, INT_MAX);
    EXPECT_EQ(dm().getResSum(), INT_MIN);
    EXPECT_EQ(dm().getDarkSum(), INT_MIN);
}

TEST_F(DataManagerTest, DarkSumIgnoresEverythingButTheDarkResources) {
    start();
    // Resource 15 and antimatter lie directly on either side of the dark range, so an off-by-one
    // at either end would add 1000.
    dm().addResource(NAMEINFO::RES_15, 1000, false);
    dm().addResource(NAMEINFO::RES_ANTIMATTER, 1000, false);
    dm().addResource(NAMEINFO::RES_00, 1000, false);
    EXPECT_EQ(dm().getDarkSum(), 0);
    dm().addResource(NAMEINFO::RES_DARK_1, 4, false);
    EXPECT_EQ(dm().getDarkSum(), 4);
}

TEST_F(DataManagerTest, StonesAddFreelyAndFloorAtZero) {
    struct Case { int start; int n; bool add; int want; };
    // The floor belongs to subtraction: 5 less 7 gives 0, yet adding INT_MIN to 0 stays at
    // INT_MIN. Subtracting INT_MIN from INT_MAX saturates instead of wrapping.
    const Case cases[] = {
        {5, 3, true, 8}, {5, -2, true, 3}, {5, 7, false, 0}, {5, 5, false, 0}, {5, 2, false, 3},
        {INT_MAX, 1, true, INT_MAX}, {INT_MAX, INT_MIN, false, INT_MAX}, {0, INT_MIN, true, INT_MIN},
    };
    start();
    for (const Case& c : cases) {
        prefs().setIntegerForKey("stone_ruby", c.start);
        // There is no call here for loading one stone; this one reads them all, the ruby among
        // them.
        dm().initStone();
        if (c.add) dm().addStone(NAMEINFO::STONE_RUBY, c.n);
        else dm().minStone(NAMEINFO::STONE_RUBY, c.n);
        EXPECT_EQ(dm().getStone(NAMEINFO::STONE_RUBY), c.want) << c.start << (c.add ? " + " : " - ") << c.n;
    }
    // The last case stored 0 and then brought memory to INT_MIN, so a 0 here shows that the
    // addition wrote nothing.
    EXPECT_EQ(prefs().getIntegerForKey("stone_ruby"), 0) << "stones are only saved with the whole state";
}

TEST_F(DataManagerTest, EventCountersAddOnlyPositiveAmountsAndSaveUnderTheirKeys) {
    using Add = void (C_DATA_MANAGER::*)(int);
    using Get = int (C_DATA_MANAGER::*)() const;
    using Save = void (C_DATA_MANAGER::*)();
    // Pointers to members let one loop run the same checks over counters that differ in key and
    // method names. A new counter with these rules needs just one more row.
    struct Counter { const char* key; Add add; Get get; Save save; };
    const Counter counters[] = {
        {"girl_count", &C_DATA_MANAGER::addGirlCount, &C_DATA_MANAGER::getGirlCount, &C_DATA_MANAGER::saveGirlCount},
        {"ufo_count", &C_DATA_MANAGER::addUFOCount, &C_DATA_MANAGER::getUFOCount, &C_DATA_MANAGER::saveUFOCount},
        {"fire_count", &C_DATA_MANAGER::addFireCount, &C_DATA_MANAGER::getFireCount, &C_DATA_MANAGER::saveFireCount},
        {"blackhole_count", &C_DATA_MANAGER::addBlackHoleCount, &C_DATA_MANAGER::getBlackHoleCount,
         &C_DATA_MANAGER::saveBlackHoleCount},
        {"warf_ea", &C_DATA_MANAGER::addWarfEa, &C_DATA_MANAGER::getWarfEa, &C_DATA_MANAGER::saveWarfEa},
    };
    start();
    for (const Counter& c : counters) {
        C_DATA_MANAGER& d = dm();
        (d.*c.add)(0);
        (d.*c.add)(-1);
        EXPECT_EQ((d.*c.get)(), 0) << c.key << ": 0 and -1 change nothing";
        (d.*c.add)(3);
        EXPECT_EQ((d.*c.get)(), 3) << c.key;
        // The store still has nothing for the key although memory holds 3; the value gets there
        // through the separate save call.
        EXPECT_EQ(prefs().getIntegerForKey(c.key), 0) << c.key << " is not written by the add";
        (d.*c.add)(INT_MAX);
        // 3 + INT_MAX would overflow, so the count stops at the top.
        EXPECT_EQ((d.*c.get)(), INT_MAX) << c.key << " saturates";
        (d.*c.save)();
        EXPECT_EQ(prefs().getIntegerForKey(c.key), INT_MAX) << c.key;
    }
}

TEST_F(DataManagerTest, WarpCountIsSavedAtOnce) {
    start();
    dm().addWarfCount(0);
    dm().addWarfCount(-2);
    EXPECT_EQ(dm().getWarfCount(), 0);
    // Unlike the counters above, this one reaches the store without a save call. The 0 and -2
    // before it are ignored, so the total is exactly 2.
    dm().addWarfCount(2);
    EXPECT_EQ(dm().getWarfCount(), 2);
    EXPECT_EQ(prefs().getIntegerForKey("warf_count"), 2);
    dm().addWarfCount(INT_MAX);
    EXPECT_EQ(prefs().getIntegerForKey("warf_count"), INT_MAX);
}

TEST_F(DataManagerTest, SpendingWarpItemsNeverGoesNegative) {
    struct Case { int have; int spend; int left; };
    start();
    // Spending more than is held is refused as a whole, not cut down to 0: with 2 items, spending
    // 3 leaves 2. A negative amount adds, so 2 less -1 is 3, and 0 less INT_MIN would be 2^31 and
    // stops at INT_MAX.
    for (auto [have, spend, left] : {Case{2, 3, 2}, Case{5, 3, 2}, Case{3, 3, 0}, Case{2, -1, 3},
                                     Case{INT_MAX, -1, INT_MAX}, Case{0, INT_MIN, INT_MAX}, Case{0, 1, 0}}) {
        prefs().setIntegerForKey("warf_ea", have);
        dm().initWarfEa();
        dm().minWarfEa(spend);
        EXPECT_EQ(dm().getWarfEa(), left) << have << " - " << spend;
    }
}

TEST_F(DataManagerTest, DeviceIdIsCopiedAndANullIdIsEmpty) {
    start();
    char buffer[] = "device-1234";
    dm().setUUID(buffer);
    // Both texts have 11 characters, so the copy fits the buffer. A state that had kept the
    // pointer would now show the new text.
    std::strcpy(buffer, "changed!!!!");
    EXPECT_EQ(dm().getUUID(), "device-1234");
    // A null pointer has to be caught before a std::string is made from it, since that
    // construction is undefined.
    dm().setUUID(static_cast<const char*>(nullptr));
    EXPECT_EQ(dm().getUUID(), "");
    dm().setUUID(std::string("from-host"));
    EXPECT_EQ(dm().getUUID(), "from-host");
}

TEST_F(DataManagerTest, PopupFlagIsKeptInMemory) {
    start();
    dm().setPopup(true);
    EXPECT_TRUE(dm().getPopup());
    dm().setPopup(false);
    EXPECT_FALSE(dm().getPopup());
}

TEST_F(DataManagerTest, IndexOutsideTheTablesIsIgnored) {
    start();
    // 20 is the first index past the resources and also lies outside the 16 stones; the others are
    // far out or negative.
    for (int bad : {-1, 20, 1000, INT_MIN}) {
        dm().addResource(bad, 5, true);
        dm().minResource(bad, 5);
        // Must not pay anything either, which the money check after the loop confirms.
        dm().sellResourceAll(bad);
        dm().saveResource(bad);
        dm().initResource(bad);
        EXPECT_EQ(dm().getResource(bad), 0) << "resource " << bad;
        dm().addStone(bad, 5);
        dm().minStone(bad, 5);
        EXPECT_EQ(dm().getStone(bad), 0) << "stone " << bad;
    }
    EXPECT_EQ(dm().getResSum(), 0);
    EXPECT_EQ(dm().getMoney(), 0.0);
}

// A resource record without its key text keeps its count in memory and never writes under the
// empty key, which every other such record would share.
TEST_F(DataManagerTest, ResourceWithoutKeyTextIsNotSaved) {
    // A copy of the default records, so replacing one entry here leaves the defaults as they are.
    auto resources = state_test::defaultContent()["resource"].records;
    // This record has its other fields but no key. The content table has to be set before start so
    // that the state is built with it.
    resources[3] = {{"name", "Nameless"}, {"time", "1"}, {"probability", "99"}, {"price", "10"}};
    table("resource", resources);
    start();
    // Asks for a save, and the subtraction below saves by itself. Both still have to update
    // memory, giving 5 - 1 = 4.
    dm().addResource(3, 5, true);
    dm().minResource(3, 1);
    EXPECT_EQ(dm().getResource(3), 4);
    dm().saveDataAll();
    EXPECT_EQ(prefs().getIntegerForKey(""), 0) << "nothing under the empty key";
    // A neighbour that has a key still saves normally, so one bad record does not stop the rest.
    dm().addResource(4, 9, true);
    EXPECT_EQ(prefs().getIntegerForKey("res_04"), 9);
    // Loading resets the count to 0 and does not leave the 4 in memory.
    dm().initResource(3);
    EXPECT_EQ(dm().getResource(3), 0) << "nothing could have been stored for it";
}
