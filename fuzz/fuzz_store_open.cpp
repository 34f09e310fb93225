// The store opened on any bytes, as a player's file can be after a crash, a copy or a restore.
// First byte: bit 0 adds a journal beside the file, bit 1 a backup in the backups folder; then
// two bytes give the length of the store file, and what follows it is the journal (and backup).
// Opening must never crash; every value must read back as it was set after the open.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzScratch.h"
#include "engine/services/Log.h"
#include "engine/store/KeyValueStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    fuzzing::emptyScratchFolder();
    const std::string path = fuzzing::scratchFolder() + "/hullcraft.db";
    const bool withJournal = (data[0] & 1) != 0;
    const bool withBackup = (data[0] & 2) != 0;
    size_t mainSize = static_cast<size_t>(data[1]) | static_cast<size_t>(data[2]) << 8;
    const uint8_t* rest = data + 3;
    size_t left = size - 3;
    if (!withJournal && !withBackup) mainSize = left;
    if (mainSize > left) mainSize = left;
    fuzzing::writeFile(path, rest, mainSize);
    rest += mainSize;
    left -= mainSize;
    if (withJournal && withBackup) {
        const size_t half = left / 2;
        fuzzing::writeFile(path + "-wal", rest, half);
        fuzzing::writeFile(fuzzing::scratchFolder() + "/backups/hullcraft.db.backup-1", rest + half, left - half);
    } else if (withJournal) {
        fuzzing::writeFile(path + "-wal", rest, left);
    } else if (withBackup) {
        fuzzing::writeFile(fuzzing::scratchFolder() + "/backups/hullcraft.db.backup-1", rest, left);
    }

    engine::KeyValueStore store;
    store.setKnownKeys({"money", "now_time", "first", "res_00", "name"});
    store.open(path);
    for (const auto& [key, value] : store.values()) {
        (void)store.getString(key);
        (void)store.getDouble(key);
        (void)store.getInt(key);
    }
    store.setDouble("money", 1234.5);
    store.setInt("now_time", 42);
    store.setString("fuzz", "value");
    if (store.getDouble("money") != 1234.5 || store.getInt("now_time") != 42 || store.getString("fuzz") != "value") {
        std::abort();
    }
    const uint64_t hash = store.contentHash();
    const bool persistent = store.isPersistent();
    const engine::StoreValues before = store.values();
    store.close();
    if (persistent) {
        engine::KeyValueStore again;
        again.open(path);
        if (again.contentHash() != hash) {
            std::fprintf(stderr, "reopened store differs: %zu values\n", again.size());
            for (const auto& [key, value] : again.values()) {
                auto it = before.find(key);
                if (it == before.end() || it->second != value) std::fprintf(stderr, "  changed: %s\n", key.c_str());
            }
            for (const auto& entry : before) {
                if (!again.contains(entry.first)) std::fprintf(stderr, "  lost: %s\n", entry.first.c_str());
            }
            std::abort();
        }
    }
    return 0;
}
