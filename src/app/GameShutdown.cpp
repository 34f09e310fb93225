/*
 * Releases the game's own singletons, units first and the store last. The director, texture cache
 * and file utilities stay alive and are only reset.
 */
#include "app/GameShutdown.h"

#include "app/AppDelegate.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "platform/C_SOUND_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "units/C_UNITMGR.h"

namespace hullcraft {

void GameShutdown::releaseAll() {
    C_UNITMGR::release();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setBackend(nullptr);
    director->getTextureCache().setBackgroundLoading(true);
    AppDelegate::getInstance().reset();
    C_SOUND_MGR::release();
    C_DATA_MANAGER::release();
    C_STATIC_CLASS::release();
    PrefsStore::release();
    // Cleared after the store is released, so the path stays in place until the store is gone.
    PrefsStore::setStorePath({});
    engine::FileUtils::getInstance().setSearchPaths({});
}

}  // namespace hullcraft
