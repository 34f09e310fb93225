/*
 * Runs the two save commands and turns their outcome into an exit status. Both leave through one
 * helper that prints the message and releases the store and the content tables. Export makes the
 * refusals that need no open store first, then checks the store's health. Import opens the store
 * straight away and leaves all checking of the file to SaveTransfer.
 */
#include "SaveCommand.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "content/C_STATIC_CLASS.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/store/StoreBackups.h"
#include "state/PrefsStore.h"
#include "state/SaveTransfer.h"

using namespace hullcraft;

namespace {

PrefsStore& openStore() {
    C_STATIC_CLASS::init();
    C_STATIC_CLASS::getInstance()->loadAll(engine::DeviceLanguage::code());
    return PrefsStore::init();
}

// A store file, or a backup the store would be rebuilt from.
bool hasSavedGame(const std::string& storePath) {
    std::error_code ec;
    if (storePath.empty()) return false;
    // With an error code passed, a failed lookup counts as absent instead of throwing, and the
    // backups are tried next.
    if (std::filesystem::exists(storePath, ec)) return true;
    engine::StoreBackups backups;
    backups.setStorePath(storePath);
    return !backups.list().empty();
}

int finish(bool ok, const std::string& message) {
    std::fprintf(ok ? stdout : stderr, "hullcraft: %s\n", message.c_str());
    // The store goes before the tables, the reverse of the order openStore brings them up in.
    PrefsStore::release();
    C_STATIC_CLASS::release();
    return ok ? 0 : 1;
}

}  // namespace

int SaveCommand::exportSave(const std::string& path) {
    std::string message;
    // Looked at before the store is opened, so that a refusal leaves no new store file behind.
    if (!SaveTransfer::exportTarget(path, message)) {
        return finish(false, "Nothing was exported: " + message + ".");
    }
    const std::string storePath = PrefsStore::getStorePath();
    if (!hasSavedGame(storePath)) {
        return finish(false, "There is no saved game at " + storePath + " to export.");
    }
    PrefsStore& store = openStore();
    const engine::KeyValueStore::Health health = store.store().health();
    // A read-only store passes and is exported; one that is neither persistent nor read-only is
    // refused.
    if (!health.persistent && !health.readOnly) {
        return finish(false, "The saved game at " + storePath + " could not be read, so nothing was exported.");
    }
    const bool ok = SaveTransfer::exportFile(store, path, message);
    return finish(ok, message);
}

int SaveCommand::importSave(const std::string& path) {
    PrefsStore& store = openStore();
    std::string message;
    const bool ok = SaveTransfer::importFile(store, path, message);
    return finish(ok, message);
}
