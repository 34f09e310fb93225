/*
 * Steps an inner action and restarts it when done, at most once per call.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (m_inner) {
        m_inner->startWithTarget(target);
    }
}

void RepeatForever::step(float dt) {
    if (!m_inner || m_target == nullptr) {
        return;
    }
    // This step may stop the whole action and clear m_target, hence the second null test.
    m_inner->step(dt);
    // A zero-length inner action would spin for ever; it restarts once per frame instead.
    if (m_inner->isDone() && m_target != nullptr) {
        // Read before the restart zeroes the elapsed time: 1.02 s into a 1 s action carries 0.02 s
        // over.
        const float over = m_inner->getElapsed() - m_inner->getDuration();
        // Stopping first lets Blink restore visibility before it is saved again.
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        if (over > 0.0f && m_inner->getDuration() > 0.0f) {
            m_inner->step(over);
        }
    }
}

void RepeatForever::stop() {
    if (m_inner) {
        m_inner->stop();
    }
    Action::stop();
}

}  // namespace engine
