/*
 * Derives visibility from progress alone and puts back the visibility saved at the start, whether
 * the blink finishes or is stopped midway.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

Blink* Blink::create(float duration, int times) {
    auto* action = new Blink(duration, times);
    action->autorelease();
    return action;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float progress) {
    if (m_target == nullptr) {
        return;
    }
    if (progress >= 1.0f) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // With 2 blinks a slice is 0.5: progress 0.1 hides the target, 0.3 shows it and 0.6 hides it
    // again.
    const float slice = 1.0f / static_cast<float>(m_times);
    const float within = std::fmod(progress, slice);
    m_target->setVisible(within > slice / 2.0f);
}

void Blink::stop() {
    // Must precede the base stop, which clears m_target.
    if (m_target != nullptr) {
        m_target->setVisible(m_originalVisible);
    }
    ActionInterval::stop();
}

}  // namespace engine
