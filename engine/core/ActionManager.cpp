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
    auto entry = std::make_unique<Entry>();
    entry->action = RefPtr<Action>(action);
    entry->target = target;
    entry->state = &it->second;
    entry->paused = it->second.paused;
    it->second.entries.push_back(entry.get());
    m_entries.push_back(std::move(entry));
    action->startWithTarget(target);
}

void ActionManager::finish(Entry& entry) {
    if (entry.dead) {
        return;
    }
    entry.dead = true;
    ++m_deadEntries;
    std::erase(entry.state->entries, &entry);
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
                              [&](const Entry* entry) { return entry->action->getTag() == tag; });
    if (found != entries.end()) {
        finish(**found);
        compactIfWorthIt();
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return;
    }
    // Stopping an action may run game code; take the list first.
    const std::vector<Entry*> entries = std::move(it->second.entries);
    m_targets.erase(it);
    for (Entry* entry : entries) {
        entry->dead = true;
        entry->state = nullptr;
        ++m_deadEntries;
    }
    for (Entry* entry : entries) {
        RefPtr<Action> action = std::move(entry->action);
        action->stop();
    }
    compactIfWorthIt();
}

void ActionManager::removeAllActions() {
    m_targets.clear();
    for (auto& entry : m_entries) {
        if (!entry->dead) {
            entry->dead = true;
            entry->state = nullptr;
            ++m_deadEntries;
            RefPtr<Action> action = std::move(entry->action);
            action->stop();
        }
    }
    compactIfWorthIt();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return nullptr;
    }
    for (const Entry* entry : it->second.entries) {
        if (entry->action->getTag() == tag) {
            return entry->action.get();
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
    for (Entry* entry : it->second.entries) {
        entry->paused = paused;
    }
}

void ActionManager::compactIfWorthIt() {
    if (m_updating || m_deadEntries == 0 || m_deadEntries * 2 < std::max(m_entries.size(), kCompactAtLeast)) {
        return;
    }
    std::erase_if(m_entries, [](const auto& entry) { return entry->dead; });
    m_deadEntries = 0;
}

// Inlined: it runs for every action every frame.
[[gnu::always_inline]] inline void ActionManager::prefetchAhead(size_t index) const {
    // Entries, actions and targets lie all over memory; a big game waits on them more than it
    // computes. Ask for the entry four ahead and the action and target of the one two ahead.
    constexpr size_t kEntryAhead = 4;
    constexpr size_t kActionAhead = 2;
    if (index + kEntryAhead < m_entries.size()) {
        __builtin_prefetch(m_entries[index + kEntryAhead].get());
    }
    if (index + kActionAhead < m_entries.size()) {
        const Entry& ahead = *m_entries[index + kActionAhead];
        if (!ahead.dead) {
            __builtin_prefetch(ahead.action.get());
            __builtin_prefetch(ahead.target);
        }
    }
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Actions added during this walk start stepping next frame.
    for (size_t i = 0, n = m_entries.size(); i < n; ++i) {
        prefetchAhead(i);
        Entry& entry = *m_entries[i];
        if (entry.dead || entry.paused) {
            continue;
        }
        RefPtr<Action> action = entry.action;
        RefPtr<Node> target(entry.target);
        action->step(dt);
        // The step may have removed the action, its target, or added entries.
        if (!entry.dead && action->isDone()) {
            finish(entry);
        }
    }
    m_updating = false;
    compactIfWorthIt();
}

}  // namespace engine
