// What the store puts back after damage, worked out from its backups and from what is still
// readable in the damaged file. Nothing here writes: the store writes the result.
#pragma once

#include <string>
#include <vector>

#include "engine/store/StoreBackups.h"
#include "engine/store/StoreRow.h"

namespace engine {

class StoreRecovery {
public:
    // A store whose file failed its checks, rebuilt.
    struct Rebuilt {
        StoreValues values;  // the newest good backup with the damaged file's readable values over it
        size_t fromFile = 0;
        size_t fromBackup = 0;
        std::string backupPath;  // empty without a good backup
    };
    // `knownKeys` and the keys of the backup are each looked up in the damaged file.
    static Rebuilt rebuild(const std::string& damagedPath, const std::vector<std::string>& knownKeys,
                           const StoreBackups& backups);

    // What to mend in a store that opened: values whose checksum failed come from the newest backup
    // that holds them, else read as absent. Keys are never removed, so a key the newest good backup
    // has and the store lacks was lost and comes back as well.
    struct Repair {
        StoreValues restore;                      // to write
        std::vector<std::string> restoredFailed;  // failed keys a backup held
        std::vector<std::string> absent;          // failed keys no backup holds
        size_t restoredMissing = 0;
        bool empty() const { return restore.empty() && absent.empty(); }
    };
    static Repair repair(const std::vector<std::string>& failedKeys, const StoreValues& current,
                         const StoreBackups& backups);

    // When the backup at `path` was taken, for the player ("2026-12-24 09:30").
    static std::string backupTime(const std::string& path);
};

}  // namespace engine
