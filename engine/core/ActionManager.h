// Steps every running action once a frame, per target in order of arrival. Actions are retained
// while they run; a target's actions go when it is cleaned up or destroyed, and an action that
// removes its own target (or itself) mid-step finishes safely.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void update(float dt);

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        bool dead = false;
    };
    void compact();

    std::vector<Entry> m_entries;  // in order of arrival
    std::unordered_map<const Node*, bool> m_pausedTargets;
    bool m_updating = false;
    bool m_needsCompact = false;
};

}  // namespace engine
