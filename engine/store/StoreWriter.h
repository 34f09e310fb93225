// The store's writer thread: takes the records the game thread has put in the redo log and has
// them applied to the store file, all that are waiting in one go, so the game thread never waits
// for SQLite or the disk. A batch that cannot be applied (a full disk, a file held by another
// program) stays queued, in order, and is tried again at most every quarter second. Records wait
// as their bytes one after another in one buffer that is reused, so handing one over allocates
// nothing once the buffer has grown (and no thread frees what another allocated while it works).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/store/StoreRedoRecord.h"

namespace engine {

class StoreWriter {
public:
    // Applies records (their bytes one after another, oldest first), the newest at `upTo`, in
    // one transaction; true when they are in the file. `synced` is set when everything applied so
    // far has also been synced to the disk. Runs on the writer thread.
    using Apply = std::function<bool(std::string_view records, StoreRedoRecord::Position upTo, bool& synced)>;

    StoreWriter() = default;
    ~StoreWriter() { stop(); }
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // `applied` is what the store file already holds.
    void start(Apply apply, StoreRedoRecord::Position applied);
    // Ends the thread after the batch under way; what is not applied stays queued.
    void stop();
    // Queues records (whole ones, one after another) whose newest is at `upTo`.
    void push(std::string_view records, StoreRedoRecord::Position upTo);

    // Waits until every queued record is applied, or an attempt begun after this call has failed
    // (it is tried at once, not after the usual pause). True when everything is applied.
    bool drain();
    // True when the store file holds everything up to `logged` and it has been synced to the disk,
    // so that a power cut cannot take it back: the log may then start again over those records.
    bool syncedUpTo(StoreRedoRecord::Position logged) const;
    // The latest attempt failed: records wait in the log for the next.
    bool failing() const;
    // Stops the thread and gives the records it has not applied, oldest first.
    std::string takeWaiting();

private:
    void run();

    Apply m_apply;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::string m_queue;     // records waiting
    std::string m_inFlight;  // the batch being applied; back to the queue's front on failure
    StoreRedoRecord::Position m_queuedUpTo;
    StoreRedoRecord::Position m_applied;
    StoreRedoRecord::Position m_synced;
    bool m_stopping = false;
    bool m_failing = false;
    bool m_retryNow = false;
    uint64_t m_begun = 0;     // attempts started
    uint64_t m_finished = 0;  // attempts ended
    std::chrono::steady_clock::time_point m_retryAt;
};

}  // namespace engine
