/*
 * Places the target at start plus a share of the offset, so rounding does not build up, and
 * position changes made elsewhere meanwhile are overwritten.
 */
#include "engine/actions/MoveBy.h"

#include "engine/core/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float progress) {
    if (m_target != nullptr) {
        m_target->setPosition(m_start + m_delta * progress);
    }
}

}  // namespace engine
