// Any bytes as a save file to import: refused with a message, or taken whole; a refused file
// changes nothing, and a taken one is exactly what the store then holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzScratch.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/Log.h"
#include "state/PrefsStore.h"
#include "state/SaveTransfer.h"

using namespace hullcraft;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quietLog();
    // The shipped data names the data-named keys a save may hold.
    engine::FileUtils::getInstance().setSearchPaths({HULLCRAFT_SOURCE_DIR});
    C_STATIC_CLASS::init();
    C_STATIC_CLASS::getInstance()->loadAll(0);
    PrefsStore::setStorePath(fuzzing::scratchFolder() + "/hullcraft.db");
    PrefsStore::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrefsStore& store = PrefsStore::init();
    const uint64_t before = store.contentHash();
    std::string message;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool taken = SaveTransfer::importText(store, text, message);
    if (message.empty()) std::abort();
    if (!taken && store.contentHash() != before) std::abort();
    if (taken) {
        // What was taken exports and imports again to the same state.
        const uint64_t after = store.contentHash();
        const std::string again = SaveTransfer::exportText(store);
        if (!SaveTransfer::importText(store, again, message) || store.contentHash() != after) std::abort();
    }
    return 0;
}
