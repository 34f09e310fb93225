/*
 * Jolts a node at random and puts it back at the end. The start position is saved when the action
 * gets its target, is left alone by the updates, and is restored on stop.
 */
#include "scenes/ShakeAction.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/core/Node.h"

namespace hullcraft {

ShakeAction* ShakeAction::actionWithDuration(float duration, float strengthX, float strengthY) {
    auto* action = new ShakeAction(duration, strengthX, strengthY);
    action->autorelease();
    return action;
}

ShakeAction* ShakeAction::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

ShakeAction::ShakeAction(float duration, float strengthX, float strengthY)
    : ActionInterval(duration), m_strength_x(strengthX), m_strength_y(strengthY) {}

// With strengths 5 and 3 the node lands around (0, 0), at most about 5 points sideways and 3 up or
// down, wherever it stood before.
void ShakeAction::update(float) {
    if (m_target == nullptr) {
        return;
    }
    // The place is absolute, not an offset: the warp layer rests at the origin.
    const float x = C_STATIC_CLASS::fgRangeRand(-m_strength_x, m_strength_x);
    const float y = C_STATIC_CLASS::fgRangeRand(-m_strength_y, m_strength_y);
    m_target->setPosition(x, y);
}

void ShakeAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_initial_x = target->getPositionX();
    m_initial_y = target->getPositionY();
}

void ShakeAction::stop() {
    // Restored before the base class stops, while m_target is still at hand.
    if (m_target != nullptr) {
        m_target->setPosition(m_initial_x, m_initial_y);
    }
    ActionInterval::stop();
}

}  // namespace hullcraft
