// The whole save as a readable, versioned JSON file, and back. Export writes every saved key
// with its value; import checks a file completely (its kind and version, that every key is one
// the game saves, with the right type and a value its loader accepts), backs the current store
// up, and replaces it. A file that fails any check changes nothing.
//
//   { "game": "hullcraft", "save_version": 1, "exported": "2026-12-24 09:30",
//     "values": { "first": true, "money": 1250.5, "res_00": 31, ... } }
#pragma once

#include <string>

namespace hullcraft {

class PrefsStore;

class SaveTransfer {
public:
    static constexpr int kVersion = 1;

    // The save as JSON text (keys sorted, one per line).
    static std::string exportText(const PrefsStore& store);
    // Writes exportText to `path` (through a temporary file, so a failed write leaves no half
    // file). Refuses (changing nothing) a target that exists and is not a plain file, and a store
    // with nothing in it. False with `message` set when it did not write.
    static bool exportFile(const PrefsStore& store, const std::string& path, std::string& message);
    // True when `path` is free or a plain file (not a folder, link, device or pipe); otherwise
    // false with `refusal` saying what stands there.
    static bool exportTarget(const std::string& path, std::string& refusal);

    // Checks `text` and, when it passes, backs the store up and replaces it. `message` tells the
    // player what happened either way.
    static bool importText(PrefsStore& store, const std::string& text, std::string& message);
    static bool importFile(PrefsStore& store, const std::string& path, std::string& message);
};

}  // namespace hullcraft
