// Shakes its target for a while: every frame the target jumps to a random place within the
// strength of its resting place's origin, and goes back where it was when the action stops.
#pragma once

#include "engine/actions/Action.h"

namespace hullcraft {

class ShakeAction : public engine::ActionInterval {
public:
    // Strengths are the largest displacement in points on each axis.
    static ShakeAction* actionWithDuration(float duration, float strengthX, float strengthY);
    static ShakeAction* actionWithDuration(float duration, float strength);

    // Progress is not used: every frame is a fresh jolt.
    void update(float progress) override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;

protected:
    ShakeAction(float duration, float strengthX, float strengthY);

private:
    float m_initial_x = 0.0f;  // the target's position when the shake began
    float m_initial_y = 0.0f;
    float m_strength_x;  // points
    float m_strength_y;  // points
};

}  // namespace hullcraft
