// The store's rotating backups: copies of the open store taken with SQLite's online backup API
// into a "backups" folder beside the store file, the newest five kept. A backup is read back with
// the same checks as the store itself, so a damaged backup is never mistaken for a good one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/store/StoreRow.h"

struct sqlite3;

namespace engine {

class StoreBackups {
public:
    static constexpr int kKept = 5;

    // Backups of "<dir>/<name>" are "<dir>/backups/<name>.backup-<n>", a larger n being newer.
    void setStorePath(const std::string& storePath);

    // Copies the open database `source` into a new backup and drops the oldest beyond kKept.
    // False, with a log line, when the copy could not be made; the store is not affected.
    bool take(sqlite3* source);

    // Removes all but the newest `keep` backups (room on a full disk); returns how many went.
    size_t trim(size_t keep);

    // Backup files, newest first.
    std::vector<std::string> list() const;

    // The values of the backup at `path` when it passes the store's checks (our file, a known
    // layout, a sound page structure); values whose checksum fails are left out.
    static std::optional<StoreValues> load(const std::string& path);

    // The newest backup that passes the checks; its path goes to `from`. nullopt when none does.
    std::optional<StoreValues> newestGood(std::string* from = nullptr) const;

private:
    std::string m_folder;
    std::string m_prefix;  // file name before the number
};

}  // namespace engine
