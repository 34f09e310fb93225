// The host activity reached through the Java VM. The activity class and its static methods are
// looked up once, when the bridge is made (on the thread loading the library, whose class loader
// knows the app's classes), and kept as a global reference and method ids: a thread the library
// attached itself only sees the system class loader, which on Android does not know them. Each call
// releases every local reference it made; a thread the VM does not know is attached for the call
// and detached after it.
#pragma once

#include <jni.h>

#include <array>
#include <string>

#include "jni/JniHostMethods.h"
#include "platform/HostActivity.h"

namespace hullcraft {

//  [x] the thirteen outgoing calls    [x] calls from any thread (attached for the call)
//  [ ] results: the activity returns nothing, a failed lookup or a Java exception is only logged
class JniHost final : public HostActivity {
public:
    // Looks the class and its methods up from the calling thread; a class or method that is not
    // there is logged once and its calls do nothing.
    explicit JniHost(JavaVM* vm, std::string activityClass = JniHostMethods::kActivityClass);
    // Drops the class reference (from the calling thread, attached if need be).
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // Drops the class reference now; calls do nothing afterwards. For the library's unloading,
    // while the VM is still there.
    void releaseClass();

    void igawAdbrixFTE(const std::string& eventName) override;
    void igawAdbrixRT(const std::string& eventName) override;
    void igawStartSession() override;
    void igawEndSession() override;
    void setPush(int flag) override;
    void setClientPush() override;
    void setScreenKeepOn(int value) override;
    void share(const std::string& link) override;
    void updateTopScore1(double distance) override;
    void updateTopScore2(double money) override;
    void GooglePlayLeaderBoards() override;
    void googleAchievement(const std::string& achievementId) override;
    void igaworksPop() override;

private:
    // `text` is used for a text argument, `number` for an int or double one.
    void send(const JniHostMethods::Method& method, const std::string* text, double number);

    void lookUp();

    JavaVM* m_pVm;  // not owned; lives as long as the process
    std::string m_strActivityClass;
    // Written only while the bridge is made and released; read by calls from any thread.
    jclass m_class = nullptr;  // a global reference
    std::array<jmethodID, JniHostMethods::kMethodCount> m_methods{};
};

// The VM the library was loaded into, or nullptr outside one.
JavaVM* jniJavaVm();

}  // namespace hullcraft
