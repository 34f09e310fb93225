/*
 * Turns row numbers, seconds, dates and achievement indexes into strings for display. Words come
 * from the loaded content tables, mostly through text(), and large numbers go through NumberStyle,
 * so each call follows the tables and number setting of that moment. A row or index out of range,
 * or content not loaded, gives an empty string; a negative time or date gives a dash.
 */
#include "state/CaptainsLogText.h"

#include <cstdio>
#include <ctime>

#include "content/C_STATIC_CLASS.h"
#include "state/CaptainsLog.h"
#include "state/NumberStyle.h"

namespace hullcraft::CaptainsLogText {

namespace {
// text() returns a reference, so its fallback has to outlive the call.
const std::string kEmpty;
}

const std::string& text(int row) {
    const C_STATIC_CLASS* content = C_STATIC_CLASS::getInstance();
    if (content == nullptr || row < 0 || row >= GAME_TEXT::kCapacity) return kEmpty;
    return content->gameText().log[static_cast<size_t>(row)];
}

std::string duration(int32_t seconds) {
    if (seconds < 0) return "-";
    const int32_t h = seconds / 3600;
    // Whole minutes first, then the part beyond full hours: 11,220 s gives h = 3 and m = 187 % 60
    // = 7, printed as 3 and 07.
    const int32_t m = seconds / 60 % 60;
    const int32_t s = seconds % 60;
    char buffer[96];
    if (h > 0) {
        std::snprintf(buffer, sizeof buffer, "%s%s %02d%s", NumberStyle::whole(static_cast<long long>(h)).c_str(),
                      text(kHours).c_str(), m, text(kMinutes).c_str());
    } else if (m > 0) {
        std::snprintf(buffer, sizeof buffer, "%d%s %02d%s", m, text(kMinutes).c_str(), s, text(kSeconds).c_str());
    } else {
        std::snprintf(buffer, sizeof buffer, "%d%s", s, text(kSeconds).c_str());
    }
    return buffer;
}

std::string date(int64_t unixSeconds) {
    if (unixSeconds < 0) return "-";
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
    return buffer;
}

std::string achievementName(int index) {
    const C_STATIC_CLASS* content = C_STATIC_CLASS::getInstance();
    if (content == nullptr || index < 0 || index >= CaptainsLog::kAchievementCount) return "";
    if (index < CaptainsLog::kPlanetAchievements) {
        // Index 0 is the arrival at section 1, so section record 0 has no achievement.
        const auto section = static_cast<size_t>(index) + 1;
        return text(kArriveAt) + " " + content->sectionData().name[section];
    }
    return content->secretData().name[static_cast<size_t>(index - CaptainsLog::kPlanetAchievements)];
}

std::string achievementCondition(int index) {
    const C_STATIC_CLASS* content = C_STATIC_CLASS::getInstance();
    if (content == nullptr || index < 0 || index >= CaptainsLog::kAchievementCount) return "";
    if (index < CaptainsLog::kPlanetAchievements) {
        // Section s begins where record s - 1 ends.
        const int km = content->sectionData().distance[static_cast<size_t>(index)];
        return text(kReach) + " " + NumberStyle::whole(static_cast<long long>(km)) + " " + text(kKm);
    }
    // The secret conditions are consecutive rows: index 21 reads kFirstSecretCondition itself,
    // index 30 the row just before kReach.
    return text(kFirstSecretCondition + index - CaptainsLog::kPlanetAchievements);
}

}  // namespace hullcraft::CaptainsLogText
