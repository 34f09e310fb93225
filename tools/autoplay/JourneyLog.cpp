/*
 * Builds the record of a run by comparing the player state and the saved flags with what was seen
 * last time. observe() does the comparing: a rise in the owned count becomes purchases, a rise in
 * the section number becomes arrivals, and the names bought are found by comparing two lists of
 * missing entries. The members that start at -1 mean "not read yet", so the first reading of
 * upgrades, antimatter and warps only sets a baseline. minute() adds a sample and a hash and
 * refreshes the missing list when no purchase is waiting to be noticed. The stretch methods work
 * purely from the recorded purchases.
 */
#include "JourneyLog.h"

#include <algorithm>
#include <cmath>

#include "content/C_STATIC_CLASS.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"
#include "state/StateHash.h"

namespace autoplay {
namespace {

constexpr double kUpgradeCountSeconds = 0.5;  // the flags are read twice a game second

// The free first row of a catalogue comes with the game (a popup marks it owned when it first
// opens): only rows with a price count as bought.
template <class Table>
int owned(const Table& table, const hullcraft::PrefsStore& prefs) {
    int n = 0;
    // Bounded by the row count and by the capacity, so a count larger than the arrays cannot read
    // past them.
    for (int i = 0; i < table.count && i < Table::kCapacity; ++i) {
        // is_buy holds the name of the saved flag, not the flag itself; a row without one cannot
        // be looked up and is skipped.
        const std::string& key = table.is_buy[static_cast<std::size_t>(i)];
        if (!key.empty() && table.price[static_cast<std::size_t>(i)] > 0 && prefs.getBoolForKey(key.c_str())) {
            ++n;
        }
    }
    return n;
}

// The names of the rows with a price (or, for planets, any row) whose flag is not set.
template <class Table, class Names>
void missing(const Table& table, const Names& names, const std::vector<std::string>& keys,
             const hullcraft::PrefsStore& prefs, std::vector<std::string>& out) {
    // names and keys are read by row number, so keys must have an entry for each row visited here.
    // An empty key skips the row, which is how pricedKeys() filters.
    for (int i = 0; i < table.count && i < Table::kCapacity; ++i) {
        const std::string& key = keys[static_cast<std::size_t>(i)];
        if (!key.empty() && !prefs.getBoolForKey(key.c_str())) {
            out.push_back(names[static_cast<std::size_t>(i)]);
        }
    }
}

// Rows without a price get an empty key instead of being dropped, so positions still match the
// names. Prices 0, 500, 900 with keys a, b, c give "", b, c.
template <class Table>
std::vector<std::string> pricedKeys(const Table& table) {
    std::vector<std::string> keys;
    for (int i = 0; i < table.count && i < Table::kCapacity; ++i) {
        const auto at = static_cast<std::size_t>(i);
        keys.push_back(table.price[at] > 0 ? table.is_buy[at] : std::string());
    }
    return keys;
}

}  // namespace

std::vector<std::string> JourneyLog::missingEntries() {
    const hullcraft::C_STATIC_CLASS* content = hullcraft::C_STATIC_CLASS::getInstance();
    const hullcraft::PrefsStore* prefs = hullcraft::PrefsStore::getInstance();
    std::vector<std::string> out;
    if (content == nullptr || prefs == nullptr) {
        return out;
    }
    missing(content->shipData(), content->shipData().name, pricedKeys(content->shipData()), *prefs, out);
    missing(content->engineData(), content->engineData().name, pricedKeys(content->engineData()), *prefs, out);
    missing(content->boosterData(), content->boosterData().name, pricedKeys(content->boosterData()), *prefs, out);
    missing(content->extractData(), content->extractData().name, pricedKeys(content->extractData()), *prefs, out);
    missing(content->warehouseData(), content->warehouseData().name, pricedKeys(content->warehouseData()), *prefs, out);
    missing(content->materialData(), content->materialData().name, pricedKeys(content->materialData()), *prefs, out);
    missing(content->rankData(), content->rankData().rank, pricedKeys(content->rankData()), *prefs, out);
    const hullcraft::PLANET_DATA& planets = content->planetData();
    // Planets pass their is_pre keys unfiltered, so a planet is listed until its flag is set,
    // whatever it costs.
    missing(planets, planets.name, std::vector<std::string>(planets.is_pre.begin(), planets.is_pre.end()), *prefs, out);
    return out;
}

// Planets are left out here although missingEntries() lists them, so reaching a planet does not
// count as a purchase. Gives 0 when the content or the store is not there.
int JourneyLog::countUpgrades() {
    const hullcraft::C_STATIC_CLASS* content = hullcraft::C_STATIC_CLASS::getInstance();
    const hullcraft::PrefsStore* prefs = hullcraft::PrefsStore::getInstance();
    if (content == nullptr || prefs == nullptr) {
        return 0;
    }
    return owned(content->shipData(), *prefs) + owned(content->engineData(), *prefs) +
           owned(content->boosterData(), *prefs) + owned(content->extractData(), *prefs) +
           owned(content->warehouseData(), *prefs) + owned(content->rankData(), *prefs) +
           owned(content->materialData(), *prefs);
}

void JourneyLog::observe(double seconds) {
    const hullcraft::C_DATA_MANAGER* data = hullcraft::C_DATA_MANAGER::getInstance();
    const hullcraft::PrefsStore* prefs = hullcraft::PrefsStore::getInstance();
    const hullcraft::C_STATIC_CLASS* content = hullcraft::C_STATIC_CLASS::getInstance();
    // Leaves before any baseline is set, so a call made while the section table is still empty
    // does not record a false starting point.
    if (data == nullptr || prefs == nullptr || content == nullptr || content->sectionData().count == 0) {
        return;
    }
    const double money = data->getMoney();
    // Stays set for the rest of the run once seen; isfinite also catches infinities.
    if (!std::isfinite(money) || money < 0.0) {
        m_badMoney = true;
    }
    const int antimatter = data->getResource(hullcraft::NAMEINFO::RES_ANTIMATTER);
    // Only rises are added, so spending does not reduce the total: readings of 10, 4, 9 give 5
    // earned. What is held at the first reading is not counted as earned.
    if (m_antimatter >= 0 && antimatter > m_antimatter) {
        m_antimatterEarned += antimatter - m_antimatter;
    }
    m_antimatter = antimatter;
    // A warp is the player moving the journey on as much as a purchase is.
    const int warps = data->getWarfCount();
    if (m_warps >= 0 && warps > m_warps) {
        m_lastProgress = seconds;
    }
    m_warps = warps;

    // The first call needs this list as the "before" side for the first purchase.
    if (m_upgrades < 0) {
        m_missing = missingEntries();
    }
    // Counting reads a flag for each priced row, so it is held to one count per interval; the
    // first call counts regardless. The time of a purchase is therefore the time it was noticed, a
    // little after it was made.
    if (seconds >= m_nextUpgradeCount || m_upgrades < 0) {
        m_nextUpgradeCount = seconds + kUpgradeCountSeconds;
        const int upgrades = countUpgrades();
        if (m_upgrades >= 0 && upgrades > m_upgrades) {
            const std::vector<std::string> before = m_missing;
            m_missing = missingEntries();
            // What left the missing list, less the planets reached meanwhile.
            const auto& planets = content->planetData().name;
            std::string bought;
            for (const std::string& name : before) {
                if (std::find(m_missing.begin(), m_missing.end(), name) == m_missing.end() &&
                    std::find(planets.begin(), planets.end(), name) == planets.end()) {
                    bought += (bought.empty() ? "" : " + ") + name;
                }
            }
            // One record for each entry gained, all with the same time and the same joined text.
            // Going from 4 to 6 owned adds records with upgrades 5 and 6, both reading "A + B".
            for (int i = m_upgrades; i < upgrades; ++i) {
                m_purchases.push_back({seconds, i + 1, bought});
            }
            m_lastProgress = seconds;
        }
        m_upgrades = upgrades;
    }

    const int section = prefs->getIntegerForKey(hullcraft::FixedKeys::kNowSection);
    if (section > m_section) {
        // Sections jumped over between two readings get an arrival as well, with the same time and
        // figures: from 2 to 5 adds 3, 4 and 5. The first reading starts at section 0.
        for (int s = std::max(m_section + 1, 0); s <= section; ++s) {
            SectionArrival arrival;
            arrival.section = s;
            if (s < content->sectionData().count) {
                arrival.name = content->sectionData().name[static_cast<std::size_t>(s)];
            }
            arrival.seconds = seconds;
            arrival.speed = data->getSpeed();
            arrival.money = money;
            // The last count taken, which may be up to kUpgradeCountSeconds old.
            arrival.upgrades = m_upgrades;
            arrival.warps = data->getWarfCount();
            m_arrivals.push_back(arrival);
        }
        m_section = section;
        m_lastProgress = seconds;
    }
}

// Each call adds one sample and one hash, so the two lists stay matched by position. Without
// player data the sample still goes in, with distance and money at 0.
void JourneyLog::minute(double seconds) {
    const hullcraft::C_DATA_MANAGER* data = hullcraft::C_DATA_MANAGER::getInstance();
    Sample sample;
    sample.seconds = seconds;
    if (data != nullptr) {
        sample.distance = data->getNowDistance();
        sample.money = data->getMoney();
    }
    sample.upgrades = std::max(m_upgrades, 0);
    m_samples.push_back(sample);
    // Planets are reached between purchases; a purchase not yet counted keeps the old list, so
    // that observe() still sees what it was.
    if (countUpgrades() == m_upgrades) {
        m_missing = missingEntries();
    }
    m_hashes.push_back(hullcraft::StateHash::text());
}

// The run is cut into pieces from 0 to the first purchase, between purchases, and from the last
// one to now. Purchases at 100 and 400 with now at 600 give 100, 300 and 200, so the answer is
// 300, starting at 100. A tie keeps the earlier piece.
double JourneyLog::longestWithoutPurchase(double now, double* startsAt) const {
    double longest = 0.0;
    double from = 0.0;
    double start = 0.0;
    for (const Purchase& p : m_purchases) {
        if (p.seconds - from > longest) {
            longest = p.seconds - from;
            start = from;
        }
        from = p.seconds;
    }
    if (now - from > longest) {
        longest = now - from;
        start = from;
    }
    if (startsAt != nullptr) {
        *startsAt = start;
    }
    return longest;
}

std::vector<Stretch> JourneyLog::longestStretches(double now, size_t count) const {
    std::vector<Stretch> all;
    double from = 0.0;
    for (const Purchase& p : m_purchases) {
        all.push_back({from, p.seconds - from, p.what});
        from = p.seconds;
    }
    all.push_back({from, now - from, ""});
    // A stable sort keeps equal stretches in time order.
    std::stable_sort(all.begin(), all.end(), [](const Stretch& a, const Stretch& b) { return a.length > b.length; });
    // The min matters because resize would otherwise pad a short list with blank stretches.
    all.resize(std::min(all.size(), count));
    return all;
}

}  // namespace autoplay
