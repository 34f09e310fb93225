// The one owner of the live space objects: creates them by kind number, finds the newest one under
// a finger, applies a tap, and takes away the ones that have left the screen.
//
// How a scene uses it:
//   while building:  C_UNITMGR::init();
//                    C_UNITMGR::getInstance()->deleteAll();
//                    C_UNITMGR::getInstance()->setUnitLayer(unitLayer);   // the layer units are drawn in
//                    UnitSchedule::install(scene, section, titleCallback); // see UnitSchedule.h
//   on a tap:        if (C_UNIT* unit = C_UNITMGR::getInstance()->checkTouchUnit(location))
//                        C_UNITMGR::getInstance()->attackUnit(unit, location);
//   `location` is in unit-layer points (the unit layer sits at (0, 0) of the scene, so window points).
//   The 0.5 s removal timer (deleteOverUnit) is installed by UnitSchedule::install.
//
// Ownership: the list holds a reference to every unit it lists, a layer holds its children, and the
// manager holds the unit layer it was given until the next setUnitLayer (so an old scene's layer,
// with the units in it, goes when the next game scene hands over its own). A unit is freed only
// when nothing holds it: a destroyed unit leaves the list at once and leaves the unit layer by
// itself once its reward animation and death burst are over; a unit that drifted off screen leaves
// both in deleteOverUnit. deleteAll drops the list's references only, so a unit a layer still holds
// stays alive (and untouchable) until that layer lets go of it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "units/C_UNIT.h"

namespace hullcraft {

class C_UNITMGR {
public:
    // Removal limits of deleteOverUnit, window points; a unit on a limit stays.
    static constexpr float kRemoveBelowY = -400.0f;
    static constexpr float kRemoveLeftOfX = -200.0f;
    static constexpr float kRemoveRightOfX = 900.0f;

    // Creates the singleton once (later calls do nothing) and preloads "sounds/boom1.wav".
    static void init();
    // The singleton, or nullptr before init() and after release().
    static C_UNITMGR* getInstance();
    // Drops every listed unit and the layer reference, then destroys the singleton.
    static void release();

    C_UNITMGR(const C_UNITMGR&) = delete;
    C_UNITMGR& operator=(const C_UNITMGR&) = delete;

    // The game scene's unit layer; kept referenced until the next setUnitLayer or release().
    void setUnitLayer(engine::Node* layer);
    engine::Node* getUnitLayer() const { return m_pUnitLayer.get(); }

    // Each creates the kind, runs its setUnit, lists it (newest first) and returns it, not yet in
    // any layer. Numbers outside a table give nullptr.
    C_UNIT* createStone(int n);     // 0 cloud, 1-8 asteroids, 9 fire star, 10 UFO, 11 black hole,
                                    // 12-16 jewels, 17-21 planets
    C_UNIT* createUFO(int n);       // 1, 2: the large UFOs
    C_UNIT* createSubUFO(int n);    // 1, 2: their fragments
    C_UNIT* createSadou(int n);     // 1-6: the monsters
    C_UNIT* createSubSadou(int n);  // 1-6: their fragments
    C_UNIT* createTship(int n);     // 1-3: the transport ships

    // The newest listed unit whose main sprite's bounding box contains p (edges count as inside),
    // or nullptr.
    C_UNIT* checkTouchUnit(engine::Vec2 p) const;
    // One tap (damage 1) on `unit` at p, if it is listed; a unit that dies leaves the list.
    void attackUnit(C_UNIT* unit, engine::Vec2 p);
    // Removes every listed unit whose main sprite is below y -400 or outside x -200 to 900.
    void deleteOverUnit();
    // Empties the list; units no layer holds are destroyed. The unit layer stays as it is.
    void deleteAll();

    // Listed (tappable) units, and list entries including the emptied ones.
    std::size_t getUnitCount() const;
    std::size_t getEntryCount() const { return m_listUnit.size(); }

private:
    C_UNITMGR();
    ~C_UNITMGR();

    C_UNIT* adopt(C_UNIT* unit);

    static C_UNITMGR* m_pUnitMgr;

    // Oldest first: new units go to the back and every walk runs from the back, so the newest is
    // found first. An emptied entry is null; it is erased after the next removal walk.
    std::vector<engine::RefPtr<C_UNIT>> m_listUnit;
    engine::RefPtr<engine::Node> m_pUnitLayer;
};

}  // namespace hullcraft
