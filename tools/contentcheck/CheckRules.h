// What the content checker holds the data to, written once as tables: the record counts the game
// expects, the stored keys the code owns, the fields whose texts are stored keys, the game-text rows
// the game reads, and the fields that name assets.
#pragma once

#include <string_view>
#include <vector>

#include "content/ContentTables.h"

namespace contentcheck {

struct CheckLanguage {
    int code;          // device language code the loaders take
    const char* name;  // its data folder
};

struct CountRule {
    hullcraft::TableId table;
    int least;  // fewer records is a problem
    int most;   // more is a problem (the loader reports what is past capacity)
};

// A field whose text is itself a stored key.
struct KeyField {
    hullcraft::TableId table;
    const char* field;
};

struct RowRange {
    int first;  // both ends included
    int last;
};

// Rows of one game-text column that the game's screens read.
struct GameTextRows {
    const char* column;
    std::vector<RowRange> rows;
};

enum class AssetKind {
    Frame,              // a frame of one of the manifest's atlases
    Picture,            // a separate picture file
    Armature,           // a skeletal animation by name
    ArmaturePicture,    // the atlas picture of the record's armature
    ArmatureAtlas,      // the atlas description of the record's armature
    ArmatureAnimation,  // the animation description of the record's armature
};

struct AssetField {
    hullcraft::TableId table;
    const char* field;
    AssetKind kind;
    int requiredFrom = 0;  // records before this one may leave the field empty
};

class CheckRules {
public:
    static const std::vector<CheckLanguage>& languages();
    static const std::vector<CountRule>& counts();
    static const std::vector<std::string_view>& fixedKeys();
    static const std::vector<KeyField>& keyFields();
    static const std::vector<GameTextRows>& gameTextRows();
    static const std::vector<AssetField>& assetFields();

    static bool isFixedKey(std::string_view key);
};

}  // namespace contentcheck
