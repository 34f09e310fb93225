// The bosses: six monsters and two large UFOs. Each is an invisible 100 x 100 hit box carrying a
// looping skeletal animation; it takes dozens of taps, pays a large reward and, destroyed, bursts
// into its own kind of fragments around its last position.
#pragma once

#include "engine/nodes/Armature.h"
#include "units/C_UNIT.h"
#include "units/UnitRandom.h"

namespace hullcraft {

// Laid out as a table, one entry a line, which the formatter would break apart.
// clang-format off

struct BossKind {
    enum class Fragments { Sadou, UFO };  // which create operation of the manager makes them

    const char* armature;     // animation name
    const char* picture;      // its three files
    const char* atlas;
    const char* description;
    DrawnInt hp;
    int moneyFactor;          // money = factor × (s + 1) × (r mod 100 + 1) × m
    int amountMod;            // amount = (s + 1) × (r mod amountMod + 1) × m
    DrawnInt resource;
    std::array<RareAmount, 4> rare;
    int vibrationMs;
    int burstM;               // fragments: at least K + 1, at most M + K
    int burstK;
    int dxA, dxB;             // fragment offset dx = (r mod dxA) - (r mod dxB)
    int dyA, dyB;             // and dy = (r mod dyA) - (r mod dyB)
    Fragments fragments;
    int fragmentNumber;
    bool warpSoundAfterBurst;
};

class BossUnit : public C_UNIT {
public:
    static constexpr float kHitBoxSize = 100.0f;  // points, each side; the touch area

    void setUnit() override;
    void setDie() override;
    CaptainsLog::Family family() const override { return CaptainsLog::kBoss; }
    void attack(int damage, engine::Vec2 touch) override;

    engine::Armature* getArmature() const { return m_pArmature; }
    const BossKind& kind() const { return m_kind; }

protected:
    explicit BossUnit(const BossKind& kind) : m_kind(kind) {}

private:
    void burst();

    const BossKind& m_kind;
    engine::Armature* m_pArmature = nullptr;  // child of the hit box, at its centre
};

class C_SADOU_01 final : public BossUnit { public: C_SADOU_01(); };
class C_SADOU_02 final : public BossUnit { public: C_SADOU_02(); };
class C_SADOU_03 final : public BossUnit { public: C_SADOU_03(); };
class C_SADOU_04 final : public BossUnit { public: C_SADOU_04(); };
class C_SADOU_05 final : public BossUnit { public: C_SADOU_05(); };
class C_SADOU_06 final : public BossUnit { public: C_SADOU_06(); };
class C_UFO1 final : public BossUnit { public: C_UFO1(); };
class C_UFO2 final : public BossUnit { public: C_UFO2(); };

// clang-format on
}  // namespace hullcraft
