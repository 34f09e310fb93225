// The scene shown while one scene gives way to another: the old scene fades to a colour over the
// first half, the new one comes in from it over the second. The new scene is entered at the
// half-way point and finishes its transition at the end.
#pragma once

#include "engine/core/Scene.h"

namespace engine {

class LayerColor;

class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* inScene, const Color3B& color);

    Scene* getInScene() const { return m_inScene.get(); }
    float getDuration() const { return m_duration; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(VisitContext& context, const AffineTransform& parentTransform) override;

protected:
    TransitionFade(float duration, Scene* inScene, const Color3B& color);

private:
    void step(float dt);
    void finish();

    float m_duration;
    float m_elapsed = 0.0f;
    RefPtr<Scene> m_inScene;
    RefPtr<Scene> m_outScene;
    Color3B m_color;
    bool m_outExited = false;
    bool m_inEntered = false;
    bool m_finished = false;
};

}  // namespace engine
