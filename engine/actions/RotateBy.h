// Turns the target by an angle (degrees, clockwise) from its rotation when the action starts.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    RotateBy(float duration, float degrees) : ActionInterval(duration), m_delta(degrees) {}

    float m_delta;
    float m_start = 0.0f;
};

}  // namespace engine
