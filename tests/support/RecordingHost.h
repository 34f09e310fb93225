// A host activity that remembers every call as "method(argument)", for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/HostActivity.h"

namespace testing_support {

// Each override only records its call and does nothing else, so tests compare plain strings in the
// order the game made the calls: "setPush(1)", or "igawEndSession()" where there is no argument.
class RecordingHost final : public hullcraft::HostActivity {
public:
    void igawAdbrixFTE(const std::string& eventName) override { record("igawAdbrixFTE", eventName); }
    void igawAdbrixRT(const std::string& eventName) override { record("igawAdbrixRT", eventName); }
    void igawStartSession() override { record("igawStartSession", ""); }
    void igawEndSession() override { record("igawEndSession", ""); }
    void setPush(int flag) override { record("setPush", std::to_string(flag)); }
    void setClientPush() override { record("setClientPush", ""); }
    void setScreenKeepOn(int value) override { record("setScreenKeepOn", std::to_string(value)); }
    void share(const std::string& link) override { record("share", link); }
    // Scores are written in full precision: 1500 gives "updateTopScore1(1500)", but 0.1 gives
    // "updateTopScore1(0.10000000000000001)", so expected strings should use values that binary
    // holds exactly.
    void updateTopScore1(double distance) override { record("updateTopScore1", number(distance)); }
    void updateTopScore2(double money) override { record("updateTopScore2", number(money)); }
    void GooglePlayLeaderBoards() override { record("GooglePlayLeaderBoards", ""); }
    void googleAchievement(const std::string& achievementId) override { record("googleAchievement", achievementId); }
    void igaworksPop() override { record("igaworksPop", ""); }

    // A reference to the live list: it grows with later calls and is emptied by `clear`, so copy
    // it to compare before and after.
    const std::vector<std::string>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    static std::string number(double v);
    void record(const char* method, const std::string& argument) {
        m_calls.push_back(std::string(method) + "(" + argument + ")");
    }

    std::vector<std::string> m_calls;
};

}  // namespace testing_support
