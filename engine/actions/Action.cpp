#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {
namespace {
// Frames of 1/60 s do not add up exactly; an action of 1 s ends on its 60th frame.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

void Action::startWithTarget(Node* target) { m_target = target; }

void Action::stop() { m_target = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0f;
    m_done = false;
}

void ActionInterval::step(float dt) {
    if (m_done) {
        return;
    }
    m_elapsed += std::max(0.0f, dt);
    float progress = 1.0f;
    if (m_duration > 0.0f && m_elapsed + kTimeEpsilon < m_duration) {
        progress = std::clamp(m_elapsed / m_duration, 0.0f, 1.0f);
    } else {
        m_done = true;
    }
    update(progress);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float dt) {
    if (m_done) {
        return;
    }
    // Set before update, so a nested step cannot run it twice.
    m_done = true;
    update(1.0f);
}

}  // namespace engine
