/*
 * Keeps the open state of secrets as flags in PrefsStore, under key names taken from the content
 * tables. isOpen reads the flag that markOpen sets, and an empty key text is neither read nor
 * written.
 */
#include "state/SecretFlags.h"

#include <cstddef>
#include <string>

#include "content/C_STATIC_CLASS.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {

const std::string& openKey(int record) {
    return C_STATIC_CLASS::getInstance()->secretData().is_open[static_cast<std::size_t>(record)];
}

}  // namespace

bool SecretFlags::isOpen(int record) {
    if (record < 0 || record >= SECRET_DATA::kCapacity) {
        return false;
    }
    const std::string& key = openKey(record);
    return !key.empty() && PrefsStore::getInstance()->getBoolForKey(key.c_str());
}

void SecretFlags::markOpen(int record) {
    PrefsStore& prefs = PrefsStore::init();
    // The batch object lives until the function returns, so the log note and both flags are stored
    // while it is held.
    const auto batch = prefs.batch();
    // Without a data manager only the log note is skipped; the flags are still set.
    if (C_DATA_MANAGER* data = C_DATA_MANAGER::getInstance()) {
        data->log().noteAchievement(CaptainsLog::secretAchievement(record), data->getNowTime());
    }
    const std::string& key = openKey(record);
    if (!key.empty()) {
        prefs.setBoolForKey(key.c_str(), true);
    }
    const std::string& present =
        C_STATIC_CLASS::getInstance()->quest4Data().is_present[static_cast<std::size_t>(record)];
    if (!present.empty()) {
        prefs.setBoolForKey(present.c_str(), true);
    }
}

}  // namespace hullcraft
