// Wraps an interval action and reshapes its progress through an easing curve. Every curve starts
// at 0 and ends at exactly 1, though back and elastic curves overshoot on the way.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class EaseAction : public ActionInterval {
public:
    enum class Curve { BackInOut, BackOut, ExponentialOut, ElasticOut };

    static EaseAction* create(Curve curve, ActionInterval* inner, float period = 0.3f);
    // The curve alone: progress in [0, 1] to eased progress.
    static float ease(Curve curve, float t, float period = 0.3f);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    EaseAction(Curve curve, ActionInterval* inner, float period);

    Curve m_curve;
    RefPtr<ActionInterval> m_inner;
    float m_period;
};

// The names the game uses.
struct EaseBackInOut {
    static EaseAction* create(ActionInterval* inner) { return EaseAction::create(EaseAction::Curve::BackInOut, inner); }
};
struct EaseBackOut {
    static EaseAction* create(ActionInterval* inner) { return EaseAction::create(EaseAction::Curve::BackOut, inner); }
};
struct EaseExponentialOut {
    static EaseAction* create(ActionInterval* inner) {
        return EaseAction::create(EaseAction::Curve::ExponentialOut, inner);
    }
};
struct EaseElasticOut {
    static EaseAction* create(ActionInterval* inner, float period = 0.3f) {
        return EaseAction::create(EaseAction::Curve::ElasticOut, inner, period);
    }
};

}  // namespace engine
