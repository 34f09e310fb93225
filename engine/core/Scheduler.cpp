#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {
namespace {
// Frame times arrive as floats: sixty frames of 1/60 s can add up to a hair under one second, and
// a timer of 1 s must still fire on the 60th frame. The allowance grows slowly with the time a
// timer has seen, so hours of frames never shift a firing by a frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kRelativeEpsilon = 1e-7;
constexpr size_t kCompactAtLeast = 32;
}  // namespace

struct Scheduler::TargetState {
    bool paused = false;
    std::vector<Timer*> timers;
    UpdateEntry* update = nullptr;
};

struct Scheduler::Timer {
    std::function<void(float)> callback;
    Ref* target = nullptr;
    TargetState* state = nullptr;  // valid while the timer lives
    std::string key;
    double interval = 0.0;
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    double seen = 0.0;           // time seen since install
    double nextDue = 0.0;        // point of `seen` at which it fires next
    double lastFired = 0.0;      // point of `seen` at which it fired last (install: 0)
    bool waitsForDelay = false;  // the first firing comes after a delay of its own
    bool paused = false;         // the target's, copied here for the frame's walk
    bool dead = false;
    bool fresh = true;  // installed during this frame's update: starts counting next frame
};

struct Scheduler::UpdateEntry {
    std::function<void(float)> callback;
    Ref* target = nullptr;
    TargetState* state = nullptr;
    int priority = 0;
    uint64_t order = 0;
    bool paused = false;
    bool dead = false;
    bool fresh = true;
};

Scheduler::Scheduler() = default;

// Defined here, where Timer, UpdateEntry and Queue are complete, because destroying the unique_ptr
// members needs their full types.
Scheduler::~Scheduler() = default;

Scheduler::TargetState& Scheduler::stateOf(Ref* target, bool paused) {
    auto [it, inserted] = m_targets.try_emplace(target);
    if (inserted) {
        it->second.paused = paused;
    }
    return it->second;
}

void Scheduler::killTimer(Timer& timer) {
    if (timer.dead) {
        return;
    }
    timer.dead = true;
    ++m_deadTimers;
    timer.callback = nullptr;  // what it holds goes now, not when the list is next compacted
    std::erase(timer.state->timers, &timer);
    timer.state = nullptr;
}

void Scheduler::killUpdate(UpdateEntry& entry) {
    if (entry.dead) {
        return;
    }
    entry.dead = true;
    ++m_deadUpdates;
    entry.callback = nullptr;
    entry.state->update = nullptr;
    entry.state = nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, std::function<void(float)> callback, bool paused) {
    static uint64_t order = 0;
    TargetState& state = stateOf(target, paused);
    if (UpdateEntry* existing = state.update) {
        existing->priority = priority;
        existing->callback = std::move(callback);
        m_updatesNeedSort = true;
        return;
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->state = &state;
    entry->priority = priority;
    entry->order = ++order;
    entry->fresh = m_updating;
    entry->paused = state.paused;
    state.update = entry.get();
    m_updates.push_back(std::move(entry));
    m_updatesNeedSort = true;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end() && it->second.update != nullptr) {
        killUpdate(*it->second.update);
        compactIfWorthIt();
    }
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    TargetState& state = stateOf(target, paused);
    const double newInterval = std::max(0.0f, interval);
    for (Timer* timer : state.timers) {
        if (timer->key == key) {
            // The next firing moves with the interval, counted from the last one (or the install).
            if (timer->timesExecuted > 0 || !timer->waitsForDelay) {
                timer->nextDue += newInterval - timer->interval;
            }
            timer->interval = newInterval;
            timer->callback = std::move(callback);
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->state = &state;
    timer->key = key;
    timer->interval = newInterval;
    timer->repeat = repeat;
    timer->waitsForDelay = delay > 0.0f;
    timer->nextDue = timer->waitsForDelay ? static_cast<double>(delay) : newInterval;
    timer->fresh = m_updating;
    timer->paused = state.paused;
    state.timers.push_back(timer.get());
    m_timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return;
    }
    std::vector<Timer*>& timers = it->second.timers;
    auto found = std::find_if(timers.begin(), timers.end(), [&](const Timer* timer) { return timer->key == key; });
    if (found != timers.end()) {
        killTimer(**found);
        compactIfWorthIt();
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && std::any_of(it->second.timers.begin(), it->second.timers.end(),
                                                [&](const Timer* timer) { return timer->key == key; });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return;
    }
    TargetState& state = it->second;
    while (!state.timers.empty()) {
        killTimer(*state.timers.back());
    }
    if (state.update != nullptr) {
        killUpdate(*state.update);
    }
    m_targets.erase(it);
    compactIfWorthIt();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : m_timers) {
        if (!timer->dead) {
            timer->dead = true;
            timer->callback = nullptr;
            timer->state = nullptr;
            ++m_deadTimers;
        }
    }
    for (auto& entry : m_updates) {
        if (!entry->dead) {
            entry->dead = true;
            entry->callback = nullptr;
            entry->state = nullptr;
            ++m_deadUpdates;
        }
    }
    m_targets.clear();
    compactIfWorthIt();
}

void Scheduler::pauseTarget(Ref* target) { setPaused(target, true); }

void Scheduler::resumeTarget(Ref* target) { setPaused(target, false); }

void Scheduler::setPaused(const Ref* target, bool paused) {
    // A target with nothing scheduled is not remembered: every node passes through here as it
    // enters and leaves the scene.
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return;
    }
    TargetState& state = it->second;
    state.paused = paused;
    for (Timer* timer : state.timers) {
        timer->paused = paused;
    }
    if (state.update != nullptr) {
        state.update->paused = paused;
    }
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.paused;
}

void Scheduler::compactIfWorthIt() {
    if (m_updating) {
        return;
    }
    if (m_deadUpdates > 0 && m_deadUpdates * 2 >= std::max(m_updates.size(), kCompactAtLeast)) {
        std::erase_if(m_updates, [](const auto& entry) { return entry->dead; });
        m_deadUpdates = 0;
    }
    if (m_deadTimers > 0 && m_deadTimers * 2 >= std::max(m_timers.size(), kCompactAtLeast)) {
        std::erase_if(m_timers, [](const auto& timer) { return timer->dead; });
        m_deadTimers = 0;
    }
}

void Scheduler::fire(Timer& timer) {
    const double firedDt = timer.seen - timer.lastFired;
    timer.lastFired = timer.seen;
    // Counted from when it was due, not from now; more than one firing behind owes only one.
    timer.nextDue = std::max(timer.nextDue + timer.interval, timer.seen);
    const bool last = timer.repeat != kRepeatForever && timer.timesExecuted >= timer.repeat;
    ++timer.timesExecuted;
    RefPtr<Ref> keepAlive(timer.target);
    auto callback = timer.callback;  // the callback may unschedule itself
    if (last) {
        killTimer(timer);
    }
    callback(static_cast<float>(firedDt));
}

void Scheduler::update(float frameDt) {
    const double dt = frameDt;
    m_updating = true;

    if (m_updatesNeedSort) {
        std::stable_sort(m_updates.begin(), m_updates.end(), [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
        });
        m_updatesNeedSort = false;
    }
    // Entries added while iterating are appended; index-based walks see each entry once.
    const size_t updatesBefore = m_updates.size();
    const size_t timersBefore = m_timers.size();
    for (size_t i = 0; i < updatesBefore; ++i) {
        UpdateEntry& entry = *m_updates[i];
        if (entry.dead || entry.fresh || entry.paused) {
            continue;
        }
        RefPtr<Ref> keepAlive(entry.target);
        auto callback = entry.callback;
        callback(static_cast<float>(dt));
    }

    for (size_t i = 0; i < timersBefore; ++i) {
        Timer& timer = *m_timers[i];
        if (timer.dead || timer.fresh || timer.paused) {
            continue;
        }
        timer.seen += dt;
        if (timer.seen + kTimeEpsilon + kRelativeEpsilon * timer.seen >= timer.nextDue) {
            fire(timer);
        }
    }

    // Only what this frame installed is fresh, at the ends of the lists (nothing is compacted
    // during the frame).
    for (size_t i = updatesBefore; i < m_updates.size(); ++i) {
        m_updates[i]->fresh = false;
    }
    for (size_t i = timersBefore; i < m_timers.size(); ++i) {
        m_timers[i]->fresh = false;
    }
    m_updating = false;
    compactIfWorthIt();
}

}  // namespace engine
