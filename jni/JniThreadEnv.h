// The calling thread's JNI environment for the length of one call: a thread the VM already knows
// keeps its environment; any other thread is attached here and detached when this goes away.
#pragma once

#include <jni.h>

namespace hullcraft {

class JniThreadEnv {
public:
    explicit JniThreadEnv(JavaVM* vm);
    ~JniThreadEnv();
    JniThreadEnv(const JniThreadEnv&) = delete;
    JniThreadEnv& operator=(const JniThreadEnv&) = delete;

    // nullptr when there is no VM or the thread could not be attached.
    JNIEnv* env() const { return m_pEnv; }

private:
    JavaVM* m_pVm;
    JNIEnv* m_pEnv = nullptr;
    bool m_bAttached = false;
};

}  // namespace hullcraft
