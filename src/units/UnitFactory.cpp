/*
 * Maps numbers to concrete unit classes, one switch per family, with a shared template doing the
 * allocation. The numbers are a contract with the spawning timetable, whose rows carry them, so
 * renumbering a case here changes what a timer brings into the scene.
 */
#include "units/UnitFactory.h"

#include "units/AsteroidKinds.h"
#include "units/BossKinds.h"
#include "units/DrifterKinds.h"
#include "units/FragmentKinds.h"
#include "units/PlanetKinds.h"
#include "units/TransportKinds.h"

namespace hullcraft {

namespace {

// Kind must derive from C_UNIT and have a constructor without arguments. The autorelease gives up
// the creator's hold, so a caller that wants to keep the unit has to add it to a parent or retain
// it before the pool is next emptied.
template <class Kind>
C_UNIT* make() {
    C_UNIT* unit = new Kind();
    unit->autorelease();
    return unit;
}

}  // namespace

// Unlike the other families this one counts from 0, and it mixes clouds, stones, a black hole and
// planets. Number 17 gives the first planet and 21 the fifth.
C_UNIT* UnitFactory::stone(int n) {
    switch (n) {
        case 0: return make<C_CLOUD>();
        case 1: return make<C_STONE_01>();
        case 2: return make<C_STONE_02>();
        case 3: return make<C_STONE_03>();
        case 4: return make<C_STONE_04>();
        case 5: return make<C_STONE_05>();
        case 6: return make<C_STONE_06>();
        case 7: return make<C_STONE_07>();
        case 8: return make<C_STONE_08>();
        case 9: return make<C_FIRESTAR>();
        // This C_UFO is a different class from the C_UFO1 and C_UFO2 that ufo() makes.
        case 10: return make<C_UFO>();
        case 11: return make<C_BLACKHOLE>();
        case 12: return make<C_STONE_GREEN>();
        case 13: return make<C_STONE_YELLOW>();
        case 14: return make<C_STONE_BLUE>();
        case 15: return make<C_STONE_RED>();
        case 16: return make<C_STONE_PURPLE>();
        case 17: return make<C_UNIT_P1>();
        case 18: return make<C_UNIT_P2>();
        case 19: return make<C_UNIT_P3>();
        case 20: return make<C_UNIT_P4>();
        case 21: return make<C_UNIT_P5>();
        default: return nullptr;
    }
}

C_UNIT* UnitFactory::tship(int n) {
    switch (n) {
        case 1: return make<C_TSHIP_01>();
        case 2: return make<C_TSHIP_02>();
        case 3: return make<C_TSHIP_03>();
        default: return nullptr;
    }
}

C_UNIT* UnitFactory::ufo(int n) {
    switch (n) {
        case 1: return make<C_UFO1>();
        case 2: return make<C_UFO2>();
        default: return nullptr;
    }
}

// The timetable has no create operation for this family or for subSadou.
C_UNIT* UnitFactory::subUfo(int n) {
    switch (n) {
        case 1: return make<C_SUB_UFO1>();
        case 2: return make<C_SUB_UFO2>();
        default: return nullptr;
    }
}

C_UNIT* UnitFactory::sadou(int n) {
    switch (n) {
        case 1: return make<C_SADOU_01>();
        case 2: return make<C_SADOU_02>();
        case 3: return make<C_SADOU_03>();
        case 4: return make<C_SADOU_04>();
        case 5: return make<C_SADOU_05>();
        case 6: return make<C_SADOU_06>();
        default: return nullptr;
    }
}

C_UNIT* UnitFactory::subSadou(int n) {
    switch (n) {
        case 1: return make<C_SUB_SADOU_01>();
        case 2: return make<C_SUB_SADOU_02>();
        case 3: return make<C_SUB_SADOU_03>();
        case 4: return make<C_SUB_SADOU_04>();
        case 5: return make<C_SUB_SADOU_05>();
        case 6: return make<C_SUB_SADOU_06>();
        default: return nullptr;
    }
}

}  // namespace hullcraft
