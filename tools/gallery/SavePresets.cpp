#include "SavePresets.h"

#include "content/C_STATIC_CLASS.h"
#include "game/SectionBands.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace gallery {
namespace {

using hullcraft::PrefsStore;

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

void buyRows(PrefsStore& store, const auto& column, int count, int owned) {
    for (int i = 0; i < owned && i < count; ++i) {
        if (!column[static_cast<size_t>(i)].empty()) {
            store.setBoolForKey(column[static_cast<size_t>(i)].c_str(), true);
        }
    }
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
    if (preset == SavePreset::Fresh) {
        return;
    }
    const Journey j = journeyOf(preset);
    PrefsStore& store = PrefsStore::init();
    store.setBoolForKey(hullcraft::FixedKeys::kIntro, true);
    store.setBoolForKey(hullcraft::FixedKeys::kTutorial, true);
    store.setIntegerForKey(hullcraft::FixedKeys::kNowSection, j.section);
    store.setIntegerForKey(hullcraft::FixedKeys::kBackupSection, j.section);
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
        buyRows(store, content->materialData().is_buy, content->materialData().count, j.owned / 2);
        buyRows(store, content->planetData().is_pre, content->planetData().count, j.section);
        buyRows(store, content->secretData().is_open, content->secretData().count, j.secrets);
    }
    for (const char* key : {hullcraft::FixedKeys::kSelectedShip, hullcraft::FixedKeys::kSelectedEngine, hullcraft::FixedKeys::kSelectedBoost, hullcraft::FixedKeys::kSelectedExtract,
                            hullcraft::FixedKeys::kSelectedWarehouse, hullcraft::FixedKeys::kSelectedRank}) {
        store.setIntegerForKey(key, j.owned - 1);
    }
    store.setIntegerForKey(hullcraft::FixedKeys::kRankMax, j.owned - 1);
    store.setIntegerForKey(hullcraft::FixedKeys::kWarehouseMax, j.owned - 1);
    if (hullcraft::C_DATA_MANAGER* data = hullcraft::C_DATA_MANAGER::getInstance()) {
        data->initDataAll();
    }
}

}  // namespace gallery
