/*
 * Keeps running actions in one list and steps them in order of arrival. Removal has two stages: an
 * entry is marked dead and its action stopped at once, then compact erases dead entries, but not
 * while update is walking the list. A step can therefore add or remove actions without shifting
 * the indices of the walk. Entries retain their actions but not their targets, so a target's
 * actions must be removed before it goes away.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    // A pause state already known for the target wins over `paused`: adding with false to a paused
    // target leaves it paused.
    m_pausedTargets.try_emplace(target, paused);
    m_entries.push_back({RefPtr<Action>(action), target, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Entry& entry : m_entries) {
        if (!entry.dead && entry.action.get() == action) {
            // Marked before stop, so a removal called from within stop skips this entry and
            // doesn't stop it twice.
            entry.dead = true;
            m_needsCompact = true;
            action->stop();
            break;
        }
    }
    compact();
}

// Takes the oldest match only: of two actions tagged 5 on the target, the second keeps running.
void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (Entry& entry : m_entries) {
        if (!entry.dead && entry.target == target && entry.action->getTag() == tag) {
            entry.dead = true;
            m_needsCompact = true;
            entry.action->stop();
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (Entry& entry : m_entries) {
        if (!entry.dead && entry.target == target) {
            entry.dead = true;
            m_needsCompact = true;
            entry.action->stop();
        }
    }
    // The map is keyed by address; a later node at the same address would otherwise inherit this
    // pause state.
    m_pausedTargets.erase(target);
    compact();
}

void ActionManager::removeAllActions() {
    for (Entry& entry : m_entries) {
        if (!entry.dead) {
            entry.dead = true;
            entry.action->stop();
        }
    }
    m_needsCompact = true;
    m_pausedTargets.clear();
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : m_entries) {
        if (!entry.dead && entry.target == target && entry.action->getTag() == tag) {
            return entry.action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return !entry.dead && entry.target == target;
    }));
}

void ActionManager::pauseTarget(const Node* target) {
    m_pausedTargets[target] = true;
}

void ActionManager::resumeTarget(const Node* target) {
    m_pausedTargets[target] = false;
}

void ActionManager::compact() {
    if (m_updating || !m_needsCompact) {
        return;
    }
    std::erase_if(m_entries, [](const Entry& entry) { return entry.dead; });
    m_needsCompact = false;
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Actions added during this walk start stepping next frame.
    for (size_t i = 0, n = m_entries.size(); i < n; ++i) {
        if (m_entries[i].dead) {
            continue;
        }
        auto paused = m_pausedTargets.find(m_entries[i].target);
        if (paused != m_pausedTargets.end() && paused->second) {
            continue;
        }
        RefPtr<Action> action = m_entries[i].action;
        // Action and target are both held for the whole step, which may drop the last other
        // reference to either.
        RefPtr<Node> target(m_entries[i].target);
        action->step(dt);
        // The step may have removed the action, its target, or added entries.
        Entry& entry = m_entries[i];
        // A dead entry was already stopped by its removal, so it isn't stopped again here.
        if (!entry.dead && action->isDone()) {
            entry.dead = true;
            m_needsCompact = true;
            action->stop();
        }
    }
    m_updating = false;
    compact();
}

}  // namespace engine
