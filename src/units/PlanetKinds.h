// The five planets: slow, tough, behind the ship, paying the richest ordinary rewards; every hit
// bursts a little smaller at random.
#pragma once

#include "units/OrdinaryUnit.h"

namespace hullcraft {

// Laid out as a table, one entry a line, which the formatter would break apart.
// clang-format off

class C_UNIT_P1 final : public OrdinaryUnit { public: C_UNIT_P1(); };
class C_UNIT_P2 final : public OrdinaryUnit { public: C_UNIT_P2(); };
class C_UNIT_P3 final : public OrdinaryUnit { public: C_UNIT_P3(); };
class C_UNIT_P4 final : public OrdinaryUnit { public: C_UNIT_P4(); };
class C_UNIT_P5 final : public OrdinaryUnit { public: C_UNIT_P5(); };

// clang-format on
}  // namespace hullcraft
