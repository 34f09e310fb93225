// A running scene with the game's content and player state, for the management popups: opens a
// popup through the factory, finds its widgets and the dialog it shows, and sets up the player.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/GameBoot.h"
#include "popups/CustomPopup.h"
#include "popups/ManagementPopup.h"
#include "popups/ManagementPopups.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "support/Harness.h"
#include "support/StoreCommits.h"

namespace popup_tests {

using testing_support::Harness;

class PopupFixture : public testing::Test {
protected:
    void SetUp() override {
        hullcraft::GameBoot::prepare();
        scene = engine::Scene::create();
        harness.run(scene);
    }

    static hullcraft::C_DATA_MANAGER& dm() { return *hullcraft::C_DATA_MANAGER::getInstance(); }
    static hullcraft::PrefsStore& prefs() { return *hullcraft::PrefsStore::getInstance(); }

    // Opens the popup as the game scene does (flag first) and returns it.
    template <class Popup = hullcraft::ManagementPopup>
    Popup* open(hullcraft::ManagementPopupId id) {
        dm().setPopup(true);
        engine::Node* holder = hullcraft::createManagementPopup(id);
        EXPECT_NE(holder, nullptr) << hullcraft::managementPopupName(id);
        if (holder == nullptr) {
            return nullptr;
        }
        scene->addChild(holder, 2000);
        harness.step();
        return static_cast<Popup*>(holder->getChildren().front());
    }

    engine::Vec2 centreOf(const std::string& name) const {
        const engine::Rect box = Harness::worldBox(harness.find(name));
        return {box.getMidX(), box.getMidY()};
    }
    bool shown(const std::string& name) const { return Harness::isShown(harness.find(name)); }

    // The message dialog on screen, or nullptr.
    hullcraft::CustomPopup* dialog() const {
        return static_cast<hullcraft::CustomPopup*>(harness.find(hullcraft::CustomPopup::kNodeName));
    }
    // "title / message" of the dialog on screen ("none" without one), then closes it with OK.
    std::string answerDialog() {
        hullcraft::CustomPopup* shownDialog = dialog();
        if (shownDialog == nullptr) {
            return "none";
        }
        const std::string seen = shownDialog->getTitle() + " / " + shownDialog->getMessage();
        harness.stepSeconds(0.3f);
        harness.tap(centreOf("popup_ok"));
        return seen;
    }
    static std::string rows(const hullcraft::ManagementPopup* popup, int title, int message) {
        return popup->text(title) + " / " + popup->text(message);
    }
    std::string lastEffect() const {
        const std::vector<std::string> effects = harness.effectsPlayed();
        return effects.empty() ? std::string() : effects.back();
    }

    // Money set to exactly `amount` (and saved).
    static void setMoney(double amount) {
        dm().minMoney(hullcraft::C_DATA_MANAGER::kMoneyMax);
        dm().addMoney(amount, true);
    }
    static void setResource(int r, int amount) {
        dm().minResource(r, dm().getResource(r));
        dm().addResource(r, amount, true);
    }

    Harness harness;
    engine::Scene* scene = nullptr;
};

}  // namespace popup_tests
