/*
 * Maps overall progress onto a list of actions, starting, updating and stopping each in turn.
 * Children get update directly and are never stepped; m_current moves only forward, which is what
 * makes an instant action run once per pass.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {
namespace {
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0.0f;
    for (const FiniteTimeAction* action : actions) {
        // Null entries are skipped here and in the constructor, so the duration matches the stored
        // list.
        if (action != nullptr) {
            total += action->getDuration();
        }
    }
    return total;
}
}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence(actions);
    sequence->autorelease();
    return sequence;
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(totalDuration(actions)) {
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            m_actions.emplace_back(action);
        }
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float progress) {
    const float now = progress * m_duration;
    float start = 0.0f;
    for (size_t i = 0; i < m_current; ++i) {
        start += m_actions[i]->getDuration();
    }
    Node* target = m_target;
    // One update can cross several actions. For a 1 s delay, a call and a 1 s move, progress 0.6
    // means 1.2 s: the delay ends, the call runs and the move gets 0.2.
    while (m_current < m_actions.size() && target != nullptr) {
        FiniteTimeAction* action = m_actions[m_current].get();
        const float length = action->getDuration();
        if (now < start && progress < 1.0f) {
            return;
        }
        if (!m_currentStarted) {
            action->startWithTarget(target);
            m_currentStarted = true;
        }
        float local = 1.0f;
        // At progress 1 each remaining action gets exactly 1, so rounding in the summed durations
        // cannot leave one unfinished.
        if (length > 0.0f && progress < 1.0f) {
            local = std::clamp((now - start) / length, 0.0f, 1.0f);
        }
        action->update(local);
        if (m_target == nullptr) {
            return;  // the step stopped this sequence (its target was cleaned up)
        }
        if (local < 1.0f) {
            return;
        }
        action->stop();
        start += length;
        ++m_current;
        m_currentStarted = false;
    }
}

void Sequence::stop() {
    // Finished actions were already stopped in update and later ones never started, so only the
    // current one needs it.
    if (m_current < m_actions.size() && m_currentStarted) {
        m_actions[m_current]->stop();
    }
    m_currentStarted = false;
    ActionInterval::stop();
}

}  // namespace engine
