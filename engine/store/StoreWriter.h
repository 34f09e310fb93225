// The store's writer thread: takes the records the game thread has put in the redo log and has
// them applied to the store file, all that are waiting in one go, so the game thread never waits
// for SQLite or the disk. A batch that cannot be applied (a full disk, a file held by another
// program) stays queued, in order, and is tried again at most every quarter second.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/StoreRedoRecord.h"

namespace engine {

class StoreWriter {
public:
    struct Queued {
        std::string bytes;  // the record as it stands in the log
        StoreRedoRecord::Position position;
    };
    // Applies a batch of records, oldest first, in one transaction; true when it is in the file.
    // Runs on the writer thread.
    using Apply = std::function<bool(const std::vector<Queued>& batch)>;

    StoreWriter() = default;
    ~StoreWriter() { stop(); }
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // `applied` is what the store file already holds.
    void start(Apply apply, StoreRedoRecord::Position applied);
    // Ends the thread after the batch under way; what is not applied stays queued.
    void stop();
    void push(std::string bytes, StoreRedoRecord::Position position);

    // Waits until every queued record is applied, or an attempt begun after this call has failed
    // (it is tried at once, not after the usual pause). True when everything is applied.
    bool drain();
    // True when the store file holds everything up to `logged`.
    bool caughtUp(StoreRedoRecord::Position logged) const;
    // The latest attempt failed: records wait in the log for the next.
    bool failing() const;
    // Records not yet applied, oldest first.
    std::vector<Queued> waiting() const;
    // Gives the records the thread does not run for (it was stopped, or never started).
    std::vector<Queued> takeWaiting();

private:
    void run();

    Apply m_apply;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Queued> m_queue;
    std::vector<Queued> m_inFlight;  // the batch being applied; back to the queue's front on failure
    StoreRedoRecord::Position m_applied;
    bool m_stopping = false;
    bool m_failing = false;
    bool m_retryNow = false;
    uint64_t m_begun = 0;     // attempts started
    uint64_t m_finished = 0;  // attempts ended
    std::chrono::steady_clock::time_point m_retryAt;
};

}  // namespace engine
