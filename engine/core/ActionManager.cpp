#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"

namespace engine {
namespace {
constexpr size_t kCompactAtLeast = 32;
}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    auto [it, inserted] = m_targets.try_emplace(target);
    if (inserted) {
        it->second.paused = paused;
    }
    it->second.entries.push_back(m_entries.size());
    m_entries.push_back({RefPtr<Action>(action), target, &it->second, it->second.paused, false});
    action->startWithTarget(target);
}

void ActionManager::finish(size_t index) {
    Entry& entry = m_entries[index];
    if (entry.dead) {
        return;
    }
    entry.dead = true;
    ++m_deadEntries;
    std::erase(entry.state->entries, index);
    entry.state = nullptr;
    // Whatever the action holds goes now, not when the list is next compacted.
    RefPtr<Action> action = std::move(entry.action);
    action->stop();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return;
    }
    auto& entries = it->second.entries;
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](size_t index) { return m_entries[index].action->getTag() == tag; });
    if (found != entries.end()) {
        finish(*found);
        compactIfWorthIt();
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return;
    }
    // Stopping an action may run game code; take the list first.
    const std::vector<size_t> entries = std::move(it->second.entries);
    m_targets.erase(it);
    std::vector<RefPtr<Action>> actions;
    actions.reserve(entries.size());
    for (size_t index : entries) {
        retire(m_entries[index], actions);
    }
    stopRetired(actions);
}

void ActionManager::removeAllActions() {
    m_targets.clear();
    std::vector<RefPtr<Action>> actions;
    for (Entry& entry : m_entries) {
        if (!entry.dead) {
            retire(entry, actions);
        }
    }
    stopRetired(actions);
}

void ActionManager::retire(Entry& entry, std::vector<RefPtr<Action>>& actions) {
    entry.dead = true;
    entry.state = nullptr;
    ++m_deadEntries;
    actions.push_back(std::move(entry.action));
}

void ActionManager::stopRetired(const std::vector<RefPtr<Action>>& actions) {
    // Stopping may add actions (and so move the entries); the entries are not read again.
    for (const RefPtr<Action>& action : actions) {
        action->stop();
    }
    compactIfWorthIt();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return nullptr;
    }
    for (size_t index : it->second.entries) {
        if (m_entries[index].action->getTag() == tag) {
            return m_entries[index].action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0 : it->second.entries.size();
}

void ActionManager::pauseTarget(const Node* target) { setPaused(target, true); }

void ActionManager::resumeTarget(const Node* target) { setPaused(target, false); }

void ActionManager::setPaused(const Node* target, bool paused) {
    // A target running nothing is not remembered: every node passes through here as it enters
    // and leaves the scene.
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return;
    }
    it->second.paused = paused;
    for (size_t index : it->second.entries) {
        m_entries[index].paused = paused;
    }
}

void ActionManager::compactIfWorthIt() {
    if (m_updating || m_deadEntries == 0 || m_deadEntries * 2 < std::max(m_entries.size(), kCompactAtLeast)) {
        return;
    }
    std::erase_if(m_entries, [](const Entry& entry) { return entry.dead; });
    m_deadEntries = 0;
    // The live entries moved down: every target's indices are rebuilt, in order of arrival.
    for (auto& [target, state] : m_targets) {
        state.entries.clear();
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        m_entries[i].state->entries.push_back(i);
    }
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Actions and targets lie all over memory; a big game waits on them more than it computes.
    // The entries are in one array: ask for the action and target (both may straddle two cache
    // lines) of one a few places on.
    constexpr size_t kAhead = 8;
    // Actions added during this walk start stepping next frame.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        // Read again every time: a step that adds actions may move the array.
        const Entry* entries = m_entries.data();
        if (i + kAhead < n && !entries[i + kAhead].dead) {
            const char* action = reinterpret_cast<const char*>(entries[i + kAhead].action.get());
            const char* target = reinterpret_cast<const char*>(entries[i + kAhead].target);
            __builtin_prefetch(action);
            __builtin_prefetch(action + 63);
            __builtin_prefetch(target);
            __builtin_prefetch(target + 64);
        }
        const Entry& entry = entries[i];
        if (entry.dead || entry.paused) {
            continue;
        }
        RefPtr<Action> action = entry.action;
        RefPtr<Node> target(entry.target);
        action->step(dt);
        // The step may have removed the action, its target, or added entries.
        if (!m_entries[i].dead && action->isDone()) {
            finish(i);
        }
    }
    m_updating = false;
    compactIfWorthIt();
}

}  // namespace engine
