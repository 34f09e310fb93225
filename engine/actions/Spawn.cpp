/*
 * Runs a set of child actions in parallel under one progress value: update turns the shared
 * progress into elapsed time and gives each child its own fraction of it. m_finished, reset at
 * each start, marks the children that update has brought to their end, so that later updates and
 * stop leave them alone. Null entries are dropped at construction.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {
namespace {
float longest(const std::vector<FiniteTimeAction*>& actions) {
    float result = 0.0f;
    for (const FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            result = std::max(result, action->getDuration());
        }
    }
    return result;
}
}  // namespace

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    auto* spawn = new Spawn(std::vector<FiniteTimeAction*>(actions));
    spawn->autorelease();
    return spawn;
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(longest(actions)) {
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            m_actions.emplace_back(action);
        }
    }
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (auto& action : m_actions) {
        action->startWithTarget(target);
    }
}

void Spawn::update(float progress) {
    const float now = progress * m_duration;
    for (size_t i = 0; i < m_actions.size() && m_target != nullptr; ++i) {
        if (m_finished[i]) {
            continue;
        }
        const float length = m_actions[i]->getDuration();
        // A child without length, or any child once progress reaches 1, gets exactly 1. With a
        // duration of 4 and a child of length 1, progress 0.5 gives now = 2, clamped to 1, so that
        // child ends here.
        float local = 1.0f;
        if (length > 0.0f && progress < 1.0f) {
            local = std::clamp(now / length, 0.0f, 1.0f);
        }
        m_actions[i]->update(local);
        if (local >= 1.0f && m_target != nullptr) {
            m_finished[i] = true;
            m_actions[i]->stop();
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        // m_finished is empty before the first start, so the size check makes stop pass over
        // children that were never started.
        if (i < m_finished.size() && !m_finished[i]) {
            m_actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

}  // namespace engine
