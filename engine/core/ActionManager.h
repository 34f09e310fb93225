// Steps every running action once a frame, in order of arrival. Actions are retained while they
// run; a target's actions go when it is cleaned up or destroyed, and an action that removes its
// own target (or itself) mid-step finishes safely. Actions are also kept per target, so finding or
// removing a node's actions costs what that node runs, not what the whole game runs.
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
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    // Holds or releases what the target runs; what it runs later starts paused or not as
    // addAction says.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

private:
    struct TargetState {
        bool paused = false;
        std::vector<size_t> entries;  // indices of the live ones, in order of arrival
    };
    // Kept by value, side by side: the frame's walk reads them in order without a pointer hop.
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        TargetState* state = nullptr;  // valid while the entry lives
        bool paused = false;           // the target's, copied here for the frame's walk
        bool dead = false;
    };
    void setPaused(const Node* target, bool paused);
    // Marks entry `index` dead and stops its action.
    void finish(size_t index);
    // Marks a live entry dead (its target's list is dropped whole by the caller) and hands its action over.
    void retire(Entry& entry, std::vector<RefPtr<Action>>& actions);
    // Stops the retired actions, once the entries are settled.
    void stopRetired(const std::vector<RefPtr<Action>>& actions);
    // Drops dead entries once they are at least half of the list, so removal stays cheap overall.
    void compactIfWorthIt();

    std::vector<Entry> m_entries;  // in order of arrival, dead ones included
    size_t m_deadEntries = 0;
    std::unordered_map<const Node*, TargetState> m_targets;
    bool m_updating = false;
};

}  // namespace engine
