/*
 * Keeps running totals of what the player has earned, spent, destroyed, extracted, sold and
 * achieved, and mirrors them in the key-value store. On load it either reads the stored totals
 * back or, when the log has no stored start yet, builds a first set from the game state and writes
 * it out. After that the note methods update memory; warps, rank attempts, crossings and
 * achievements are stored at once, while the other totals wait for a call to the matching save
 * method. Until load has run, nothing is written.
 */
#include "state/CaptainsLog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/services/Clock.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "state/SaturatingCount.h"
#include "state/SavedKeys.h"
#include "state/SecretFlags.h"

namespace hullcraft {

namespace {

using Type = engine::KeyValueStore::Type;

// Also the marker that a log exists: load looks for this key to choose between reading the totals
// and deriving them.
constexpr const char* kSincePlay = "log_since_play";
constexpr const char* kSinceDate = "log_since_date";
constexpr const char* kEarned = "log_earned";
constexpr const char* kSpent = "log_spent";
constexpr const char* kTaps = "log_taps";
constexpr const char* kBestSpeed = "log_best_speed";
constexpr const char* kWarpKm = "log_warp_km";
constexpr const char* kRankTried = "log_rank_tried";
constexpr const char* kRankWon = "log_rank_won";
constexpr const char* kJourney = "log_journey";
constexpr const char* kSections = "log_sections";
constexpr const char* kAchievements = "log_achievements";
// Indexed by Family: load and saveDestroyed pair kFamilyKeys[f] with m_nDestroyed[f], so the order
// must follow the enum or stored counts would move to another family.
constexpr const char* kFamilyKeys[CaptainsLog::kFamilyCount] = {
    "log_destroyed_asteroid", "log_destroyed_jewel", "log_destroyed_ufo",      "log_destroyed_blackhole",
    "log_destroyed_planet",   "log_destroyed_boss",  "log_destroyed_fragment", "log_destroyed_other",
};

// Pads the index to two digits, so resource 3 becomes "log_extracted_03". The padding is part of
// the stored key; changing it would leave existing totals unread.
std::string resourceKey(const char* prefix, int r) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%02d", prefix, r);
    return key;
}
std::string extractedKey(int r) { return resourceKey("log_extracted_", r); }
std::string soldKey(int r) { return resourceKey("log_sold_", r); }

bool isResource(int r) { return r >= 0 && r < NAMEINFO::kResourceCount; }

// Totals only grow; a damaged or hand-edited value cannot make them negative.
double amount(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }
int32_t count(int32_t v) { return v > 0 ? v : 0; }

PrefsStore& prefs() { return PrefsStore::init(); }

}  // namespace

// Appends a description of each log key: its name, its type and, for numbers, the lowest and
// highest value. A key added to the log needs an entry here with the same type its getter and
// setter use.
void CaptainsLog::addSavedKeys(std::vector<SavedKey>& keys) {
    constexpr double kIntMax = std::numeric_limits<int32_t>::max();
    constexpr double kDoubleMax = std::numeric_limits<double>::max();
    for (const char* key : {kSincePlay, kTaps, kRankTried, kRankWon})
        keys.push_back({key, Type::Int, 0, kIntMax});
    for (const char* key : kFamilyKeys)
        keys.push_back({key, Type::Int, 0, kIntMax});
    for (const char* key : {kSinceDate, kEarned, kSpent, kBestSpeed, kWarpKm}) {
        keys.push_back({key, Type::Double, 0, kDoubleMax});
    }
    for (int r = 0; r < NAMEINFO::kResourceCount; ++r) {
        keys.push_back({extractedKey(r), Type::Int, 0, kIntMax});
        keys.push_back({soldKey(r), Type::Int, 0, kIntMax});
    }
    for (const char* key : {kJourney, kSections, kAchievements})
        keys.push_back({key, Type::Text, 0, 0});
}

// The state passed in must already hold its loaded values, because a first log is derived from
// them. Money, counters and other totals noted before this call are replaced, not merged.
void CaptainsLog::load(const C_DATA_MANAGER& state) {
    PrefsStore& store = prefs();
    // Set before writeAll can run, since the save methods it calls return early while this is
    // false.
    m_bLoaded = true;
    if (!store.store().typeOf(kSincePlay)) {
        derive(state);
        // The batch object lives until the return, so all writes of the new log fall inside it.
        const auto batch = store.batch();
        // This stores kSincePlay, so the next load takes the reading path below.
        writeAll();
        return;
    }
    m_nSincePlay = count(store.getIntegerForKey(kSincePlay));
    // The date is 64-bit and is kept as a double, which holds whole seconds exactly up to 2^53.
    m_nSinceDate = static_cast<int64_t>(amount(store.getDoubleForKey(kSinceDate)));
    m_dEarned = amount(store.getDoubleForKey(kEarned));
    m_dSpent = amount(store.getDoubleForKey(kSpent));
    for (int f = 0; f < kFamilyCount; ++f)
        m_nDestroyed[f] = count(store.getIntegerForKey(kFamilyKeys[f]));
    m_nTaps = count(store.getIntegerForKey(kTaps));
    m_dBestSpeed = amount(store.getDoubleForKey(kBestSpeed));
    m_dWarpKm = amount(store.getDoubleForKey(kWarpKm));
    for (int r = 0; r < NAMEINFO::kResourceCount; ++r) {
        m_nExtracted[r] = count(store.getIntegerForKey(extractedKey(r).c_str()));
        m_nSold[r] = count(store.getIntegerForKey(soldKey(r).c_str()));
    }
    m_nRankTried = count(store.getIntegerForKey(kRankTried));
    m_nRankWon = count(store.getIntegerForKey(kRankWon));
    m_journey.readPoints(store.getStringForKey(kJourney));
    m_journey.readCrossings(store.getStringForKey(kSections));
    readAchievements(store.getStringForKey(kAchievements));
}

void CaptainsLog::derive(const C_DATA_MANAGER& state) {
    // What the older save already counts; the rest starts at zero from here.
    *this = CaptainsLog();
    // The assignment above cleared the flag that load had set, so it has to be set again before
    // writing.
    m_bLoaded = true;
    m_nSincePlay = count(state.getNowTime());
    m_nSinceDate = engine::Clock::nowSeconds();
    // Spent is 0 at this point, so earned minus spent starts out equal to the money in hand.
    m_dEarned = amount(state.getMoney());
    // Sums a range of stone counters with both ends included, saturating instead of overflowing.
    // It relies on the stones of one family being consecutive in the enum.
    auto stones = [&state](int from, int to) {
        int32_t sum = 0;
        for (int s = from; s <= to; ++s)
            sum = SaturatingCount::add(sum, count(state.getStone(s)));
        return sum;
    };
    m_nDestroyed[kAsteroid] = stones(NAMEINFO::STONE_BASIC, NAMEINFO::STONE_RUBY);
    m_nDestroyed[kJewel] = stones(NAMEINFO::STONE_JEWELRY_GREEN, NAMEINFO::STONE_JEWELRY_PURPLE);
    m_nDestroyed[kUFO] = count(state.getUFOCount());
    m_nDestroyed[kBlackHole] = count(state.getBlackHoleCount());
    m_nDestroyed[kOther] = count(state.getFireCount());
    m_dBestSpeed = amount(state.getSpeed());
    m_nRankWon = m_nRankTried = count(prefs().getIntegerForKey("selected_rank"));
    const int section = prefs().getIntegerForKey("now_section");
    m_journey.noteCrossing(0, 0);
    // Marks the sections already reached. With now_section 3 and 500 seconds played, sections 1 to
    // 3 are crossed at kUnknown, as their times were not recorded; with no play time they get 0.
    // The second condition keeps a large stored section within the series.
    for (int s = 1; s <= section && s < JourneySeries::kSections; ++s) {
        m_journey.noteCrossing(s, m_nSincePlay == 0 ? 0 : JourneySeries::kUnknown);
        // Only the earned flag is set; play time and date keep their defaults, because the moment
        // of earning is not known.
        if (s <= kPlanetAchievements) m_achievements[planetAchievement(s)].earned = true;
    }
    m_journey.notePlay(m_nSincePlay, amount(state.getNowDistance()));
    for (int k = 0; k < kSecretAchievements; ++k) {
        if (SecretFlags::isOpen(k)) m_achievements[secretAchievement(k)].earned = true;
    }
}

void CaptainsLog::writeAll() const {
    PrefsStore& store = prefs();
    store.setIntegerForKey(kSincePlay, m_nSincePlay);
    store.setDoubleForKey(kSinceDate, static_cast<double>(m_nSinceDate));
    saveMoneyTotals();
    for (int r = 0; r < NAMEINFO::kResourceCount; ++r)
        saveResourceTotals(r);
    saveDestroyed();
    saveTimeline();
    store.setDoubleForKey(kWarpKm, m_dWarpKm);
    store.setStringForKey(kSections, m_journey.crossingsText());
    store.setStringForKey(kAchievements, achievementsText());
}

void CaptainsLog::noteEarned(double v) { m_dEarned += amount(v); }
void CaptainsLog::noteSpent(double v) { m_dSpent += amount(v); }

void CaptainsLog::noteDestroyed(Family family) {
    if (family >= 0 && family < kFamilyCount) m_nDestroyed[family] = SaturatingCount::add(m_nDestroyed[family], 1);
}

void CaptainsLog::noteTap() { m_nTaps = SaturatingCount::add(m_nTaps, 1); }

// Keeps a maximum, not a sum; NaN and infinity are ignored, since an infinite best could never be
// beaten.
void CaptainsLog::noteSpeed(float kmPerSecond) {
    if (std::isfinite(kmPerSecond) && kmPerSecond > m_dBestSpeed) m_dBestSpeed = kmPerSecond;
}

void CaptainsLog::noteExtracted(int r) {
    if (isResource(r)) m_nExtracted[r] = SaturatingCount::add(m_nExtracted[r], 1);
}

void CaptainsLog::noteSold(int r, int n) {
    if (isResource(r) && n > 0) m_nSold[r] = SaturatingCount::add(m_nSold[r], n);
}

void CaptainsLog::notePlay(int32_t playSeconds, double km) { m_journey.notePlay(playSeconds, km); }

// Stored at once, but before loading only the total in memory changes.
void CaptainsLog::noteWarp(double km) {
    m_dWarpKm += amount(km);
    if (m_bLoaded) prefs().setDoubleForKey(kWarpKm, m_dWarpKm);
}

void CaptainsLog::noteRank(bool won) {
    m_nRankTried = SaturatingCount::add(m_nRankTried, 1);
    if (won) m_nRankWon = SaturatingCount::add(m_nRankWon, 1);
    if (!m_bLoaded) return;
    const auto batch = prefs().batch();
    prefs().setIntegerForKey(kRankTried, m_nRankTried);
    prefs().setIntegerForKey(kRankWon, m_nRankWon);
}

// The first crossing wins: a repeat returns early, so the recorded time is not overwritten.
void CaptainsLog::noteCrossing(int section, int32_t playSeconds) {
    if (m_journey.isCrossed(section)) return;
    m_journey.noteCrossing(section, playSeconds);
    if (m_bLoaded) prefs().setStringForKey(kSections, m_journey.crossingsText());
}

// Returns true only when the achievement is newly earned, so a caller can react once. An index out
// of range or a repeat returns false and leaves the first play time and date intact.
bool CaptainsLog::noteAchievement(int index, int32_t playSeconds) {
    if (index < 0 || index >= kAchievementCount || m_achievements[static_cast<size_t>(index)].earned) {
        return false;
    }
    m_achievements[static_cast<size_t>(index)] = {true, count(playSeconds), engine::Clock::nowSeconds()};
    if (m_bLoaded) prefs().setStringForKey(kAchievements, achievementsText());
    return true;
}

// Before loading, the totals in memory do not include the stored ones, so writing them would
// overwrite the player's history; the other save methods have the same guard.
void CaptainsLog::saveMoneyTotals() const {
    if (!m_bLoaded) return;
    prefs().setDoubleForKey(kEarned, m_dEarned);
    prefs().setDoubleForKey(kSpent, m_dSpent);
}

void CaptainsLog::saveResourceTotals(int r) const {
    if (!m_bLoaded || !isResource(r)) return;
    prefs().setIntegerForKey(extractedKey(r).c_str(), m_nExtracted[r]);
    prefs().setIntegerForKey(soldKey(r).c_str(), m_nSold[r]);
}

void CaptainsLog::saveDestroyed() const {
    if (!m_bLoaded) return;
    for (int f = 0; f < kFamilyCount; ++f)
        prefs().setIntegerForKey(kFamilyKeys[f], m_nDestroyed[f]);
}

void CaptainsLog::saveTimeline() const {
    if (!m_bLoaded) return;
    prefs().setIntegerForKey(kTaps, m_nTaps);
    prefs().setDoubleForKey(kBestSpeed, m_dBestSpeed);
    prefs().setStringForKey(kJourney, m_journey.pointsText());
}

int32_t CaptainsLog::destroyed(Family family) const {
    return family >= 0 && family < kFamilyCount ? m_nDestroyed[family] : 0;
}

int32_t CaptainsLog::extracted(int r) const { return isResource(r) ? m_nExtracted[r] : 0; }
int32_t CaptainsLog::sold(int r) const { return isResource(r) ? m_nSold[r] : 0; }

// Returns a reference in every case: an index out of range gets a shared, unearned entry that
// lives as long as the program.
const CaptainsLog::Earned& CaptainsLog::achievement(int index) const {
    static const Earned none;
    return index >= 0 && index < kAchievementCount ? m_achievements[static_cast<size_t>(index)] : none;
}

// Writes earned entries as index:playSeconds:date joined by semicolons, for example
// "0:120:5000;4:300:9000". Unearned ones are left out, so no achievements gives an empty text.
// readAchievements parses this format, so both must change together.
std::string CaptainsLog::achievementsText() const {
    std::string text;
    char entry[64];
    for (int i = 0; i < kAchievementCount; ++i) {
        const Earned& e = m_achievements[static_cast<size_t>(i)];
        if (!e.earned) continue;
        // The longest entry, separator and terminator included, takes 46 characters and fits the
        // buffer.
        std::snprintf(entry, sizeof entry, "%s%d:%d:%lld", text.empty() ? "" : ";", i, e.playSeconds,
                      static_cast<long long>(e.date));
        text += entry;
    }
    return text;
}

void CaptainsLog::readAchievements(const std::string& text) {
    m_achievements = {};
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        // Moved on before parsing, so that each continue below goes to the next entry instead of
        // repeating this one.
        start = end + 1;
        int index = -1;
        int play = 0;
        long long date = 0;
        char tail = 0;
        // The extra %c detects trailing text: "4:300:9000" yields 3 and is accepted, "4:300:9000x"
        // yields 4 and "4:300" yields 2, and both are skipped. One bad entry does not stop the
        // rest from being read.
        if (std::sscanf(entry.c_str(), "%d:%d:%lld%c", &index, &play, &date, &tail) != 3) continue;
        if (index < 0 || index >= kAchievementCount) continue;
        // If an index appears twice, the later entry wins. A negative play time or date becomes
        // kUnknown.
        m_achievements[static_cast<size_t>(index)] = {true, play < 0 ? kUnknown : play,
                                                      date < 0 ? kUnknown : static_cast<int64_t>(date)};
    }
}

}  // namespace hullcraft
