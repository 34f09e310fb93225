// The store's redo log, "<store>-redo": each commit is one record (StoreRedoRecord) written with one
// write into the page cache, unsynced, so it survives the process being killed as soon as the write
// returns, and the game thread never waits for the disk. The writer thread applies the records to
// the store file; once it holds all of them, the next record starts the log again from its start
// under the next generation (overwritten in place: no truncation, no block allocation).
//
// The store file keeps the identity of its log and the position of the latest record it applied
// (the table "redo_applied"), so a reopen lays exactly the records after it over the file's values
// and a log of another save is never replayed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/store/StoreRedoRecord.h"

struct sqlite3;

namespace engine {

class StoreRedoLog {
public:
    // What the store file holds of its log: whose it is and how far it has applied.
    struct Mark {
        uint64_t identity = 0;
        StoreRedoRecord::Position applied;
    };

    StoreRedoLog() = default;
    ~StoreRedoLog() { close(); }
    StoreRedoLog(const StoreRedoLog&) = delete;
    StoreRedoLog& operator=(const StoreRedoLog&) = delete;

    static std::string pathOf(const std::string& storePath) { return storePath + "-redo"; }
    // The whole log as it stands ("" when there is none).
    static std::string readAll(const std::string& storePath);
    // Renames the log to "<log>.foreign-<stamp>"; the new name, or "" when it could not be moved.
    static std::string setAside(const std::string& storePath, const std::string& stamp);
    static void remove(const std::string& storePath);

    // The mark kept in the store file; false when the file has none (a store that has applied nothing).
    static bool readMark(sqlite3* db, Mark& mark);
    // Gives a store file without a mark one, with a new identity, in one transaction.
    static bool createMark(sqlite3* db, Mark& mark);
    static constexpr const char* kUpdateMark = "UPDATE redo_applied SET generation = ?1, sequence = ?2";

    // Opens (or creates) the log for writing; `empty` cuts it to nothing, durably (at open only).
    bool open(const std::string& storePath, bool empty, int& error);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // Writes `record` at `offset` in one write; on failure `error` is the errno.
    bool write(const std::string& record, uint64_t offset, int& error);

private:
    int m_fd = -1;
};

}  // namespace engine
