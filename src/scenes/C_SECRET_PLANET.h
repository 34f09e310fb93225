// The secret planet scene: a past section revisited from the quest popup's secret tab (the stored
// "secret_select") to look for its secret. Everything but the section and the title sizes is the
// planet arrival scene's.
#pragma once

#include "scenes/PlanetArrival.h"

namespace engine {
class Scene;
}

namespace hullcraft {

class C_SECRET_PLANET : public PlanetArrival {
public:
    static engine::Scene* scene();
    static C_SECRET_PLANET* create();

protected:
    C_SECRET_PLANET() = default;
};

}  // namespace hullcraft
