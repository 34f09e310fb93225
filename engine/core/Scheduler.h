// Runs per-frame updates and timers for their targets. A timer fires when the time it has seen
// reaches its interval, and gets that time as its dt; a timer shorter than a frame therefore runs
// once a frame with the frame's dt. Targets are never called after they are unscheduled, and a
// node unschedules itself when it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One frame: updates in priority order (lower first), then timers in order of installation.
    void update(float dt);

    void scheduleUpdate(Ref* target, int priority, std::function<void(float)> callback, bool paused);
    void unscheduleUpdate(Ref* target);

    // Fires `repeat` + 1 times (kRepeatForever: until unscheduled); the first time `delay`
    // seconds after install when a delay is given, else one interval after install. Scheduling
    // an existing key again on the same target changes its interval and keeps its state.
    void schedule(std::function<void(float)> callback, Ref* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Runs `task` on the main thread at the start of the next update; safe from any thread.
    void performFunctionInMainThread(std::function<void()> task);

    size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    struct Queue;

    void runMainThreadTasks();
    void compact();

    std::vector<std::unique_ptr<UpdateEntry>> m_updates;
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::unordered_map<const Ref*, bool> m_pausedTargets;  // every known target: paused or not
    std::unique_ptr<Queue> m_mainThreadTasks;
    bool m_updating = false;
    bool m_needsCompact = false;
    bool m_updatesNeedSort = false;
};

}  // namespace engine
