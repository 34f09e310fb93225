/*
 * Sets rotation from the saved start angle plus a share of the turn. Since the start is read again
 * on each start, repeated runs keep turning onward.
 */
#include "engine/actions/RotateBy.h"

#include "engine/core/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy(duration, degrees);
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float progress) {
    if (m_target != nullptr) {
        m_target->setRotation(m_start + m_delta * progress);
    }
}

}  // namespace engine
