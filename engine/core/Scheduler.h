// Runs per-frame updates and timers for their targets. Targets are never called after they are
// unscheduled, and a node unschedules itself when it is destroyed.
//
// The timer rule: each timer adds up the time it has seen (while its target runs) and is due at
// fixed points of that time: `delay` (or one interval) after install, then every interval after
// the previous due point, so a remainder carries over and intervals that are not whole frames
// keep their rate. A timer fires at most once a frame and then gets the time since its previous
// firing as its dt. A timer that falls behind by more than one firing (an interval shorter than
// a frame, or one long frame) owes only the firing due now: a timer shorter than a frame runs
// once every frame with that frame's dt.
//
// Timers and updates are kept per target: unscheduling a target costs what that target has.
#pragma once

#include <cstddef>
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
    void schedule(std::function<void(float)> callback, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // Holds or releases what the target has scheduled; what it schedules later starts paused or
    // not as the call says.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    size_t timerCount() const { return m_timers.size() - m_deadTimers; }

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetState;

    TargetState& stateOf(Ref* target, bool paused);
    void setPaused(const Ref* target, bool paused);
    void killTimer(Timer& timer);
    void killUpdate(UpdateEntry& entry);
    void fire(Timer& timer);
    // Drops dead entries once they are at least half of a list, so removal stays cheap overall.
    void compactIfWorthIt();

    std::vector<std::unique_ptr<UpdateEntry>> m_updates;
    std::vector<std::unique_ptr<Timer>> m_timers;  // in order of installation, dead ones included
    size_t m_deadUpdates = 0;
    size_t m_deadTimers = 0;
    std::unordered_map<const Ref*, TargetState> m_targets;  // targets with something scheduled
    bool m_updating = false;
    bool m_updatesNeedSort = false;
};

}  // namespace engine
