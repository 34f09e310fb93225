// The host activity reached through the Java VM. Each call looks the activity class and the
// static method up by name and signature, calls it, and releases every local reference it made;
// a thread the VM does not know is attached for the call and detached after it.
#pragma once

#include <jni.h>

#include <string>

#include "jni/JniHostMethods.h"
#include "platform/HostActivity.h"

namespace hullcraft {

//  [x] the thirteen outgoing calls    [x] calls from any thread (attached for the call)
//  [ ] results: the activity returns nothing, a failed lookup or a Java exception is only logged
class JniHost final : public HostActivity {
public:
    explicit JniHost(JavaVM* vm, std::string activityClass = JniHostMethods::kActivityClass);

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

    JavaVM* m_pVm;  // not owned; lives as long as the process
    std::string m_strActivityClass;
};

// The VM the library was loaded into, or nullptr outside one.
JavaVM* jniJavaVm();

}  // namespace hullcraft
