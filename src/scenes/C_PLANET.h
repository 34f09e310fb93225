// The planet arrival scene: the section the ship has just reached (the stored "now_section").
#pragma once

#include "scenes/PlanetArrival.h"

namespace engine {
class Scene;
}

namespace hullcraft {

class C_PLANET : public PlanetArrival {
public:
    static engine::Scene* scene();
    static C_PLANET* create();

protected:
    C_PLANET() = default;
    // The stored section decides, as it stands when the player leaves.
    int sectionForLeaving() const override;
};

}  // namespace hullcraft
