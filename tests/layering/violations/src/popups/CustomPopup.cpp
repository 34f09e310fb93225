#include "units/C_UNIT.h"
