#include "units/UnitSchedule.h"

namespace hullcraft {
}  // namespace hullcraft
