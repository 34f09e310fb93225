// The plain C++ entry points the hosts call (the JNI bridge on Android, the desktop program).
#pragma once

#include <string>

namespace hullcraft {

// Called by the host before anything else: `filesFolder` is the app's private folder the saved
// game lives in ("<filesFolder>/hullcraft.db", its backups beside it), `assetRoot` the folder the
// data files and assets are read from (empty: leave the search paths as they are). Runs on the
// calling thread, so it must come before the game thread starts. A store already opened without a
// file (nothing of it was saved) is opened again in the new folder.
void nativeSetPaths(const std::string& filesFolder, const std::string& assetRoot);

// The rendering surface was created (first time: launch; later: drawing context restored).
void nativeSurfaceCreated(int widthPixels, int heightPixels);
// The device's back key.
void nativeBackKey();
// A letter key pressed on the desktop while no field has the keyboard: "l" opens the captain's log
// over the game scene.
void nativeShortcut(char key);
// The app went to the background / came back.
void nativeEnterBackground();
void nativeEnterForeground();
// The app is about to end.
void nativeTerminate();

}  // namespace hullcraft
