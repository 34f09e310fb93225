// The plain C++ entry points the hosts call (the JNI bridge on Android, the desktop program).
#pragma once

namespace hullcraft {

// The rendering surface was created (first time: launch; later: drawing context restored).
void nativeSurfaceCreated(int widthPixels, int heightPixels);
// The device's back key.
void nativeBackKey();
// The app went to the background / came back.
void nativeEnterBackground();
void nativeEnterForeground();
// The app is about to end.
void nativeTerminate();

}  // namespace hullcraft
