// The fragments a boss bursts into: small one-tap units that wait a moment unseen, then fade in,
// turn and fly off with a back-in-out swing through the bottom, left or right edge.
#pragma once

#include "units/C_UNIT.h"

namespace hullcraft {

// Laid out as a table, one entry a line, which the formatter would break apart.
// clang-format off

struct FragmentKind {
    enum class Exit { Down, LeftOrRight, Any };  // Any: down, right or left, one in three each

    const char* frame;
    int moneyMod;    // money = (s + 1) × (r mod moneyMod + moneyAdd) × m
    int moneyAdd;
    int resources;   // resource = r mod resources
    int waitMod;     // waits (r mod waitMod + 1) × 0.1 s before it shows
    Exit exit;
};

class FragmentUnit : public C_UNIT {
public:
    void setUnit() override;
    void setDie() override;
    CaptainsLog::Family family() const override { return CaptainsLog::kFragment; }
    void attack(int damage, engine::Vec2 touch) override;

    // Where its flight ends, drawn in setUnit.
    engine::Vec2 getTarget() const { return m_target; }

protected:
    explicit FragmentUnit(const FragmentKind& kind) : m_kind(kind) {}

private:
    const FragmentKind& m_kind;
    engine::Vec2 m_target;
};

class C_SUB_SADOU_01 final : public FragmentUnit { public: C_SUB_SADOU_01(); };
class C_SUB_SADOU_02 final : public FragmentUnit { public: C_SUB_SADOU_02(); };
class C_SUB_SADOU_03 final : public FragmentUnit { public: C_SUB_SADOU_03(); };
class C_SUB_SADOU_04 final : public FragmentUnit { public: C_SUB_SADOU_04(); };
class C_SUB_SADOU_05 final : public FragmentUnit { public: C_SUB_SADOU_05(); };
class C_SUB_SADOU_06 final : public FragmentUnit { public: C_SUB_SADOU_06(); };
class C_SUB_UFO1 final : public FragmentUnit { public: C_SUB_UFO1(); };
class C_SUB_UFO2 final : public FragmentUnit { public: C_SUB_UFO2(); };

// clang-format on
}  // namespace hullcraft
