// How the player state and the sound switches reach the saved keys: the store is fetched at the
// point of use and brought up on first use, so a store released in between comes back with its file.
#pragma once

#include <string>

#include "state/PrefsStore.h"

namespace hullcraft {

namespace StoreAccess {

inline PrefsStore& prefs() {
    PrefsStore::init();
    return *PrefsStore::getInstance();
}

// A flag whose key is a content text; a record without a key text is never set.
inline bool flag(const std::string& key) {
    return !key.empty() && prefs().getBoolForKey(key.c_str());
}

}  // namespace StoreAccess

}  // namespace hullcraft
