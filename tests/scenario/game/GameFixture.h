// Plays the real game scene headless: stored keys written before it is built, the scene run, and
// short ways to read what it shows and which dialogs are open.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneFlow.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/services/DeviceLanguage.h"
#include "game/C_GAME.h"
#include "game/GameBoot.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "support/Harness.h"
#include "units/C_UNITMGR.h"

namespace game_scenario {

using namespace hullcraft;
using testing_support::Harness;

class GameSceneTest : public testing::Test {
protected:
    void SetUp() override {
        PrefsStore::init();
        prefs().setBoolForKey("tutorial", true);
        prefs().setBoolForKey("effectsound", true);
    }
    void TearDown() override {
        SceneFlow::resetFactories();
        engine::DeviceLanguage::setOverride(-1);
        C_UNITMGR::release();
    }

    static PrefsStore& prefs() { return *PrefsStore::getInstance(); }
    static C_DATA_MANAGER& dm() { return *C_DATA_MANAGER::getInstance(); }

    // Builds and runs a game scene from what is stored now.
    C_GAME* start() {
        harness.run(C_GAME::scene());
        return game();
    }
    C_GAME* game() const { return static_cast<C_GAME*>(harness.find(C_GAME::kNodeName)); }

    std::vector<CustomPopup*> dialogs() const {
        std::vector<CustomPopup*> open;
        for (engine::Node* n : harness.findAll([](engine::Node* n) { return n->getName() == CustomPopup::kNodeName; })) {
            open.push_back(static_cast<CustomPopup*>(n));
        }
        return open;
    }
    std::string dialogTitle() const {
        auto open = dialogs();
        return open.empty() ? std::string("(none)") : open.back()->getTitle();
    }
    std::string text(const std::string& labelName) const {
        auto* label = dynamic_cast<engine::Label*>(harness.find(labelName));
        return label != nullptr ? label->getString() : "(no label " + labelName + ")";
    }
    engine::Vec2 centreOf(const std::string& name) const {
        const engine::Rect box = Harness::worldBox(harness.find(name));
        return {box.getMidX(), box.getMidY()};
    }
    void tapNamed(const std::string& name) { harness.tap(centreOf(name)); }
    // Taps the front dialog's OK or Cancel once it has finished appearing.
    void answer(bool ok) {
        auto open = dialogs();
        ASSERT_FALSE(open.empty()) << "no dialog to answer";
        harness.stepSeconds(0.3f);
        const engine::Rect box = Harness::worldBox(ok ? static_cast<engine::Node*>(open.back()->getOkButton())
                                                      : static_cast<engine::Node*>(open.back()->getCancelButton()));
        harness.tap({box.getMidX(), box.getMidY()});
    }
    void answerOk() { answer(true); }
    void answerCancel() { answer(false); }
    // A stand-in scene for a flow target this build does not have yet.
    static void stubScene(SceneId id, const std::string& name) {
        SceneFlow::setFactory(id, [name] {
            engine::Scene* scene = engine::Scene::create();
            scene->setName(name);
            return scene;
        });
    }
    std::string runningSceneName() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene != nullptr ? scene->getName() : "";
    }

    Harness harness;
};

}  // namespace game_scenario
