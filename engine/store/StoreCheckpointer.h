// Folds the store's write-ahead journal into its file on a thread of its own, so the game thread
// never waits for the copy and its sync to the disk. Uses a connection of its own and SQLite's
// passive checkpoint, which never blocks the store's writes; once a checkpoint has folded in
// everything, the store's next write starts the journal afresh from its beginning, so the
// journal file stops growing (and, on a full disk, its space is used again).
//
// Writes without a pause keep a passive checkpoint from ever catching up (each pass ends with a
// sync, during which new commits arrive); the game's sets come with pauses, and the first pass
// that finishes in one lets the journal start afresh.
//
// The store holds gate() (without waiting) across each commit; the worker holds it while it
// checkpoints. So when the store owns the gate and started() has not moved since its last look,
// no checkpoint has run in between and its next commit cannot start a new journal.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class StoreCheckpointer {
public:
    StoreCheckpointer() = default;
    ~StoreCheckpointer() { stop(); }
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

    // Starts the worker on the store file at `storePath` (already open and in journal mode).
    void start(const std::string& storePath);
    // Ends the worker, waiting for a checkpoint under way.
    void stop();
    // Asks for a checkpoint soon; returns at once.
    void request();

    std::mutex& gate() { return m_gate; }
    // Checkpoints begun so far.
    uint64_t started() const { return m_started.load(std::memory_order_acquire); }
    // Checkpoints finished so far (for tests and benchmarks).
    uint64_t finished() const { return m_finished.load(std::memory_order_acquire); }

private:
    void run(sqlite3* db);

    std::string m_storePath;
    std::thread m_worker;
    std::mutex m_gate;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_stopping = false;
    std::atomic<uint64_t> m_started{0};
    std::atomic<uint64_t> m_finished{0};
};

}  // namespace engine
