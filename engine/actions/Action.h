// The base of everything a node can run over time. An action is started on a target, stepped by
// the action manager every frame, and stopped when done or when removed. Subclass ActionInterval
// for a timed action of the game's own: override startWithTarget, update(progress) and stop.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress in [0, 1].
    virtual void update(float progress) {}
    // Not virtual: the action manager asks every action every frame. Kinds that end set m_done.
    bool isDone() const { return m_done; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;  // not owned; the action manager drops the action with its target
    bool m_done = false;

private:
    int m_tag = kInvalidTag;
};

// An action with a duration (seconds). An instant action is one of duration 0.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }

protected:
    explicit FiniteTimeAction(float duration) : m_duration(duration) {}

    float m_duration = 0.0f;
};

// Progress goes from 0 to 1 over the duration; update(1) is always the last call.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return m_elapsed; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

    float m_elapsed = 0.0f;
};

// Runs update(1) on its first step and is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    ActionInstant() : FiniteTimeAction(0.0f) {}
};

}  // namespace engine
