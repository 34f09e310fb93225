/*
 * Runs a save export or import without opening a scene. Each command opens the store, lets
 * SaveTransfer do the work, and hands the outcome to finish, which prints it, releases both
 * singletons and returns the exit code.
 */
#include "SaveCommand.h"

#include <cstdio>

#include "content/C_STATIC_CLASS.h"
#include "engine/services/DeviceLanguage.h"
#include "state/PrefsStore.h"
#include "state/SaveTransfer.h"

using namespace hullcraft;

namespace {

PrefsStore& openStore() {
    C_STATIC_CLASS::init();
    C_STATIC_CLASS::getInstance()->loadAll(engine::DeviceLanguage::code());
    return PrefsStore::init();
}

int finish(bool ok, const std::string& message) {
    std::fprintf(ok ? stdout : stderr, "hullcraft: %s\n", message.c_str());
    // The store must not be used after this. The release order is the reverse of openStore's.
    PrefsStore::release();
    C_STATIC_CLASS::release();
    return ok ? 0 : 1;
}

}  // namespace

int SaveCommand::exportSave(const std::string& path) {
    PrefsStore& store = openStore();
    std::string message;
    const bool ok = SaveTransfer::exportFile(store, path, message);
    return finish(ok, message);
}

int SaveCommand::importSave(const std::string& path) {
    PrefsStore& store = openStore();
    std::string message;
    const bool ok = SaveTransfer::importFile(store, path, message);
    return finish(ok, message);
}
