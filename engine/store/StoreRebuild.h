// Puts a rebuilt store in the place of a damaged one without a moment where the rescued values
// exist nowhere: the rebuilt store is written beside the damaged file ("<store>.rebuilding"),
// made durable and marked complete by its rename to "<store>.rebuilt"; only then is the damaged
// file set aside, and the rebuilt one renamed into its place. A run killed at any step leaves
// files from which the next open finishes the work (finishInterrupted), the damaged file still
// in place and read again if the rebuilt store was not complete.
#pragma once

#include <string>

#include "engine/store/StoreRow.h"

namespace engine {

class StoreRebuild {
public:
    // Writes `values` into a new store beside `storePath`, durably, and marks it complete.
    static bool writeBeside(const std::string& storePath, const StoreValues& values, std::string& why);

    // Renames the store file and its journal files to `target` (+ the same suffixes), durably.
    static bool setAside(const std::string& storePath, const std::string& target, std::string& why);

    // Renames the complete rebuilt store to `storePath`, durably.
    static bool putInPlace(const std::string& storePath, std::string& why);

    enum class Leftover {
        None,       // no recovery was under way
        Discarded,  // a rebuilt store not yet complete was removed; the damaged file is recovered again
        Finished,   // a complete rebuilt store was put in place (the damaged file set aside first)
        Failed      // a complete rebuilt store is there but could not be put in place
    };
    // Finishes what a killed recovery left. `target` names where a damaged file still in place goes.
    static Leftover finishInterrupted(const std::string& storePath, const std::string& target, std::string& why);

    static std::string partialPath(const std::string& storePath) { return storePath + ".rebuilding"; }
    static std::string completePath(const std::string& storePath) { return storePath + ".rebuilt"; }
};

}  // namespace engine
