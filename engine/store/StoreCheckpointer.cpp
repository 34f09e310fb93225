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
    if (sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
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
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wanted = true;
    }
    m_wake.notify_one();
}

void StoreCheckpointer::run(sqlite3* db) {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || m_wanted; });
        if (m_stopping) {
            break;
        }
        m_wanted = false;
        lock.unlock();
        {
            std::lock_guard<std::mutex> gate(m_gate);
            m_started.fetch_add(1, std::memory_order_acq_rel);
            const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
                // Nothing is lost: the journal stays and is folded in by a later checkpoint.
                Log::warning("store: checkpoint of %s did not finish: %s", m_storePath.c_str(), sqlite3_errmsg(db));
            }
        }
        // The journal record was written without waiting for the disk; it gets there now.
        StoreJournal::syncRecord(m_storePath);
        m_finished.fetch_add(1, std::memory_order_acq_rel);
        lock.lock();
        // A pass that the store's commits kept from finishing is tried again after a pause, not in
        // a loop of syncs; the game's next quiet moment lets one finish.
        m_wake.wait_for(lock, kPause, [this] { return m_stopping; });
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

}  // namespace engine
