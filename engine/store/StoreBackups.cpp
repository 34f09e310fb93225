/*
 * Copies an open SQLite store into numbered files in a "backups" folder beside it, and reads
 * values back from the newest copy that passes its checks. The store path must be set first: until
 * then listing finds nothing and taking a backup returns false. The number at the end of a file
 * name is the only record of age; taking, trimming and loading all rely on the newest-first order
 * it gives. The folder is read again on each listing, so files renamed or removed in between need
 * no bookkeeping.
 */
#include "engine/store/StoreBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/services/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kMarker = ".backup-";

// Used on a backup before its contents are queried: with the schema setting off, SQL stored in the
// file's own views or triggers cannot call functions that are not marked innocuous.
void harden(sqlite3* db) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

}  // namespace

void StoreBackups::setStorePath(const std::string& storePath) {
    if (storePath.empty()) {
        m_folder.clear();
        m_prefix.clear();
        return;
    }
    fs::path path(storePath);
    m_folder = (path.parent_path() / "backups").string();
    m_prefix = path.filename().string() + kMarker;
}

// Sorts by number, not by text, so 10 comes before 9. A missing folder gives an empty list.
std::vector<std::string> StoreBackups::list() const {
    std::vector<std::pair<long long, std::string>> found;
    std::error_code ec;
    if (m_folder.empty() || !fs::is_directory(m_folder, ec)) {
        return {};
    }
    for (const auto& entry : fs::directory_iterator(m_folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(m_prefix, 0) != 0) {
            continue;
        }
        const char* first = name.data() + m_prefix.size();
        const char* last = name.data() + name.size();
        long long number = 0;
        auto [end, error] = std::from_chars(first, last, number);
        // The digits must run to the end of the name: "backup-12.partial" parses as 12 but stops
        // at the dot, so unfinished copies are skipped.
        if (error == std::errc() && end == last && first != last) {
            found.emplace_back(number, entry.path().string());
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> paths;
    for (auto& item : found)
        paths.push_back(std::move(item.second));
    return paths;
}

bool StoreBackups::take(sqlite3* source) {
    if (m_folder.empty() || source == nullptr) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    if (ec) {
        Log::warning("store: cannot make the backup folder %s (%s)", m_folder.c_str(), ec.message().c_str());
        return false;
    }
    const std::vector<std::string> existing = list();
    long long next = 1;
    if (!existing.empty()) {
        const std::string& newest = existing.front();
        // Searches from the right because the folder or store name may itself contain the marker.
        // With 12 as the newest, the next number is 13.
        const size_t at = newest.rfind(kMarker);
        std::from_chars(newest.data() + at + std::char_traits<char>::length(kMarker), newest.data() + newest.size(),
                        next);
        ++next;
    }
    const std::string target = (fs::path(m_folder) / (m_prefix + std::to_string(next))).string();
    // The copy grows under a name list() ignores, so a kill midway never leaves a half-written
    // backup to be loaded. A leftover of the same name is removed first.
    const std::string partial = target + ".partial";
    fs::remove(partial, ec);

    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        if (backup == nullptr) {
            rc = sqlite3_errcode(copy);
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finish = sqlite3_backup_finish(backup);
            // A busy or locked step is not reported by finish, so the step's own code is kept
            // unless it was SQLITE_DONE.
            rc = rc == SQLITE_DONE ? finish : rc;
        }
    }
    if (rc == SQLITE_OK) {
        // A backup is one self-contained file: no journal of its own to lose or to mix up.
        rc = sqlite3_exec(copy, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    }
    // The message belongs to the connection, so it is copied before the close.
    const std::string why = rc == SQLITE_OK ? "" : (copy != nullptr ? sqlite3_errmsg(copy) : sqlite3_errstr(rc));
    sqlite3_close_v2(copy);
    if (rc != SQLITE_OK) {
        fs::remove(partial, ec);
        Log::warning("store: backup to %s failed (%s)", target.c_str(), why.c_str());
        return false;
    }
    fs::rename(partial, target, ec);
    if (ec) {
        fs::remove(partial, ec);
        Log::warning("store: backup to %s failed (%s)", target.c_str(), ec.message().c_str());
        return false;
    }
    // Old backups go only once the new one is in place; a failed copy costs none.
    trim(kKept);
    return true;
}

// With 7 backups and keep 5, indexes 5 and 6 are deleted. A file that cannot be removed is not
// counted.
size_t StoreBackups::trim(size_t keep) {
    const std::vector<std::string> all = list();
    size_t removed = 0;
    std::error_code ec;
    for (size_t i = keep; i < all.size(); ++i) {
        removed += fs::remove(all[i], ec) ? 1 : 0;
    }
    return removed;
}

// Returns nullopt when the file as a whole is rejected; an empty map means it passed but held no
// good row.
std::optional<StoreValues> StoreBackups::load(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return std::nullopt;
    }
    harden(db);
    int64_t id = 0;
    int64_t version = 0;
    std::string verdict;
    // The checks stop at the first failure, leaving the page scan of quick_check for last.
    bool sound = StoreRow::queryInt(db, "PRAGMA application_id", id) == SQLITE_OK &&
                 StoreRow::queryInt(db, "PRAGMA user_version", version) == SQLITE_OK &&
                 id == StoreRow::kApplicationId && (version == 1 || version == StoreRow::kSchemaVersion) &&
                 StoreRow::queryText(db, "PRAGMA quick_check", verdict) == SQLITE_OK && verdict == "ok";
    std::optional<StoreValues> values;
    if (sound) {
        const bool withChecksum = version == StoreRow::kSchemaVersion;
        sqlite3_stmt* stmt = nullptr;
        const char* sql = withChecksum ? "SELECT key, type, value, sum FROM kv" : "SELECT key, type, value FROM kv";
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            values.emplace();
            StoreRow::Row row;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                // A bad row is dropped alone, so a backup that loads may still lack some keys.
                if (StoreRow::read(stmt, withChecksum, row) == StoreRow::Verdict::Good) {
                    values->insert_or_assign(std::move(row.key), std::move(row.value));
                }
            }
            // An error partway discards the rows already read, so a partial set never passes for a
            // whole backup.
            if (rc != SQLITE_DONE) {
                values.reset();
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return values;
}

std::optional<StoreValues> StoreBackups::newestGood(std::string* from) const {
    for (const std::string& path : list()) {
        std::optional<StoreValues> values = load(path);
        if (values) {
            if (from != nullptr) *from = path;
            return values;
        }
        Log::warning("store: backup %s fails its checks; an older one is tried", path.c_str());
    }
    return std::nullopt;
}

}  // namespace engine
