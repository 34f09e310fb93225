/*
 * Stands in on a desktop for the phone's services by writing each call to the log. Scores and
 * achievements are also held in members: the two score updates keep the best values through
 * keepBest(), and the leaderboard call shows them in a message box. The offerwall call likewise
 * answers with a message box, so the player sees a response.
 */
#include "platform/DesktopHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/services/Log.h"
#include "engine/services/SystemServices.h"
#include "platform/DesktopOfferwall.h"
#include "state/NumberStyle.h"

namespace hullcraft {
namespace {

// A score that is not a number or infinite never becomes a record.
bool keepBest(std::optional<double>& best, double score) {
    // Were a NaN stored as the first best, each later "score > *best" would be false and the
    // record could never change.
    if (!std::isfinite(score)) {
        return false;
    }
    if (!best.has_value() || score > *best) {
        best = score;
    }
    // True means the score was usable, not that it is a new best. After 120, a score of 80 also
    // returns true and the best stays 120.
    return true;
}

std::string shown(const std::optional<double>& score, const char* format) {
    if (!score.has_value()) {
        return "none";
    }
    char text[64];
    // The format must take exactly one double. snprintf cuts a longer result to 63 characters
    // instead of writing past the buffer.
    std::snprintf(text, sizeof text, format, *score);
    return text;
}

}  // namespace

void DesktopHost::igawAdbrixFTE(const std::string& eventName) {
    engine::Log::info("host: igawAdbrixFTE \"%s\"", eventName.c_str());
}

void DesktopHost::igawAdbrixRT(const std::string& eventName) {
    engine::Log::info("host: igawAdbrixRT \"%s\"", eventName.c_str());
}

void DesktopHost::igawStartSession() { engine::Log::info("host: igawStartSession"); }

void DesktopHost::igawEndSession() { engine::Log::info("host: igawEndSession"); }

void DesktopHost::setPush(int flag) { engine::Log::info("host: setPush %d", flag); }

void DesktopHost::setClientPush() { engine::Log::info("host: setClientPush"); }

void DesktopHost::setScreenKeepOn(int value) { engine::Log::info("host: setScreenKeepOn %d", value); }

void DesktopHost::share(const std::string& link) {
    // The messenger share exists only on the phone; the game opens its other links itself.
    engine::Log::info("host: share \"%s\"", link.c_str());
}

void DesktopHost::updateTopScore1(double distance) {
    if (!keepBest(m_bestDistance, distance)) {
        engine::Log::warning("host: updateTopScore1 ignores a distance that is not a number");
        return;
    }
    // The best can be read without a test here, because keepBest() returned true and so has left a
    // value in it.
    engine::Log::info("host: updateTopScore1 %.1f, best %.1f", distance, *m_bestDistance);
}

void DesktopHost::updateTopScore2(double money) {
    if (!keepBest(m_bestMoney, money)) {
        engine::Log::warning("host: updateTopScore2 ignores money that is not a number");
        return;
    }
    engine::Log::info("host: updateTopScore2 %.0f, best %.0f", money, *m_bestMoney);
}

void DesktopHost::GooglePlayLeaderBoards() {
    engine::Log::info("host: GooglePlayLeaderBoards: best distance %s km, best money %s",
                      shown(m_bestDistance, "%.1f").c_str(), shown(m_bestMoney, "%.0f").c_str());
    // No game service here: the player still sees the board, this run's bests in a message box.
    engine::systemServices().messageBox(kLeaderboardTitle, leaderboardText());
}

// Formats the bests for the player through NumberStyle, while the log line uses shown(). A best
// not yet set appears as "-" here and as "none" in the log.
std::string DesktopHost::leaderboardText() const {
    const std::string distance = m_bestDistance ? NumberStyle::real(*m_bestDistance, 1) : "-";
    const std::string money = m_bestMoney ? NumberStyle::whole(*m_bestMoney) : "-";
    return "Best distance : " + distance + " km\nBest money : " + money;
}

void DesktopHost::googleAchievement(const std::string& achievementId) {
    engine::Log::info("host: googleAchievement \"%s\"", achievementId.c_str());
    // Each id is stored once, in the order of first report; a repeated report is logged but adds
    // nothing.
    if (std::find(m_achievements.begin(), m_achievements.end(), achievementId) == m_achievements.end()) {
        m_achievements.push_back(achievementId);
    }
}

void DesktopHost::igaworksPop() {
    engine::Log::info("host: igaworksPop: no offerwall on this machine");
    engine::systemServices().messageBox(kPartnerOffersTitle, DesktopOfferwall::kNoOffers);
}

}  // namespace hullcraft
