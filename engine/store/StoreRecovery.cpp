/*
 * Works out what a store should hold after damage by layering its sources. For a file that failed
 * as a whole, the newest good backup forms the base and whatever salvage still reads from the file
 * overwrites it. For a store that opened, the current values stand and the backups fill in just
 * the keys that failed or are lacking. Both paths hand back plain values and counts for the caller
 * to apply.
 */
#include "engine/store/StoreRecovery.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <unordered_set>

#include <sys/stat.h>

#include "engine/store/StoreSalvage.h"

namespace engine {

StoreRecovery::Rebuilt StoreRecovery::rebuild(const std::string& damagedPath, const std::vector<std::string>& knownKeys,
                                              const StoreBackups& backups) {
    Rebuilt rebuilt;
    std::optional<StoreValues> backup = backups.newestGood(&rebuilt.backupPath);
    std::unordered_set<std::string> candidates(knownKeys.begin(), knownKeys.end());
    if (backup) {
        // The backup's keys widen the lookup in the damaged file beyond the keys the caller knows.
        // They are collected before the move below takes the map's contents away.
        for (const auto& entry : *backup) {
            candidates.insert(entry.first);
        }
        rebuilt.values = std::move(*backup);
    }
    const StoreValues salvaged = StoreSalvage::read(damagedPath, candidates);
    for (const auto& [key, value] : salvaged) {
        rebuilt.values.insert_or_assign(key, value);
    }
    rebuilt.fromFile = salvaged.size();
    // Every salvaged key is in the merged map, so this cannot go below zero. With 10 backup keys
    // and 4 salvaged ones, 3 of them shared, there are 11 values: 4 from the file and 7 from the
    // backup.
    rebuilt.fromBackup = rebuilt.values.size() - salvaged.size();
    return rebuilt;
}

StoreRecovery::Repair StoreRecovery::repair(const std::vector<std::string>& failedKeys, const StoreValues& current,
                                            const StoreBackups& backups) {
    Repair repair;
    const std::vector<std::string> paths = backups.list();
    if (failedKeys.empty() && paths.empty()) {
        return repair;
    }
    // Backups are read only as far as needed, newest first.
    std::vector<std::optional<StoreValues>> loaded(paths.size());
    // An empty optional in `loaded` can mean not read yet or failed to load; this flag tells them
    // apart, so a bad backup is not loaded again for each key.
    std::vector<bool> tried(paths.size(), false);
    auto backupAt = [&](size_t i) -> const std::optional<StoreValues>& {
        if (!tried[i]) {
            tried[i] = true;
            loaded[i] = StoreBackups::load(paths[i]);
        }
        return loaded[i];
    };
    for (const std::string& key : failedKeys) {
        bool found = false;
        for (size_t i = 0; i < paths.size() && !found; ++i) {
            const auto& values = backupAt(i);
            if (!values) continue;
            auto it = values->find(key);
            if (it != values->end()) {
                repair.restore.insert_or_assign(key, it->second);
                found = true;
            }
        }
        (found ? repair.restoredFailed : repair.absent).push_back(key);
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto& values = backupAt(i);
        if (!values) {
            continue;
        }
        for (const auto& [key, value] : *values) {
            // Failed keys were settled by the loop above; taking them here too would count them as
            // missing.
            const bool failed = std::find(failedKeys.begin(), failedKeys.end(), key) != failedKeys.end();
            if (!failed && current.find(key) == current.end()) {
                repair.restore.insert_or_assign(key, value);
                ++repair.restoredMissing;
            }
        }
        break;  // only the newest backup that passes its checks
    }
    return repair;
}

std::string StoreRecovery::backupTime(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::filesystem::path(path).filename().string();
    }
    std::time_t seconds = info.st_mtime;
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &local);
    return buffer;
}

}  // namespace engine
