// Test bed for the space objects: the real game data and generated assets, the sound and vibration
// switches on, a plain running scene with a unit layer handed to the unit manager, and the shared
// generator seeded after the player state has been brought up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Random.h"
#include "game/GameBoot.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "support/Harness.h"
#include "units/C_UNITMGR.h"
#include "units/UnitSchedule.h"

namespace units_test {

using namespace hullcraft;

class UnitsTest : public testing::Test {
protected:
    void SetUp() override {
        // The switches go in before the sound manager reads them.
        PrefsStore::init();
        prefs().setBoolForKey("effectsound", true);
        prefs().setBoolForKey("vibrate", true);
        engine::DeviceLanguage::setOverride(engine::DeviceLanguage::English);
        GameBoot::prepare();
        engine::Random::seed(4242);

        C_UNITMGR::init();
        mgr().deleteAll();
        m_scene = engine::Scene::create();
        m_layer = engine::Layer::create();
        m_scene->addChild(m_layer);
        m_h.run(m_scene);
        mgr().setUnitLayer(m_layer);
    }

    void TearDown() override {
        C_UNITMGR::release();
        engine::DeviceLanguage::setOverride(-1);
    }

    static C_UNITMGR& mgr() { return *C_UNITMGR::getInstance(); }
    static C_DATA_MANAGER& dm() { return *C_DATA_MANAGER::getInstance(); }
    static PrefsStore& prefs() { return *PrefsStore::getInstance(); }

    void setSection(int s) { prefs().setIntegerForKey("now_section", s); }

    // Created by `create`, then added to the unit layer the way a spawner does.
    C_UNIT* spawn(C_UNIT* unit, int z = 0) {
        m_layer->addChild(unit, z);
        return unit;
    }

    // Puts a unit's main sprite at a fixed place and stops its drift, so taps can find it.
    static void pin(C_UNIT* unit, engine::Vec2 at) {
        unit->getSprite()->stopAllActions();
        unit->getSprite()->setPosition(at);
    }

    int count(const std::string& effect) const {
        const auto played = m_h.effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), effect));
    }

    testing_support::Harness m_h;
    engine::Scene* m_scene = nullptr;
    engine::Layer* m_layer = nullptr;
};

}  // namespace units_test
