/*
 * Asks the VM for the thread's environment and attaches only when the VM answers that the thread
 * is detached.
 */
#include "jni/JniThreadEnv.h"

#include "engine/services/Log.h"

namespace hullcraft {
namespace {

char g_threadName[] = "hullcraft-native";

// Android's jni.h takes a JNIEnv** here, the desktop JDK's a void**.
jint attach(JavaVM* vm, JNIEnv** env) {
    JavaVMAttachArgs args{JNI_VERSION_1_4, g_threadName, nullptr};
#if defined(__ANDROID__)
    return vm->AttachCurrentThread(env, &args);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), &args);
#endif
}

}  // namespace

JniThreadEnv::JniThreadEnv(JavaVM* vm) : m_pVm(vm) {
    if (m_pVm == nullptr) {
        return;
    }
    void* env = nullptr;
    const jint status = m_pVm->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_OK) {
        m_pEnv = static_cast<JNIEnv*>(env);
    } else if (status == JNI_EDETACHED) {
        if (attach(m_pVm, &m_pEnv) == JNI_OK) {
            m_bAttached = true;
        } else {
            m_pEnv = nullptr;
            engine::Log::warningOnce("jni-attach", "host: this thread could not be attached to the Java VM");
        }
    }
}

JniThreadEnv::~JniThreadEnv() {
    // Only the object that attached the thread detaches it; one nested inside it finds the thread
    // known and leaves it attached.
    if (m_bAttached) {
        m_pVm->DetachCurrentThread();
    }
}

}  // namespace hullcraft
