// The full-screen layer each scene of the story flow is built on (loading, intro, warp, planets,
// ending): every one opens the same way and sits alone in a scene of its own.
#pragma once

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

namespace hullcraft {

class SceneLayer : public engine::Layer {
protected:
    SceneLayer() = default;

    // A new scene holding `layer` alone.
    static engine::Scene* sceneHolding(engine::Layer* layer);

    // Fresh chance from the clock, every touch taken (so nothing under the scene reacts; each scene
    // decides what its own touches do) and the window size read into m_winSize.
    void openScene();

    engine::Size m_winSize;
};

}  // namespace hullcraft
