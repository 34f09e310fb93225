#include "contentcheck/CheckRules.h"

#include <algorithm>
#include <string>

#include "engine/services/DeviceLanguage.h"
#include "state/SavedKeys.h"

namespace contentcheck {

using engine::DeviceLanguage;
using hullcraft::TableId;

// The order matters: the checker takes the first entry, English, as the base that the later ones
// are compared with. Another language added at the end is loaded and checked with no further
// change.
const std::vector<CheckLanguage>& CheckRules::languages() {
    static const std::vector<CheckLanguage> list{
        {DeviceLanguage::English, "en"},
        {DeviceLanguage::Korean, "ko"},
        {DeviceLanguage::Japanese, "jp"},
    };
    return list;
}

const std::vector<CountRule>& CheckRules::counts() {
    static const std::vector<CountRule> list{
        {TableId::Ship, 16, 16},      {TableId::Engine, 16, 16},
        {TableId::Booster, 16, 16},   {TableId::Extract, 16, 16},
        {TableId::Warehouse, 16, 16}, {TableId::Rank, 16, 16},
        {TableId::Planet, 16, 16},    {TableId::Secret, 10, 10},
        {TableId::Material, 10, 10},  {TableId::Resource, 20, 20},
        {TableId::Section, 23, 23},   {TableId::Quest1, 22, 22},
        {TableId::Quest2, 25, 25},    {TableId::Quest3, 16, 16},
        {TableId::Quest4, 10, 10},    {TableId::Textbox, 10, 11},  // the guide picks one of the first ten lines
        {TableId::Intro, 1, 2},                                    // record 0 is the story the intro plays
        {TableId::Ending, 1, 2},                                   // record 0 is the story the ending plays
        {TableId::Tutorial, 17, 17},  {TableId::Google, 21, 21},
        {TableId::GameText, 1, 101},  // which rows must be there is gameTextRows()
    };
    return list;
}

const std::vector<std::string_view>& CheckRules::fixedKeys() {
    // The game's own list, so a key the game adds is guarded here at once.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const hullcraft::SavedKey& key : hullcraft::SavedKeys::fixedKeys()) {
            out.push_back(key.name);
        }
        return out;
    }();
    static const std::vector<std::string_view> list(names.begin(), names.end());
    return list;
}

bool CheckRules::isFixedKey(std::string_view key) {
    // The captain's log keeps its totals under keys of its own.
    if (key.starts_with("log_")) {
        return true;
    }
    const auto& keys = fixedKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::vector<KeyField>& CheckRules::keyFields() {
    static const std::vector<KeyField> list{
        {TableId::Resource, "no"},  // count of the resource
        {TableId::Ship, "is_buy"},  // owned flags
        {TableId::Engine, "is_buy"},     {TableId::Booster, "is_buy"},    {TableId::Extract, "is_buy"},
        {TableId::Warehouse, "is_buy"},  {TableId::Rank, "is_buy"},       {TableId::Material, "is_buy"},
        {TableId::Planet, "is_pre"},                                                                  // reached
        {TableId::Secret, "is_open"},                                                                 // discovered
        {TableId::Quest1, "name"},                                                                    // achieved
        {TableId::Quest1, "is_present"},                                                              // reward taken
        {TableId::Quest2, "name"},       {TableId::Quest2, "is_present"}, {TableId::Quest3, "name"},  // fulfilled
        {TableId::Quest4, "is_present"},                                                              // secret found
        {TableId::Quest4, "present"},                                                                 // reward taken
    };
    return list;
}

const std::vector<GameTextRows>& CheckRules::gameTextRows() {
    // Every popup's title and subtitle are rows 0 and 1 of its column unless it says otherwise.
    static const std::vector<GameTextRows> list{
        {"setting", {{0, 11}}},    // switch captions, share invitation
        {"warehouse", {{0, 23}}},  // captions 2-5, purchase dialogs 6-23
        {"resource", {{0, 20}}},
        {"rank", {{0, 23}}},
        {"ship", {{0, 26}}},  // captions 2-6, purchase dialogs 7-24, selection 25-26
        {"engine", {{0, 23}}},
        {"booster", {{0, 24}}},
        {"extract", {{0, 23}, {25, 25}}},  // the all-short dialog's message is row 25
        {"quest", {{0, 65}}},
        {"help", {{0, 5}}},
        {"material", {{0, 2}, {4, 16}}},
        {"planet", {{0, 1}, {3, 10}}},
        {"secret", {{0, 1}, {3, 11}}},
        {"shop", {{0, 2}, {4, 6}, {8, 10}, {23, 36}, {38, 100}}},
        {"mainloading", {{2, 9}}},
        {"game", {{1, 53}}},  // 39-43 are the guide's random lines
        {"find", {{0, 15}}},
        {"log", {{0, 50}}},  // the captain's log page, its settings row and toast
    };
    return list;
}

// The last number, where given, is the first record that must fill the field: with 4, an empty
// img_dir passes in records 0 to 3 and is a problem from record 4 on. A name that is present is
// looked up in any record. The png, plist and export rows are judged against the armature_name of
// the same record, so a table that lists them needs an Armature row too, or an unknown armature
// would go unreported.
const std::vector<AssetField>& CheckRules::assetFields() {
    static const std::vector<AssetField> list{
        {TableId::Ship, "icon_dir", AssetKind::Frame},
        {TableId::Ship, "armature_name", AssetKind::Armature},
        {TableId::Ship, "png", AssetKind::ArmaturePicture},
        {TableId::Ship, "plist", AssetKind::ArmatureAtlas},
        {TableId::Ship, "export", AssetKind::ArmatureAnimation},
        {TableId::Extract, "icon_dir", AssetKind::Frame},
        {TableId::Extract, "armature_name", AssetKind::Armature},
        {TableId::Extract, "png", AssetKind::ArmaturePicture},
        {TableId::Extract, "plist", AssetKind::ArmatureAtlas},
        {TableId::Extract, "export", AssetKind::ArmatureAnimation},
        {TableId::Warehouse, "icon_dir", AssetKind::Frame},
        {TableId::Rank, "icon_dir", AssetKind::Frame},
        {TableId::Material, "icon_dir", AssetKind::Frame},
        {TableId::Planet, "icon_dir", AssetKind::Frame},
        {TableId::Secret, "icon_dir", AssetKind::Frame},
        {TableId::Resource, "dir", AssetKind::Frame},
        {TableId::Quest3, "icon_img", AssetKind::Frame},
        {TableId::Section, "bg_dir", AssetKind::Picture},
        // Sections 0 to 3 show no planet picture.
        {TableId::Section, "img_dir", AssetKind::Picture, 4},
    };
    return list;
}

}  // namespace contentcheck
