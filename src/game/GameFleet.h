// The player's ship and the extractor drones around it, built from the selected ship and
// extractor records and rebuilt when the selection changes.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {
class Armature;
class Node;
}  // namespace engine

namespace hullcraft {

class GameFleet {
public:
    static constexpr int kDroneCount = 4;
    static constexpr int kShipZ = -2147483647 - 1 + 20;  // every space object is drawn over it
    static constexpr int kDroneZ = -2147483647 - 1 + 15;
    static constexpr const char* kShipName = "ship";

    explicit GameFleet(engine::Node* unitLayer);  // not owned

    // The ship of record `shipIndex` at (W/2, H/2 - 80), playing animation 0.
    void setHullcraft(int shipIndex);
    // Replaces the ship; the new one plays animation 1 while turbo is on.
    void changeHullcraft(int shipIndex, bool turboOn);
    // Four drones of record `extractIndex`; only the first obj_count show.
    void setExtract(int extractIndex);
    void changeExtract(int extractIndex);

    // The clear view hides the ship and the drones; the full view shows the ship and obj_count drones.
    void setShown(bool shown);
    void playShip(int animation);

    engine::Armature* getShip() const { return m_pShip; }
    engine::Armature* getDrone(int i) const { return m_pDrones[static_cast<std::size_t>(i)]; }

    // A stored selection brought into the catalogue's range (a damaged save shows the first entry).
    static int clampIndex(int index, int count);

private:
    void buildShip(int shipIndex, int zOrder, int animation);
    void buildDrones(int extractIndex, int zOrder);
    void removeDrones();

    engine::Node* m_pUnitLayer;  // not owned
    engine::Size m_winSize;
    engine::Armature* m_pShip = nullptr;                     // child of the unit layer
    std::array<engine::Armature*, kDroneCount> m_pDrones{};  // children of the unit layer
    int m_nDronesShown = 0;
    bool m_bShown = true;
};

}  // namespace hullcraft
