/*
 * Describes five upgrade catalogues as constant rows that one popup design can read. Each row
 * carries text row numbers, figure formatting, dialog texts and a small reader; the readers all go
 * through one template, which copies differently typed tables into the same UpgradeEntry. The
 * initialisers are positional, so a value added or moved in the struct must be added or moved in
 * all five rows.
 */
#include "popups/UpgradeMember.h"

#include "content/C_STATIC_CLASS.h"
#include "state/FixedKeys.h"

namespace hullcraft {

// Laid out as a table, one entry a line, which the formatter would break apart.
// clang-format off

namespace {

// Reads entry i of any of the five catalogues; `performance` picks the figure the row shows.
template <class Table, class Performance>
UpgradeEntry readEntry(const Table& t, int i, Performance performance, const std::string& icon) {
    // The index is used unchecked, so it must lie within the table's capacity.
    const auto n = static_cast<std::size_t>(i);
    UpgradeEntry e;
    e.name = t.name[n];
    e.grade = t.grade[n];
    // The column is passed in because the tables differ: four show their speed and the warehouse
    // its weight. Converting to double gives the popup one type for all of them.
    e.performance = static_cast<double>(performance[n]);
    e.price = t.price[n];
    e.needResType = t.need_res_type[n];
    e.needResEa = t.need_res_ea[n];
    e.needRank = t.need_rank[n];
    e.iconDir = icon;
    // This is the key of the owned flag, not the flag itself; whether the entry is owned has to be
    // looked up in the store.
    e.isBuy = t.is_buy[n];
    return e;
}

UpgradeEntry shipEntry(int i) {
    const SHIP_DATA& t = C_STATIC_CLASS::getInstance()->shipData();
    return readEntry(t, i, t.speed, t.icon_dir[static_cast<std::size_t>(i)]);
}
// The engine table supplies no picture, so the icon is passed empty, and the engine's row sets
// picture to false to match. The booster does the same.
UpgradeEntry engineEntry(int i) {
    const ENGINE_DATA& t = C_STATIC_CLASS::getInstance()->engineData();
    return readEntry(t, i, t.speed, {});
}
UpgradeEntry boosterEntry(int i) {
    const BOOSTER_DATA& t = C_STATIC_CLASS::getInstance()->boosterData();
    return readEntry(t, i, t.speed, {});
}
UpgradeEntry extractEntry(int i) {
    const EXTRACT_DATA& t = C_STATIC_CLASS::getInstance()->extractData();
    return readEntry(t, i, t.speed, t.icon_dir[static_cast<std::size_t>(i)]);
}
// The figure here is a weight in kg, taken from a different column than in the other readers.
UpgradeEntry warehouseEntry(int i) {
    const WAREHOUSE_DATA& t = C_STATIC_CLASS::getInstance()->warehouseData();
    return readEntry(t, i, t.weight, t.icon_dir[static_cast<std::size_t>(i)]);
}

using D = UpgradeMember::TextRows;
using Fig = UpgradeMember::Figure;
using After = UpgradeMember::AfterPurchase;

// Dialog rows in UpgradeDialog order: previous, bought, money, resource, rank, money+resource,
// money+rank, resource+rank, all three.
const UpgradeMember kShip{"PopupShip", &GAME_TEXT::ship, FixedKeys::kSelectedShip, SHIP_DATA::kCapacity, shipEntry,
                          true, 2, Fig::Grouped, -1, "km/h", false, 3, 4, 5, 6, D{25, 26}, After::Speed,
                          {D{7, 8}, D{9, 10}, D{11, 12}, D{13, 14}, D{15, 16}, D{17, 18}, D{19, 20}, D{21, 22}, D{23, 24}}};
// Without a selection, the select row and its dialog are -1. Dialog n takes its title from row 6 +
// 2n and its message from the row after: RankShort is case 4, giving rows 14 and 15.
const UpgradeMember kEngine{"PopupEngine", &GAME_TEXT::engine, FixedKeys::kSelectedEngine, ENGINE_DATA::kCapacity, engineEntry,
                            false, 2, Fig::Grouped, -1, "km/h", false, 3, 4, 5, -1, D{-1, -1}, After::Speed,
                            {D{6, 7}, D{8, 9}, D{10, 11}, D{12, 13}, D{14, 15}, D{16, 17}, D{18, 19}, D{20, 21}, D{22, 23}}};
// The unit comes from text row 3, so the fixed unit is empty. That extra row moves the
// requirement, buy and owned captions, and the dialogs, one row further than in the engine's
// texts.
const UpgradeMember kBooster{"PopupBooster", &GAME_TEXT::booster, FixedKeys::kSelectedBoost, BOOSTER_DATA::kCapacity, boosterEntry,
                             false, 2, Fig::TwoDecimals, 3, "", false, 4, 5, 6, -1, D{-1, -1}, After::Speed,
                             {D{7, 8}, D{9, 10}, D{11, 12}, D{13, 14}, D{15, 16}, D{17, 18}, D{19, 20}, D{21, 22}, D{23, 24}}};
// The extractor's all-three message is its own row 25.
const UpgradeMember kExtract{"PopupExtract", &GAME_TEXT::extract, FixedKeys::kSelectedExtract, EXTRACT_DATA::kCapacity, extractEntry,
                             true, 2, Fig::TwoDecimals, 3, "", false, 4, 5, 6, -1, D{-1, -1}, After::Extraction,
                             {D{7, 8}, D{9, 10}, D{11, 12}, D{13, 14}, D{15, 16}, D{17, 18}, D{19, 20}, D{21, 22}, D{23, 25}}};
// Numbered like the engine's texts, since its unit is also fixed. It alone asks for the wide
// figure position and for capacity to be recomputed.
const UpgradeMember kWarehouse{"PopupWarehouse", &GAME_TEXT::warehouse, FixedKeys::kSelectedWarehouse, WAREHOUSE_DATA::kCapacity,
                               warehouseEntry, true, 2, Fig::Grouped, -1, "kg", true, 3, 4, 5, -1, D{-1, -1}, After::Capacity,
                               {D{6, 7}, D{8, 9}, D{10, 11}, D{12, 13}, D{14, 15}, D{16, 17}, D{18, 19}, D{20, 21}, D{22, 23}}};

}  // namespace

// Each accessor returns the same constant every time, so a reference to it stays valid while the
// program runs.
const UpgradeMember& UpgradeMember::ship() { return kShip; }
const UpgradeMember& UpgradeMember::engine() { return kEngine; }
const UpgradeMember& UpgradeMember::booster() { return kBooster; }
const UpgradeMember& UpgradeMember::extract() { return kExtract; }
const UpgradeMember& UpgradeMember::warehouse() { return kWarehouse; }

// clang-format on
}  // namespace hullcraft
