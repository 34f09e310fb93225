/*
 * Builds the list of saved keys afresh on each call, from names fixed in code and from names held
 * in the content tables. Small helpers pair a name with its type and bounds, fixedKeys and
 * dataNamedKeys fill one list each, and allKeys merges them without repeats. SaveTransfer refuses
 * an imported key that is not in the merged list, so a key the game starts to store has to be
 * added here too.
 */
#include "state/SavedKeys.h"

#include <limits>
#include <unordered_set>

#include "content/C_STATIC_CLASS.h"
#include "state/C_DATA_MANAGER.h"
#include "state/CaptainsLog.h"
#include "state/FixedKeys.h"
#include "state/NAMEINFO.h"

namespace hullcraft {

namespace {

using Type = engine::KeyValueStore::Type;

// A double holds every 32-bit integer exactly, so int keys can share the double bounds of SavedKey
// without rounding at the limits.
constexpr double kIntMin = std::numeric_limits<int32_t>::min();
constexpr double kIntMax = std::numeric_limits<int32_t>::max();

SavedKey anyInt(const char* name) { return {name, Type::Int, kIntMin, kIntMax}; }
// Counts, play seconds, grades and weights: the game only ever adds to them from 0.
SavedKey count(const std::string& name) { return {name, Type::Int, 0, kIntMax}; }
// The 0 and 1 only fill the fields; a bool is checked by its type, not by its bounds.
SavedKey flag(const std::string& name) { return {name, Type::Bool, 0, 1}; }
// A selection is a record number of its catalogue; the speed rules read anything outside as the
// nearest record.
SavedKey record(const char* name, int capacity) { return {name, Type::Int, 0, static_cast<double>(capacity - 1)}; }

// Adds one flag for each filled key text among the first count records of a column. The loop stops
// at the array's size even if count is larger, and a count of zero or less adds nothing. Inside
// this function the parameter hides the count() helper above.
template <size_t N>
void addFlags(std::vector<SavedKey>& keys, const std::array<std::string, N>& column, int count) {
    for (size_t i = 0; i < N && static_cast<int>(i) < count; ++i) {
        if (!column[i].empty()) keys.push_back(flag(column[i]));
    }
}

}  // namespace

namespace SavedKeys {

// The bounds decide which imported values pass. A record key for a catalogue of 10 takes 0 to 9,
// so 10 is refused at import, although SpeedRules::selection would read a stored 10 as 9.
std::vector<SavedKey> fixedKeys() {
    std::vector<SavedKey> keys = {
        {FixedKeys::kMoney, Type::Double, 0.0, C_DATA_MANAGER::kMoneyMax},
        count(FixedKeys::kNowTime),
        {FixedKeys::kNowDistance, Type::Double, 0.0, std::numeric_limits<double>::max()},
        count(FixedKeys::kGirlCount),
        count(FixedKeys::kUfoCount),
        count(FixedKeys::kFireCount),
        count(FixedKeys::kBlackHoleCount),
        count(FixedKeys::kWarfCount),
        count(FixedKeys::kWarfEa),
        record(FixedKeys::kSelectedShip, SHIP_DATA::kCapacity),
        record(FixedKeys::kSelectedEngine, ENGINE_DATA::kCapacity),
        record(FixedKeys::kSelectedBoost, BOOSTER_DATA::kCapacity),
        record(FixedKeys::kSelectedExtract, EXTRACT_DATA::kCapacity),
        record(FixedKeys::kSelectedWarehouse, WAREHOUSE_DATA::kCapacity),
        record(FixedKeys::kSelectedRank, RANK_DATA::kCapacity),
        record(FixedKeys::kSelectedPlanet, PLANET_DATA::kCapacity),
        record(FixedKeys::kSelectedSecret, SECRET_DATA::kCapacity),
        record(FixedKeys::kSelectedMaterial, MATERIAL_DATA::kCapacity),
        record(FixedKeys::kSelectedShipBackup, SHIP_DATA::kCapacity),
        record(FixedKeys::kSelectedExtractBackup, EXTRACT_DATA::kCapacity),
        count(FixedKeys::kRankMax),
        count(FixedKeys::kWarehouseMax),
        flag(FixedKeys::kIsTurbo),
        flag(FixedKeys::kFirst),
        flag(FixedKeys::kIntro),
        flag(FixedKeys::kTutorial),
        record(FixedKeys::kNowSection, SECTION_DATA::kCapacity),
        record(FixedKeys::kBackupSection, SECTION_DATA::kCapacity),
        record(FixedKeys::kSecretSelect, SECTION_DATA::kCapacity),
        flag(FixedKeys::kBgSound),
        flag(FixedKeys::kEffectSound),
        flag(FixedKeys::kVibrate),
        flag(FixedKeys::kPush),
        flag(FixedKeys::kScreenKeepOn),
        flag(FixedKeys::kShortNumbers),
        flag(FixedKeys::kIsFacebook),
        flag(FixedKeys::kIsTwitter),
        flag(FixedKeys::kIsKakaoTalk),
        flag(FixedKeys::kIsSns),
        // Unix seconds kept in 32 bits: past 2038 the stored word wraps, so every value is a time.
        anyInt(FixedKeys::kSnsTime),
        flag(FixedKeys::kIsFirstSns),
        flag(FixedKeys::kComment),
    };
    for (const char* stone : NAMEINFO::kStoneKeys) {
        keys.push_back(count(stone));
    }
    CaptainsLog::addSavedKeys(keys);
    return keys;
}

// The result depends on what is loaded at the time of the call, so a list taken before the content
// is ready should not be kept for later use.
std::vector<SavedKey> dataNamedKeys() {
    std::vector<SavedKey> keys;
    const C_STATIC_CLASS* content = C_STATIC_CLASS::getInstance();
    if (content == nullptr) {
        return keys;
    }
    const RESOURCE_DATA& resource = content->resourceData();
    // Resources are amounts rather than flags, so they are added as counts here instead of through
    // addFlags. Both limits matter: count is the number of filled records, kCapacity the bound of
    // the array.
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
    // SecretFlags::markOpen writes the is_open key of a secret and the is_present key of the
    // quest4 record with the same index. Both columns must be listed, or a save with an opened
    // secret could not be imported again.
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

// The fixed keys go in first, so if a content text repeats one of their names, the fixed type and
// bounds win and the later entry is dropped.
std::vector<SavedKey> allKeys() {
    std::vector<SavedKey> keys = fixedKeys();
    std::unordered_set<std::string> seen;
    for (const SavedKey& key : keys)
        seen.insert(key.name);
    for (SavedKey& key : dataNamedKeys()) {
        // insert reports false for a name already seen, which also removes repeats within the
        // content tables. It copies the name, so the key can be moved afterwards.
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
