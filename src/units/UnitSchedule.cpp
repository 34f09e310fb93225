/*
 * Holds two tables, one saying what each spawner creates and one saying how often it runs in each
 * section, and turns one section's column into repeating timers. When a timer fires, the run draws
 * a chance, asks the unit manager for the unit, adds it to the manager's layer and announces it if
 * it has a title. The tables are joined by row position alone, so a spawner's index means the same
 * row in both. The manager has to have its unit layer before a run can bring in a unit.
 */
#include "units/UnitSchedule.h"

#include "engine/core/Node.h"
#include "engine/services/Random.h"
#include "units/C_UNIT.h"
#include "units/C_UNITMGR.h"

namespace hullcraft {

namespace {

using Spawner = UnitSchedule::Spawner;
using Create = UnitSchedule::Create;
// The black hole sits at the lowest z-order, with planets and bosses ten above it. A new spawner
// needs a row at the same position in both tables below and a higher kSpawnerCount. A row
// forgotten at the end still compiles and is filled with zeros, which in the period table means
// that the spawner does not run.
constexpr int kLowestZ = UnitSchedule::kLowestZ;
// Chance and period work together: setUnitP5 in section 12 runs every 50 seconds with chance 1 in
// 10, so it brings a planet about once in 500 seconds on average.
constexpr int kBehindShipZ = UnitSchedule::kBehindShipZ;

// name, create operation and its number, chance in 10, z-order in the unit layer, title row
constexpr std::array<Spawner, UnitSchedule::kSpawnerCount> kSpawners{{
    Spawner{"setCloud", Create::Stone, 0, 10, 0, -1},
    Spawner{"setStone_Basic", Create::Stone, 1, 9, 0, -1},
    Spawner{"setStone_L", Create::Stone, 2, 9, 0, -1},
    Spawner{"setStone_M", Create::Stone, 3, 9, 0, -1},
    Spawner{"setStone_S", Create::Stone, 4, 9, 0, -1},
    Spawner{"setStone_Gd", Create::Stone, 5, 9, 0, -1},
    Spawner{"setStone_Em", Create::Stone, 6, 8, 0, -1},
    Spawner{"setStone_Sp", Create::Stone, 7, 8, 0, -1},
    Spawner{"setStone_Rb", Create::Stone, 8, 8, 0, -1},
    Spawner{"setStoneFire", Create::Stone, 9, 5, 0, -1},
    Spawner{"setUFO", Create::Stone, 10, 5, 0, -1},
    Spawner{"setBlackHole", Create::Stone, 11, 4, kLowestZ, -1},
    Spawner{"setStoneGreen", Create::Stone, 12, 3, 0, -1},
    Spawner{"setStoneYellow", Create::Stone, 13, 3, 0, -1},
    Spawner{"setStoneBlue", Create::Stone, 14, 3, 0, -1},
    Spawner{"setStoneRed", Create::Stone, 15, 3, 0, -1},
    Spawner{"setStonePurple", Create::Stone, 16, 3, 0, -1},
    Spawner{"setUnitP1", Create::Stone, 17, 2, kBehindShipZ, -1},
    Spawner{"setUnitP2", Create::Stone, 18, 2, kBehindShipZ, -1},
    Spawner{"setUnitP3", Create::Stone, 19, 2, kBehindShipZ, -1},
    Spawner{"setUnitP4", Create::Stone, 20, 1, kBehindShipZ, -1},
    Spawner{"setUnitP5", Create::Stone, 21, 1, kBehindShipZ, -1},
    Spawner{"setTship01", Create::Tship, 1, 3, 0, -1},
    Spawner{"setTship02", Create::Tship, 2, 2, 0, -1},
    Spawner{"setTship03", Create::Tship, 3, 1, 0, -1},
    Spawner{"setUFO1", Create::UFO, 1, 3, kBehindShipZ, 44},
    Spawner{"setUFO2", Create::UFO, 2, 2, kBehindShipZ, 45},
    Spawner{"setSadou01", Create::Sadou, 1, 3, kBehindShipZ, 46},
    Spawner{"setSadou02", Create::Sadou, 2, 3, kBehindShipZ, 47},
    Spawner{"setSadou03", Create::Sadou, 3, 3, kBehindShipZ, 48},
    Spawner{"setSadou04", Create::Sadou, 4, 2, kBehindShipZ, 49},
    Spawner{"setSadou05", Create::Sadou, 5, 2, kBehindShipZ, 50},
    Spawner{"setSadou06", Create::Sadou, 6, 1, kBehindShipZ, 51},
}};

// Seconds between runs per section 0 to 21, in the order of kSpawners; 0: the spawner does not run.
// clang-format off
constexpr float kPeriods[UnitSchedule::kSpawnerCount][UnitSchedule::kSectionCount] = {
    {   1,    1,    1,    4,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0},  // setCloud
    {   0,    8,    8,    5, 2.5f,    3,    3,    3, 2.5f,    2, 1.5f, 1.3f, 1.3f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.7f, 0.7f, 0.7f, 0.7f},  // setStone_Basic
    {   0,    0,    7,    5, 3.5f,    4, 3.1f, 3.1f, 2.3f, 2.1f, 1.2f, 1.1f, 1.1f,    1,    1,    1,    1,    1, 0.9f, 0.9f, 0.9f, 0.9f},  // setStone_L
    {   0,    8,    6,    5,    4, 3.8f, 3.2f, 3.2f, 2.4f, 2.2f, 1.3f, 1.2f, 1.2f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f,    1,    1,    1,    1},  // setStone_M
    {   0,    5,    5,    5, 3.7f, 3.6f, 3.3f, 3.3f, 2.5f, 2.3f, 1.4f, 1.3f, 1.3f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.1f, 1.1f, 1.1f, 1.1f},  // setStone_S
    {   0,    0,    0,   10,    5,    5, 4.1f, 4.1f, 3.2f, 3.1f, 2.2f,    2,    2,    2,    2,    2,    2,    2, 1.8f, 1.8f, 1.8f, 1.8f},  // setStone_Gd
    {   0,    0,    0,    0,    5, 5.1f, 4.2f, 4.2f, 3.3f, 3.2f, 2.3f, 2.1f, 2.1f, 2.1f, 2.1f, 2.1f, 2.1f, 2.1f, 1.9f, 1.9f, 1.9f, 1.9f},  // setStone_Em
    {   0,    0,    0,    0,    5, 5.2f, 4.3f, 4.3f, 3.4f, 3.3f, 2.4f, 2.2f, 2.2f, 2.2f, 2.2f, 2.2f, 2.2f, 2.2f,    2,    2,    2,    2},  // setStone_Sp
    {   0,    0,    0,    0,    0, 5.3f, 4.4f, 4.4f, 3.5f, 3.4f, 2.5f, 2.3f, 2.3f, 2.3f, 2.3f, 2.3f, 2.3f, 2.3f, 2.1f, 2.1f, 2.1f, 2.1f},  // setStone_Rb
    {   0,    0,    0,   15,   15,   13,    9, 8.2f,    6, 5.1f, 4.2f, 5.2f, 5.2f,    4,    4,    4, 3.9f, 3.8f, 3.6f, 3.6f, 3.6f, 3.6f},  // setStoneFire
    {   0,   20,   15,   12,   10,    9,    8,    8,    7,    6, 5.5f,    5,    5, 4.2f, 4.2f, 4.2f, 3.6f, 3.5f, 3.5f, 3.5f, 3.5f, 3.5f},  // setUFO
    {   0,    0,    0,    0,    0,    0, 8.2f, 8.1f, 6.1f, 5.2f, 4.1f, 5.3f, 5.3f, 4.1f, 4.1f, 4.1f, 4.1f, 4.1f, 4.1f, 4.1f, 4.1f, 4.1f},  // setBlackHole
    {   0,    0,    0,    0,    0,   10, 9.2f, 8.2f, 6.2f, 5.3f, 4.2f, 3.5f, 3.5f,    3,    3,    3,    3,    3,    3,    3,    3,    3},  // setStoneGreen
    {   0,    0,    0,    0,    0, 10.5f, 9.4f, 8.3f, 6.3f, 5.4f, 4.3f, 3.6f, 3.6f, 3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.1f},  // setStoneYellow
    {   0,    0,    0,    0,    0,    0, 9.6f, 8.4f, 6.4f, 5.1f, 4.4f, 3.7f, 3.7f, 3.2f, 3.2f, 3.2f, 3.2f, 3.2f, 3.2f, 3.2f, 3.2f, 3.2f},  // setStoneBlue
    {   0,    0,    0,    0,    0,    0, 9.8f, 8.5f, 6.5f, 5.2f, 4.5f, 3.8f, 3.8f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f},  // setStoneRed
    {   0,    0,    0,    0,    0,    0,   10,    8, 6.6f, 5.3f, 4.6f, 3.9f, 3.9f, 3.4f, 3.4f, 3.4f, 3.4f, 3.4f, 3.4f, 3.4f, 3.4f, 3.4f},  // setStonePurple
    {   0,    0,    0,    0,    0,    0,    0,    0,   30,   25,   25,   25,   25,   25,   25,   20,   20,   20,   20,   20,   20,   20},  // setUnitP1
    {   0,    0,    0,    0,    0,    0,    0,    0,    0,   30,   30,   30,   30,   30,   30,   25,   25,   25,   25,   25,   25,   25},  // setUnitP2
    {   0,    0,    0,    0,    0,    0,    0,    0,    0,    0,   35,   35,   35,   35,   35,   30,   30,   30,   30,   30,   30,   30},  // setUnitP3
    {   0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,   40,   45,   45,   45,   35,   35,   35,   35,   35,   35,   35},  // setUnitP4
    {   0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,   50,   50,   50,   40,   40,   40,   40,   40,   40,   40},  // setUnitP5
    {   0,    0,    0,    0,   60,   50,   40,   30,   20,   20,   20,   20,   20,   20,   20,   20,   20,   18,   18,   15,   10,   10},  // setTship01
    {   0,    0,    0,    0,    0,    0,    0,   60,   40,   40,   40,   40,   40,   32,   32,   32,   32,   27,   27,   25,   20,   20},  // setTship02
    {   0,    0,    0,    0,    0,    0,    0,    0,   60,   60,   60,   60,   60,   47,   47,   47,   47,   42,   42,   35,   30,   30},  // setTship03
    {   0,    0,    0,    0,   81,   61,   41,   41,   41,   41,   41,   41,   41,   41,   41,   31,   31,   31,   21,   21,   31,   21},  // setUFO1
    {   0,    0,    0,    0,    0,    0,   57,   57,   57,   57,   47,   47,   47,   47,   47,   37,   37,   37,   27,   27,   22,   27},  // setUFO2
    {   0,    0,    0,    0,    0,   83,   73,   73,   73,   63,   53,   53,   53,   53,   53,   43,   43,   43,   33,   33,   33,   33},  // setSadou01
    {   0,    0,    0,    0,    0,    0,    0,   84,   84,   74,   64,   64,   64,   64,   64,   54,   54,   54,   44,   44,   44,   44},  // setSadou02
    {   0,    0,    0,    0,    0,    0,    0,    0,   95,   85,   75,   75,   75,   75,   75,   65,   65,   65,   55,   55,   55,   55},  // setSadou03
    {   0,    0,    0,    0,    0,    0,    0,    0,    0,   96,   86,   86,   86,   86,   86,   76,   76,   76,   66,   66,   66,   66},  // setSadou04
    {   0,    0,    0,    0,    0,    0,    0,    0,    0,    0,   97,   97,   97,   97,   97,   87,   87,   87,   77,   77,   77,   77},  // setSadou05
    {   0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,  108,  108,  108,   98,   98,   98,   88,   88,   88,   88},  // setSadou06
};
// clang-format on

}  // namespace

const std::array<Spawner, UnitSchedule::kSpawnerCount>& UnitSchedule::spawners() { return kSpawners; }

// Out-of-range arguments give the same 0 that the table uses for a spawner at rest, so callers
// need one test, greater than zero, for both cases.
float UnitSchedule::period(int spawner, int section) {
    if (spawner < 0 || spawner >= kSpawnerCount || section < 0 || section >= kSectionCount) {
        return 0.0f;
    }
    return kPeriods[spawner][section];
}

// Walks one column of the period table. Section 0 gives just index 0, the cloud; section 1 gives
// 0, 1, 3, 4 and 10, because the rows between them hold 0 there.
std::vector<int> UnitSchedule::spawnersIn(int section) {
    std::vector<int> running;
    for (int i = 0; i < kSpawnerCount; ++i) {
        if (period(i, section) > 0.0f) {
            running.push_back(i);
        }
    }
    return running;
}

// Each timer keeps its own copy of showTitle, so whatever that function captures must stay valid
// for as long as the timers on the target run.
void UnitSchedule::install(engine::Node* target, int section, const TitleDisplay& showTitle) {
    if (target == nullptr) {
        return;
    }
    // The indices come from spawnersIn, so each one is within kSpawners and has a period above
    // zero. An interval of 0 is therefore never passed to schedule from this loop.
    for (int i : spawnersIn(section)) {
        // The lambda captures the index rather than the row, and the elapsed time passed by the
        // timer is ignored. The spawner's name is the timer's key, so names in the table must stay
        // distinct.
        target->schedule([i, showTitle](float) { runSpawner(i, showTitle); }, period(i, section),
                         kSpawners[static_cast<size_t>(i)].name);
    }
    // This stands outside the loop so that units are cleared away even in a section where no
    // spawner runs.
    target->schedule(
        [](float) {
            // The manager is looked up at each tick instead of being captured, so the timer holds
            // no pointer to it and does nothing while there is none.
            if (C_UNITMGR* manager = C_UNITMGR::getInstance()) {
                manager->deleteOverUnit();
            }
        },
        kRemovalPeriod, kRemovalKey);
}

// Returns nullptr for a bad index, a lost draw, a missing layer or a unit that could not be made;
// a caller cannot tell these apart.
C_UNIT* UnitSchedule::runSpawner(int spawner, const TitleDisplay& showTitle) {
    if (spawner < 0 || spawner >= kSpawnerCount) {
        return nullptr;
    }
    const Spawner& s = kSpawners[static_cast<size_t>(spawner)];
    // With chance 3 the remainders 0, 1 and 2 go on and 3 to 9 stop here. Chance 10 always goes
    // on, since the remainder is at most 9, yet it still takes a number from the shared generator.
    // The draw comes before the manager is touched, so a lost run leaves it alone.
    if (engine::Random::next() % 10 >= s.chance) {
        return nullptr;
    }
    // init has to come before getInstance, because the returned pointer is used at once on the
    // next line.
    C_UNITMGR::init();
    C_UNITMGR* manager = C_UNITMGR::getInstance();
    engine::Node* layer = manager->getUnitLayer();
    if (layer == nullptr) {
        // A unit no one can see must not be there to be tapped.
        return nullptr;
    }
    C_UNIT* unit = nullptr;
    // Each Create value has its case. One added to the enum without a case here would leave unit
    // null, and the run would end without creating anything.
    switch (s.create) {
        case Create::Stone: unit = manager->createStone(s.number); break;
        case Create::Tship: unit = manager->createTship(s.number); break;
        case Create::UFO: unit = manager->createUFO(s.number); break;
        case Create::Sadou: unit = manager->createSadou(s.number); break;
    }
    // Leaving here also skips the title, so no arrival is announced for a unit that does not
    // exist.
    if (unit == nullptr) {
        return nullptr;
    }
    // Becoming a child of the layer is what keeps the autoreleased unit alive after this run.
    layer->addChild(unit, s.zOrder);
    // Both tests are needed: row -1 marks a spawner without a title, and calling an empty
    // std::function would throw.
    if (s.titleRow >= 0 && showTitle) {
        showTitle(s.titleRow);
    }
    // The pointer is for looking at the new unit; the layer holds it, so the caller must not
    // release it.
    return unit;
}

}  // namespace hullcraft
