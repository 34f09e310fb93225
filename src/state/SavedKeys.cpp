#include "state/SavedKeys.h"

#include <limits>
#include <unordered_set>

#include "content/C_STATIC_CLASS.h"
#include "state/C_DATA_MANAGER.h"
#include "state/CaptainsLog.h"
#include "state/NAMEINFO.h"

namespace hullcraft {

namespace {

using Type = engine::KeyValueStore::Type;

constexpr double kIntMin = std::numeric_limits<int32_t>::min();
constexpr double kIntMax = std::numeric_limits<int32_t>::max();

SavedKey anyInt(const char* name) {
    return {name, Type::Int, kIntMin, kIntMax};
}
// Counts, play seconds, grades and weights: the game only ever adds to them from 0.
SavedKey count(const std::string& name) {
    return {name, Type::Int, 0, kIntMax};
}
SavedKey flag(const std::string& name) {
    return {name, Type::Bool, 0, 1};
}
// A selection is a record number of its catalogue; the speed rules read anything outside as the
// nearest record.
SavedKey record(const char* name, int capacity) {
    return {name, Type::Int, 0, static_cast<double>(capacity - 1)};
}

template <size_t N>
void addFlags(std::vector<SavedKey>& keys, const std::array<std::string, N>& column, int count) {
    for (size_t i = 0; i < N && static_cast<int>(i) < count; ++i) {
        if (!column[i].empty()) keys.push_back(flag(column[i]));
    }
}

}  // namespace

namespace SavedKeys {

std::vector<SavedKey> fixedKeys() {
    std::vector<SavedKey> keys = {
        {"money", Type::Double, 0.0, C_DATA_MANAGER::kMoneyMax},
        count("now_time"),
        {"now_distance", Type::Double, 0.0, std::numeric_limits<double>::max()},
        count("girl_count"),
        count("ufo_count"),
        count("fire_count"),
        count("blackhole_count"),
        count("warf_count"),
        count("warf_ea"),
        record("selected_ship", SHIP_DATA::kCapacity),
        record("selected_engine", ENGINE_DATA::kCapacity),
        record("selected_boost", BOOSTER_DATA::kCapacity),
        record("selected_extract", EXTRACT_DATA::kCapacity),
        record("selected_warehouse", WAREHOUSE_DATA::kCapacity),
        record("selected_rank", RANK_DATA::kCapacity),
        record("selected_planet", PLANET_DATA::kCapacity),
        record("selected_secret", SECRET_DATA::kCapacity),
        record("selected_material", MATERIAL_DATA::kCapacity),
        record("selected_ship_backup", SHIP_DATA::kCapacity),
        record("selected_extract_backup", EXTRACT_DATA::kCapacity),
        count("rank_max"),
        count("warehouse_max"),
        flag("is_turbo"),
        flag("first"),
        flag("intro"),
        flag("tutorial"),
        record("now_section", SECTION_DATA::kCapacity),
        record("backup_section", SECTION_DATA::kCapacity),
        record("secret_select", SECTION_DATA::kCapacity),
        flag("bgsound"),
        flag("effectsound"),
        flag("vibrate"),
        flag("push"),
        flag("screen_keep_on"),
        flag("short_numbers"),
        flag("isfacebook"),
        flag("istwitter"),
        flag("iskakaotalk"),
        flag("issns"),
        // Unix seconds kept in 32 bits: past 2038 the stored word wraps, so every value is a time.
        anyInt("snstime"),
        flag("isfirstsns"),
        flag("comment"),
    };
    for (const char* stone : NAMEINFO::kStoneKeys) {
        keys.push_back(count(stone));
    }
    CaptainsLog::addSavedKeys(keys);
    return keys;
}

std::vector<SavedKey> dataNamedKeys() {
    std::vector<SavedKey> keys;
    const C_STATIC_CLASS* content = C_STATIC_CLASS::getInstance();
    if (content == nullptr) {
        return keys;
    }
    const RESOURCE_DATA& resource = content->resourceData();
    for (int i = 0; i < resource.count && i < RESOURCE_DATA::kCapacity; ++i) {
        if (!resource.no[static_cast<size_t>(i)].empty()) {
            keys.push_back(count(resource.no[static_cast<size_t>(i)]));
        }
    }
    addFlags(keys, content->shipData().is_buy, content->shipData().count);
    addFlags(keys, content->engineData().is_buy, content->engineData().count);
    addFlags(keys, content->boosterData().is_buy, content->boosterData().count);
    addFlags(keys, content->extractData().is_buy, content->extractData().count);
    addFlags(keys, content->warehouseData().is_buy, content->warehouseData().count);
    addFlags(keys, content->rankData().is_buy, content->rankData().count);
    addFlags(keys, content->materialData().is_buy, content->materialData().count);
    addFlags(keys, content->planetData().is_pre, content->planetData().count);
    addFlags(keys, content->secretData().is_open, content->secretData().count);
    addFlags(keys, content->quest1Data().name, content->quest1Data().count);
    addFlags(keys, content->quest1Data().is_present, content->quest1Data().count);
    addFlags(keys, content->quest2Data().name, content->quest2Data().count);
    addFlags(keys, content->quest2Data().is_present, content->quest2Data().count);
    addFlags(keys, content->quest3Data().name, content->quest3Data().count);
    addFlags(keys, content->quest4Data().is_present, content->quest4Data().count);
    addFlags(keys, content->quest4Data().present, content->quest4Data().count);
    return keys;
}

std::vector<SavedKey> allKeys() {
    std::vector<SavedKey> keys = fixedKeys();
    std::unordered_set<std::string> seen;
    for (const SavedKey& key : keys)
        seen.insert(key.name);
    for (SavedKey& key : dataNamedKeys()) {
        if (seen.insert(key.name).second) keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<std::string> allNames() {
    std::vector<std::string> names;
    for (const SavedKey& key : allKeys())
        names.push_back(key.name);
    return names;
}

}  // namespace SavedKeys

}  // namespace hullcraft
