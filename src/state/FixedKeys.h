// The names of the keys the game writes whatever its content, one constant each, so a key is
// spelled once: the code that reads and writes it, the list of saved keys, import and export and
// the content check all use these. Keys named by the content tables come from the data instead.
#pragma once

namespace hullcraft::FixedKeys {

inline constexpr const char* kMoney = "money";
inline constexpr const char* kNowTime = "now_time";
inline constexpr const char* kNowDistance = "now_distance";
inline constexpr const char* kGirlCount = "girl_count";
inline constexpr const char* kUfoCount = "ufo_count";
inline constexpr const char* kFireCount = "fire_count";
inline constexpr const char* kBlackHoleCount = "blackhole_count";
inline constexpr const char* kWarfCount = "warf_count";
inline constexpr const char* kWarfEa = "warf_ea";
inline constexpr const char* kSelectedShip = "selected_ship";
inline constexpr const char* kSelectedEngine = "selected_engine";
inline constexpr const char* kSelectedBoost = "selected_boost";
inline constexpr const char* kSelectedExtract = "selected_extract";
inline constexpr const char* kSelectedWarehouse = "selected_warehouse";
inline constexpr const char* kSelectedRank = "selected_rank";
inline constexpr const char* kSelectedPlanet = "selected_planet";
inline constexpr const char* kSelectedSecret = "selected_secret";
inline constexpr const char* kSelectedMaterial = "selected_material";
inline constexpr const char* kSelectedShipBackup = "selected_ship_backup";
inline constexpr const char* kSelectedExtractBackup = "selected_extract_backup";
inline constexpr const char* kRankMax = "rank_max";
inline constexpr const char* kWarehouseMax = "warehouse_max";
inline constexpr const char* kIsTurbo = "is_turbo";
inline constexpr const char* kFirst = "first";
inline constexpr const char* kIntro = "intro";
inline constexpr const char* kTutorial = "tutorial";
inline constexpr const char* kNowSection = "now_section";
inline constexpr const char* kBackupSection = "backup_section";
inline constexpr const char* kSecretSelect = "secret_select";
inline constexpr const char* kBgSound = "bgsound";
inline constexpr const char* kEffectSound = "effectsound";
inline constexpr const char* kVibrate = "vibrate";
inline constexpr const char* kPush = "push";
inline constexpr const char* kScreenKeepOn = "screen_keep_on";
inline constexpr const char* kShortNumbers = "short_numbers";
inline constexpr const char* kIsFacebook = "isfacebook";
inline constexpr const char* kIsTwitter = "istwitter";
inline constexpr const char* kIsKakaoTalk = "iskakaotalk";
inline constexpr const char* kIsSns = "issns";
inline constexpr const char* kSnsTime = "snstime";
inline constexpr const char* kIsFirstSns = "isfirstsns";
inline constexpr const char* kComment = "comment";

}  // namespace hullcraft::FixedKeys
