// The host on a desktop machine: every call becomes a log line and nothing leaves the machine.
// Owns a leaderboard kept in memory for the run (the best distance and money submitted).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/HostActivity.h"

namespace hullcraft {

//  [x] analytics, push, keep-screen-on, share, achievements: logged only
//  [x] leaderboard: best scores in memory, shown in the log and a message box
//  [ ] IGAWorks offerwall: none here (a message box says so)
class DesktopHost final : public HostActivity {
public:
    static constexpr const char* kLeaderboardTitle = "Leaderboard";
    static constexpr const char* kPartnerOffersTitle = "Partner offers";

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
    bool showsAchievementToast() const override { return true; }

    // The achievements handed over, each once, in the order they were earned.
    const std::vector<std::string>& achievements() const { return m_achievements; }

    // The best scores submitted so far; empty before the first finite submission.
    std::optional<double> bestDistance() const { return m_bestDistance; }
    std::optional<double> bestMoney() const { return m_bestMoney; }
    // What the board shows: the two bests as the number setting writes them, or "-" before the first.
    std::string leaderboardText() const;

private:
    std::optional<double> m_bestDistance;  // km
    std::optional<double> m_bestMoney;
    std::vector<std::string> m_achievements;
};

}  // namespace hullcraft
