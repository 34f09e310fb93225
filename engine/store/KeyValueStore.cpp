#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <strings.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/store/StoreJournal.h"
#include "engine/store/StoreLayout.h"
#include "engine/store/StoreRebuild.h"
#include "engine/store/StoreRecovery.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

using StoreRow::kApplicationId;
using StoreRow::kSchemaVersion;
using StoreRow::queryInt;
using StoreRow::queryText;

// Long enough to ride out another process's checkpoint, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMs = 250;
// Journal pages past which the worker folds the journal in (about 800 KB; it is otherwise never
// folded in behind the store's back, so it starts afresh only when the store can note it). The
// writer coalesces what the game sets, so its commits are few and each adds only a few pages.
constexpr int kFramesPerCheckpoint = 200;
// The writer syncs the journal once this much has been logged since its last sync: the log keeps
// what a power cut could take back until then (a few minutes of taps, at most this big plus one batch).
constexpr size_t kSyncEvery = 64 * 1024;
// While the disk refuses writes, what is held back is tried again at most this often.
constexpr std::chrono::milliseconds kRetryEvery{250};

using StoreRow::kCreateSchema;
using StoreRow::kUpsert;

bool isDamage(int rc) { return StoreLayout::isDamage(rc); }

std::string describe(sqlite3* db, int rc) { return StoreLayout::describe(db, rc); }

std::string timestamp() {
    std::time_t now = static_cast<std::time_t>(Clock::nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// A path as a "file:" URI, so that read-only and immutable opens can be asked for.
std::string fileUri(const std::string& path, const char* query) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

void harden(sqlite3* db) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The file may be another program's: no schema code of its own may run, and closing must not
    // fold its journal into it, so its bytes stay as they were until we accept it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Reached from the writer thread too.
std::atomic<KeyValueStore::StepHook> s_stepHook{nullptr};

}  // namespace

void KeyValueStore::setStepHook(StepHook hook) { s_stepHook = hook; }

void KeyValueStore::reachStep(const char* step) {
    const StepHook hook = s_stepHook.load();
    if (hook != nullptr) hook(step);
}

KeyValueStore::Batch::Batch(KeyValueStore& store) : m_store(store) { ++m_store.m_batchDepth; }

KeyValueStore::Batch::~Batch() {
    if (--m_store.m_batchDepth == 0) {
        m_store.commitPending();
    }
}

KeyValueStore::~KeyValueStore() { shutDown(true); }

void KeyValueStore::setKnownKeys(std::vector<std::string> keys) { m_knownKeys = std::move(keys); }

KeyValueStore::Health KeyValueStore::health() const {
    Health health;
    health.persistent = m_db != nullptr;
    health.readOnly = m_readOnly;
    health.writeFailing = m_logFailing || m_writer.failing();
    health.recovered = m_recovered;
    health.lost = m_lost;
    health.inUseElsewhere = m_inUseElsewhere;
    return health;
}

bool KeyValueStore::open(const std::string& path) {
    // SQLite's count of its own memory takes a lock around every allocation; nothing reads it.
    // Only possible before its first use; later it stays as it is.
    static const bool unmetered = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)unmetered;
    close();
    m_values.clear();
    m_pending.clear();
    m_nanWarned.clear();
    m_badRows.clear();
    m_strayRows = 0;
    m_logFailing = false;
    m_applyFailing = false;
    m_logClaimed = false;
    m_replay.clear();
    m_mark = {};
    m_readOnly = false;
    m_recovered = false;
    m_lost = false;
    m_inUseElsewhere = false;
    m_recoveryNote.clear();
    m_path = path;
    m_backups.setStorePath(path);

    if (path.empty()) {
        Log::warning("store: no file given; progress is kept in memory only this run");
        return false;
    }
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder)) {
            Log::warning("store: cannot create the folder %s (%s); progress is kept in memory only this run",
                         folder.c_str(), ec ? ec.message().c_str() : "not a folder");
            return false;
        }
    }
    if (exists(path) && !fs::is_regular_file(path, ec)) {
        Log::warning("store: %s is not a file; progress is kept in memory only this run", path.c_str());
        return false;
    }
    if (m_lock.acquire(path) == StoreLock::Result::InUse) {
        m_inUseElsewhere = true;
        std::string why;
        m_readOnly = loadReadOnly(why);
        Log::error(
            "store: %s is in use by another running copy of the game; this copy only reads it and keeps "
            "nothing",
            path.c_str());
        return false;
    }
    finishRecovery();
    m_notedHeader = StoreJournal::notedHeader(path);
    m_journalNoted = false;
    m_recordOpen = false;
    checkJournal();

    std::string why;
    bool fresh = false;
    const bool emptied = exists(path) && fs::file_size(path, ec) == 0 && !ec;
    OpenResult result = openFile(why, fresh);
    if (result == OpenResult::Damaged) {
        recoverDamaged(why);
    } else if (result == OpenResult::Unavailable) {
        closeDb(true);
        if (loadReadOnly(why)) {
            m_readOnly = true;
            Log::warning(
                "store: %s can be read but not written (%s); saved progress is loaded, this run's is "
                "kept in memory only",
                path.c_str(), why.c_str());
        } else {
            Log::warning("store: %s cannot be used (%s); progress is kept in memory only this run", path.c_str(),
                         why.c_str());
        }
        return false;
    } else if (fresh) {
        recoverMissing(emptied);
    } else {
        repairRows();
    }
    if (m_db != nullptr) {
        startLog();
    }
    if (m_db != nullptr && !m_values.empty()) {
        m_backups.take(m_db);
    }
    if (m_db != nullptr) {
        m_checkpointer.start(m_path);
        startWriter(m_mark.applied);
        // Values put back while opening (from a backup, over a failed checksum) go to the log now.
        commitPending(true);
    }
    return m_db != nullptr;
}

void KeyValueStore::checkJournal() {
    const StoreJournal::Check check = StoreJournal::check(m_path);
    if (check == StoreJournal::Check::None || check == StoreJournal::Check::Ours) {
        return;
    }
    if (check == StoreJournal::Check::Unrecorded) {
        Log::info("store: %s-wal was left by a run that did not note its journal; folding it in", m_path.c_str());
        return;
    }
    const char* what =
        check == StoreJournal::Check::Foreign ? "is the journal of another copy of the save" : "is not a journal";
    const std::string target = StoreJournal::setAside(m_path, timestamp());
    if (target.empty()) {
        std::error_code ec;
        fs::remove(m_path + "-wal", ec);
        Log::warning("store: %s-wal %s; it cannot be moved, so it was removed unread", m_path.c_str(), what);
        return;
    }
    Log::warning("store: %s-wal %s; set it aside as %s and opened the store without it", m_path.c_str(), what,
                 target.c_str());
}

KeyValueStore::OpenResult KeyValueStore::openFile(std::string& why, bool& fresh) {
    fresh = false;
    // sqlite reports a file it may not read as "cannot open", which is also what a locked-down
    // folder gives; asking first tells an unreadable store (set aside) from an unusable folder.
    int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno == EACCES) {
        why = "cannot be read";
        return OpenResult::Damaged;
    } else if (errno != ENOENT) {
        why = std::strerror(errno);
        return OpenResult::Unavailable;
    }

    int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        why = describe(m_db, rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    harden(m_db);

    OpenResult result = StoreLayout::check(m_db, m_fileVersion, fresh, why);
    if (result != OpenResult::Ready) {
        return result;
    }
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        why = "the file is read-only";
        return OpenResult::Unavailable;
    }

    std::string mode;
    rc = queryText(m_db, "PRAGMA journal_mode = WAL", mode);
    if (rc != SQLITE_OK) {
        why = describe(m_db, rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    m_walJournal = mode == "wal";
    if (!m_walJournal) {
        // Still durable with a rollback journal, only slower per set.
        Log::warning("store: %s cannot use a write-ahead journal (mode \"%s\")", m_path.c_str(), mode.c_str());
    }
    // Only the writer thread commits (and open). Its commits are not synced one by one: the writer
    // syncs the journal once enough has been logged, and only then may the redo log start again
    // over the records it holds (syncing every commit would cost a sync for every tap).
    rc = sqlite3_exec(m_db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = describe(m_db, rc);
        return OpenResult::Unavailable;
    }
    // The worker folds the journal in (never the commit itself), once it has grown this long.
    sqlite3_wal_hook(m_db, &KeyValueStore::onCommit, this);
    if (fresh) {
        rc = sqlite3_exec(m_db, kCreateSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            why = describe(m_db, rc);
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
        }
        m_fileVersion = kSchemaVersion;
    } else {
        result = loadRows(why);
        if (result != OpenResult::Ready) {
            return result;
        }
    }
    if (m_strayRows > 0 &&
        sqlite3_exec(m_db, "DELETE FROM kv WHERE typeof(key) <> 'text'", nullptr, nullptr, nullptr) != SQLITE_OK) {
        why = "its stray rows cannot be removed (" + describe(m_db, sqlite3_errcode(m_db)) + ")";
        return OpenResult::Unavailable;
    }
    if (m_fileVersion == 1 && !migrate()) {
        why = "its layout cannot be brought up to date (" + describe(m_db, sqlite3_errcode(m_db)) + ")";
        return OpenResult::Unavailable;
    }
    // The upsert may be prepared already (a first-layout store brought up to date).
    rc = SQLITE_OK;
    if (m_upsert == nullptr) {
        rc = sqlite3_prepare_v3(m_db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(m_db, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &m_begin, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(m_db, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &m_commit, nullptr);
    }
    if (rc == SQLITE_OK && !StoreRedoLog::readMark(m_db, m_mark) && !StoreRedoLog::createMark(m_db, m_mark)) {
        rc = sqlite3_errcode(m_db);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(m_db, StoreRedoLog::kUpdateMark, -1, SQLITE_PREPARE_PERSISTENT, &m_markUpdate, nullptr);
    }
    if (rc != SQLITE_OK) {
        why = describe(m_db, rc);
        return OpenResult::Unavailable;
    }
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ready;
}

KeyValueStore::OpenResult KeyValueStore::loadRows(std::string& why) {
    const bool withChecksum = m_fileVersion != 1;
    sqlite3_stmt* stmt = nullptr;
    int rc =
        sqlite3_prepare_v2(m_db,
                           withChecksum ? "SELECT key, type, value, sum FROM kv" : "SELECT key, type, value FROM kv",
                           -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        why = "has no store table (" + describe(m_db, rc) + ")";
        sqlite3_finalize(stmt);
        return rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? OpenResult::Unavailable : OpenResult::Damaged;
    }
    int skipped = 0;
    StoreRow::Row row;
    std::string previous;
    bool first = true;
    bool outOfOrder = false;
    while (!outOfOrder && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const StoreRow::Verdict verdict = StoreRow::read(stmt, withChecksum, row);
        if (verdict != StoreRow::Verdict::StrayKey) {
            // A sound table hands its keys over in strictly rising byte order; a damaged one that
            // slipped past the page check could hide one key behind another or let a set add a
            // second row for a key.
            outOfOrder = !first && row.key.compare(previous) <= 0;
            previous = row.key;
            first = false;
        }
        switch (verdict) {
            case StoreRow::Verdict::Good: m_values.insert_or_assign(std::move(row.key), std::move(row.value)); break;
            case StoreRow::Verdict::BadChecksum: m_badRows.push_back(row.key); break;
            case StoreRow::Verdict::Unreadable: ++skipped; break;
            case StoreRow::Verdict::StrayKey:
                ++skipped;
                ++m_strayRows;
                break;
        }
    }
    if (outOfOrder || rc != SQLITE_DONE) {
        why = outOfOrder ? "has its keys out of order" : describe(m_db, rc);
        sqlite3_finalize(stmt);
        m_values.clear();
        m_badRows.clear();
        return outOfOrder || isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    sqlite3_finalize(stmt);
    if (skipped > 0) {
        Log::warning("store: %s has %d unreadable entries; they read as absent", m_path.c_str(), skipped);
    }
    return OpenResult::Ready;
}

// A store of the first layout gets its checksum column, every row's checksum written in the
// same transaction.
bool KeyValueStore::migrate() {
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE; ALTER TABLE kv ADD COLUMN sum INTEGER NOT NULL DEFAULT 0;", nullptr,
                     nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (sqlite3_prepare_v3(m_db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr) != SQLITE_OK) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    for (const auto& [key, value] : m_values) {
        if (!writeRow(key, value)) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (sqlite3_exec(m_db, "PRAGMA user_version = 2; COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    m_fileVersion = kSchemaVersion;
    return true;
}

bool KeyValueStore::loadReadOnly(std::string& why) {
    // A read-only open still wants the journal's index beside the file; an immutable open reads
    // the main file alone when even that cannot be made.
    for (const char* query : {"mode=ro", "immutable=1"}) {
        m_values.clear();
        m_badRows.clear();
        const std::string uri = fileUri(m_path, query);
        int rc = sqlite3_open_v2(uri.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        bool fresh = false;
        std::string ignored;
        bool loaded = rc == SQLITE_OK;
        StoreRedoLog::Mark mark;
        bool marked = false;
        if (loaded) {
            harden(m_db);
            loaded = StoreLayout::check(m_db, m_fileVersion, fresh, ignored) == OpenResult::Ready &&
                     (fresh || loadRows(ignored) == OpenResult::Ready);
            marked = loaded && StoreRedoLog::readMark(m_db, mark);
        }
        closeDb(true);
        if (loaded) {
            repairRows();
            // The running copy's latest sets may still wait in its log.
            if (marked) {
                layLog(&mark, m_values);
            }
            return true;
        }
    }
    m_values.clear();
    if (why.empty()) why = "cannot be read";
    return false;
}

// A recovery killed last run is finished from the files it left before anything else is opened.
void KeyValueStore::finishRecovery() {
    std::string why;
    const StoreRebuild::Leftover leftover = StoreRebuild::finishInterrupted(m_path, asideTarget(), why);
    if (leftover == StoreRebuild::Leftover::Finished) {
        m_recovered = true;
        m_recoveryNote = "The saved game was damaged; its recovery, interrupted last time, was finished.";
        Log::warning("store: finished the recovery of %s that was interrupted last run", m_path.c_str());
    } else if (leftover == StoreRebuild::Leftover::Discarded) {
        Log::info("store: the recovery of %s was interrupted before its store was complete; it starts again",
                  m_path.c_str());
    } else if (leftover == StoreRebuild::Leftover::Failed) {
        Log::error("store: the recovery of %s interrupted last run cannot be finished (%s)", m_path.c_str(),
                   why.c_str());
    }
}

void KeyValueStore::recoverDamaged(const std::string& why) {
    StoreRedoLog::Mark mark;
    const bool marked = m_db != nullptr && StoreRedoLog::readMark(m_db, mark);
    closeDb(true);
    m_values.clear();
    m_badRows.clear();
    StoreRecovery::Rebuilt rebuilt = StoreRecovery::rebuild(m_path, m_knownKeys, m_backups);
    // The latest sets, still in the log, come over what was rescued (the whole log when the damaged
    // file no longer says how far it had applied it).
    layLog(marked ? &mark : nullptr, rebuilt.values);
    const std::string target = asideTarget();
    std::string reason;
    bool fresh = false;
    if (rebuilt.values.empty()) {
        // Nothing to rescue: the damaged file goes aside for a later look and the store starts afresh.
        if (!StoreRebuild::setAside(m_path, target, reason)) {
            Log::error("store: %s %s and cannot be moved aside (%s); progress is kept in memory only this run",
                       m_path.c_str(), why.c_str(), reason.c_str());
            return;
        }
        forgetJournal();
        if (openFile(reason, fresh) != OpenResult::Ready) {
            closeDb(true);
            Log::error("store: %s cannot be started afresh (%s); progress is kept in memory only this run",
                       m_path.c_str(), reason.c_str());
        }
        noteLoss("store: " + m_path + " " + why + "; nothing in it or its backups could be read; moved it aside to " +
                 target + " and started a fresh store");
        return;
    }
    bool swapped = StoreRebuild::writeBeside(m_path, rebuilt.values, reason);
    if (swapped) {
        reachStep("recovery-built");
        swapped = StoreRebuild::setAside(m_path, target, reason);
    }
    if (swapped) {
        reachStep("recovery-set-aside");
        swapped = StoreRebuild::putInPlace(m_path, reason);
        forgetJournal();
    }
    if (swapped && openFile(reason, fresh) == OpenResult::Ready) {
        m_logClaimed = true;
    } else {
        // The damaged file stays where it is (or the rebuilt store waits beside it) for the next start.
        closeDb(true);
        m_values = rebuilt.values;
        Log::error(
            "store: %s %s and its rebuilt store cannot be put in place (%s); progress is kept in memory "
            "only this run",
            m_path.c_str(), why.c_str(), reason.c_str());
    }
    m_recovered = true;
    m_recoveryNote =
        "The saved game was damaged. " + std::to_string(rebuilt.fromFile) + " values were read back from it";
    if (!rebuilt.backupPath.empty()) {
        m_recoveryNote += " and " + std::to_string(rebuilt.fromBackup) + " taken from the backup of " +
                          StoreRecovery::backupTime(rebuilt.backupPath);
    }
    m_recoveryNote += ".";
    Log::warning("store: %s %s; moved it aside to %s and recovered %zu values from it and %zu from the backup %s",
                 m_path.c_str(), why.c_str(), swapped ? target.c_str() : "(not moved)", rebuilt.fromFile,
                 rebuilt.fromBackup, rebuilt.backupPath.empty() ? "(none)" : rebuilt.backupPath.c_str());
}

// A store file that is missing or empty while backups exist was lost, not new: the newest good
// backup comes back. An emptied file without one, or with none that passes its checks, is a loss.
void KeyValueStore::recoverMissing(bool emptied) {
    std::string from;
    const bool anyBackup = !m_backups.list().empty();
    std::optional<StoreValues> backup = m_backups.newestGood(&from);
    if (!backup || backup->empty()) {
        if (anyBackup && !backup) {
            noteLoss("store: " + m_path + " was missing or empty and no backup passes its checks; started afresh");
        } else if (emptied && !anyBackup) {
            noteLoss("store: " + m_path + " was emptied and there is no backup; started afresh");
        }
        return;
    }
    if (!writeAll(*backup, true)) {
        return;
    }
    m_recovered = true;
    m_recoveryNote =
        "The saved game was missing; it was restored from the backup of " + StoreRecovery::backupTime(from) + ".";
    Log::warning("store: %s was missing or empty; restored %zu values from the backup %s", m_path.c_str(),
                 backup->size(), from.c_str());
}

// Backups that fail their checks are kept for a later rescue, under a name the rotation passes over.
void KeyValueStore::noteLoss(const std::string& what) {
    m_lost = true;
    m_recoveryNote = "The saved game and its backups could not be read; the game starts over.";
    for (const std::string& backup : m_backups.list()) {
        std::error_code ec;
        fs::rename(backup, backup + ".broken", ec);
    }
    Log::error("%s", what.c_str());
}

// The journal record went aside with the damaged file; the new store's journal is noted afresh.
void KeyValueStore::forgetJournal() {
    m_notedHeader.clear();
    m_journalNoted = false;
    m_recordOpen = false;
}

std::string KeyValueStore::asideTarget() const {
    std::string target = m_path + ".broken-" + timestamp();
    for (int n = 2; exists(target) || exists(target + "-wal"); ++n) {
        target = m_path + ".broken-" + timestamp() + "-" + std::to_string(n);
    }
    return target;
}

void KeyValueStore::repairRows() {
    const StoreRecovery::Repair repair = StoreRecovery::repair(m_badRows, m_values, m_backups);
    m_badRows.clear();
    if (repair.empty()) {
        return;
    }
    for (const auto& [key, value] : repair.restore) {
        put(key, value);
    }
    for (const std::string& key : repair.absent) {
        m_values.erase(key);
        deleteRow(key);
    }
    std::string names;
    for (const auto* list : {&repair.restoredFailed, &repair.absent}) {
        for (const std::string& key : *list) {
            if (names.size() > 200) break;
            names += (names.empty() ? "\"" : ", \"") + key + "\"";
        }
    }
    const size_t failed = repair.restoredFailed.size() + repair.absent.size();
    Log::warning(
        "store: %s: %zu values failed their checksum (%s); %zu taken from a backup, %zu read as absent; "
        "%zu missing values taken from the newest backup",
        m_path.c_str(), failed, names.c_str(), repair.restoredFailed.size(), repair.absent.size(),
        repair.restoredMissing);
    m_recovered = true;
    m_recoveryNote = "Part of the saved game was damaged; " + std::to_string(repair.restore.size()) +
                     " values were taken from a backup.";
}

void KeyValueStore::deleteRow(const std::string& key) {
    if (m_db == nullptr) {
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "DELETE FROM kv WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
}

void KeyValueStore::closeDb(bool quiet) {
    m_writer.stop();
    m_checkpointer.stop();
    m_log.close();
    for (sqlite3_stmt** stmt : {&m_upsert, &m_begin, &m_commit, &m_markUpdate}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (m_db != nullptr) {
        int rc = sqlite3_close(m_db);
        if (rc != SQLITE_OK && !quiet) {
            Log::warning("store: closing %s: %s", m_path.c_str(), sqlite3_errstr(rc));
        }
        if (rc != SQLITE_OK) {
            sqlite3_close_v2(m_db);
        }
        m_db = nullptr;
    }
}

void KeyValueStore::close() { shutDown(false); }

void KeyValueStore::shutDown(bool quiet) {
    if (m_db == nullptr) {
        m_lock.release();
        return;
    }
    commitPending(true);
    m_writer.drain();
    const std::string waiting = m_writer.takeWaiting();
    if (quiet) {
        // Nothing is said (the log may be gone), but the file is left as close() leaves it.
    } else if (!m_pending.empty()) {
        std::string names;
        for (const std::string& key : m_pending) {
            if (names.size() > 200) break;
            names += (names.empty() ? "\"" : ", \"") + key + "\"";
        }
        Log::error("store: %zu values could not be written to %s before it closed and are lost (%s)", m_pending.size(),
                   m_path.c_str(), names.c_str());
    }
    if (!waiting.empty() && !quiet) {
        std::unordered_set<std::string> keys;
        for (const StoreRedoRecord::Record& record : StoreRedoRecord::readChain(waiting).records) {
            for (const auto& entry : record.values)
                keys.insert(entry.first);
        }
        Log::error(
            "store: %zu values could not be written to %s before it closed; they are kept in %s and written when "
            "the game next starts",
            keys.size(), m_path.c_str(), StoreRedoLog::pathOf(m_path).c_str());
    }
    if (!quiet) {
        foldJournal();
    }
    if (waiting.empty() && m_pending.empty()) {
        // The file holds every record, durably: the next open starts a new log.
        m_log.close();
        StoreRedoLog::remove(m_path);
    }
    closeDb(quiet);
    m_lock.release();
}

void KeyValueStore::checkpoint() {
    if (m_db == nullptr) {
        return;
    }
    commitPending(true);
    m_writer.drain();
    foldJournal();
}

void KeyValueStore::foldJournal() {
    std::lock_guard<std::mutex> connection(m_dbMutex);
    // The worker's pass, and the record it keeps, end first.
    std::lock_guard<std::mutex> gate(m_checkpointer.gate());
    int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // The journal starts afresh with its next write, under a new header to be noted.
    m_journalNoted = false;
    if (rc != SQLITE_OK) {
        // Nothing is lost: the journal stays and is folded in on a later checkpoint or open.
        Log::warning("store: checkpoint of %s did not finish: %s", m_path.c_str(), describe(m_db, rc).c_str());
    }
}

bool KeyValueStore::backupNow() {
    if (m_db == nullptr) {
        return false;
    }
    commitPending(true);
    m_writer.drain();
    std::lock_guard<std::mutex> connection(m_dbMutex);
    return m_backups.take(m_db);
}

bool KeyValueStore::flush() {
    if (m_db == nullptr) {
        return false;
    }
    commitPending(true);
    return m_writer.drain() && m_pending.empty();
}

bool KeyValueStore::writeAll(const StoreValues& values, bool replace) {
    if (m_db == nullptr || m_upsert == nullptr) {
        return false;
    }
    const auto gate = guardJournal();
    bool ok = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && replace) {
        ok = sqlite3_exec(m_db, "DELETE FROM kv", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    for (auto it = values.begin(); ok && it != values.end(); ++it) {
        ok = writeRow(it->first, it->second);
    }
    ok = ok && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (replace) {
        m_values = values;
        m_pending.clear();
    } else {
        for (const auto& [key, value] : values) {
            m_values.insert_or_assign(key, value);
            m_pending.erase(key);
        }
    }
    afterWrite();
    return true;
}

bool KeyValueStore::replaceAll(const StoreValues& values) {
    if (m_db == nullptr) {
        return false;
    }
    // Records still waiting would be laid over the new values at the next open.
    commitPending(true);
    if (!m_writer.drain()) {
        return false;
    }
    std::lock_guard<std::mutex> connection(m_dbMutex);
    if (!writeAll(values, true)) {
        return false;
    }
    // Keys are otherwise never removed, so the newest backup must not bring back the ones dropped here.
    m_backups.take(m_db);
    return true;
}

// The log beside the file: its records after the file's mark are laid over the values and written
// into the file in one transaction; the log then starts its next generation from nothing. A log
// of another save is set aside unread.
void KeyValueStore::startLog() {
    const std::string bytes = StoreRedoLog::readAll(m_path);
    const StoreRedoRecord::Chain chain = StoreRedoRecord::readChain(bytes);
    StoreRedoRecord::Position last = m_mark.applied;
    StoreValues replayed;
    std::vector<size_t> pending;  // records after the mark
    if (!chain.records.empty() && !m_logClaimed) {
        if (chain.records.front().identity != m_mark.identity) {
            const std::string target = StoreRedoLog::setAside(m_path, timestamp());
            Log::warning("store: %s is the redo log of another save; %s", StoreRedoLog::pathOf(m_path).c_str(),
                         target.empty() ? "it cannot be moved, so it is started afresh unread"
                                        : ("set it aside as " + target + " and opened the store without it").c_str());
        } else {
            for (size_t i = 0; i < chain.records.size(); ++i) {
                const StoreRedoRecord::Record& record = chain.records[i];
                if (!record.position.after(m_mark.applied)) continue;
                pending.push_back(i);
                for (const auto& [key, value] : record.values)
                    replayed.insert_or_assign(key, value);
                last = record.position;
            }
        }
    }
    for (const auto& [key, value] : replayed) {
        m_values.insert_or_assign(key, value);
    }
    const bool applied = replayed.empty() || writeValues(replayed, last);
    int error = 0;
    if (applied) {
        m_mark.applied = last;
        const uint64_t newest = chain.records.empty() ? 0 : chain.records.back().position.generation;
        m_logged = {std::max(m_mark.applied.generation, newest) + 1, 0};
        m_logEnd = 0;
        m_mark.applied = m_logged;
        if (m_log.open(m_path, true, error)) {
            return;
        }
    } else if (m_log.open(m_path, false, error)) {
        // The file refuses them for now: they stay in the log, which goes on after them, and the
        // writer tries them again.
        m_logged = chain.records.back().position;
        m_logEnd = chain.end;
        for (size_t i : pending) {
            const size_t end = i + 1 < chain.starts.size() ? chain.starts[i + 1] : chain.end;
            m_replay.append(bytes, chain.starts[i], end - chain.starts[i]);
        }
        return;
    }
    Log::warning("store: the redo log of %s cannot be opened (%s); progress is kept in memory only this run",
                 m_path.c_str(), std::strerror(error));
    closeDb(true);
}

uint64_t KeyValueStore::contentHash() const {
    std::vector<const StoreValues::value_type*> entries;
    entries.reserve(m_values.size());
    for (const auto& entry : m_values)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const auto* entry : entries) {
        uint64_t sum = static_cast<uint64_t>(StoreRow::checksum(entry->first, entry->second));
        for (int i = 0; i < 8; ++i) {
            hash ^= (sum >> (8 * i)) & 0xff;
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

bool KeyValueStore::contains(std::string_view key) const { return find(key) != nullptr; }

std::optional<KeyValueStore::Type> KeyValueStore::typeOf(std::string_view key) const {
    const Value* value = find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    return static_cast<Type>(value->index() + 1);
}

bool KeyValueStore::getBool(std::string_view key) const { return StoreRow::asBool(find(key)); }

int32_t KeyValueStore::getInt(std::string_view key) const { return StoreRow::asInt(find(key)); }

float KeyValueStore::getFloat(std::string_view key) const { return StoreRow::asFloat(find(key)); }

double KeyValueStore::getDouble(std::string_view key) const { return StoreRow::asDouble(find(key)); }

std::string KeyValueStore::getString(std::string_view key) const {
    const Value* value = find(key);
    if (value == nullptr || value->index() != 4) return {};
    return std::get<std::string>(*value);
}

void KeyValueStore::setBool(std::string_view key, bool value) { put(key, value); }
void KeyValueStore::setInt(std::string_view key, int32_t value) { put(key, value); }
void KeyValueStore::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

void KeyValueStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        refuseNaN(key);
        return;
    }
    put(key, value);
}

void KeyValueStore::setDouble(std::string_view key, double value) {
    if (std::isnan(value)) {
        refuseNaN(key);
        return;
    }
    put(key, value);
}

void KeyValueStore::refuseNaN(std::string_view key) {
    if (m_nanWarned.emplace(key).second) {
        Log::warning("store: refused to save NaN for \"%.*s\"; it keeps its previous value",
                     static_cast<int>(key.size()), key.data());
    }
}

void KeyValueStore::put(std::string_view key, Value value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        it = m_values.emplace(std::string(key), std::move(value)).first;
    } else {
        it->second = std::move(value);
    }
    if (m_db == nullptr) {
        return;
    }
    m_pending.insert(it->first);
    if (m_batchDepth == 0) {
        commitPending();
    }
}

// The records of the log beside the file that come after `mark` (every record when there is no
// mark to go by), laid over `values` in order. Nothing of a log of another save.
void KeyValueStore::layLog(const StoreRedoLog::Mark* mark, StoreValues& values) const {
    const StoreRedoRecord::Chain chain = StoreRedoRecord::readChain(StoreRedoLog::readAll(m_path));
    if (chain.records.empty() || (mark != nullptr && chain.records.front().identity != mark->identity)) {
        return;
    }
    for (const StoreRedoRecord::Record& record : chain.records) {
        if (mark != nullptr && !record.position.after(mark->applied)) continue;
        for (const auto& [key, value] : record.values)
            values.insert_or_assign(key, value);
    }
}

void KeyValueStore::startWriter(StoreRedoRecord::Position applied) {
    m_unsyncedBytes = 0;
    m_writer.start([this](std::string_view records, StoreRedoRecord::Position upTo,
                          bool& synced) { return applyBatch(records, upTo, synced); },
                   applied);
    if (!m_replay.empty()) {
        m_writer.push(m_replay, m_logged);
    }
    m_replay.clear();
}

// On the writer thread: the batch, the latest value of each key, in one transaction with the mark.
bool KeyValueStore::applyBatch(std::string_view records, StoreRedoRecord::Position upTo, bool& synced) {
    const size_t recordBytes = records.size();
    StoreValues latest;
    StoreRedoRecord::Record record;
    for (size_t size = 0; !records.empty(); records.remove_prefix(size)) {
        size = StoreRedoRecord::decode(records, record);
        if (size == 0) break;  // never: the game thread wrote them
        for (auto& [key, value] : record.values)
            latest.insert_or_assign(std::move(key), std::move(value));
    }
    std::lock_guard<std::mutex> connection(m_dbMutex);
    bool written = writeValues(latest, upTo);
    if (!written && (m_lastError & 0xff) == SQLITE_FULL && m_backups.trim(1) > 0) {
        // The game itself matters more than its older backups; the newest one stays.
        Log::warning("store: the disk is full; older backups of %s were removed to make room", m_path.c_str());
        written = writeValues(latest, upTo);
    }
    if (!written) {
        // Once the journal is folded in, the next try writes it again from its start.
        m_checkpointer.request();
        if (!m_applyFailing) {
            m_applyFailing = true;
            Log::error(
                "store: could not write %zu values to %s (%s); they are kept in %s and written as soon as the "
                "disk takes them",
                latest.size(), m_path.c_str(), sqlite3_errstr(m_lastError), StoreRedoLog::pathOf(m_path).c_str());
        }
        return false;
    }
    if (m_applyFailing) {
        m_applyFailing = false;
        Log::info("store: saving to %s works again", m_path.c_str());
    }
    // A power cut may take back commits the disk was not made to keep, so the log keeps their
    // records until the journal is synced, once every so much has been logged.
    m_unsyncedBytes += recordBytes;
    if (m_unsyncedBytes >= kSyncEvery && syncJournal()) {
        m_unsyncedBytes = 0;
        synced = true;
    }
    return true;
}

// Everything given goes in one transaction with the log position it brings the file to, so a
// batch, or what a full disk held back, reaches the file whole or not at all.
bool KeyValueStore::writeValues(const StoreValues& values, StoreRedoRecord::Position upTo) {
    const auto gate = guardJournal();
    bool ok = runStep(m_begin);
    for (auto it = values.begin(); ok && it != values.end(); ++it) {
        ok = writeRow(it->first, it->second);
    }
    if (ok) {
        sqlite3_bind_int64(m_markUpdate, 1, static_cast<sqlite3_int64>(upTo.generation));
        sqlite3_bind_int64(m_markUpdate, 2, static_cast<sqlite3_int64>(upTo.sequence));
        ok = runStep(m_markUpdate);
    }
    ok = ok && runStep(m_commit);
    if (!ok) {
        const int rc = sqlite3_errcode(m_db);
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        // The rollback must not hide why the commit failed.
        m_lastError = rc;
        return false;
    }
    afterWrite();
    return true;
}

// Everything held back goes in one record, so a batch, or what a full disk refused, reaches the
// log whole or not at all. Once the writer has applied every record, the next one starts the log
// again from its start under the next generation.
bool KeyValueStore::logPending() {
    StoreRedoRecord::begin(m_record);
    for (const std::string& key : m_pending) {
        auto found = m_values.find(key);
        if (found != m_values.end()) StoreRedoRecord::append(m_record, found->first, found->second);
    }
    const bool restart = m_logEnd > 0 && m_writer.syncedUpTo(m_logged);
    const StoreRedoRecord::Position next = restart
                                               ? StoreRedoRecord::Position{m_logged.generation + 1, 1}
                                               : StoreRedoRecord::Position{m_logged.generation, m_logged.sequence + 1};
    const uint64_t at = restart ? 0 : m_logEnd;
    StoreRedoRecord::finish(m_record, m_mark.identity, next);
    if (!m_log.write(m_record, at, m_logError)) {
        return false;
    }
    m_logged = next;
    m_logEnd = at + m_record.size();
    reachStep("logged");
    m_writer.push(m_record, next);
    return true;
}

void KeyValueStore::commitPending(bool force) {
    if (!m_log.isOpen() || m_pending.empty()) {
        return;
    }
    // A full disk refuses each try; trying with every set would only cost frames.
    const auto now = std::chrono::steady_clock::now();
    if (m_logFailing && !force && now < m_nextRetry) {
        return;
    }
    reachStep("commit");
    bool written = logPending();
    const bool full = m_logError == ENOSPC || m_logError == EFBIG || m_logError == EDQUOT;
    if (!written && full && m_backups.trim(1) > 0) {
        Log::warning("store: the disk is full; older backups of %s were removed to make room", m_path.c_str());
        written = logPending();
    }
    if (!written) {
        m_nextRetry = now + kRetryEvery;
        if (!m_logFailing) {
            m_logFailing = true;
            Log::error(
                "store: could not save %zu values to %s (%s); they are kept in memory and saved together as "
                "soon as the disk takes them",
                m_pending.size(), m_path.c_str(), std::strerror(m_logError));
        }
        return;
    }
    m_pending.clear();
    if (m_logFailing) {
        m_logFailing = false;
        Log::info("store: saving to %s works again", m_path.c_str());
    }
}

// Before each commit. The worker keeps the record for the journals its passes let start afresh;
// the store writes it only after open and after its own checkpoint (the next commit then starts a
// journal of its own), holding the worker off while it does.
std::unique_lock<std::mutex> KeyValueStore::guardJournal() {
    if (m_journalNoted) {
        return {};
    }
    std::unique_lock<std::mutex> gate(m_checkpointer.gate());
    if (!m_recordOpen) {
        m_recordOpen = StoreJournal::note(m_path, m_notedHeader, true);
    }
    return gate;
}

void KeyValueStore::afterWrite() {
    if (!m_journalNoted) {
        // The write just made has put the journal's current header on disk.
        const std::string header = StoreJournal::currentHeader(m_path);
        reachStep("journal-unnoted");
        if (!header.empty() && StoreJournal::note(m_path, header, false)) {
            m_notedHeader = header;
            m_journalNoted = true;
            m_recordOpen = false;
        }
    } else if (m_checkpointer.restartDue()) {
        // This commit started the journal afresh after the worker folded it in.
        m_checkpointer.narrowRecord();
    }
    if (m_journalFrames >= kFramesPerCheckpoint) {
        m_checkpointer.request();
    }
}

// On the writer thread, holding the connection: what its commits wrote is made to stay on the disk.
bool KeyValueStore::syncJournal() {
    sqlite3_file* file = nullptr;
    const int which = m_walJournal ? SQLITE_FCNTL_JOURNAL_POINTER : SQLITE_FCNTL_FILE_POINTER;
    if (sqlite3_file_control(m_db, "main", which, &file) != SQLITE_OK) {
        return false;
    }
    if (file == nullptr || file->pMethods == nullptr) {
        return true;  // no journal open: nothing was committed into one
    }
    return file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) == SQLITE_OK;
}

int KeyValueStore::onCommit(void* store, sqlite3*, const char*, int frames) {
    static_cast<KeyValueStore*>(store)->m_journalFrames = frames;
    return SQLITE_OK;
}

bool KeyValueStore::runStep(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

bool KeyValueStore::writeRow(const std::string& key, const Value& value) {
    StoreRow::bind(m_upsert, key, value);
    int rc = sqlite3_step(m_upsert);
    sqlite3_reset(m_upsert);
    return rc == SQLITE_DONE;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> result;
    result.reserve(m_values.size());
    for (const auto& entry : m_values) {
        result.push_back(entry.first);
    }
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace engine
