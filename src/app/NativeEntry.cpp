/*
 * Forwards the hosts' plain function calls to the singletons that do the work: lifecycle events to
 * AppDelegate, the back key to the director's dispatcher, paths to FileUtils and PrefsStore. No
 * state is kept here. The shortcut is the one input resolved on the spot, by searching the running
 * scene's children.
 */
#include "app/NativeEntry.h"

#include "app/AppDelegate.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/services/Log.h"
#include "game/C_GAME.h"
#include "state/PrefsStore.h"

namespace hullcraft {

void nativeSetPaths(const std::string& filesFolder, const std::string& assetRoot) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(filesFolder);
    if (!assetRoot.empty()) {
        files.setSearchPaths({assetRoot});
    }
    PrefsStore::setStorePath("");
    engine::Log::info("host: saved game in %s, assets from %s", PrefsStore::getStorePath().c_str(),
                      assetRoot.empty() ? "(unchanged)" : assetRoot.c_str());
    PrefsStore* store = PrefsStore::getInstance();
    // A store already backed by a file stays open untouched. With no store yet, nothing is opened
    // here.
    if (store != nullptr && !store->isPersistent()) {
        PrefsStore::release();
        PrefsStore::init();
    }
}

void nativeSurfaceCreated(int widthPixels, int heightPixels) {
    AppDelegate::getInstance().surfaceCreated(widthPixels, heightPixels);
}

void nativeBackKey() { engine::Director::getInstance()->getKeyDispatcher().backKey(); }

void nativeShortcut(char key) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Before the first scene runs there is no running scene, so the key is ignored.
    if (key != 'l' || scene == nullptr) {
        return;
    }
    for (engine::Node* child : scene->getChildren()) {
        // Only direct children are looked at, and the first C_GAME found takes the key; in other
        // scenes the loop ends without effect.
        if (auto* game = dynamic_cast<C_GAME*>(child)) {
            game->popupLog();
            return;
        }
    }
}

void nativeEnterBackground() { AppDelegate::getInstance().applicationDidEnterBackground(); }

void nativeEnterForeground() { AppDelegate::getInstance().applicationWillEnterForeground(); }

void nativeTerminate() { AppDelegate::getInstance().applicationWillTerminate(); }

}  // namespace hullcraft
