// The game's single access point to its saved keys: a process-wide singleton that forwards every
// read and write to the engine's key-value store, kept in one file under the writable folder.
#pragma once

#include <cstdint>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "state/StoreHealth.h"

namespace hullcraft {

class PrefsStore {
public:
    // Creates the singleton and opens its file; calling it again does nothing. Returns the store, so
    // that a caller reaches it at the point of use and a store released in between comes back with
    // its file.
    static PrefsStore& init();
    // The singleton, or nullptr before init() and after release().
    static PrefsStore* getInstance();
    // Closes the file (folding in its journal) and destroys the singleton.
    static void release();

    // Where the next init() opens the store; hosts and tests set it before init(). An empty path
    // restores the default: the engine's writable folder + "/hullcraft.db".
    static void setStorePath(const std::string& path);
    static std::string getStorePath();

    bool getBoolForKey(const char* key) const;
    int32_t getIntegerForKey(const char* key) const;
    float getFloatForKey(const char* key) const;
    double getDoubleForKey(const char* key) const;
    std::string getStringForKey(const char* key) const;

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int32_t value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    // What belongs together (a purchase, a sale, a promotion, a reward, a whole save) is set while
    // one batch lives: the values read back at once, and all of them reach the disk together when
    // the batch ends, so a crash keeps all or none. Batches nest; an inner one joins the outer.
    //     const auto batch = PrefsStore::init().batch();
    [[nodiscard]] engine::KeyValueStore::Batch batch() { return engine::KeyValueStore::Batch(m_store); }

    // Goes up with every value set, every whole replacement and every store opened or released:
    // what a reader keeps from the store it need only read again once this has moved.
    static uint64_t revision() { return s_revision; }

    // Folds the store's journal into its file; the host calls it when the game goes to the
    // background and at exit. Sets are durable without it.
    void checkpoint();

    // What the game scene tells the player about the save (see StoreHealth.h); cheap, every frame.
    StoreHealth getHealth() const;
    // The recovery (or loss) notice has been shown; getHealth() stops reporting it.
    void acknowledgeRecovery() { m_bRecoveryShown = true; }
    const std::string& getRecoveryNote() const { return m_store.recoveryNote(); }

    // Called after each whole save with the play time so far (seconds, "now_time"): takes a
    // backup when ten minutes of play have passed since the last one (one is taken at start-up).
    void noteSaved(int32_t playSeconds);
    static constexpr int32_t kBackupEveryPlaySeconds = 600;

    // Save export and import (SaveTransfer) read and replace the whole store.
    const engine::StoreValues& values() const { return m_store.values(); }
    uint64_t contentHash() const { return m_store.contentHash(); }
    bool backupNow() { return m_store.backupNow(); }
    bool replaceAll(const engine::StoreValues& values) {
        ++s_revision;
        return m_store.replaceAll(values);
    }
    bool isPersistent() const { return m_store.isPersistent(); }
    // Values of this run not on disk (the disk refused them); after checkpoint() at the end, lost.
    size_t unsavedCount() const { return m_store.unsavedCount(); }
    // The store itself, for reading only (the state fingerprint walks every key).
    const engine::KeyValueStore& store() const { return m_store; }

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

private:
    PrefsStore();
    ~PrefsStore() = default;

    inline static uint64_t s_revision = 0;
    engine::KeyValueStore m_store;
    bool m_bRecoveryShown = false;
    int32_t m_nLastBackupPlay = -1;  // play seconds at the last backup; -1 until the first save
};

}  // namespace hullcraft
