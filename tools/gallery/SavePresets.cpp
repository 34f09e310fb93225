/*
 * Fills the preferences store so that the game finds a journey already under way. apply() takes a
 * preset's figures from journeyOf() and writes progress, money, stones, resources, purchases and
 * selections under the game's own keys. The late preset then gets a captain's log built by
 * writeLog(), while the midway one has its log keys removed. The data manager is initialised last,
 * once the store is complete. The fresh preset writes nothing.
 */
#include "SavePresets.h"

#include <cstdio>
#include <string>

#include "content/C_STATIC_CLASS.h"
#include "game/SectionBands.h"
#include "state/C_DATA_MANAGER.h"
#include "state/CaptainsLog.h"
#include "state/FixedKeys.h"
#include "state/JourneySeries.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace gallery {
namespace {

using hullcraft::PrefsStore;

// The figures depend on each other. `owned` must be at least 1, because owned - 1 is stored as the
// selected row. For a journey with a log, `section` must reach 2 + 3 * (secrets - 1), since
// writeLog() dates each secret from a crossing: five secrets need section 14.
struct Journey {
    int section;
    double money;
    int warps;
    int stones;     // of each stone
    int resources;  // of each resource
    int owned;      // catalogue rows bought (ships, engines, ...)
    int secrets;    // secret planets open
};

Journey journeyOf(SavePreset preset) {
    if (preset == SavePreset::Midway) {
        return {8, 4'815'162.0, 3, 42, 1'234, 4, 2};
    }
    // Long figures everywhere: the widest texts the HUD and the lists show.
    return {20, 30'718'334'690.0, 12, 9'876, 987'654, 9, 5};
}

// `column` holds store keys, one per catalogue row, and the first `owned` of them are set to true.
// A row with an empty key is skipped but still uses up its turn. The same loop marks planets and
// secret planets.
void buyRows(PrefsStore& store, const auto& column, int count, int owned) {
    for (int i = 0; i < owned && i < count; ++i) {
        if (!column[static_cast<size_t>(i)].empty()) {
            store.setBoolForKey(column[static_cast<size_t>(i)].c_str(), true);
        }
    }
}

// The late journey kept its log from the start: sections of uneven lengths crossed one after the
// other, the series sampled as the game samples it, totals that fit the journey's figures. The
// journey half done has none, and shows what a save from before the log starts with.
void writeLog(PrefsStore& store, const Journey& j) {
    hullcraft::JourneySeries series;
    int32_t crossedAt = 0;
    series.noteCrossing(0, 0);
    for (int s = 0; s < j.section; ++s) {
        // Lengths run from 2400 to 7399: section 0 takes 2400, section 1 takes 3637, and section 5
        // wraps round to 3585.
        const int32_t took = 2400 + (s * 1237) % 5000;
        const double from = hullcraft::SectionBands::startKm(s);
        const double to = hullcraft::SectionBands::startKm(s + 1);
        // The end of a section is left out because the next one samples that same moment at t = 0.
        // `from` and `to` are doubles, so the interpolation keeps its fractions.
        for (int32_t t = 0; t < took; t += 60) {
            series.notePlay(crossedAt + t, from + (to - from) * t / took);
        }
        crossedAt += took;
        series.noteCrossing(s + 1, crossedAt);
    }
    // The 1800 after the last crossing keeps the achievements below, dated 40 or 600 after a
    // crossing, in the past. This replaces the play time apply() stored earlier, so the log must
    // be written after it.
    const int32_t now = crossedAt + 1800;
    series.notePlay(now, hullcraft::SectionBands::startKm(j.section) + 1000.0);
    store.setIntegerForKey(hullcraft::FixedKeys::kNowTime, now);
    store.setIntegerForKey("log_since_play", 0);
    store.setDoubleForKey("log_since_date", 1'790'000'000.0);
    store.setStringForKey("log_journey", series.pointsText());
    store.setStringForKey("log_sections", series.crossingsText());
    // Earned less spent is 1.75 - 0.75 = 1 times the money, exactly what the journey holds.
    store.setDoubleForKey("log_earned", j.money * 1.75);
    store.setDoubleForKey("log_spent", j.money * 0.75);
    store.setIntegerForKey("log_taps", j.stones * 41);
    store.setDoubleForKey("log_best_speed", 9.75);  // km/s: turbo on the best equipment it had
    store.setDoubleForKey("log_warp_km", 4'321'987.0);
    store.setIntegerForKey("log_rank_tried", j.owned + 3);
    store.setIntegerForKey("log_rank_won", j.owned - 1);
    const char* families[] = {"asteroid", "jewel", "ufo", "blackhole", "planet", "boss", "fragment", "other"};
    for (int f = 0; f < 8; ++f) {
        // Counts fall from family to family: with 9,876 stones the first gets 79,008 and the last
        // 9,925. The loop's 8 must match the length of `families`.
        store.setIntegerForKey((std::string("log_destroyed_") + families[f]).c_str(), j.stones * (8 - f) + 7 * f);
    }
    char key[32];
    for (int r = 0; r < hullcraft::NAMEINFO::kResourceCount; ++r) {
        std::snprintf(key, sizeof key, "log_extracted_%02d", r);
        // Dividing by r + 1 here and by r + 2 for the sales keeps each resource's extracted total
        // from falling below what was sold.
        store.setIntegerForKey(key, j.resources / (r + 1) + r * 311);
        std::snprintf(key, sizeof key, "log_sold_%02d", r);
        store.setIntegerForKey(key, j.resources / (r + 2));
    }
    std::string earned;
    for (int s = 1; s <= j.section; ++s) {
        // Entries read "number:play time:date", joined by semicolons. Section 1 is crossed at
        // 2400, so the first is "0:2440:1790007320". The date starts from the same value as
        // log_since_date and advances 3 for each unit of play time; with 20 sections the sum still
        // fits a 32-bit int.
        const int32_t at = series.crossing(s) + 40;
        earned += (earned.empty() ? "" : ";") + std::to_string(s - 1) + ":" + std::to_string(at) + ":" +
                  std::to_string(1'790'000'000 + at * 3);
    }
    for (int k = 0; k < j.secrets; ++k) {
        const int32_t at = series.crossing(2 + k * 3) + 600;
        // The separator is written unconditionally, which relies on at least one section entry
        // already being in the string.
        earned += ";" + std::to_string(hullcraft::CaptainsLog::secretAchievement(k)) + ":" + std::to_string(at) + ":" +
                  std::to_string(1'790'000'000 + at * 3);
    }
    store.setStringForKey("log_achievements", earned);
    // A journey this long answered the one-time review request long ago.
    store.setBoolForKey(hullcraft::FixedKeys::kComment, true);
}

}  // namespace

const char* SavePresets::name(SavePreset preset) {
    switch (preset) {
        case SavePreset::Fresh: return "fresh";
        case SavePreset::Midway: return "mid";
        case SavePreset::Late: return "late";
    }
    return "fresh";
}

void SavePresets::apply(SavePreset preset) {
    // The store is left as it stands, not emptied, so a true first run needs an empty store
    // beforehand.
    if (preset == SavePreset::Fresh) {
        return;
    }
    const Journey j = journeyOf(preset);
    PrefsStore& store = PrefsStore::init();
    store.setBoolForKey(hullcraft::FixedKeys::kIntro, true);
    store.setBoolForKey(hullcraft::FixedKeys::kTutorial, true);
    store.setIntegerForKey(hullcraft::FixedKeys::kNowSection, j.section);
    store.setIntegerForKey(hullcraft::FixedKeys::kBackupSection, j.section);
    // Stored a little past the section's start, so that the distance agrees with the section
    // number.
    store.setDoubleForKey(hullcraft::FixedKeys::kNowDistance, hullcraft::SectionBands::startKm(j.section) + 1000.0);
    store.setDoubleForKey(hullcraft::FixedKeys::kMoney, j.money);
    store.setIntegerForKey(hullcraft::FixedKeys::kNowTime, j.section * 5400);
    store.setIntegerForKey(hullcraft::FixedKeys::kWarfEa, j.warps);
    store.setIntegerForKey(hullcraft::FixedKeys::kWarfCount, j.warps * 2);
    for (const char* stone : hullcraft::NAMEINFO::kStoneKeys) {
        store.setIntegerForKey(stone, j.stones);
    }
    const hullcraft::C_STATIC_CLASS* content = hullcraft::C_STATIC_CLASS::getInstance();
    if (content != nullptr) {
        const auto& resource = content->resourceData();
        // The count and the array's capacity both bound the loop, so a larger count cannot read
        // past the columns.
        for (int i = 0; i < resource.count && i < hullcraft::RESOURCE_DATA::kCapacity; ++i) {
            if (!resource.no[static_cast<size_t>(i)].empty()) {
                store.setIntegerForKey(resource.no[static_cast<size_t>(i)].c_str(), j.resources);
            }
        }
        buyRows(store, content->shipData().is_buy, content->shipData().count, j.owned);
        buyRows(store, content->engineData().is_buy, content->engineData().count, j.owned);
        buyRows(store, content->boosterData().is_buy, content->boosterData().count, j.owned);
        buyRows(store, content->extractData().is_buy, content->extractData().count, j.owned);
        buyRows(store, content->warehouseData().is_buy, content->warehouseData().count, j.owned);
        buyRows(store, content->rankData().is_buy, content->rankData().count, j.owned);
        // Integer division: 4 owned gives 2 materials and 9 gives 4.
        buyRows(store, content->materialData().is_buy, content->materialData().count, j.owned / 2);
        buyRows(store, content->planetData().is_pre, content->planetData().count, j.section);
        buyRows(store, content->secretData().is_open, content->secretData().count, j.secrets);
    }
    for (const char* key : {hullcraft::FixedKeys::kSelectedShip, hullcraft::FixedKeys::kSelectedEngine,
                            hullcraft::FixedKeys::kSelectedBoost, hullcraft::FixedKeys::kSelectedExtract,
                            hullcraft::FixedKeys::kSelectedWarehouse, hullcraft::FixedKeys::kSelectedRank}) {
        // Rows count from 0, so owned - 1 is the last one bought: 3 for midway, 8 for late. This
        // holds while each of these tables has at least `owned` rows, none with an empty key.
        store.setIntegerForKey(key, j.owned - 1);
    }
    store.setIntegerForKey(hullcraft::FixedKeys::kRankMax, j.owned - 1);
    store.setIntegerForKey(hullcraft::FixedKeys::kWarehouseMax, j.owned - 1);
    if (preset == SavePreset::Late) {
        writeLog(store, j);
    } else {
        // A save from before the log: none of its keys.
        engine::StoreValues values = store.values();
        // The filter works on a copy of all the values, which then goes back whole, so the keys
        // written above survive.
        std::erase_if(values, [](const auto& entry) { return entry.first.starts_with("log_"); });
        store.replaceAll(values);
    }
    // Follows the last write, so whatever it loads from the store belongs to the finished journey.
    if (hullcraft::C_DATA_MANAGER* data = hullcraft::C_DATA_MANAGER::getInstance()) {
        data->initDataAll();
    }
}

}  // namespace gallery
