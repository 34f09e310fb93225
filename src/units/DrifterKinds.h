// The lone drifters: the cloud (fixed small rewards), the fire star (a skeletal animation on its
// picture, many hit points), the small UFO and the black hole (straight down, behind everything).
#pragma once

#include "engine/nodes/Armature.h"
#include "units/OrdinaryUnit.h"

namespace hullcraft {

// Laid out as a table, one entry a line, which the formatter would break apart.
// clang-format off

class C_CLOUD final : public OrdinaryUnit { public: C_CLOUD(); };
class C_UFO final : public OrdinaryUnit { public: C_UFO(); };
class C_BLACKHOLE final : public OrdinaryUnit { public: C_BLACKHOLE(); };

class C_FIRESTAR final : public OrdinaryUnit {
public:
    C_FIRESTAR();
    // The ordinary set-up, then the "bonus" animation at the centre of the picture.
    void setUnit() override;

    engine::Armature* getArmature() const { return m_pArmature; }

private:
    engine::Armature* m_pArmature = nullptr;  // child of the main sprite
};

// clang-format on
}  // namespace hullcraft
