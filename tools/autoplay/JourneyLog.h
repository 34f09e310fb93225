// What the autoplay saw of the journey: when each section was reached and how the ship stood then,
// every purchase with its game time, samples of distance and money for the plot, the antimatter
// earned, and the game's state hash after every game minute. It only reads the player state and
// the saved keys; it never changes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace autoplay {

struct SectionArrival {
    int section = 0;
    std::string name;
    double seconds = 0.0;  // game time when it was reached
    float speed = 0.0f;    // km per second
    double money = 0.0;
    int upgrades = 0;  // catalogue entries owned
    int warps = 0;     // warps made so far
};

struct Sample {
    double seconds = 0.0;
    double distance = 0.0;  // km
    double money = 0.0;
    int upgrades = 0;
};

struct Purchase {
    double seconds = 0.0;
    int upgrades = 0;  // owned after it
    std::string what;  // the entry's name (two joined by " + " when they came in one reading)
};

struct Stretch {
    double from = 0.0;    // game seconds
    double length = 0.0;  // seconds without a purchase
    std::string endedBy;  // the purchase that ended it (empty: still running at the end)
};

class JourneyLog {
public:
    // Reads the state now; call it every frame or so (it works only when something changed).
    void observe(double seconds);
    // Once a game minute: a sample and the state hash.
    void minute(double seconds);

    const std::vector<SectionArrival>& arrivals() const { return m_arrivals; }
    const std::vector<Sample>& samples() const { return m_samples; }
    const std::vector<Purchase>& purchases() const { return m_purchases; }
    const std::vector<std::string>& minuteHashes() const { return m_hashes; }
    int section() const { return m_section; }
    int upgrades() const { return m_upgrades; }
    int64_t antimatterEarned() const { return m_antimatterEarned; }
    double lastProgress() const { return m_lastProgress; }
    double firstPurchase() const { return m_purchases.empty() ? -1.0 : m_purchases.front().seconds; }
    // The longest time between two purchases (or from the start to the first, or from the last to now).
    double longestWithoutPurchase(double now, double* startsAt = nullptr) const;
    // The `count` longest such stretches, longest first.
    std::vector<Stretch> longestStretches(double now, size_t count) const;
    bool sawBadMoney() const { return m_badMoney; }
    // What missingEntries() said at the last observation.
    const std::vector<std::string>& missingAtEnd() const { return m_missing; }

    // Catalogue entries bought (the free first rows left out), read from the saved flags.
    static int countUpgrades();
    // The priced catalogue entries not bought and the planets not reached, by name, read from the
    // saved flags now.
    static std::vector<std::string> missingEntries();

private:
    std::vector<SectionArrival> m_arrivals;
    std::vector<Sample> m_samples;
    std::vector<Purchase> m_purchases;
    std::vector<std::string> m_hashes;
    int m_section = -1;
    int m_upgrades = -1;
    int m_antimatter = -1;
    int m_warps = -1;
    int64_t m_antimatterEarned = 0;
    double m_lastProgress = 0.0;
    double m_nextUpgradeCount = 0.0;
    bool m_badMoney = false;
    std::vector<std::string> m_missing;
};

}  // namespace autoplay
