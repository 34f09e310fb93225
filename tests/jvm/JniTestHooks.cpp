// Test-only natives of com.corvash.hullcraft.TestHooks, built into their own library that uses the
// game inside libhullcraft_jni.so: they set the store and content up, read the player state, and
// make the game send its host calls through the bridge.
#include <jni.h>

#include <optional>
#include <string>
#include <thread>

#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "jni/JniHost.h"
#include "jni/JniStrings.h"
#include "platform/HostActivity.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

using namespace hullcraft;

namespace {

// A string that toUtf8 cannot convert comes back as "", so the hooks treat it just like an empty
// one.
std::string text(JNIEnv* env, jstring s) {
    return hullcraft::JniStrings::toUtf8(env, s).value_or("");
}

// The same script the game could send in a session, every call at least once.
void sendEveryHostCall(hullcraft::HostActivity& host) {
    host.igawAdbrixFTE("FirstloadingComplete");
    host.igawAdbrixRT("InGame_Play");
    host.igawStartSession();
    host.igawEndSession();
    // Both values of each flag are sent, so a bridge that passes a constant would show.
    host.setPush(1);
    host.setPush(0);
    host.setClientPush();
    host.setScreenKeepOn(0);
    host.setScreenKeepOn(1);
    // The escapes hold three-byte UTF-8 characters and one four-byte character, which JNI's
    // modified UTF-8 encodes differently, so this text needs a real conversion. The space before
    // 100% also ends the last hex escape, which would otherwise take in the digits.
    host.share("https://example.com/hullcraft?msg=\xec\x9a\xb0\xec\xa3\xbc \xf0\x9f\x9a\x80 100%");
    // Neither score fits a float: near 78 million a float moves in steps of 8, so the .5 would be
    // lost if the value were narrowed on the way.
    host.updateTopScore1(78000000.5);
    host.updateTopScore2(9999999999999.0);
    host.GooglePlayLeaderBoards();
    host.googleAchievement("CgkI_hullcraft_section_3");
    host.igaworksPop();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_TestHooks_useStore(JNIEnv* env, jclass, jstring storePath,
                                                                      jstring contentFolder) {
    // The store path and the search folder are set before anything is loaded, and init() runs
    // before getInstance() is dereferenced, which happens without a null check.
    PrefsStore::setStorePath(text(env, storePath));
    engine::FileUtils::getInstance().setSearchPaths({text(env, contentFolder)});
    hullcraft::C_STATIC_CLASS::init();
    hullcraft::C_STATIC_CLASS::getInstance()->loadXmlResource(0);
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_TestHooks_storeInteger(JNIEnv* env, jclass, jstring key,
                                                                          jint value) {
    // Calling init() here lets a test write a key before the game has opened the store itself.
    PrefsStore::init();
    PrefsStore::getInstance()->setIntegerForKey(text(env, key).c_str(), value);
}

JNIEXPORT jint JNICALL Java_com_corvash_hullcraft_TestHooks_storedInteger(JNIEnv* env, jclass, jstring key) {
    PrefsStore::init();
    // The temporary string lives until the end of the full expression, so c_str() stays valid
    // throughout the lookup.
    return PrefsStore::getInstance()->getIntegerForKey(text(env, key).c_str());
}

JNIEXPORT jboolean JNICALL Java_com_corvash_hullcraft_TestHooks_jniHostInstalled(JNIEnv*, jclass) {
    // The cast is on a pointer, so another kind of host gives null and JNI_FALSE; a reference cast
    // would throw instead.
    return dynamic_cast<hullcraft::JniHost*>(&hullcraft::HostActivity::get()) != nullptr ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_corvash_hullcraft_TestHooks_hasPlayerState(JNIEnv*, jclass) {
    return C_DATA_MANAGER::getInstance() != nullptr ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_com_corvash_hullcraft_TestHooks_deviceId(JNIEnv* env, jclass) {
    const C_DATA_MANAGER* state = C_DATA_MANAGER::getInstance();
    return hullcraft::JniStrings::newString(env, state != nullptr ? state->getUUID() : std::string());
}

JNIEXPORT jint JNICALL Java_com_corvash_hullcraft_TestHooks_antimatter(JNIEnv*, jclass) {
    const C_DATA_MANAGER* state = C_DATA_MANAGER::getInstance();
    // -1 means there is no player state, which a test can tell from a real stock of 0.
    return state != nullptr ? state->getResource(NAMEINFO::RES_ANTIMATTER) : -1;
}

JNIEXPORT jstring JNICALL Java_com_corvash_hullcraft_TestHooks_designSize(JNIEnv* env, jclass) {
    const engine::Size& size = engine::Director::getInstance()->getWinSize();
    // The casts drop any fraction and keep to_string from printing six decimals: 800.0 by 480.0
    // becomes "800x480".
    const std::string shown = std::to_string(static_cast<int>(size.width)) + "x" +
                              std::to_string(static_cast<int>(size.height));
    return hullcraft::JniStrings::newString(env, shown);
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_TestHooks_sendEveryHostCall(JNIEnv*, jclass) {
    sendEveryHostCall(hullcraft::HostActivity::get());
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_TestHooks_sendEveryCallTo(JNIEnv* env, jclass, jstring name) {
    // This host is separate from the installed one, is bound to the class name given, and is
    // destroyed when the call returns.
    hullcraft::JniHost host(hullcraft::jniJavaVm(), text(env, name));
    sendEveryHostCall(host);
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_TestHooks_sendFromNewThread(JNIEnv* env, jclass,
                                                                               jstring eventName) {
    // The name is converted on the calling thread, because a JNIEnv and its local references
    // belong to one thread. The worker borrows the string by reference, which holds only because
    // join() comes before the string goes out of scope.
    const std::string name = text(env, eventName);
    std::thread worker([&name] { hullcraft::HostActivity::get().igawAdbrixRT(name); });
    worker.join();
}

JNIEXPORT void JNICALL Java_com_corvash_hullcraft_TestHooks_sendRepeatedly(JNIEnv*, jclass, jint times) {
    // All the sends happen inside one native call. Local references left behind by a send would
    // pile up until the return to Java, so a large count exposes them. Zero or a negative count
    // sends nothing.
    for (jint i = 0; i < times; ++i) {
        hullcraft::HostActivity::get().share(
            "https://example.com/hullcraft?msg=\xec\x9a\xb0\xec\xa3\xbc \xf0\x9f\x9a\x80 100%");
    }
}

}  // extern "C"
