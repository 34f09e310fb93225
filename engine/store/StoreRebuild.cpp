/*
 * Replaces a damaged store with a new SQLite file built from values already in memory. The new
 * file is written under a partial name, closed, synced and renamed to a complete name; the damaged
 * file is then moved aside and the complete one takes the store's name. The file names are the
 * only state between these steps, so after a kill finishInterrupted() can tell from them whether
 * to discard a half-written file or go on with a whole one.
 */
#include "engine/store/StoreRebuild.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/store/KeyValueStore.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Suffixes added to the full file name: "save.db" has "save.db-wal" beside it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal", ".journal-id"};

// Looks at the link itself, so a symbolic link whose target is gone still counts as present.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool syncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A rename is durable once the folder holding it is.
bool syncFolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return syncPath(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
}

// False does not mean that nothing moved: when the folder sync fails, the file already has its new
// name.
bool renameDurably(const std::string& from, const std::string& to, std::string& why) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        why = "cannot rename " + from + " (" + ec.message() + ")";
        return false;
    }
    if (!syncFolderOf(to)) {
        why = "cannot make the rename of " + from + " durable (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

void removeWithCompanions(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* suffix : kCompanions) {
        fs::remove(path + suffix, ec);
    }
}

bool writeStore(sqlite3* db, const StoreValues& values) {
    // A rollback journal and full syncs: the file is whole on disk when the commit returns, with
    // no journal of its own to carry along.
    if (sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, StoreRow::kCreateSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_stmt* upsert = nullptr;
    bool ok = sqlite3_prepare_v2(db, StoreRow::kUpsert, -1, &upsert, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = values.begin(); ok && it != values.end(); ++it) {
        StoreRow::bind(upsert, it->first, it->second);
        ok = sqlite3_step(upsert) == SQLITE_DONE;
        // A stepped statement must be reset before the next row can be bound to it.
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    KeyValueStore::reachStep("recovery-writing");
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
}

}  // namespace

bool StoreRebuild::writeBeside(const std::string& storePath, const StoreValues& values, std::string& why) {
    const std::string partial = partialPath(storePath);
    // Leftovers of an earlier try must go first, or SQLite would open the old file, and perhaps
    // its journal, instead of starting empty.
    removeWithCompanions(partial);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(partial.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_extended_result_codes(db, 1);
        ok = writeStore(db, values);
    }
    why = ok ? "" : (db != nullptr ? sqlite3_errmsg(db) : "cannot create " + partial);
    // The handle is closed even when the open failed, since SQLite usually gives one then too. The
    // close comes before the sync and the rename, so no connection is open on the file when its
    // name changes.
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    ok = ok && syncPath(partial, O_RDONLY);
    if (!ok || !renameDurably(partial, completePath(storePath), why)) {
        // A failed close or sync gives no reason of its own.
        if (why.empty()) why = "cannot finish " + partial;
        removeWithCompanions(partial);
        return false;
    }
    return true;
}

bool StoreRebuild::setAside(const std::string& storePath, const std::string& target, std::string& why) {
    if (!renameDurably(storePath, target, why)) {
        return false;
    }
    // The journal files belong to the damaged file: the rebuilt store must never replay them.
    for (const char* suffix : kCompanions) {
        const std::string side = storePath + suffix;
        if (!exists(side)) {
            continue;
        }
        std::error_code ec;
        fs::rename(side, target + suffix, ec);
        if (ec) {
            // Removing a side file serves as well as moving it, since either way it no longer lies
            // beside the store. The error code is reused, so the check below fails only when both
            // were refused.
            fs::remove(side, ec);
        }
        if (ec) {
            why = "cannot move " + side + " aside (" + ec.message() + ")";
            return false;
        }
    }
    // The first sync covered the store's own rename; this one covers the side files moved or
    // removed since.
    if (!syncFolderOf(storePath)) {
        why = "cannot make the move aside durable";
        return false;
    }
    return true;
}

bool StoreRebuild::putInPlace(const std::string& storePath, std::string& why) {
    return renameDurably(completePath(storePath), storePath, why);
}

StoreRebuild::Leftover StoreRebuild::finishInterrupted(const std::string& storePath, const std::string& target,
                                                       std::string& why) {
    Leftover leftover = Leftover::None;
    // A file still under the partial name may be cut short at any point, so it is dropped unread;
    // the damaged store has not been touched for it.
    if (exists(partialPath(storePath))) {
        removeWithCompanions(partialPath(storePath));
        leftover = Leftover::Discarded;
    }
    // The complete name is given only after the close and sync succeeded, so its presence means
    // the values are all in it and the swap can go on.
    if (!exists(completePath(storePath))) {
        return leftover;
    }
    if (exists(storePath) && !setAside(storePath, target, why)) {
        return Leftover::Failed;
    }
    return putInPlace(storePath, why) ? Leftover::Finished : Leftover::Failed;
}

}  // namespace engine
