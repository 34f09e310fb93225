/*
 * Blends opacity from the value found at start to a fixed end value. FadeIn and FadeOut differ
 * only in the end value their constructors pass.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn(duration);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut(duration);
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (m_target != nullptr) {
        // Worked out in float because the difference can be negative, then rounded: 255 to 0 at
        // progress 0.5 is 127.5, which becomes 128.
        float value = static_cast<float>(m_from) + (static_cast<float>(m_to) - static_cast<float>(m_from)) * progress;
        m_target->setOpacity(static_cast<uint8_t>(std::lround(value)));
    }
}

}  // namespace engine
