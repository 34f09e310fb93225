/*
 * Checks the rules that turn equipment, distance and elapsed time into travel speed, extracted
 * resources, play time and money. Tests fill small catalogues, call start(), write selections and
 * flags to the store, and then call the manager's init methods, which read the store and cache the
 * results that the update methods use. A change in the store therefore has no effect until the
 * matching init method runs. The update methods run countdown timers that fire at most once per
 * call, and most tests choose their frame lengths to land just before, on or after such a moment.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "engine/services/Random.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/SpeedRules.h"

using namespace hullcraft;

using state_test::Record;
using state_test::StateTest;

namespace {

// A NaN compares false with everything, so a timer that subtracted it would stop firing; the
// distance test uses this to check that such a frame is ignored.
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();

// Several records per catalogue so that one content load serves a whole table of cases.
// Secrets and materials: record i has type i (material 4 works on everything).
class SpeedRulesTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // With 3000 in the first record the basic speed is (3000 + 600) / 3600 = 1 km per second,
        // so a plain setup gives 1 and each other factor shows up undiluted.
        table("ship", {{{"speed", "3000"}}, {{"speed", "7200"}}});
        table("booster", {{{"speed", "1"}}, {{"speed", "1.5"}}});
        table("planet", {{{"speed", "1"}}, {{"speed", "2"}}});
        table("extract", {{{"speed", "1"}}, {{"speed", "2"}}, {{"speed", "0"}}});
        // Record 0 has a type that fits no rate but a conspicuous speed of 9, so a rule that
        // ignored the type would give a result nine times too large.
        table("secret", {{{"type", "0"}, {"speed", "9"}, {"is_open", "secret_0"}},
                         {{"type", "1"}, {"speed", "3"}, {"is_open", "secret_1"}},
                         {{"type", "2"}, {"speed", "5"}, {"is_open", "secret_2"}},
                         {{"type", "3"}, {"speed", "7"}, {"is_open", "secret_3"}}});
        table("material", {{{"type", "0"}, {"speed", "9"}, {"is_buy", "mat_0"}},
                           {{"type", "1"}, {"speed", "2"}, {"is_buy", "mat_1"}},
                           {{"type", "2"}, {"speed", "4"}, {"is_buy", "mat_2"}},
                           {{"type", "3"}, {"speed", "6"}, {"is_buy", "mat_3"}},
                           {{"type", "4"}, {"speed", "1.5"}, {"is_buy", "mat_4"}}});
    }

    // Selects secret and material records and sets only the flags asked for.
    void equip(int secret, bool open, int material, bool bought) {
        // All flags are cleared first because the tables of cases share one store, and a flag left
        // from an earlier case would otherwise unlock equipment in a later one.
        for (int i = 0; i < 4; ++i) prefs().setBoolForKey(("secret_" + std::to_string(i)).c_str(), false);
        for (int i = 0; i < 5; ++i) prefs().setBoolForKey(("mat_" + std::to_string(i)).c_str(), false);
        prefs().setIntegerForKey("selected_secret", secret);
        prefs().setIntegerForKey("selected_material", material);
        if (open) prefs().setBoolForKey(("secret_" + std::to_string(secret)).c_str(), true);
        if (bought) prefs().setBoolForKey(("mat_" + std::to_string(material)).c_str(), true);
    }

    // The manager keeps its own distance, so the stored value has to be loaded again after the
    // write.
    void setDistance(double km) {
        prefs().setDoubleForKey("now_distance", km);
        dm().initNowDistance();
    }

    std::vector<int> counts() const {
        std::vector<int> out;
        for (int r = 0; r < 20; ++r) out.push_back(dm().getResource(r));
        return out;
    }
};

// Starts from the default resource records and applies changes given as record index and fields.
// An existing field is overwritten in place, and one the record lacks is appended. The index is
// not checked, so it must be one the default catalogue has.
std::vector<Record> resourcesWith(const std::vector<std::pair<int, Record>>& changes) {
    auto records = state_test::defaultContent()["resource"].records;
    for (const auto& [index, fields] : changes) {
        for (const auto& [name, text] : fields) {
            bool replaced = false;
            for (auto& [key, value] : records[static_cast<size_t>(index)]) {
                if (key == name) {
                    value = text;
                    replaced = true;
                }
            }
            if (!replaced) records[static_cast<size_t>(index)].push_back({name, text});
        }
    }
    return records;
}

}  // namespace

// The speed is (ship + 600) / 3600 times booster, planet, secret, material and turbo. A secret
// counts only when open and of type 1, a material only when bought and of type 1 or 4, while the
// planet needs no flag. In the last case 7800 / 3600 = 2.1667 is multiplied by 1.5, 3, 2, 1.5 and
// 2, which gives 58.5.
TEST_F(SpeedRulesTest, TravelSpeedCombinesTheEquipment) {
    struct Case {
        const char* what; int ship; int booster; int planet; int secret; bool open; int material; bool bought;
        bool turbo; float want;
    };
    const Case cases[] = {
        {"3000 + 600 km/h, every factor 1", 0, 0, 0, 0, false, 0, false, false, 1.0f},
        {"turbo doubles", 0, 0, 0, 0, false, 0, false, true, 2.0f},
        {"faster ship", 1, 0, 0, 0, false, 0, false, false, 7800.0f / 3600.0f},
        {"booster", 0, 1, 0, 0, false, 0, false, false, 1.5f},
        {"planet always counts", 0, 0, 1, 0, false, 0, false, false, 2.0f},
        {"open travel secret", 0, 0, 0, 1, true, 0, false, false, 3.0f},
        {"travel secret not found", 0, 0, 0, 1, false, 0, false, false, 1.0f},
        {"extraction secret", 0, 0, 0, 2, true, 0, false, false, 1.0f},
        {"warp secret", 0, 0, 0, 3, true, 0, false, false, 1.0f},
        {"secret of no kind", 0, 0, 0, 0, true, 0, false, false, 1.0f},
        {"owned travel material", 0, 0, 0, 0, false, 1, true, false, 2.0f},
        {"travel material not owned", 0, 0, 0, 0, false, 1, false, false, 1.0f},
        {"owned all-round material", 0, 0, 0, 0, false, 4, true, false, 1.5f},
        {"all-round material not owned", 0, 0, 0, 0, false, 4, false, false, 1.0f},
        {"extraction material", 0, 0, 0, 0, false, 2, true, false, 1.0f},
        {"everything", 1, 1, 1, 1, true, 4, true, true, 7800.0f / 3600.0f * 1.5f * 3.0f * 2.0f * 1.5f * 2.0f},
    };
    start();
    for (const Case& c : cases) {
        prefs().setIntegerForKey("selected_ship", c.ship);
        prefs().setIntegerForKey("selected_boost", c.booster);
        prefs().setIntegerForKey("selected_planet", c.planet);
        prefs().setBoolForKey("is_turbo", c.turbo);
        equip(c.secret, c.open, c.material, c.bought);
        dm().initSpeed();
        EXPECT_FLOAT_EQ(dm().getSpeed(), c.want) << c.what;
    }
}

TEST_F(SpeedRulesTest, EachRateLogsItsFactors) {
    start();
    prefs().setIntegerForKey("selected_planet", 1);
    equip(1, true, 4, true);
    dm().initSpeed();
    EXPECT_TRUE(logged("speed : secret = 3.00, planet = 2.00, material = 1.50"));
    // Each rate accepts another secret type, so the secret is switched before each init. Material
    // 4 stays because it counts for all three.
    equip(2, true, 4, true);
    dm().initResSpeed();
    EXPECT_TRUE(logged("extract speed : secret = 5.00, material = 1.50"));
    equip(3, true, 4, true);
    dm().initWarfDis();
    EXPECT_TRUE(logged("warf secret : x 7.00 배  /  material : x 1.50 배"));
}

TEST_F(SpeedRulesTest, ExtractionAndDropMultipliers) {
    struct Case { const char* what; int extractor; int secret; bool open; int material; bool bought; float want; };
    const Case cases[] = {
        {"plain", 0, 0, false, 0, false, 1.0f},
        {"better extractor", 1, 0, false, 0, false, 2.0f},
        {"open extraction secret", 0, 2, true, 0, false, 5.0f},
        {"extraction secret not found", 0, 2, false, 0, false, 1.0f},
        {"travel secret", 0, 1, true, 0, false, 1.0f},
        {"owned extraction material", 0, 0, false, 2, true, 4.0f},
        {"owned all-round material", 0, 0, false, 4, true, 1.5f},
        {"all-round material not owned", 0, 0, false, 4, false, 1.0f},
        {"travel material", 0, 0, false, 1, true, 1.0f},
        {"everything", 1, 2, true, 4, true, 15.0f},
    };
    start();
    for (const Case& c : cases) {
        prefs().setIntegerForKey("selected_extract", c.extractor);
        equip(c.secret, c.open, c.material, c.bought);
        dm().initResSpeed();
        // The getter returns the square root of the combined multiplier: for the last case 2 * 5 *
        // 1.5 = 15 is reported as about 3.87. Roll intervals use the full multiplier, as the
        // interval test shows.
        EXPECT_FLOAT_EQ(dm().getResSpeed(), static_cast<float>(std::sqrt(static_cast<double>(c.want)))) << c.what;
    }
}

// Only the secret and the material enter here, with type 3 or the all-round material 4: 7 * 1.5 =
// 10.5 when both count.
TEST_F(SpeedRulesTest, WarpMultiplier) {
    struct Case { const char* what; int secret; bool open; int material; bool bought; float want; };
    const Case cases[] = {
        {"plain", 0, false, 0, false, 1.0f},
        {"open warp secret", 3, true, 0, false, 7.0f},
        {"warp secret not found", 3, false, 0, false, 1.0f},
        {"owned warp material", 0, false, 3, true, 6.0f},
        {"owned all-round material", 0, false, 4, true, 1.5f},
        {"all-round material not owned", 0, false, 4, false, 1.0f},
        {"both", 3, true, 4, true, 10.5f},
    };
    start();
    for (const Case& c : cases) {
        equip(c.secret, c.open, c.material, c.bought);
        dm().initWarfDis();
        EXPECT_FLOAT_EQ(dm().getWarfDis(), c.want) << c.what;
    }
}

TEST_F(SpeedRulesTest, SelectionsOutsideTheCataloguesReadTheNearestRecord) {
    struct Case { int stored; int record; };
    start();
    // With 16 records the valid range is 0 to 15, and values outside it are clamped: -4 reads
    // record 0 and 16 reads record 15.
    for (auto [stored, record] : {Case{-4, 0}, Case{INT_MIN, 0}, Case{3, 3}, Case{15, 15}, Case{16, 15}, Case{INT_MAX, 15}}) {
        prefs().setIntegerForKey("selected_ship", stored);
        EXPECT_EQ(SpeedRules::selection("selected_ship", 16), record) << "stored " << stored;
    }
    // These selections lie outside their catalogues on either side, so the calls below would index
    // out of range if one of them skipped the clamping. The ship falls back to record 0 and no
    // flag is set, hence the final speed of 1.
    prefs().setIntegerForKey("selected_ship", -4);
    prefs().setIntegerForKey("selected_secret", 1000);
    prefs().setIntegerForKey("selected_material", -1000);
    prefs().setIntegerForKey("selected_extract", 99);
    prefs().setIntegerForKey("selected_warehouse", -1);
    dm().initSpeed();
    dm().initResSpeed();
    dm().initWarfDis();
    dm().updateResource(1.0f);
    EXPECT_FLOAT_EQ(dm().getSpeed(), 1.0f);
}

// The timer starts at 0.1 s and a step needs it to fall below zero, so exactly 0.1 s is not
// enough. After a step it is set back to the full 0.1 s and the excess is lost. With frames of
// 0.35 and 0.05 s there is one step and 0.05 s left, while 0.35 and 0.11 s give two steps.
TEST_F(SpeedRulesTest, DistanceAdvancesAtMostOneStepPerCall) {
    struct Case { const char* what; std::vector<float> frames; int steps; };
    const Case cases[] = {
        {"a 0.35 s frame", {0.35f}, 1},
        {"exactly one tick is not yet below zero", {0.1f}, 0},
        {"just past one tick", {0.1f, 0.001f}, 1},
        {"the overshoot is dropped", {0.35f, 0.05f}, 1},
        {"a new tick after the step", {0.35f, 0.11f}, 2},
        {"a frame without a number is skipped", {kNaNf, 0.05f, 0.06f}, 1},
    };
    start();
    dm().initSpeed();
    // The division is done in float and then widened to match the manager's arithmetic. A double
    // 0.1 would differ by about 1.5e-9 per step, more than the tolerance below allows.
    const double step = static_cast<double>(1.0f / 10.0f);
    for (const Case& c : cases) {
        // A new manager gives each case a full timer and a distance of zero, and its speed must
        // then be computed again.
        C_DATA_MANAGER::release();
        C_DATA_MANAGER::init();
        dm().initSpeed();
        for (float dt : c.frames) dm().updateNowDistance(dt);
        EXPECT_NEAR(dm().getNowDistance(), c.steps * step, 1e-9) << c.what;
    }
    EXPECT_EQ(prefs().getDoubleForKey("now_distance"), 0.0) << "the distance is not saved here";
}

// The lower bound of a band belongs to it: 11.99 km still gives 3 kinds and 12 km gives 4. A
// negative distance counts as the first band, and 1000 km jumps from 10 kinds straight to all 20.
TEST_F(SpeedRulesTest, ExtractedKindsFollowTheDistanceBands) {
    struct Case { double km; int kinds; };
    const Case cases[] = {
        {-5.0, 3}, {0.0, 3}, {11.99, 3}, {12.0, 4}, {29.99, 4}, {30.0, 5}, {49.9, 5}, {50.0, 6}, {100.0, 7},
        {250.0, 8}, {499.0, 8}, {500.0, 9}, {700.0, 10}, {999.99, 10}, {1000.0, 20}, {78000000.0, 20},
    };
    start();
    for (auto [km, kinds] : cases) {
        EXPECT_EQ(SpeedRules::extractedKinds(km), kinds) << km << " km";
        setDistance(km);
        // Restarts all timers, so that one second brings every reachable kind to exactly one roll.
        // Unlike the distance timer, these fire on reaching zero.
        dm().initResSpeed();
        const std::vector<int> before = counts();
        dm().updateResource(1.0f);
        const std::vector<int> after = counts();
        for (int r = 0; r < 20; ++r) {
            EXPECT_EQ(after[static_cast<size_t>(r)] - before[static_cast<size_t>(r)], r < kinds ? 1 : 0)
                << km << " km, resource " << r;
        }
    }
    EXPECT_EQ(prefs().getIntegerForKey("res_00"), 0) << "extraction stays in memory";
}

// The draw runs from 0 to 99 and yields when it is at most the probability, so a value p gives p +
// 1 chances in 100. That makes 99 certain, 0 one in 100 and 49 one in two.
TEST_F(SpeedRulesTest, RollsYieldWhenTheDrawIsAtMostTheProbability) {
    table("resource", resourcesWith({{0, {{"probability", "99"}}},
                                     {1, {{"probability", "0"}}},
                                     {2, {{"probability", "-1"}}},
                                     {3, {{"probability", "150"}}},
                                     {4, {{"probability", "49"}, {"time", "4"}}}}));
    // The default capacity of 500 would soon stop extraction, as this test collects more than
    // 20000 units.
    field("warehouse", "weight", "1000000000");
    start();
    setDistance(30.0);  // five kinds
    dm().initResSpeed();
    // A fixed seed makes the counts below repeatable from run to run.
    engine::Random::seed(42);
    for (int second = 0; second < 10000; ++second) dm().updateResource(1.0f);
    EXPECT_EQ(dm().getResource(0), 10000) << "99 yields on every roll";
    // About 100 hits are expected from 10000 rolls, and the margin of 40 is roughly four standard
    // deviations.
    EXPECT_GE(dm().getResource(1), 60) << "0 yields about one roll in 100";
    EXPECT_LE(dm().getResource(1), 140) << "0 yields about one roll in 100";
    EXPECT_EQ(dm().getResource(2), 0) << "a negative probability never yields";
    EXPECT_EQ(dm().getResource(3), 10000) << "above 99 yields on every roll";
    // A 4 s interval gives 2500 rolls in 10000 s, half of which yield, so about 1250 units are
    // expected.
    EXPECT_GE(dm().getResource(4), 1150) << "4 s and 49: one unit per 8 s on average";
    EXPECT_LE(dm().getResource(4), 1350) << "4 s and 49: one unit per 8 s on average";
}

TEST_F(SpeedRulesTest, RollIntervalIsTheResourceTimeOverTheMultiplier) {
    table("resource", resourcesWith({{0, {{"time", "4"}}}}));
    start();
    prefs().setIntegerForKey("selected_extract", 1);  // multiplier 2: a roll every 2 s
    dm().initResSpeed();
    dm().updateResource(1.5f);
    EXPECT_EQ(dm().getResource(0), 0);
    dm().updateResource(0.5f);
    EXPECT_EQ(dm().getResource(0), 1);

    dm().updateResource(1.0f);
    // Half of the 2 s interval has passed at this point. Without the restart the next second would
    // complete it and yield a unit too early.
    dm().initResSpeed();  // restarts every timer
    dm().updateResource(1.0f);
    EXPECT_EQ(dm().getResource(0), 1);
    dm().updateResource(1.0f);
    EXPECT_EQ(dm().getResource(0), 2);

    dm().updateResource(3.5f);  // one roll, the overshoot is dropped
    EXPECT_EQ(dm().getResource(0), 3);
    // Had the 1.5 s of excess been carried over, only 0.5 s would remain and this call would
    // already yield. With a full 2 s timer it leaves 0.5 s, which the next call uses up.
    dm().updateResource(1.5f);
    EXPECT_EQ(dm().getResource(0), 3);
    dm().updateResource(0.5f);
    EXPECT_EQ(dm().getResource(0), 4);
}

// Dividing the resource time by a multiplier of zero gives no usable interval, so even 100000 s
// must pass without a roll and without a NaN in the reported speed.
TEST_F(SpeedRulesTest, AnExtractorWithoutSpeedNeverRolls) {
    start();
    prefs().setIntegerForKey("selected_extract", 2);
    dm().initResSpeed();
    EXPECT_EQ(dm().getResSpeed(), 0.0f);
    for (int i = 0; i < 100; ++i) dm().updateResource(1000.0f);
    EXPECT_EQ(dm().getResource(0), 0);
    EXPECT_FALSE(std::isnan(dm().getResSpeed()));
}

TEST_F(SpeedRulesTest, TimersOfKindsOutOfReachStandStill) {
    start();
    dm().initResSpeed();
    dm().updateResource(0.75f);  // resource 0 at 0.25 s left, resource 3 not extracted yet
    setDistance(12.0);
    // This completes the second of resource 0, but resource 3 comes into reach with a full timer
    // and still has 0.75 s to go. Had its timer run while out of reach, it would yield here as
    // well.
    dm().updateResource(0.25f);
    EXPECT_EQ(dm().getResource(0), 1);
    EXPECT_EQ(dm().getResource(3), 0);
    dm().updateResource(0.75f);
    EXPECT_EQ(dm().getResource(3), 1);
}

TEST_F(SpeedRulesTest, FullWarehouseStopsExtractionAndItsTimers) {
    start();  // capacity 500
    dm().initResSpeed();
    dm().updateResource(0.5f);
    dm().addResource(NAMEINFO::RES_05, 500, false);  // not extracted at this distance
    EXPECT_FALSE(dm().isWarehouseFull());
    // The unit count is already 500, but the cached sum is older than the addition, so this call
    // still sees room. The getResSum() call below recomputes the sum, and the next update then
    // finds the warehouse full.
    dm().updateResource(0.0f);
    EXPECT_FALSE(dm().isWarehouseFull()) << "the rule uses the sum as last computed";
    EXPECT_EQ(dm().getResSum(), 500);
    dm().updateResource(10.0f);
    EXPECT_TRUE(dm().isWarehouseFull());
    EXPECT_EQ(dm().getResource(0), 0) << "nothing extracted while full";

    dm().minResource(NAMEINFO::RES_05, 1);
    // Called for its side effect: without refreshing the cached sum, the update below would still
    // treat the warehouse as full.
    dm().getResSum();
    // Half a second was left on the timer before the warehouse filled up. The 10 s spent full took
    // nothing off it, so two steps of 0.25 s are needed for the unit.
    dm().updateResource(0.25f);
    EXPECT_FALSE(dm().isWarehouseFull());
    EXPECT_EQ(dm().getResource(0), 0) << "the timer did not move while full";
    dm().updateResource(0.25f);
    EXPECT_EQ(dm().getResource(0), 1);
}

TEST_F(SpeedRulesTest, AntimatterNeverFillsTheWarehouse) {
    start();
    dm().initResSpeed();
    dm().addResource(NAMEINFO::RES_ANTIMATTER, 100000, false);
    // The sum must be recomputed after the addition, or the check would pass merely because the
    // cached value is old.
    dm().getResSum();
    dm().updateResource(1.0f);
    EXPECT_FALSE(dm().isWarehouseFull());
    EXPECT_EQ(dm().getResource(0), 1);
}

// Time goes up by one per call and stops at INT_MAX instead of wrapping to a negative value.
TEST_F(SpeedRulesTest, PlayTimeCountsSecondsAndTheDestinationFollowsTheDistance) {
    start();
    dm().updateNowTime(0.0f);
    dm().updateNowTime(99.0f);
    EXPECT_EQ(dm().getNowTime(), 2) << "one second per call, whatever dt";

    struct Case { double km; const char* position; };
    // Sections Moon 10, Mars 20, Belt 30 km: the destination is the record after the first one ahead.
    for (auto [km, position] : {Case{0.0, "Mars"}, Case{9.99, "Mars"}, Case{10.0, "Belt"}, Case{15.0, "Belt"},
                                Case{45.0, "Belt"}}) {
        setDistance(km);
        dm().updateNowTime(1.0f);
        EXPECT_EQ(dm().getNowPosition(), position) << km << " km";
    }

    prefs().setIntegerForKey("now_time", INT_MAX);
    dm().initNowTime();
    dm().updateNowTime(1.0f);
    EXPECT_EQ(dm().getNowTime(), INT_MAX);
}

TEST_F(SpeedRulesTest, TheLastSectionAheadNamesItself) {
    std::vector<Record> sections;
    // Builds sections S0 to S22 at 10 to 230 km, so the index of the first one ahead can be read
    // off the distance.
    for (int i = 0; i < 23; ++i) {
        sections.push_back({{"name", "S" + std::to_string(i)}, {"distance", std::to_string((i + 1) * 10)}});
    }
    table("section", sections);
    start();
    struct Case { double km; const char* position; };
    // At 215 km the first section ahead is S21 at 220 km, so the next record, S22, is named. At
    // 225 km S22 itself is first and has no successor, so it is used directly instead of reading
    // past the end.
    for (auto [km, position] : {Case{5.0, "S1"}, Case{215.0, "S22"}, Case{225.0, "S22"}}) {
        setDistance(km);
        dm().updateNowTime(1.0f);
        EXPECT_EQ(dm().getNowPosition(), position) << km << " km";
    }
    // At 230 km the last section is no longer ahead, so there is no record to return and the
    // result is -1.
    EXPECT_EQ(SpeedRules::destinationRecord(230.0), -1);
}

TEST_F(SpeedRulesTest, SellingPaysAndSaves) {
    table("resource", resourcesWith({{5, {{"price", "15"}}},
                                     {6, {{"price", "-5"}}},
                                     {7, {{"price", "0"}}},
                                     {8, {{"price", "2000000000"}}}}));
    // INT_MIN is only a marker for this table that selects sellResourceAll(), so it cannot also
    // serve as an amount to sell.
    constexpr int kAll = INT_MIN;  // sell the whole stock
    struct Case { const char* what; int r; int count; int sell; int wantCount; double wantMoney; };
    // Amounts below zero, negative prices and negative stocks leave both stock and money alone.
    // Selling more than is held is carried out in full: 12 of 10 leaves -2 and pays 12 * 15 = 180.
    // In the last case INT_MAX units at 2000000000 come to about 4.3e18, far beyond 32 bits, and
    // the money ends at its cap.
    const Case cases[] = {
        {"7 of 10 at 15", 5, 10, 7, 3, 1105.0},
        {"all 10 at 15", 5, 10, kAll, 0, 1150.0},
        {"none", 5, 10, 0, 10, 1000.0},
        {"more than held", 5, 10, 12, -2, 1180.0},
        {"a negative amount is no sale", 5, 10, -3, 10, 1000.0},
        {"a negative price is no sale", 6, 10, 2, 10, 1000.0},
        {"all of a negative price", 6, 10, kAll, 10, 1000.0},
        {"all of a negative stock", 5, -4, kAll, -4, 1000.0},
        {"free goods", 7, 10, 5, 5, 1000.0},
        {"a fortune stops at the cap", 8, INT_MAX, kAll, 0, 9999999999999.0},
    };
    start();
    for (const Case& c : cases) {
        const std::string key = std::string("res_0") + std::to_string(c.r);
        // Stock and money are set in the store and then loaded, so each case starts from known
        // values in both places.
        prefs().setIntegerForKey(key.c_str(), c.count);
        dm().initResource(c.r);
        prefs().setDoubleForKey("money", 1000.0);
        dm().initMoney();
        if (c.sell == kAll) dm().sellResourceAll(c.r);
        else dm().sellResource(c.r, c.sell);
        EXPECT_EQ(dm().getResource(c.r), c.wantCount) << c.what;
        // The store is read directly because a sale must be saved at once, with no separate save
        // call.
        EXPECT_EQ(prefs().getIntegerForKey(key.c_str()), c.wantCount) << c.what;
        EXPECT_EQ(dm().getMoney(), c.wantMoney) << c.what;
        EXPECT_EQ(prefs().getDoubleForKey("money"), c.wantMoney) << c.what;
    }
}
