// Work handed to the game thread from any other thread (the host's callbacks arrive on the
// activity's thread): queued under a lock and run on the game thread, in the order posted, when
// the director starts its next frame. Tasks posted while the queue is being drained run at the
// following frame, so a task that posts again cannot keep a frame from ending.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class GameThreadQueue {
public:
    // The one queue of the process; safe to reach from any thread at any time.
    static GameThreadQueue& shared();

    // Safe from any thread.
    void post(std::function<void()> task);
    // Game thread only: runs every task posted before the call. Returns how many ran.
    size_t drain();
    // Drops what is queued (tests, application end).
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

}  // namespace engine
