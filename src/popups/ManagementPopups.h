// The fourteen management popups the game scene opens, and the one place that builds them.
#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace hullcraft {

enum class ManagementPopupId {
    Ship,
    Engine,
    Booster,
    Extract,
    Warehouse,
    Rank,
    Material,
    Planet,
    Secret,
    Resource,
    Quest,
    Shop,
    Setting,
    Help,
    Log,
};

inline constexpr int kManagementPopupCount = 15;

// The node holding a new popup, for the game scene to add on top of itself; nullptr when the
// popup cannot be built.
engine::Node* createManagementPopup(ManagementPopupId id);

// Replaces the builder above (tests: a popup that cannot be built); an empty function puts the
// real one back.
using ManagementPopupFactory = std::function<engine::Node*(ManagementPopupId)>;
void setManagementPopupFactory(ManagementPopupFactory factory);

// "ship", "engine", ... for logs and tests.
const char* managementPopupName(ManagementPopupId id);

}  // namespace hullcraft
