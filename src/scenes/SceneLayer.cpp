/*
 * Sets up what the story scenes start from; openScene has to run before m_winSize is used, and
 * scenes opened within the same second get the same random seed.
 */
#include "scenes/SceneLayer.h"

#include <cstdint>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"

namespace hullcraft {

engine::Scene* SceneLayer::sceneHolding(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

void SceneLayer::openScene() {
    engine::Random::seed(static_cast<uint32_t>(engine::Clock::nowSeconds()));
    enableMultiTouch();
    m_winSize = engine::Director::getInstance()->getWinSize();
}

}  // namespace hullcraft
