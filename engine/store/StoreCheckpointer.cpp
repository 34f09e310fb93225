#include "engine/store/StoreCheckpointer.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/services/Log.h"
#include "engine/store/StoreJournal.h"

namespace engine {

namespace {

constexpr std::chrono::milliseconds kPause{100};

}  // namespace

void StoreCheckpointer::start(const std::string& storePath) {
    stop();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        Log::warning("store: the journal of %s cannot be folded in while the game runs (%s)", storePath.c_str(),
                     db != nullptr ? sqlite3_errmsg(db) : "no connection");
        sqlite3_close_v2(db);
        return;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // The store's own connection closes last and folds the journal in then.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A connection learns that the file keeps a journal only once it has read it.
    sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    m_storePath = storePath;
    m_stopping = false;
    m_wanted = false;
    m_narrowWanted = false;
    m_asked.store(false);
    m_openHeader.clear();
    m_restartDue.store(false);
    m_worker = std::thread([this, db] { run(db); });
}

void StoreCheckpointer::stop() {
    if (!m_worker.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

void StoreCheckpointer::request() {
    // Asked with every commit while the journal is long: only the first wakes the worker.
    if (m_asked.exchange(true, std::memory_order_acq_rel)) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wanted = true;
    }
    m_wake.notify_one();
}

void StoreCheckpointer::narrowRecord() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_narrowWanted = true;
    }
    m_wake.notify_one();
}

void StoreCheckpointer::run(sqlite3* db) {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || m_wanted || m_narrowWanted; });
        if (m_stopping) {
            break;
        }
        const bool narrow = m_narrowWanted;
        const bool checkpoint = m_wanted;
        m_narrowWanted = false;
        m_wanted = false;
        m_asked.store(false, std::memory_order_release);
        lock.unlock();
        if (narrow) {
            narrowOnce();
        }
        if (checkpoint) {
            checkpointOnce(db);
        }
        lock.lock();
        if (checkpoint) {
            // A pass that the store's commits kept from finishing is tried again after a pause,
            // not in a loop of syncs; the game's next quiet moment lets one finish.
            m_wake.wait_for(lock, kPause, [this] { return m_stopping; });
        }
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

void StoreCheckpointer::checkpointOnce(sqlite3* db) {
    std::lock_guard<std::mutex> gate(m_gate);
    // The journal may start afresh as soon as this pass has folded it in: the record accepts the
    // next one before the pass begins, and is on the disk before any commit can start it.
    const std::string header = StoreJournal::currentHeader(m_storePath);
    if (header.empty()) {
        return;  // an empty journal: nothing to fold in
    }
    if (!StoreJournal::note(m_storePath, header, true)) {
        // A journal started afresh now would not be known as the store's own after a kill, and
        // would be set aside unread; the pass waits until the record can be written.
        return;
    }
    StoreJournal::syncRecord(m_storePath);
    int journalFrames = 0;
    int foldedFrames = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &journalFrames, &foldedFrames);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        // Nothing is lost: the journal stays and is folded in by a later checkpoint.
        Log::warning("store: checkpoint of %s did not finish: %s", m_storePath.c_str(), sqlite3_errmsg(db));
    }
    const std::string after = StoreJournal::currentHeader(m_storePath);
    if (rc == SQLITE_OK && journalFrames > 0 && foldedFrames == journalFrames) {
        m_openHeader = after;
        m_restartDue.store(true, std::memory_order_release);
    } else if (!after.empty()) {
        // Frames remain unfolded, so no commit can start the journal afresh before the next pass
        // (one may have done so during this pass: the journal read now is the one to name).
        StoreJournal::note(m_storePath, after, false);
        m_openHeader.clear();
    }
}

void StoreCheckpointer::narrowOnce() {
    std::lock_guard<std::mutex> gate(m_gate);
    if (m_openHeader.empty()) {
        return;
    }
    const std::string header = StoreJournal::currentHeader(m_storePath);
    if (header.empty() || header == m_openHeader) {
        // Not started afresh yet (the commit failed, or did so before the pass ended): the record
        // stays open until the next pass.
        return;
    }
    if (StoreJournal::note(m_storePath, header, false)) {
        m_openHeader.clear();
    }
}

}  // namespace engine
