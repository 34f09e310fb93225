/*
 * Detaches the target when updated. Cleanup may stop this action, so nothing here touches members
 * afterwards.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/core/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create() {
    auto* action = new RemoveSelf();
    action->autorelease();
    return action;
}

void RemoveSelf::update(float progress) {
    if (m_target != nullptr) {
        m_target->removeFromParentAndCleanup(true);
    }
}

}  // namespace engine
