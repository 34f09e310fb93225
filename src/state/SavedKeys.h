// Every key the game saves, with its type and the values its loader accepts: the fixed keys
// written by code and the data-named keys whose names are texts of the loaded content tables.
// Used to search a damaged store for each key and to check a save file before it is imported.
#pragma once

#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace hullcraft {

struct SavedKey {
    std::string name;
    engine::KeyValueStore::Type type;
    // Inclusive bounds for numbers (ints and doubles); bools and texts ignore them.
    double min;
    double max;
};

namespace SavedKeys {

// The keys written by code, whatever the content.
std::vector<SavedKey> fixedKeys();
// The keys named by the loaded content tables (none before they are loaded). A record without a
// key text names nothing.
std::vector<SavedKey> dataNamedKeys();
// Both, each name once.
std::vector<SavedKey> allKeys();
std::vector<std::string> allNames();

}  // namespace SavedKeys

}  // namespace hullcraft
