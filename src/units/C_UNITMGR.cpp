/*
 * Keeps the live units in a vector of counted references, in order of creation, and runs them from
 * set-up to removal. The create calls all go through adopt, which sets a unit up before listing
 * it; a tap looks the unit up with checkTouchUnit and then strikes it with attackUnit. A death
 * only empties its entry, and deleteOverUnit later squeezes the empty ones out, so code that walks
 * the list must expect nulls.
 */
#include "units/C_UNITMGR.h"

#include <algorithm>

#include "platform/C_SOUND_MGR.h"
#include "units/UnitFactory.h"

namespace hullcraft {

C_UNITMGR* C_UNITMGR::m_pUnitMgr = nullptr;

void C_UNITMGR::init() {
    if (m_pUnitMgr == nullptr) {
        m_pUnitMgr = new C_UNITMGR();
    }
}

C_UNITMGR* C_UNITMGR::getInstance() { return m_pUnitMgr; }

// Clearing the pointer lets a later init() build a new manager.
void C_UNITMGR::release() {
    delete m_pUnitMgr;
    m_pUnitMgr = nullptr;
}

C_UNITMGR::C_UNITMGR() {
    // The sound manager has to exist before the next line dereferences its instance.
    C_SOUND_MGR::init();
    C_SOUND_MGR::getInstance()->preloadEfsound("sounds/boom1.wav");
}

C_UNITMGR::~C_UNITMGR() {
    // Units go while the layer is still held, so deleteAll can tell those with a parent from those
    // without.
    deleteAll();
    m_pUnitLayer.reset();
}

void C_UNITMGR::setUnitLayer(engine::Node* layer) { m_pUnitLayer = layer; }

// A null from the factory passes straight through and leaves the list as it was.
C_UNIT* C_UNITMGR::adopt(C_UNIT* unit) {
    if (unit == nullptr) {
        return nullptr;
    }
    unit->setUnit();
    m_listUnit.emplace_back(unit);
    return unit;
}

C_UNIT* C_UNITMGR::createStone(int n) { return adopt(UnitFactory::stone(n)); }

C_UNIT* C_UNITMGR::createUFO(int n) { return adopt(UnitFactory::ufo(n)); }

C_UNIT* C_UNITMGR::createSubUFO(int n) { return adopt(UnitFactory::subUfo(n)); }

C_UNIT* C_UNITMGR::createSadou(int n) { return adopt(UnitFactory::sadou(n)); }

C_UNIT* C_UNITMGR::createSubSadou(int n) { return adopt(UnitFactory::subSadou(n)); }

C_UNIT* C_UNITMGR::createTship(int n) { return adopt(UnitFactory::tship(n)); }

C_UNIT* C_UNITMGR::checkTouchUnit(engine::Vec2 p) const {
    for (auto it = m_listUnit.rbegin(); it != m_listUnit.rend(); ++it) {
        C_UNIT* unit = it->get();
        if (unit == nullptr) {
            continue;
        }
        engine::Sprite* sprite = unit->getSprite();
        // p is compared without conversion, so unit nodes must share the layer's coordinates.
        if (sprite != nullptr && sprite->getBoundingBox().containsPoint(p)) {
            return unit;
        }
    }
    return nullptr;
}

void C_UNITMGR::attackUnit(C_UNIT* unit, engine::Vec2 p) {
    if (unit == nullptr) {
        return;
    }
    // By index: a dying boss appends its fragments to the list during the attack.
    for (size_t i = m_listUnit.size(); i-- > 0;) {
        if (m_listUnit[i].get() != unit) {
            continue;
        }
        // Holds the unit until this function returns, even if the list had the last reference.
        engine::RefPtr<C_UNIT> keep = m_listUnit[i];
        unit->attack(1, p);
        // Appending may reallocate the vector but leaves i valid: with a boss at index 2 of 3
        // entries, its fragments start at index 3.
        if (unit->isDie()) {
            m_listUnit[i].reset();
        }
        return;
    }
}

void C_UNITMGR::deleteOverUnit() {
    for (engine::RefPtr<C_UNIT>& entry : m_listUnit) {
        if (!entry) {
            continue;
        }
        engine::Sprite* sprite = entry->getSprite();
        if (sprite == nullptr) {
            continue;
        }
        // The sprite does the drifting while the unit's node stays put, so the sprite's position
        // is the one to test.
        const engine::Vec2 at = sprite->getPosition();
        if (at.y < kRemoveBelowY || at.x < kRemoveLeftOfX || at.x > kRemoveRightOfX) {
            // Taken before the entry is emptied, because the unit is still needed for the two
            // removals below.
            engine::RefPtr<C_UNIT> unit = entry;
            entry.reset();
            unit->removeAllChildrenWithCleanup(true);
            unit->removeFromParentAndCleanup(true);
        }
    }
    // Erasing waits until the walk is over, as it would invalidate the loop's iterators; it also
    // drops entries emptied by attackUnit.
    std::erase_if(m_listUnit, [](const engine::RefPtr<C_UNIT>& entry) { return !entry; });
}

void C_UNITMGR::deleteAll() {
    std::vector<engine::RefPtr<C_UNIT>> listed;
    // The member list is already empty while units are cleaned up and released.
    listed.swap(m_listUnit);
    for (engine::RefPtr<C_UNIT>& unit : listed) {
        if (unit && unit->getParent() == nullptr) {
            // A unit with no parent gets no cleanup from a layer, so it is done here.
            unit->cleanup();
        }
    }
}

std::size_t C_UNITMGR::getUnitCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_listUnit.begin(), m_listUnit.end(), [](const engine::RefPtr<C_UNIT>& e) { return bool(e); }));
}

}  // namespace hullcraft
