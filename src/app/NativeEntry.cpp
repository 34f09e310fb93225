#include "app/NativeEntry.h"

#include "app/AppDelegate.h"
#include "engine/core/Director.h"
#include "engine/input/KeyDispatcher.h"

namespace hullcraft {

void nativeSurfaceCreated(int widthPixels, int heightPixels) {
    AppDelegate::getInstance().surfaceCreated(widthPixels, heightPixels);
}

void nativeBackKey() {
    engine::Director::getInstance()->getKeyDispatcher().backKey();
}

void nativeEnterBackground() {
    AppDelegate::getInstance().applicationDidEnterBackground();
}

void nativeEnterForeground() {
    AppDelegate::getInstance().applicationWillEnterForeground();
}

void nativeTerminate() {
    AppDelegate::getInstance().applicationWillTerminate();
}

}  // namespace hullcraft
