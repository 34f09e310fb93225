#include "platform/HostCallbacks.h"

#include "engine/services/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"

namespace hullcraft {
namespace {

// The host may call before the loading scene has created the player state. A state created here
// takes the saved antimatter first, so a reward lands on the saved balance instead of replacing it.
C_DATA_MANAGER& playerState() {
    if (C_DATA_MANAGER::getInstance() == nullptr) {
        C_DATA_MANAGER::init();
        C_DATA_MANAGER::getInstance()->initResource(NAMEINFO::RES_ANTIMATTER);
    }
    return *C_DATA_MANAGER::getInstance();
}

}  // namespace

void setUUID(const char* text) {
    playerState().setUUID(text);
}

void addItemIgaworks(int n) {
    if (n <= 0) {
        // A reward never takes antimatter away.
        engine::Log::warning("host: offerwall reward of %d antimatter ignored", n);
        return;
    }
    playerState().addResource(NAMEINFO::RES_ANTIMATTER, n, true);
    engine::Log::info("host: offerwall reward of %d antimatter", n);
}

}  // namespace hullcraft
