// The fourteen management popups the game scene opens, and the one place that builds them.
#pragma once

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
};

inline constexpr int kManagementPopupCount = 14;

// The node holding a new popup, for the game scene to add on top of itself; nullptr for a popup
// this build does not have yet.
engine::Node* createManagementPopup(ManagementPopupId id);

// "ship", "engine", ... for logs and tests.
const char* managementPopupName(ManagementPopupId id);

}  // namespace hullcraft
