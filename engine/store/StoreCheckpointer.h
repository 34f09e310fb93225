// Folds the store's write-ahead journal into its file on a thread of its own, so the game thread
// never waits for the copy and its sync to the disk. Uses a connection of its own and SQLite's
// passive checkpoint, which never blocks the store's writes; once a checkpoint has folded in
// everything, the store's next write starts the journal afresh from its beginning, so the
// journal file stops growing (and, on a full disk, its space is used again).
//
// The worker also keeps the journal record (StoreJournal) for the passes it runs, so the game
// thread never renames or syncs a file while the game plays: before each pass it notes "this
// journal, or the next" and syncs the record; a pass that did not fold in everything cannot let the
// journal start afresh, so the record goes back to the journal alone. After a pass that did,
// restartDue() tells the store, whose next commit starts the new journal, to ask for
// narrowRecord(), which notes the new journal alone.
//
// Writes without a pause keep a passive checkpoint from ever catching up (each pass ends with a
// sync, during which new commits arrive); the game's sets come with pauses, and the first pass
// that finishes in one lets the journal start afresh.
//
// gate() is held by the worker across each pass and by the store whenever it writes the record
// itself (after open and after its own checkpoint), so the two never write the record at once.
#pragma once

#include <atomic>
#include <condition_variable>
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
    // Ends the worker, waiting for a pass under way.
    void stop();
    // Asks for a checkpoint soon; returns at once.
    void request();
    // Asks for the record to name the current journal alone, once it is no longer the one noted
    // before the latest finished pass; returns at once.
    void narrowRecord();
    // True once after a pass that folded in the whole journal: the next commit starts it afresh.
    bool restartDue() { return m_restartDue.exchange(false, std::memory_order_acq_rel); }

    std::mutex& gate() { return m_gate; }

private:
    void run(sqlite3* db);
    void checkpointOnce(sqlite3* db);
    void narrowOnce();

    std::string m_storePath;
    std::thread m_worker;
    std::mutex m_gate;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_narrowWanted = false;
    bool m_stopping = false;
    // The journal noted "or the next" before the latest pass that folded in everything.
    std::string m_openHeader;
    std::atomic<bool> m_restartDue{false};
    std::atomic<bool> m_asked{false};  // a checkpoint was asked for and the worker has not taken it
};

}  // namespace engine
