#include "units/UnitFactory.h"

#include "units/C_UNIT.h"

namespace hullcraft {

C_UNIT* UnitFactory::stone(int) { return nullptr; }
C_UNIT* UnitFactory::tship(int) { return nullptr; }
C_UNIT* UnitFactory::ufo(int) { return nullptr; }
C_UNIT* UnitFactory::subUfo(int) { return nullptr; }
C_UNIT* UnitFactory::sadou(int) { return nullptr; }
C_UNIT* UnitFactory::subSadou(int) { return nullptr; }

}  // namespace hullcraft
