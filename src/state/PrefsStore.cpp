#include "state/PrefsStore.h"

#include <string_view>

#include "engine/assets/FileUtils.h"
#include "engine/services/Log.h"
#include "state/SavedKeys.h"

namespace hullcraft {

namespace {

PrefsStore* s_pInstance = nullptr;

// A function-local static is built on first use, so setStorePath() works even while other globals
// are still being constructed.
std::string& configuredPath() {
    static std::string path;
    return path;
}

// A missing key pointer reads as the default and is never written, instead of crashing.
bool usable(const char* key) {
    if (key == nullptr) {
        engine::Log::warningOnce("prefs-null-key", "prefs: a key without a name was used; it is ignored");
        return false;
    }
    return true;
}

}  // namespace

PrefsStore& PrefsStore::init() {
    if (s_pInstance == nullptr) {
        s_pInstance = new PrefsStore();
    }
    return *s_pInstance;
}

PrefsStore* PrefsStore::getInstance() { return s_pInstance; }

void PrefsStore::release() {
    ++s_revision;
    delete s_pInstance;
    s_pInstance = nullptr;
}

void PrefsStore::setStorePath(const std::string& path) { configuredPath() = path; }

std::string PrefsStore::getStorePath() {
    if (!configuredPath().empty()) {
        return configuredPath();
    }
    const std::string& folder = engine::FileUtils::getInstance().getWritablePath();
    if (folder.empty()) {
        // No host told us where to write; an empty path keeps the store in memory rather than
        // dropping a file wherever the program happened to start.
        return {};
    }
    // back() needs a non-empty string, which the test above ensures. Both "/data" and "/data/"
    // give "/data/hullcraft.db".
    return folder.back() == '/' ? folder + "hullcraft.db" : folder + "/hullcraft.db";
}

PrefsStore::PrefsStore() {
    ++s_revision;
    // A damaged file is searched for every key the game knows, content keys included once loaded.
    m_store.setKnownKeys(SavedKeys::allNames());
    m_store.open(getStorePath());
}

StoreHealth PrefsStore::getHealth() const {
    const engine::KeyValueStore::Health health = m_store.health();
    StoreHealth out;
    out.recovered = health.recovered && !m_bRecoveryShown;
    out.lost = health.lost && !m_bRecoveryShown;
    out.progressNotKept = !health.persistent;
    out.savingFails = health.writeFailing;
    return out;
}

void PrefsStore::noteSaved(int32_t playSeconds) {
    if (m_nLastBackupPlay < 0 || playSeconds < m_nLastBackupPlay) {
        // The start-up backup covers the play so far.
        m_nLastBackupPlay = playSeconds;
        return;
    }
    if (playSeconds - m_nLastBackupPlay >= kBackupEveryPlaySeconds && m_store.backupNow()) {
        m_nLastBackupPlay = playSeconds;
    }
}

bool PrefsStore::getBoolForKey(const char* key) const { return usable(key) && m_store.getBool(key); }

int32_t PrefsStore::getIntegerForKey(const char* key) const { return usable(key) ? m_store.getInt(key) : 0; }

float PrefsStore::getFloatForKey(const char* key) const { return usable(key) ? m_store.getFloat(key) : 0.0f; }

double PrefsStore::getDoubleForKey(const char* key) const { return usable(key) ? m_store.getDouble(key) : 0.0; }

std::string PrefsStore::getStringForKey(const char* key) const {
    return usable(key) ? m_store.getString(key) : std::string();
}

void PrefsStore::setBoolForKey(const char* key, bool value) {
    ++s_revision;
    if (usable(key)) m_store.setBool(key, value);
}

void PrefsStore::setIntegerForKey(const char* key, int32_t value) {
    ++s_revision;
    if (usable(key)) m_store.setInt(key, value);
}

void PrefsStore::setFloatForKey(const char* key, float value) {
    ++s_revision;
    if (usable(key)) m_store.setFloat(key, value);
}

void PrefsStore::setDoubleForKey(const char* key, double value) {
    ++s_revision;
    if (usable(key)) m_store.setDouble(key, value);
}

void PrefsStore::setStringForKey(const char* key, const std::string& value) {
    ++s_revision;
    if (usable(key)) m_store.setString(key, value);
}

void PrefsStore::checkpoint() { m_store.checkpoint(); }

}  // namespace hullcraft
