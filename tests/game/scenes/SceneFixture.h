// What the scene tests share: the real English content and UI atlas loaded into a headless
// harness, stand-in scenes for the ones under test to go to, and a look at the fade in progress.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/services/DeviceLanguage.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "support/Harness.h"

namespace scene_tests {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        engine::DeviceLanguage::setOverride(engine::DeviceLanguage::English);
        hullcraft::C_STATIC_CLASS::init();
        hullcraft::C_STATIC_CLASS::setFont(engine::DeviceLanguage::English, 2);
        hullcraft::C_STATIC_CLASS::getInstance()->loadAll(engine::DeviceLanguage::English);
        engine::Director::getInstance()->getSpriteFrameCache().addSpriteFramesWithFile("images/ui/hullcraft_ui.plist");
        hullcraft::PrefsStore::init();
    }
    ~SceneTest() override {
        hullcraft::SceneFlow::resetFactories();
        engine::DeviceLanguage::setOverride(-1);
    }

    hullcraft::PrefsStore& store() { return *hullcraft::PrefsStore::getInstance(); }

    // `id` is built as an empty scene named after it, so a test sees where the flow went.
    static void stubScene(hullcraft::SceneId id) {
        hullcraft::SceneFlow::setFactory(id, [id] {
            engine::Scene* scene = engine::Scene::create();
            scene->setName(std::string("stub ") + hullcraft::SceneFlow::name(id));
            return scene;
        });
    }

    // The fade running now, or nullptr.
    static engine::TransitionFade* fade() {
        return dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    }

    // The first layer of type T in the scene shown (or coming in).
    template <class T>
    T* layer() const {
        return h.shown<T>();
    }

    // Expects a fade of `seconds` towards the stand-in of `id` to be running, then lets it finish.
    void expectFadeTo(hullcraft::SceneId id, float seconds) {
        engine::TransitionFade* transition = fade();
        ASSERT_NE(transition, nullptr) << "no fade towards " << hullcraft::SceneFlow::name(id);
        EXPECT_FLOAT_EQ(transition->getDuration(), seconds) << "fade towards " << hullcraft::SceneFlow::name(id);
        ASSERT_NE(transition->getInScene(), nullptr);
        EXPECT_EQ(transition->getInScene()->getName(), std::string("stub ") + hullcraft::SceneFlow::name(id));
        h.stepSeconds(seconds + 0.1f);
    }

    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Rect box = testing_support::Harness::worldBox(node);
        return {box.getMidX(), box.getMidY()};
    }

    testing_support::Harness h;
};

}  // namespace scene_tests
