/*
 * Builds the ship and the drones from content records and keeps them as children of the unit
 * layer. The set methods make the first build, while the change methods remove the old armatures
 * before building again. Whether the fleet is shown is remembered apart from the armatures, so a
 * rebuild during the clear view stays hidden until setShown brings it back.
 */
#include "game/GameFleet.h"

#include <algorithm>
#include <string>

#include "content/C_STATIC_CLASS.h"
#include "engine/assets/ArmatureLibrary.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"

namespace hullcraft {

namespace {

engine::Armature* makeArmature(const std::string& png, const std::string& plist, const std::string& description,
                               const std::string& name) {
    engine::ArmatureLibrary& library = engine::ArmatureLibrary::getInstance();
    // Every build: a director reset since the last one drops the atlas frames, not the registration.
    library.addArmatureFileInfo(png, plist, description);
    return engine::Armature::create(name);
}

// Offsets from the top right corner of the screen: on a 720 by 1280 screen drone 0 stands at (660,
// 1080) and drone 3 at (560, 980).
const engine::Vec2 kDronePlaces[GameFleet::kDroneCount] = {{-60, -200}, {-60, -300}, {-160, -200}, {-160, -300}};

}  // namespace

GameFleet::GameFleet(engine::Node* unitLayer)
    : m_pUnitLayer(unitLayer), m_winSize(engine::Director::getInstance()->getWinSize()) {}

// With 5 records, index 7 becomes 4 and -1 becomes 0. An empty catalogue also gives 0, because the
// upper bound is kept from going below the lower one, which std::clamp requires.
int GameFleet::clampIndex(int index, int count) { return std::clamp(index, 0, std::max(count - 1, 0)); }

void GameFleet::buildShip(int shipIndex, int zOrder, int animation) {
    const SHIP_DATA& ships = C_STATIC_CLASS::getInstance()->shipData();
    const auto i = static_cast<std::size_t>(clampIndex(shipIndex, std::min(ships.count, SHIP_DATA::kCapacity)));
    m_pShip = makeArmature(ships.png[i], ships.plist[i], ships.export_[i], ships.armature_name[i]);
    m_pShip->setName(kShipName);
    m_pShip->setPosition(m_winSize.width / 2.0f, m_winSize.height / 2.0f - 80.0f);
    m_pShip->play(animation);
    m_pShip->setVisible(m_bShown);
    m_pUnitLayer->addChild(m_pShip, zOrder);
}

void GameFleet::setHullcraft(int shipIndex) { buildShip(shipIndex, kShipZ, 0); }

void GameFleet::changeHullcraft(int shipIndex, bool turboOn) {
    if (m_pShip != nullptr) {
        m_pShip->removeFromParentAndCleanup(true);
        // Cleared at once, since the removed armature may be gone and the pointer must not be used
        // before buildShip sets it again.
        m_pShip = nullptr;
    }
    buildShip(shipIndex, 0, turboOn ? 1 : 0);
}

// Overwrites the four pointers without removing what they held, so changeExtract has to call
// removeDrones first.
void GameFleet::buildDrones(int extractIndex, int zOrder) {
    const EXTRACT_DATA& extracts = C_STATIC_CLASS::getInstance()->extractData();
    const auto i =
        static_cast<std::size_t>(clampIndex(extractIndex, std::min(extracts.count, EXTRACT_DATA::kCapacity)));
    // The count only decides visibility; all four drones are built. With a count of 2, drones 0
    // and 1 show while 2 and 3 exist hidden, and setShown applies the same test later.
    m_nDronesShown = std::clamp(extracts.obj_count[i], 0, kDroneCount);
    for (int d = 0; d < kDroneCount; ++d) {
        engine::Armature* drone =
            makeArmature(extracts.png[i], extracts.plist[i], extracts.export_[i], extracts.armature_name[i]);
        drone->setName("drone_" + std::to_string(d));
        drone->setScale(0.75f);
        drone->play(0);
        drone->setPosition(m_winSize.width + kDronePlaces[d].x, m_winSize.height + kDronePlaces[d].y);
        drone->setVisible(m_bShown && d < m_nDronesShown);
        m_pUnitLayer->addChild(drone, zOrder);
        m_pDrones[static_cast<std::size_t>(d)] = drone;
    }
}

void GameFleet::removeDrones() {
    // The loop takes the pointers by reference so that the array entries themselves become null.
    for (engine::Armature*& drone : m_pDrones) {
        if (drone != nullptr) {
            drone->removeFromParentAndCleanup(true);
            drone = nullptr;
        }
    }
}

void GameFleet::setExtract(int extractIndex) { buildDrones(extractIndex, kDroneZ); }

void GameFleet::changeExtract(int extractIndex) {
    removeDrones();
    buildDrones(extractIndex, 0);
}

void GameFleet::setShown(bool shown) {
    m_bShown = shown;
    if (m_pShip != nullptr) {
        m_pShip->setVisible(shown);
    }
    for (int d = 0; d < kDroneCount; ++d) {
        if (engine::Armature* drone = m_pDrones[static_cast<std::size_t>(d)]) {
            drone->setVisible(shown && d < m_nDronesShown);
        }
    }
}

void GameFleet::playShip(int animation) {
    if (m_pShip != nullptr) {
        m_pShip->play(animation);
    }
}

}  // namespace hullcraft
