/*
 * Starts the shared services in order, the store first because the player state is loaded from it,
 * and guards the loads so that a repeated call doesn't run them again.
 */
#include "game/GameBoot.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/services/DeviceLanguage.h"
#include "platform/C_SOUND_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"

namespace hullcraft {

void GameBoot::prepare() {
    PrefsStore::init();
    const int language = engine::DeviceLanguage::code();
    C_STATIC_CLASS::init();
    C_STATIC_CLASS* content = C_STATIC_CLASS::getInstance();
    // An empty text table is the sign that the content tables still have to be loaded.
    if (content->gameText().count == 0) {
        content->loadAll(language);
        C_STATIC_CLASS::setFont(language, 0);
    }
    // Only a newly created manager is filled from the store; doing it to a live one would load
    // over the state in play.
    if (C_DATA_MANAGER::getInstance() == nullptr) {
        C_DATA_MANAGER::init();
        C_DATA_MANAGER::getInstance()->initDataAll();
    }
    C_SOUND_MGR::init();
    engine::SpriteFrameCache& frames = engine::Director::getInstance()->getSpriteFrameCache();
    if (!frames.isLoaded(kUiAtlas)) {
        frames.addSpriteFramesWithFile(kUiAtlas);
    }
}

}  // namespace hullcraft
