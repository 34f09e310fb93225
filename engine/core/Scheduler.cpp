/*
 * Each update() first runs the tasks queued by performFunctionInMainThread(), then the per-frame
 * callbacks in sorted order, then the timers that have come due. Callbacks may schedule and
 * unschedule while the lists are being walked: removal then only sets a dead flag, additions are
 * appended and marked fresh, and both are settled at the end of the frame, where compact() erases
 * the dead. Outside an update, removal erases at once. Pause state is kept per target, so it
 * covers a target's update and its timers together.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Ref.h"

namespace engine {
namespace {
// Sixty frames of 1/60 s add up to a hair under one second; a timer of 1 s must still fire on
// the 60th frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct Scheduler::Timer {
    std::function<void(float)> callback;
    Ref* target = nullptr;
    std::string key;
    double interval = 0.0;
    double delay = 0.0;
    bool useDelay = false;
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    double elapsed = 0.0;
    bool dead = false;
    bool fresh = true;  // installed during this frame's update: starts counting next frame
};

struct Scheduler::UpdateEntry {
    std::function<void(float)> callback;
    Ref* target = nullptr;
    int priority = 0;
    uint64_t order = 0;
    bool dead = false;
    bool fresh = true;
};

// The mutex guards only this task list. The timers, updates and pause map have no lock, so other
// threads must go through performFunctionInMainThread().
struct Scheduler::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Scheduler::Scheduler() : m_mainThreadTasks(std::make_unique<Queue>()) {}

// Defined here, where Timer, UpdateEntry and Queue are complete, because destroying the unique_ptr
// members needs their full types.
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Ref* target, int priority, std::function<void(float)> callback, bool paused) {
    static uint64_t order = 0;
    for (auto& entry : m_updates) {
        if (entry->target == target && !entry->dead) {
            entry->priority = priority;
            entry->callback = std::move(callback);
            m_updatesNeedSort = true;
            return;
        }
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->priority = priority;
    entry->order = ++order;
    entry->fresh = m_updating;
    m_updates.push_back(std::move(entry));
    m_updatesNeedSort = true;
    // A target already in the map keeps its pause state, so `paused` counts only for one not yet
    // known.
    m_pausedTargets.try_emplace(target, paused);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto& entry : m_updates) {
        if (entry->target == target) {
            entry->dead = true;
            m_needsCompact = true;
        }
    }
    if (!m_updating) {
        compact();
    }
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    for (auto& timer : m_timers) {
        if (timer->target == target && timer->key == key && !timer->dead) {
            // The time counted so far stays: a timer past its delay with 0.8 s elapsed, cut from 1
            // s to 0.5 s, fires the next time it is updated.
            timer->interval = std::max(0.0f, interval);
            timer->callback = std::move(callback);
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0.0f;
    timer->fresh = m_updating;
    m_timers.push_back(std::move(timer));
    m_pausedTargets.try_emplace(target, paused);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    for (auto& timer : m_timers) {
        if (timer->target == target && timer->key == key) {
            timer->dead = true;
            m_needsCompact = true;
        }
    }
    if (!m_updating) {
        compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const auto& timer) {
        return timer->target == target && timer->key == key && !timer->dead;
    });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& timer : m_timers) {
        if (timer->target == target) {
            timer->dead = true;
            m_needsCompact = true;
        }
    }
    for (auto& entry : m_updates) {
        if (entry->target == target) {
            entry->dead = true;
            m_needsCompact = true;
        }
    }
    m_pausedTargets.erase(target);
    if (!m_updating) {
        compact();
    }
}

void Scheduler::unscheduleAll() {
    for (auto& timer : m_timers) {
        timer->dead = true;
    }
    for (auto& entry : m_updates) {
        entry->dead = true;
    }
    m_pausedTargets.clear();
    m_needsCompact = true;
    if (!m_updating) {
        compact();
    }
}

void Scheduler::pauseTarget(Ref* target) {
    m_pausedTargets[target] = true;
}

void Scheduler::resumeTarget(Ref* target) {
    m_pausedTargets[target] = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = m_pausedTargets.find(target);
    return it != m_pausedTargets.end() && it->second;
}

void Scheduler::performFunctionInMainThread(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(m_mainThreadTasks->mutex);
    m_mainThreadTasks->tasks.push_back(std::move(task));
}

void Scheduler::runMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_mainThreadTasks->mutex);
        // Swapping the list out lets the tasks run without the lock, so a task may queue another
        // without deadlock; that one waits for the next update.
        tasks.swap(m_mainThreadTasks->tasks);
    }
    for (auto& task : tasks) {
        task();
    }
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(m_timers.begin(), m_timers.end(),
                                             [](const auto& timer) { return !timer->dead; }));
}

void Scheduler::compact() {
    if (!m_needsCompact) {
        return;
    }
    std::erase_if(m_updates, [](const auto& entry) { return entry->dead; });
    std::erase_if(m_timers, [](const auto& timer) { return timer->dead; });
    m_needsCompact = false;
}

void Scheduler::update(float frameDt) {
    runMainThreadTasks();
    const double dt = frameDt;
    m_updating = true;

    if (m_updatesNeedSort) {
        std::stable_sort(m_updates.begin(), m_updates.end(), [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
        });
        m_updatesNeedSort = false;
    }
    // Entries added while iterating are appended; index-based walks see each entry once.
    for (size_t i = 0, n = m_updates.size(); i < n; ++i) {
        UpdateEntry& entry = *m_updates[i];
        if (entry.dead || entry.fresh || isTargetPaused(entry.target)) {
            continue;
        }
        // Holds the target through its callback even if that drops the last other reference.
        // Declared before the copied callback, so the copy is destroyed first.
        RefPtr<Ref> keepAlive(entry.target);
        auto callback = entry.callback;
        callback(static_cast<float>(dt));
    }

    for (size_t i = 0, n = m_timers.size(); i < n; ++i) {
        Timer* timer = m_timers[i].get();
        // Timers installed by the update callbacks above are already counted in n; the fresh flag
        // is what holds them back until the next frame.
        if (timer->dead || timer->fresh || isTargetPaused(timer->target)) {
            continue;
        }
        timer->elapsed += dt;
        // With a delay of 2 and an interval of 0.5, the first call waits for 2 s and the later
        // ones for 0.5 s each.
        const double due = timer->useDelay ? timer->delay : timer->interval;
        if (timer->elapsed + kTimeEpsilon < due) {
            continue;
        }
        // The overshoot goes to the callback and is not carried over: with an interval of 0.5 and
        // frames of 0.2, it fires at 0.6 with a dt of 0.6, then counts from zero.
        const double firedDt = timer->elapsed;
        timer->elapsed = 0.0;
        timer->useDelay = false;
        // timesExecuted does not include this call yet, so a repeat of 2 gives three calls, at
        // counts 0, 1 and 2.
        const bool last = timer->repeat != kRepeatForever && timer->timesExecuted >= timer->repeat;
        ++timer->timesExecuted;
        if (last) {
            // Set before the call, so a callback that schedules the same key again gets a new
            // timer instead of changing this finished one.
            timer->dead = true;
            m_needsCompact = true;
        }
        RefPtr<Ref> keepAlive(timer->target);
        auto callback = timer->callback;  // the callback may unschedule itself
        callback(static_cast<float>(firedDt));
    }

    for (auto& entry : m_updates) {
        entry->fresh = false;
    }
    for (auto& timer : m_timers) {
        timer->fresh = false;
    }
    m_updating = false;
    compact();
}

}  // namespace engine
