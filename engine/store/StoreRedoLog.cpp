/*
 * Handles the redo log as a file and its mark as a row in the store's database. The static
 * functions work by path and can be used while no log is open; writing goes through one
 * descriptor, which open() gets, write() needs and close() gives up. Record contents are opaque
 * here: the caller supplies finished bytes and the offset where they belong.
 */
#include "engine/store/StoreRedoLog.h"

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

std::string StoreRedoLog::readAll(const std::string& storePath) {
    std::string bytes;
    const int fd = ::open(pathOf(storePath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return bytes;
    }
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// Tries "<log>.foreign-<stamp>", then the same with "-2", "-3" and so on until a name is free,
// because a rename onto an existing file would replace it. The rename sets `ec` afresh, so the
// result depends on the rename alone.
std::string StoreRedoLog::setAside(const std::string& storePath, const std::string& stamp) {
    const std::string log = pathOf(storePath);
    std::string target = log + ".foreign-" + stamp;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = log + ".foreign-" + stamp + "-" + std::to_string(n);
    }
    fs::rename(log, target, ec);
    return ec ? std::string() : target;
}

void StoreRedoLog::remove(const std::string& storePath) {
    std::error_code ec;
    fs::remove(pathOf(storePath), ec);
}

// Without the table the prepare fails, which reads as no mark. `mark` is changed only when a row
// was found.
bool StoreRedoLog::readMark(sqlite3* db, Mark& mark) {
    sqlite3_stmt* stmt = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT identity, generation, sequence FROM redo_applied", -1, &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        // SQLite integers are signed, so an identity with its top bit set is stored as a negative
        // number; the cast brings back the same 64 bits.
        mark.identity = static_cast<uint64_t>(sqlite3_column_int64(stmt, 0));
        mark.applied.generation = static_cast<uint64_t>(sqlite3_column_int64(stmt, 1));
        mark.applied.sequence = static_cast<uint64_t>(sqlite3_column_int64(stmt, 2));
        found = true;
    }
    sqlite3_finalize(stmt);
    return found;
}

bool StoreRedoLog::createMark(sqlite3* db, Mark& mark) {
    std::random_device random;
    uint64_t identity = 0;
    // Zero is the identity of a default Mark, so it is drawn again.
    while (identity == 0) {
        identity = (uint64_t{random()} << 32) ^ random();
    }
    sqlite3_stmt* insert = nullptr;
    // The DELETE leaves the table with the one row inserted next, which matters because
    // kUpdateMark has no WHERE clause and would change every row.
    bool ok = sqlite3_exec(db,
                           "BEGIN IMMEDIATE;"
                           "CREATE TABLE IF NOT EXISTS redo_applied("
                           "  identity INTEGER NOT NULL, generation INTEGER NOT NULL, sequence INTEGER NOT NULL);"
                           "DELETE FROM redo_applied;",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO redo_applied VALUES(?1, 0, 0)", -1, &insert, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_int64(insert, 1, static_cast<sqlite3_int64>(identity));
        ok = sqlite3_step(insert) == SQLITE_DONE;
    }
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        // Also ends a transaction that a failed COMMIT left open. `mark` is set only after the
        // commit, so a caller never gets an identity the file does not hold.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    mark = Mark{identity, {}};
    return true;
}

bool StoreRedoLog::open(const std::string& storePath, bool empty, int& error) {
    // Drops a descriptor from an earlier open, which would otherwise leak when m_fd is
    // overwritten.
    close();
    m_fd = ::open(pathOf(storePath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        error = errno;
        return false;
    }
    struct stat info {};
    if (empty && ::fstat(m_fd, &info) == 0 && info.st_size > 0) {
        // Stale records of generations that are over must not stand after the new one's start.
        if (::ftruncate(m_fd, 0) != 0 || ::fsync(m_fd) != 0) {
            error = errno;
            close();
            return false;
        }
    }
    return true;
}

void StoreRedoLog::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool StoreRedoLog::write(const std::string& record, uint64_t offset, int& error) {
    // pwrite takes its place from `offset` and ignores the file position, so the caller alone
    // decides whether a record follows the last one or overwrites the start.
    const ssize_t wrote = ::pwrite(m_fd, record.data(), record.size(), static_cast<off_t>(offset));
    if (wrote == static_cast<ssize_t>(record.size())) {
        return true;
    }
    // A short write stops at the limit or the end of the space; what it left does not read as a record.
    error = wrote < 0 ? errno : EFBIG;
    return false;
}

}  // namespace engine
