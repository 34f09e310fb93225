// The library's native entry points, called by the activity class com.corvash.hullcraft.hullcraft:
// loading (keeps the VM and installs the JNI host), the files and asset folders, the device id, offerwall rewards, and the
// surface, back-key and lifecycle events the app layer handles.
#include <jni.h>

#include <atomic>
#include <optional>
#include <string>

#include "app/NativeEntry.h"
#include "jni/JniHost.h"
#include "jni/JniStrings.h"
#include "platform/HostActivity.h"
#include "platform/HostCallbacks.h"

namespace hullcraft {
namespace {

// Written on load and unload, read through jniJavaVm. The release stores pair with the acquire
// load there, so a thread that sees the pointer also sees what was written before it was
// published.
std::atomic<JavaVM*> g_vm{nullptr};

// Made on the first load, from the loading thread (whose class loader knows the activity), and
// never destroyed: at process end the VM may be gone before static objects are.
JniHost& jniHost(JavaVM* vm) {
    static JniHost* host = new JniHost(vm);
    return *host;
}

}  // namespace

JavaVM* jniJavaVm() { return g_vm.load(std::memory_order_acquire); }

}  // namespace hullcraft

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    hullcraft::g_vm.store(vm, std::memory_order_release);
    // Installed after the VM is stored, so code reached through the host can already get the VM
    // from jniJavaVm. JNI_OnUnload undoes the two steps in reverse.
    hullcraft::HostActivity::install(&hullcraft::jniHost(vm));
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    hullcraft::HostActivity::install(nullptr);
    hullcraft::jniHost(vm).releaseClass();
    hullcraft::g_vm.store(nullptr, std::memory_order_release);
}

// The VM finds this function by its name, which spells package, class and method, so a rename on
// either side must be made on both. A null Java string arrives at setUUID as nullptr, an empty one
// as "". The characters belong to the local `id` and are valid only until this function returns.
JNIEXPORT void JNICALL Java_com_corvash_hullcraft_hullcraft_setUUID(JNIEnv* env, jclass, jstring text) {
    const std::optional<std::string> id = hullcraft::JniStrings::toUtf8(env, text);
    hullcraft::setUUID(id.has_value() ? id->c_str() : nullptr);
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_hullcraft_nativeSetPaths(JNIEnv* env, jclass, jstring filesFolder,
                                                                           jstring assetRoot) {
    hullcraft::nativeSetPaths(hullcraft::JniStrings::toUtf8(env, filesFolder).value_or(""),
                              hullcraft::JniStrings::toUtf8(env, assetRoot).value_or(""));
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_hullcraft_addItemIgaworks(JNIEnv*, jclass, jint n) {
    hullcraft::addItemIgaworks(n);
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_hullcraft_nativeSurfaceCreated(JNIEnv*, jclass, jint width,
                                                                                 jint height) {
    hullcraft::nativeSurfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_hullcraft_nativeBackKey(JNIEnv*, jclass) {
    hullcraft::nativeBackKey();
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_hullcraft_nativeEnterBackground(JNIEnv*, jclass) {
    hullcraft::nativeEnterBackground();
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_hullcraft_nativeEnterForeground(JNIEnv*, jclass) {
    hullcraft::nativeEnterForeground();
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_hullcraft_nativeTerminate(JNIEnv*, jclass) {
    hullcraft::nativeTerminate();
}

}  // extern "C"
