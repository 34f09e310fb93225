// The spawning timetable: 33 spawners (which unit, its chance, its z-order, its arrival title) and
// the period of each spawner in each of the 22 sections, plus the timers that run them.
//
// How a scene uses it (the game scene's setUnit, once, after the unit manager has its layer):
//   UnitSchedule::install(this, section, [this](int titleRow) {
//       setUnitTitle(C_STATIC_CLASS::getInstance()->gameText().game[titleRow]);
//   });
// install puts one repeating timer per spawner of `section` (0 to 21) on `target`, keyed by the
// spawner's name ("setCloud", "setSadou01", ...), plus the 0.5 s removal timer "setAutoDeleteUnit"
// that runs C_UNITMGR::deleteOverUnit. Every timer first runs one period after installation. A
// section outside 0 to 21 gets only the removal timer. A spawner run draws r and, when r mod 10 is
// below its chance, creates its unit and adds it to C_UNITMGR's unit layer at its z-order (with no
// unit layer handed over yet it creates nothing); a boss spawner then calls `showTitle` with the
// row of its title in the game column of the game texts (game#44 to game#51).
// The timers end with `target` (or its clean-up).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "units/C_UNIT.h"

namespace hullcraft {

class UnitSchedule {
public:
    static constexpr int kSectionCount = 22;
    static constexpr int kSpawnerCount = 33;
    static constexpr float kRemovalPeriod = 0.5f;  // seconds between off-screen checks
    static constexpr const char* kRemovalKey = "setAutoDeleteUnit";
    static constexpr int kLowestZ = C_UNIT::kLowestZ;
    static constexpr int kBehindShipZ = kLowestZ + 10;  // planets and bosses

    // Which create operation of C_UNITMGR a spawner calls.
    enum class Create { Stone, Tship, UFO, Sadou };

    struct Spawner {
        const char* name;  // the timer key, as the game scene's spawner method is named
        Create create;
        int number;    // the create operation's argument
        int chance;    // creates when r mod 10 < chance (in 10)
        int zOrder;    // in the unit layer
        int titleRow;  // row of the arrival title in the game column, -1: none
    };

    // Row of the game column of the game texts, shown when a boss arrives.
    using TitleDisplay = std::function<void(int titleRow)>;

    static const std::array<Spawner, kSpawnerCount>& spawners();
    // Seconds between runs of spawner `spawner` in `section`; 0 when it does not run there (or the
    // section is outside 0 to 21).
    static float period(int spawner, int section);
    // The spawners that run in `section`, in table order.
    static std::vector<int> spawnersIn(int section);

    static void install(engine::Node* target, int section, const TitleDisplay& showTitle);
    // One run of a spawner: the chance draw and, when it wins, the unit (nullptr when it loses).
    static C_UNIT* runSpawner(int spawner, const TitleDisplay& showTitle);
};

}  // namespace hullcraft
