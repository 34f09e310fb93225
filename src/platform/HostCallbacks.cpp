#include "platform/HostCallbacks.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/services/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"

namespace hullcraft {
namespace {

// The host may call before the loading scene has created the player state. A state created here
// takes the saved antimatter first (when the content names its key), as the loading scene would.
C_DATA_MANAGER& playerState() {
    if (C_DATA_MANAGER::getInstance() == nullptr) {
        C_DATA_MANAGER::init();
        if (C_DATA_MANAGER::getInstance()->hasResourceKey(NAMEINFO::RES_ANTIMATTER)) {
            C_DATA_MANAGER::getInstance()->initResource(NAMEINFO::RES_ANTIMATTER);
        }
    }
    return *C_DATA_MANAGER::getInstance();
}

// Game thread.
void creditAntimatter(int n) {
    C_DATA_MANAGER& state = playerState();
    if (!state.hasResourceKey(NAMEINFO::RES_ANTIMATTER)) {
        // No content yet, so no key to save under: the load would overwrite a credit made now.
        state.keepRewardUntilLoaded(n);
        engine::Log::info("host: offerwall reward of %d antimatter kept until the saved game is loaded", n);
        return;
    }
    if (!state.isLoaded()) {
        // Lands on the saved balance, not on an empty one the load would then replace.
        state.initResource(NAMEINFO::RES_ANTIMATTER);
    }
    state.addResource(NAMEINFO::RES_ANTIMATTER, n, true);
    engine::Log::info("host: offerwall reward of %d antimatter", n);
}

}  // namespace

void setUUID(const char* text) {
    std::string id = text != nullptr ? text : "";
    engine::Director::runOnGameThread([id = std::move(id)] { playerState().setUUID(id); });
}

void addItemIgaworks(int n) {
    if (n <= 0) {
        // A reward never takes antimatter away.
        engine::Log::warning("host: offerwall reward of %d antimatter ignored", n);
        return;
    }
    engine::Director::runOnGameThread([n] { creditAntimatter(n); });
}

}  // namespace hullcraft
