/*
 * Turns each HostActivity call into a static Java method call through JNI. The constructor runs
 * the lookup, which fills a class reference and a table of method ids; each public call then
 * passes its method description and argument to one shared sender, which finds the id by slot.
 * Failures end in a log line or a silent return, so callers get no result to check. Releasing
 * empties the same class and table, which turns later calls into no-ops.
 */
#include "jni/JniHost.h"

#include <utility>

#include "engine/services/Log.h"
#include "jni/JniStrings.h"
#include "jni/JniThreadEnv.h"

namespace hullcraft {

using JniHostMethods::Argument;
using JniHostMethods::Method;

namespace {

// Ids are stored and fetched by slot, so a misplaced entry would be a confusing table. Swapping
// kSetPush and kSetClientPush in kAll, for example, puts slot 5 at index 4 and stops the build.
constexpr bool slotsMatch() {
    for (int i = 0; i < JniHostMethods::kMethodCount; ++i) {
        if (JniHostMethods::kAll[i].slot != i) return false;
    }
    return true;
}
static_assert(slotsMatch(), "every method's slot is its place in kAll");

}  // namespace

JniHost::JniHost(JavaVM* vm, std::string activityClass) : m_pVm(vm), m_strActivityClass(std::move(activityClass)) {
    lookUp();
}

JniHost::~JniHost() { releaseClass(); }

void JniHost::lookUp() {
    JniThreadEnv thread(m_pVm);
    JNIEnv* env = thread.env();
    // JNI forbids lookups while an exception is pending. Returning here leaves m_class null, which
    // send() takes as "do nothing".
    if (env == nullptr || env->ExceptionCheck()) {
        return;
    }
    jclass local = env->FindClass(m_strActivityClass.c_str());
    if (local == nullptr) {
        env->ExceptionClear();
        engine::Log::warningOnce("jni-class-" + m_strActivityClass, "host: no class %s; host calls do nothing",
                                 m_strActivityClass.c_str());
        return;
    }
    // FindClass gives a local reference, valid only on this thread and for a limited time. The
    // global one serves other threads and keeps the class loaded, which the method ids depend on.
    m_class = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (m_class == nullptr) {
        env->ExceptionClear();
        engine::Log::warning("host: no memory to keep the class %s; host calls do nothing", m_strActivityClass.c_str());
        return;
    }
    for (const Method& method : JniHostMethods::kAll) {
        const jmethodID id = env->GetStaticMethodID(m_class, method.name, method.signature);
        if (id == nullptr) {
            // A failed lookup leaves NoSuchMethodError pending, which must go before the next
            // lookup. The null id is still stored, so only this method goes quiet.
            env->ExceptionClear();
            engine::Log::warningOnce("jni-method-" + m_strActivityClass + "." + method.name,
                                     "host: %s has no static %s%s", m_strActivityClass.c_str(), method.name,
                                     method.signature);
        }
        m_methods[static_cast<size_t>(method.slot)] = id;
    }
}

void JniHost::releaseClass() {
    // Makes a second release harmless, as when the destructor runs after an explicit one.
    if (m_class == nullptr) {
        return;
    }
    m_methods.fill(nullptr);
    JniThreadEnv thread(m_pVm);
    if (JNIEnv* env = thread.env()) {
        env->DeleteGlobalRef(m_class);
    }
    m_class = nullptr;
}

void JniHost::send(const Method& method, const std::string* text, double number) {
    const jmethodID id = m_methods[static_cast<size_t>(method.slot)];
    if (m_class == nullptr || id == nullptr) {
        return;
    }
    JniThreadEnv thread(m_pVm);
    JNIEnv* env = thread.env();
    if (env == nullptr) {
        return;
    }
    // Java code further up this thread has an exception in flight: it is not ours to clear, and no
    // other JNI call is allowed until it is handled.
    if (env->ExceptionCheck()) {
        engine::Log::warning("host: %s skipped, a Java exception is pending", method.name);
        return;
    }
    // A union: the member set below must fit the method's signature, since Java reads it by that
    // signature. Methods without an argument never read it.
    jvalue argument{};
    jstring string = nullptr;
    switch (method.argument) {
        case Argument::None: break;
        case Argument::Text:
            string = JniStrings::newString(env, text != nullptr ? *text : std::string());
            if (string == nullptr) {
                env->ExceptionClear();
                engine::Log::warning("host: %s skipped, no memory for its text", method.name);
                return;
            }
            argument.l = string;
            break;
        case Argument::Int: argument.i = static_cast<jint>(number); break;
        case Argument::Double: argument.d = number; break;
    }
    env->CallStaticVoidMethodA(m_class, id, &argument);
    if (env->ExceptionCheck()) {
        // Left pending, the exception would make the next send() on this thread skip its call.
        env->ExceptionClear();
        engine::Log::warning("host: %s threw a Java exception", method.name);
    }
    if (string != nullptr) {
        env->DeleteLocalRef(string);
    }
}

void JniHost::igawAdbrixFTE(const std::string& eventName) { send(JniHostMethods::kIgawAdbrixFTE, &eventName, 0); }
void JniHost::igawAdbrixRT(const std::string& eventName) { send(JniHostMethods::kIgawAdbrixRT, &eventName, 0); }
void JniHost::igawStartSession() { send(JniHostMethods::kIgawStartSession, nullptr, 0); }
void JniHost::igawEndSession() { send(JniHostMethods::kIgawEndSession, nullptr, 0); }
// The int travels as a double and is cast back in send(); a double holds every 32-bit int exactly,
// so 1 becomes 1.0 and then 1 again.
void JniHost::setPush(int flag) { send(JniHostMethods::kSetPush, nullptr, flag); }
void JniHost::setClientPush() { send(JniHostMethods::kSetClientPush, nullptr, 0); }
void JniHost::setScreenKeepOn(int value) { send(JniHostMethods::kSetScreenKeepOn, nullptr, value); }
void JniHost::share(const std::string& link) { send(JniHostMethods::kShare, &link, 0); }
void JniHost::updateTopScore1(double distance) { send(JniHostMethods::kUpdateTopScore1, nullptr, distance); }
void JniHost::updateTopScore2(double money) { send(JniHostMethods::kUpdateTopScore2, nullptr, money); }
void JniHost::GooglePlayLeaderBoards() { send(JniHostMethods::kGooglePlayLeaderBoards, nullptr, 0); }
void JniHost::googleAchievement(const std::string& achievementId) {
    send(JniHostMethods::kGoogleAchievement, &achievementId, 0);
}
void JniHost::igaworksPop() { send(JniHostMethods::kIgaworksPop, nullptr, 0); }

}  // namespace hullcraft
