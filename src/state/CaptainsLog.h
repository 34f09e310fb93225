// The captain's log: the totals and records of the player's own journey, the journey's series and
// the achievements earned with their play time and date. Counts in memory where the game counts
// (the player state calls it), and writes each total with the saved state it counts, in the same
// batch, so a kill keeps both or neither. A save from before the log starts at what its state shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/JourneySeries.h"
#include "state/NAMEINFO.h"

namespace hullcraft {

class C_DATA_MANAGER;
struct SavedKey;

class CaptainsLog {
public:
    enum Family { kAsteroid, kJewel, kUFO, kBlackHole, kPlanet, kBoss, kFragment, kOther, kFamilyCount };
    // Planet arrivals (sections 1 to 21) first, then the ten secrets.
    static constexpr int kPlanetAchievements = 21;
    static constexpr int kSecretAchievements = 10;
    static constexpr int kAchievementCount = kPlanetAchievements + kSecretAchievements;
    static constexpr int32_t kUnknown = -1;  // earned before the log was kept

    struct Earned {
        bool earned = false;
        int32_t playSeconds = kUnknown;
        int64_t date = kUnknown;  // Unix seconds
    };

    // Every key the log saves, with its range.
    static void addSavedKeys(std::vector<SavedKey>& keys);

    // Reads the log from the store; a save without one starts it from `state` and writes it.
    // Nothing is written before this has run.
    void load(const C_DATA_MANAGER& state);

    // ---- Counted in memory, written with the state they count. ----
    void noteEarned(double amount);
    void noteSpent(double amount);
    void noteDestroyed(Family family);
    void noteTap();
    void noteSpeed(float kmPerSecond);
    void noteExtracted(int resource);
    void noteSold(int resource, int count);
    void notePlay(int32_t playSeconds, double km);

    // ---- Written at once: the caller's batch holds the state they go with. ----
    void noteWarp(double km);
    void noteRank(bool won);
    void noteCrossing(int section, int32_t playSeconds);
    // Index: section - 1 for a planet arrival, kPlanetAchievements + record for a secret. True
    // when it is newly earned.
    bool noteAchievement(int index, int32_t playSeconds);
    static int planetAchievement(int section) { return section - 1; }
    static int secretAchievement(int record) { return kPlanetAchievements + record; }

    // ---- Writing with the player state's own saves. ----
    void saveMoneyTotals() const;          // with "money"
    void saveResourceTotals(int r) const;  // with resource r's count
    void saveDestroyed() const;            // with the stone counters
    void saveTimeline() const;             // with "now_time": taps, best speed, the series

    // ---- Reading. ----
    double earned() const { return m_dEarned; }
    double spent() const { return m_dSpent; }
    int32_t destroyed(Family family) const;
    int32_t taps() const { return m_nTaps; }
    double bestSpeed() const { return m_dBestSpeed; }  // km per second
    double warpKm() const { return m_dWarpKm; }
    int32_t extracted(int resource) const;
    int32_t sold(int resource) const;
    int32_t ranksTried() const { return m_nRankTried; }
    int32_t ranksWon() const { return m_nRankWon; }
    const JourneySeries& journey() const { return m_journey; }
    const Earned& achievement(int index) const;
    // Play seconds and date at which counting began; 0 play seconds: since the journey began.
    int32_t sincePlay() const { return m_nSincePlay; }
    int64_t sinceDate() const { return m_nSinceDate; }

    std::string achievementsText() const;
    void readAchievements(const std::string& text);

private:
    void derive(const C_DATA_MANAGER& state);
    void writeAll() const;

    double m_dEarned = 0.0;
    double m_dSpent = 0.0;
    std::array<int32_t, kFamilyCount> m_nDestroyed{};
    int32_t m_nTaps = 0;
    double m_dBestSpeed = 0.0;
    double m_dWarpKm = 0.0;
    std::array<int32_t, NAMEINFO::kResourceCount> m_nExtracted{};
    std::array<int32_t, NAMEINFO::kResourceCount> m_nSold{};
    int32_t m_nRankTried = 0;
    int32_t m_nRankWon = 0;
    JourneySeries m_journey;
    std::array<Earned, kAchievementCount> m_achievements{};
    int32_t m_nSincePlay = 0;
    int64_t m_nSinceDate = 0;
    // Read from the store: until then nothing is written, so a save made before the player state
    // is loaded cannot put a log counted from zero over the stored one.
    bool m_bLoaded = false;
};

}  // namespace hullcraft
