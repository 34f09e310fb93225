/*
 * Runs an inner action on a reshaped clock. The wrapper copies the inner duration and does the
 * timekeeping: its inherited step calls update, which passes eased progress to the inner update,
 * so the inner action is never stepped itself. Start and stop are forwarded. With no inner action
 * the duration is 0 and nothing is moved.
 */
#include "engine/actions/EaseAction.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

EaseAction* EaseAction::create(Curve curve, ActionInterval* inner, float period) {
    auto* action = new EaseAction(curve, inner, period);
    action->autorelease();
    return action;
}

EaseAction::EaseAction(Curve curve, ActionInterval* inner, float period)
    : ActionInterval(inner != nullptr ? inner->getDuration() : 0.0f),
      m_curve(curve),
      m_inner(inner),
      m_period(period > 0.0f ? period : 0.3f) {}

float EaseAction::ease(Curve curve, float t, float period) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    // The end is returned exactly because the exponential formula would give only about 0.999 at
    // 1.
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (curve) {
        case Curve::BackInOut: {
            const float s = kBackOvershoot * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) {
                return (u * u * ((s + 1.0f) * u - s)) / 2.0f;
            }
            // Shifts the second half to run from -1 to 0; both halves give 0.5 at t = 0.5, so the
            // curve has no jump.
            u -= 2.0f;
            return (u * u * ((s + 1.0f) * u + s)) / 2.0f + 1.0f;
        }
        case Curve::BackOut: {
            const float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case Curve::ExponentialOut: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Curve::ElasticOut: {
            // A quarter-period shift starts the sine at -1, cancelling the added 1 at t = 0; with
            // period 0.3 the curve first reaches 1 at t = 0.075.
            const float s = period / 4.0f;
            const float twoPi = 2.0f * static_cast<float>(std::numbers::pi);
            return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * twoPi / period) + 1.0f;
        }
    }
    return t;
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner) {
        m_inner->startWithTarget(target);
    }
}

void EaseAction::update(float progress) {
    if (m_inner) {
        m_inner->update(ease(m_curve, progress, m_period));
    }
}

void EaseAction::stop() {
    if (m_inner) {
        m_inner->stop();
    }
    ActionInterval::stop();
}

}  // namespace engine
