// One row of a board's list: the left panel (picture and caption) and the right panel (texts and
// the row's button), side by side on one centre line of the list container.
#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace hullcraft {

class PanelRow {
public:
    static constexpr const char* kLeftImage = "upgrade_01.png";
    static constexpr const char* kRightImage = "upgrade_02.png";
    static constexpr float kLeftOffset = -170.0f;  // from the container's centre line
    static constexpr float kRightOffset = 90.0f;

    // Adds both panels to `container` with their centres at height `y`.
    static PanelRow add(engine::Node* container, float y);

    engine::Sprite* left = nullptr;   // child of the container
    engine::Sprite* right = nullptr;  // child of the container
};

}  // namespace hullcraft
