// The captain's log in words: its interface texts, play times, dates, and each achievement's name
// and condition, in the player's language.
#pragma once

#include <cstdint>
#include <string>

namespace hullcraft::CaptainsLogText {

// Rows of the log's interface-text column.
enum Row {
    kTitle = 0,
    kSubtitle,
    kCountedSince,
    kPlayTime,
    kDistance,
    kEarned,
    kSpent,
    kTaps,
    kBestSpeed,
    kWarps,
    kWarpKm,
    kSecrets,
    kMaterials,
    kPlanets,
    kPromotions,
    kDestroyed,
    kFirstFamily,
    kExtractedSold = 24,
    kJourney,
    kSectionTimes,
    kAchievements,
    kArriveAt,
    kNotEarned,
    kEarnedBefore,
    kHours,
    kMinutes,
    kSeconds,
    kSettingsCaption,
    kSettingsLine,
    kOpen,
    kToastTitle,
    kKm,
    kOf,
    kFirstSecretCondition,
    kReach = kFirstSecretCondition + 10,
};

const std::string& text(int row);
// "3h 07m", "12m 30s", "45s" (with the language's units); "-" for a time not known.
std::string duration(int32_t seconds);
// "2027-01-01", or "-" for a date not known.
std::string date(int64_t unixSeconds);
// Achievement i of the log (see CaptainsLog): its name and what earns it.
std::string achievementName(int index);
std::string achievementCondition(int index);

}  // namespace hullcraft::CaptainsLogText
