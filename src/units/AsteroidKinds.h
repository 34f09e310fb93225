// The eight asteroids and the five jewels: one family that differs only in numbers (pictures,
// sizes, speeds, rewards, death effects and the stone counter each one feeds).
#pragma once

#include "units/OrdinaryUnit.h"

namespace hullcraft {

// Laid out as a table, one entry a line, which the formatter would break apart.
// clang-format off

class C_STONE_01 final : public OrdinaryUnit { public: C_STONE_01(); };
class C_STONE_02 final : public OrdinaryUnit { public: C_STONE_02(); };
class C_STONE_03 final : public OrdinaryUnit { public: C_STONE_03(); };
class C_STONE_04 final : public OrdinaryUnit { public: C_STONE_04(); };
class C_STONE_05 final : public OrdinaryUnit { public: C_STONE_05(); };  // gold: pays by s, not s + 1
class C_STONE_06 final : public OrdinaryUnit { public: C_STONE_06(); };
class C_STONE_07 final : public OrdinaryUnit { public: C_STONE_07(); };
class C_STONE_08 final : public OrdinaryUnit { public: C_STONE_08(); };
class C_STONE_GREEN final : public OrdinaryUnit { public: C_STONE_GREEN(); };
class C_STONE_YELLOW final : public OrdinaryUnit { public: C_STONE_YELLOW(); };
class C_STONE_BLUE final : public OrdinaryUnit { public: C_STONE_BLUE(); };
class C_STONE_RED final : public OrdinaryUnit { public: C_STONE_RED(); };
class C_STONE_PURPLE final : public OrdinaryUnit { public: C_STONE_PURPLE(); };

// clang-format on
}  // namespace hullcraft
