// The 22 content tables read from the data files, stored column-wise: one fixed-capacity array per
// field, indexed by record number (record i is the i-th element of every column). Before loading
// every text is empty and every number 0; `count` is how many records the file gave.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace hullcraft {

template <int N> using TextColumn = std::array<std::string, N>;
template <int N> using IntColumn = std::array<int, N>;
template <int N> using FloatColumn = std::array<float, N>;
template <int N> using DoubleColumn = std::array<double, N>;

// ---- Upgrade catalogues ----

struct SHIP_DATA {
    static constexpr int kCapacity = 16;
    int count = 0;
    TextColumn<kCapacity> no, name;
    IntColumn<kCapacity> grade{};
    IntColumn<kCapacity> speed{};  // km/h the ship contributes to travel speed
    DoubleColumn<kCapacity> price{};
    IntColumn<kCapacity> need_res_type{}, need_res_ea{}, need_rank{};
    TextColumn<kCapacity> icon_dir, armature_name, png, plist;
    TextColumn<kCapacity> export_;  // the data file's `export` element (a C++ keyword)
    TextColumn<kCapacity> is_buy;
};

struct ENGINE_DATA {
    static constexpr int kCapacity = 16;
    int count = 0;
    TextColumn<kCapacity> no, name;
    IntColumn<kCapacity> grade{};
    IntColumn<kCapacity> speed{};  // km/h added to the ship's
    DoubleColumn<kCapacity> price{};
    IntColumn<kCapacity> need_res_type{}, need_res_ea{}, need_rank{};
    TextColumn<kCapacity> is_buy;
};

struct BOOSTER_DATA {
    static constexpr int kCapacity = 16;
    int count = 0;
    TextColumn<kCapacity> no, name;
    IntColumn<kCapacity> grade{};
    FloatColumn<kCapacity> speed{};  // travel speed factor
    DoubleColumn<kCapacity> price{};
    IntColumn<kCapacity> need_res_type{}, need_res_ea{}, need_rank{};
    TextColumn<kCapacity> is_buy;
};

struct EXTRACT_DATA {
    static constexpr int kCapacity = 16;
    int count = 0;
    TextColumn<kCapacity> no, name;
    IntColumn<kCapacity> grade{};
    FloatColumn<kCapacity> speed{};  // extraction factor
    DoubleColumn<kCapacity> price{};
    IntColumn<kCapacity> need_res_type{}, need_res_ea{}, need_rank{};
    IntColumn<kCapacity> obj_count{};  // extractor figures shown around the ship, of four
    TextColumn<kCapacity> icon_dir, armature_name, png, plist;
    TextColumn<kCapacity> export_;  // the data file's `export` element (a C++ keyword)
    TextColumn<kCapacity> is_buy;
};

struct WAREHOUSE_DATA {
    static constexpr int kCapacity = 16;
    int count = 0;
    TextColumn<kCapacity> no, name;
    IntColumn<kCapacity> grade{};
    IntColumn<kCapacity> weight{};  // most units of resources 0 to 18 held together
    DoubleColumn<kCapacity> price{};
    IntColumn<kCapacity> need_res_type{}, need_res_ea{}, need_rank{};
    TextColumn<kCapacity> icon_dir, is_buy;
};

struct RANK_DATA {
    static constexpr int kCapacity = 16;
    int count = 0;
    TextColumn<kCapacity> no;
    TextColumn<kCapacity> rank;  // the rank title
    IntColumn<kCapacity> grade{};
    DoubleColumn<kCapacity> price{};     // money cost of the promotion
    DoubleColumn<kCapacity> distance{};  // km that must have been travelled
    IntColumn<kCapacity> percent{};      // chance of a promotion attempt, 0 to 100
    TextColumn<kCapacity> icon_dir, is_buy;
};

struct MATERIAL_DATA {
    static constexpr int kCapacity = 10;
    int count = 0;
    TextColumn<kCapacity> no, name;
    IntColumn<kCapacity> grade{};
    IntColumn<kCapacity> type{};  // 1 travel speed, 2 extraction, 3 warp distance, 4 all three
    FloatColumn<kCapacity> speed{};
    TextColumn<kCapacity> explain;
    IntColumn<kCapacity> price{};
    TextColumn<kCapacity> icon_dir, is_buy;
};

struct PLANET_DATA {
    static constexpr int kCapacity = 16;
    int count = 0;
    TextColumn<kCapacity> no, name;
    IntColumn<kCapacity> grade{};
    FloatColumn<kCapacity> speed{};  // travel speed factor while selected
    TextColumn<kCapacity> explain;
    DoubleColumn<kCapacity> distance{};  // km at which the planet counts as reached
    TextColumn<kCapacity> icon_dir, is_pre;
};

struct SECRET_DATA {
    static constexpr int kCapacity = 10;
    int count = 0;
    TextColumn<kCapacity> no, name;
    IntColumn<kCapacity> grade{};
    IntColumn<kCapacity> type{};  // 1 travel speed, 2 extraction, 3 warp distance
    FloatColumn<kCapacity> speed{};
    TextColumn<kCapacity> explain, icon_dir, is_open;
};

// ---- World, quest and story tables ----

struct RESOURCE_DATA {
    static constexpr int kCapacity = 20;  // one per resource, in resource order
    int count = 0;
    TextColumn<kCapacity> no, name, explanation, dir;
    FloatColumn<kCapacity> time{};      // seconds between extraction rolls at multiplier 1
    IntColumn<kCapacity> probability{};  // a roll of 0 to 99 at most this yields one unit
    IntColumn<kCapacity> distance{};
    IntColumn<kCapacity> price{};  // money per unit sold
    IntColumn<kCapacity> change{};
};

struct SECTION_DATA {
    static constexpr int kCapacity = 23;
    int count = 0;
    TextColumn<kCapacity> no, name, explanation, explanation1;
    IntColumn<kCapacity> distance{};  // km
    TextColumn<kCapacity> img_dir, bg_dir, is_arrived;
};

struct QUEST1_DATA {
    static constexpr int kCapacity = 22;  // distance quests
    int count = 0;
    TextColumn<kCapacity> no, name, type;
    IntColumn<kCapacity> distance{};  // km to reach
    TextColumn<kCapacity> description, is_present;
    DoubleColumn<kCapacity> present{};  // money reward
};

struct QUEST2_DATA {
    static constexpr int kCapacity = 25;  // play-time quests
    int count = 0;
    TextColumn<kCapacity> no, name;
    IntColumn<kCapacity> second{};  // seconds of play to reach
    TextColumn<kCapacity> type, description, is_present;
    IntColumn<kCapacity> present{};  // antimatter reward
};

struct QUEST3_DATA {
    static constexpr int kCapacity = 16;  // stone quests, record i for stone counter i
    int count = 0;
    TextColumn<kCapacity> no, name, type;
    IntColumn<kCapacity> max_count{};
    TextColumn<kCapacity> description, icon_img, is_present;
    IntColumn<kCapacity> present{};  // antimatter reward
};

struct QUEST4_DATA {
    static constexpr int kCapacity = 10;  // secret quests, record i for secret i
    int count = 0;
    TextColumn<kCapacity> no, name, type, description, is_present, present;
};

struct TEXTBOX_DATA {
    static constexpr int kCapacity = 11;  // the guide girl's lines
    int count = 0;
    TextColumn<kCapacity> text;
};

struct INTRO_DATA {
    static constexpr int kCapacity = 2;
    int count = 0;
    IntColumn<kCapacity> index{};
    TextColumn<kCapacity> text;
};

struct ENDING_DATA {
    static constexpr int kCapacity = 2;
    int count = 0;
    IntColumn<kCapacity> index{};
    TextColumn<kCapacity> text;
};

struct TUTORIAL_DATA {
    static constexpr int kCapacity = 17;
    int count = 0;
    IntColumn<kCapacity> tutorial_index{};
    TextColumn<kCapacity> tutorial_text;
};

struct GOOGLE_DATA {
    static constexpr int kCapacity = 21;  // one achievement per section
    int count = 0;
    IntColumn<kCapacity> index{};
    TextColumn<kCapacity> text;  // achievement identifier
};

// Every interface text: column#row is column[row], row r from the r-th row element.
struct GAME_TEXT {
    static constexpr int kCapacity = 101;  // rows
    int count = 0;
    TextColumn<kCapacity> setting, warehouse, resource, rank, ship, engine, booster, extract, quest,
        help, material, planet, secret, shop, mainloading, game, find, datamanager;
};

// All tables together, as the content singleton holds them.
struct ContentTables {
    SHIP_DATA ship;
    ENGINE_DATA engine;
    BOOSTER_DATA booster;
    EXTRACT_DATA extract;
    WAREHOUSE_DATA warehouse;
    RANK_DATA rank;
    MATERIAL_DATA material;
    PLANET_DATA planet;
    SECRET_DATA secret;
    RESOURCE_DATA resource;
    SECTION_DATA section;
    QUEST1_DATA quest1;
    QUEST2_DATA quest2;
    QUEST3_DATA quest3;
    QUEST4_DATA quest4;
    TEXTBOX_DATA textbox;
    INTRO_DATA intro;
    ENDING_DATA ending;
    TUTORIAL_DATA tutorial;
    GOOGLE_DATA google;
    GAME_TEXT gameText;
};

// The tables in the order describeTables lists them.
enum class TableId {
    Ship, Engine, Booster, Extract, Warehouse, Rank, Material, Planet, Secret,
    Resource, Section, Quest1, Quest2, Quest3, Quest4, Textbox, Intro, Ending, Tutorial, Google,
    GameText,
    Count
};

class ContentTable;

// Binds every field of every table to its data-file name, in TableId order. The result points
// into `data`, which must outlive it and stay where it is.
std::vector<ContentTable> describeTables(ContentTables& data);

}  // namespace hullcraft
