// The persistent settings store: typed values by text key, all held in memory and every commit (a
// set outside a batch, the end of the outermost batch) written at once as one record to a redo log
// beside the SQLite file (StoreRedoLog), so reads never touch the disk, a set costs one write into
// the page cache, and an acknowledged set survives the process being killed. A writer thread
// (StoreWriter) applies the logged records to the SQLite file (WAL journal), so the game thread never
// waits for SQLite, its locks or the disk. Owns the database connection and its prepared UPSERT.
//
// Durability: the log is not synced, nor is each of the writer's commits (synchronous=NORMAL); the
// writer syncs the journal once 64 KiB of records have been applied since the last sync, and the
// log starts again from its start only once the file holds all of it and it has been synced. A kill of
// the process (SIGKILL, a crash) loses nothing acknowledged: open() lays the log's records after
// the file's mark over its values. A power cut or a crash of the whole system may lose the latest
// writes, never part of a batch, and never mixes older values over newer ones (records the file
// has applied are never laid over it again); the file stays sound.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/store/StoreBackups.h"
#include "engine/store/StoreCheckpointer.h"
#include "engine/store/StoreLayout.h"
#include "engine/store/StoreLock.h"
#include "engine/store/StoreRedoLog.h"
#include "engine/store/StoreRedoRecord.h"
#include "engine/store/StoreRow.h"
#include "engine/store/StoreWriter.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Reads and cross-type rules. A key that was never written reads as false, 0, 0.0f, 0.0 or "".
// A key holding another type than the one asked for reads as follows (anything not listed reads
// as the asked type's default):
//   bool   <- int, float, double: value != 0 (so NaN can never be read: NaN is never stored)
//   int    <- bool: 0/1; float, double: truncated toward zero, clamped to the int32 range
//   float  <- bool: 0/1; int: nearest float; double: nearest float, clamped to +-FLT_MAX
//             ("now_distance" is saved as double and once read as float)
//   double <- bool: 0/1; int, float: exact
//   text   <- text only; a number does not read as text and text does not read as a number
// Writes: a set replaces the key's value and its type. A double or float set to NaN is refused
// (the key keeps what it had, a warning is logged once per key) because a NaN money or distance,
// re-read after every save, would never recover. Infinities, -0.0 and denormals round-trip bit
// for bit.
//
// Failures never reach the caller; health() tells what the player should be told.
//  - Each row carries a checksum of its key and value. A row whose checksum fails is taken from
//    the newest backup that holds the key, else it reads as absent; a log line names it.
//  - Backups: open() copies a non-empty store into "backups/" beside the file (SQLite's online
//    backup API, newest five kept); backupNow() takes one more (the game does so after an
//    auto-save, at most every ten minutes of play).
//  - A file that fails its checks (not ours, unknown layout, damaged pages, unreadable) is rebuilt
//    from the newest backup that passes the checks, with every value still readable from the
//    damaged file laid over it (the keys named by setKnownKeys and those of the backup are looked
//    up one by one). The rebuilt store is written beside the damaged file and made durable; only
//    then is the damaged file renamed aside to "<path>.broken-YYYYMMDD-HHMMSS" and the rebuilt one
//    put in its place (StoreRebuild), so a kill at any moment loses nothing: the next open finishes
//    the swap, or rebuilds again from the damaged file still in place. A store file that is
//    missing or empty while backups exist is rebuilt from the newest good backup.
//  - When a saved game was there and nothing of it can be kept (the file and every backup fail
//    their checks, or the file was emptied with no backup), the store starts afresh, the damaged
//    files stay set aside (a failed backup is renamed "<backup>.broken") and health().lost says so.
//  - A journal beside the file that is not the store's own is set aside (see StoreJournal) and
//    never replayed; the file itself is kept.
//  - One running copy per save (StoreLock): while another copy holds the save, open() only reads
//    it (health().inUseElsewhere) and writes nothing, so neither copy overwrites the other.
//  - A file that can be read but not written is loaded and kept in memory for the run; a folder
//    that cannot be created leaves the store in memory only. One log line each.
//  - Values the log cannot take (a full disk) stay in memory and are written together, in one
//    record, as soon as the disk takes them (tried with the sets that follow, at most every quarter
//    second); older backups are removed first to make room, and the journal is folded in so its
//    space is used again. health().writeFailing stays true until everything is on disk (in the log
//    or the file); unsavedCount() says how much is in neither, and close() logs what it could not
//    write.
//  - The journal is folded in on a worker thread (StoreCheckpointer), every two hundred journal
//    pages, so the game thread never waits for the disk; checkpoint() does it at once, for when the
//    game goes to the background.
//  - A redo log beside the file that is not this store's (another save's identity) is set aside as
//    "<path>-redo.foreign-YYYYMMDD-HHMMSS" and never replayed. Recovery of a damaged file lays the
//    log's records over the rescued values (those after the damaged file's mark, or all of them
//    when the mark cannot be read). A copy that only reads (a save in use) lays them over what it
//    reads too.
//  - The disk refusing the writer (a full disk, a file held by another program) leaves the records
//    in the log, which then goes on growing instead of starting again; the writer tries again at
//    most every quarter second. health().writeFailing stays true while the log or the file refuses
//    writes; close() says how many values wait in the log for the next start.
//  - checkpoint(), backupNow(), replaceAll(), flush() and close() first wait for the writer to
//    apply what is logged (one commit of the writer, a few milliseconds; these are rare).
//
// Batches: what belongs together (a purchase, a sale, a whole save) is set inside one Batch:
//     {
//         KeyValueStore::Batch batch(store);
//         store.setDouble("money", money);
//         store.setBool("ship_is_buy_3", true);
//     }  // both reach the disk here, in one record of the log
// While a Batch lives, sets change the values in memory at once (a get returns them) and are held
// back from the disk; when the outermost Batch ends they are written together in one record (and
// applied to the file in one transaction), so a kill leaves all of them or none. Batches nest: an
// inner one joins the outer.
//
// Main thread only (the writer thread uses the connection only while the main thread does not; the
// checkpoint worker keeps to its own). Destruction closes the file without logging, so a store
// living until process end is safe to destroy after the log has gone.
class KeyValueStore {
public:
    enum class Type : uint8_t { Bool = 1, Int = 2, Float = 3, Double = 4, Text = 5 };
    using Value = StoreValue;

    struct Health {
        bool persistent = false;      // sets reach the disk
        bool readOnly = false;        // the saved values were loaded but this run's changes will not be kept
        bool writeFailing = false;    // the latest set did not reach the disk; it is retried
        bool recovered = false;       // open() found damage and put values back; recoveryNote() says what
        bool lost = false;            // open() found a saved game and nothing of it could be kept
        bool inUseElsewhere = false;  // another running copy holds the save: it was only read
    };

    class Batch {
    public:
        explicit Batch(KeyValueStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& m_store;
    };

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Keys the owner knows it uses; a damaged file is searched for each of them. Set before open().
    void setKnownKeys(std::vector<std::string> keys);

    // Loads every value of the file at `path` (created with its folder when missing). Returns true
    // when sets will reach the disk; false when the store runs in memory only (empty path, folder
    // not writable, read-only file, file locked by another process). Any previous file is closed first.
    bool open(const std::string& path);
    // Checkpoints the journal into the main file and closes it; the values stay readable in memory.
    void close();
    // Folds the write-ahead journal into the main file and truncates it (app going to background).
    void checkpoint();
    // Copies the store into a new backup now. False when there is no file or the copy failed.
    bool backupNow();
    // Replaces every value, in one transaction: all or nothing. False (nothing changed) when the
    // store has no file to write or the write failed.
    bool replaceAll(const StoreValues& values);
    // Waits until everything set is in the store file itself (past the redo log). False when the
    // disk refuses it for now; it stays in the log and is tried again.
    bool flush();

    bool isPersistent() const { return m_db != nullptr; }
    Health health() const;
    // What open() recovered and from where, in a sentence (empty when nothing was).
    const std::string& recoveryNote() const { return m_recoveryNote; }
    const StoreBackups& backups() const { return m_backups; }

    bool getBool(std::string_view key) const;
    int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    double getDouble(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);

    bool contains(std::string_view key) const;
    // The type the key was last written with; nullopt for a key never written.
    std::optional<Type> typeOf(std::string_view key) const;
    size_t size() const { return m_values.size(); }
    // Values set but not on disk (outside a batch: refused by the disk, retried).
    size_t unsavedCount() const { return m_batchDepth > 0 ? 0 : m_pending.size(); }
    const StoreValues& values() const { return m_values; }
    // For crash tests: called with the name of each marked step just before the store takes it
    // ("commit", "logged" once the record is in the log and not yet with the writer,
    // "journal-unnoted" on the writer thread, and the recovery steps of StoreRecovery); a test
    // kills the process there.
    using StepHook = void (*)(const char* step);
    static void setStepHook(StepHook hook);
    // Reached by the store and its helpers at each marked step.
    static void reachStep(const char* step);

    // A hash of every key, type and value, independent of the order they were written in.
    uint64_t contentHash() const;
    // Every key held, in byte order (a stable order for fingerprints and listings).
    std::vector<std::string> keys() const;

private:
    using OpenResult = StoreLayout::Verdict;

    const Value* find(std::string_view key) const;
    void put(std::string_view key, Value value);
    bool writeRow(const std::string& key, const Value& value);
    bool writeAll(const StoreValues& values, bool replace);
    bool writeValues(const StoreValues& values, StoreRedoRecord::Position upTo);
    bool applyBatch(std::string_view records, StoreRedoRecord::Position upTo, bool& synced);
    bool syncJournal();
    bool logPending();
    void commitPending(bool force = false);
    void startLog();
    void layLog(const StoreRedoLog::Mark* mark, StoreValues& values) const;
    void startWriter(StoreRedoRecord::Position applied);
    std::unique_lock<std::mutex> guardJournal();
    static int onCommit(void* store, sqlite3* db, const char* schema, int frames);
    static bool runStep(sqlite3_stmt* stmt);
    void afterWrite();
    void refuseNaN(std::string_view key);

    void checkJournal();
    OpenResult openFile(std::string& why, bool& fresh);
    OpenResult loadRows(std::string& why);
    bool migrate();
    bool loadReadOnly(std::string& why);
    void finishRecovery();
    void recoverDamaged(const std::string& why);
    void recoverMissing(bool emptied);
    void noteLoss(const std::string& what);
    std::string asideTarget() const;
    void forgetJournal();
    void repairRows();
    void deleteRow(const std::string& key);
    void closeDb(bool quiet);
    void shutDown(bool quiet);
    void foldJournal();

    StoreValues m_values;
    std::vector<std::string> m_knownKeys;
    // Keys set in memory but not yet on disk: inside an open batch, or refused by the disk (then
    // retried, all together, with the next commit).
    std::unordered_set<std::string> m_pending;
    int m_batchDepth = 0;
    int m_lastError = 0;  // SQLite's result for the latest commit that failed
    int m_logError = 0;   // errno of the latest record the log refused
    std::chrono::steady_clock::time_point m_nextRetry;
    StoreCheckpointer m_checkpointer;
    bool m_recordOpen = false;  // the record accepts the next journal too
    std::unordered_set<std::string> m_nanWarned;
    // Keys of rows whose checksum failed at open.
    std::vector<std::string> m_badRows;
    std::string m_path;
    StoreBackups m_backups;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    int64_t m_fileVersion = 0;
    int m_strayRows = 0;  // rows whose key is not text, removed at open
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    int m_journalFrames = 0;  // pages in the journal after the latest commit
    bool m_journalNoted = false;
    std::string m_notedHeader;
    bool m_logFailing = false;    // the latest record did not reach the redo log
    bool m_applyFailing = false;  // the writer's latest batch did not reach the file (writer thread)
    size_t m_unsyncedBytes = 0;   // records applied since the journal was last synced (writer thread)
    bool m_walJournal = true;     // the file keeps a write-ahead journal (else a rollback journal)
    // The redo log: the game thread writes each commit to it; the writer applies it to the file.
    StoreRedoLog m_log;
    StoreRedoLog::Mark m_mark;           // the file's identity and what it had applied at open
    StoreRedoRecord::Position m_logged;  // the latest record written to the log
    uint64_t m_logEnd = 0;               // bytes of the log's current generation
    bool m_logClaimed = false;           // the log's records went into a rebuilt store
    std::string m_record;                // the record being built, its buffer kept from one commit to the next
    std::string m_replay;                // records open() could not apply, for the writer
    sqlite3_stmt* m_markUpdate = nullptr;
    // Held by whoever uses the connection: the writer thread, or the game thread once it has
    // drained the writer (checkpoint, backup, replaceAll, close).
    std::mutex m_dbMutex;
    StoreWriter m_writer;
    bool m_readOnly = false;
    bool m_recovered = false;
    bool m_lost = false;
    bool m_inUseElsewhere = false;
    StoreLock m_lock;
    std::string m_recoveryNote;
};

}  // namespace engine
