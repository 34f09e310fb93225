// The three transport ships: drawn nose down, fast, destroyed by one tap.
#pragma once

#include "units/OrdinaryUnit.h"

namespace hullcraft {

// Laid out as a table, one entry a line, which the formatter would break apart.
// clang-format off

class C_TSHIP_01 final : public OrdinaryUnit { public: C_TSHIP_01(); };
class C_TSHIP_02 final : public OrdinaryUnit { public: C_TSHIP_02(); };
class C_TSHIP_03 final : public OrdinaryUnit { public: C_TSHIP_03(); };

// clang-format on
}  // namespace hullcraft
