// The content tables read from the data files, one per TableId, stored column-wise: one
// fixed-capacity array per field, indexed by record number (record i is the i-th element of every
// column). Before loading every text is empty and every number 0; `count` is how many records the
// file gave.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace hullcraft {

template <int N>
using TextColumn = std::array<std::string, N>;
template <int N>
using IntColumn = std::array<int, N>;
template <int N>
using FloatColumn = std::array<float, N>;
template <int N>
using DoubleColumn = std::array<double, N>;

// Each table's fields are written once, as the HC_FIELDS list of its struct: X(type, member) per
// field in the data file's order. HULLCRAFT_CONTENT_FIELDS declares one column per entry and
// forEachField(table, visit), which hands visit(member name, column) every column in list order;
// the loader binds its fields from it, so a column cannot be declared and left unread. A member
// name ending in an underscore stands for a data element that is a C++ keyword (`export_` reads
// `export`).
// NOLINTNEXTLINE(bugprone-macro-parentheses): a declaration, where parentheses cannot go
#define HULLCRAFT_CONTENT_COLUMN(type, member) type##Column<kCapacity> member{};
#define HULLCRAFT_CONTENT_VISIT(type, member) visit(#member, table.member);
#define HULLCRAFT_CONTENT_FIELDS(FIELDS)                    \
    int count = 0;                                          \
    FIELDS(HULLCRAFT_CONTENT_COLUMN)                        \
    template <class Table, class Visit>                     \
    static void forEachField(Table& table, Visit&& visit) { \
        FIELDS(HULLCRAFT_CONTENT_VISIT)                     \
    }

// The field lists are laid out by hand, a few related fields to a line; the formatter would run
// them together.
// clang-format off

// ---- Upgrade catalogues ----

// Every upgrade catalogue begins alike; `figure` is what the upgrade is worth (a speed factor, a
// capacity), with a type and meaning of its own.
#define HULLCRAFT_UPGRADE_FIELDS(X, figureType, figure)                              \
    X(Text, no) X(Text, name) X(Int, grade) X(figureType, figure)                    \
    X(Double, price) X(Int, need_res_type) X(Int, need_res_ea) X(Int, need_rank)

struct SHIP_DATA {
    static constexpr int kCapacity = 16;
#define HC_FIELDS(X)                                                                 \
    /* speed: km/h the ship contributes to travel speed */                           \
    HULLCRAFT_UPGRADE_FIELDS(X, Int, speed)                                          \
    X(Text, icon_dir) X(Text, armature_name) X(Text, png) X(Text, plist)             \
    X(Text, export_) X(Text, is_buy)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct ENGINE_DATA {
    static constexpr int kCapacity = 16;
#define HC_FIELDS(X)                                                                 \
    HULLCRAFT_UPGRADE_FIELDS(X, Int, speed) /* speed: km/h added to the ship's */    \
    X(Text, is_buy)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct BOOSTER_DATA {
    static constexpr int kCapacity = 16;
#define HC_FIELDS(X)                                                                 \
    HULLCRAFT_UPGRADE_FIELDS(X, Float, speed) /* speed: travel speed factor */       \
    X(Text, is_buy)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct EXTRACT_DATA {
    static constexpr int kCapacity = 16;
#define HC_FIELDS(X)                                                                 \
    HULLCRAFT_UPGRADE_FIELDS(X, Float, speed) /* speed: extraction factor */         \
    X(Int, obj_count) /* extractor figures shown around the ship, of four */         \
    X(Text, icon_dir) X(Text, armature_name) X(Text, png) X(Text, plist)             \
    X(Text, export_) X(Text, is_buy)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct WAREHOUSE_DATA {
    static constexpr int kCapacity = 16;
#define HC_FIELDS(X)                                                                 \
    /* weight: most units of resources 0 to 18 held together */                      \
    HULLCRAFT_UPGRADE_FIELDS(X, Int, weight)                                         \
    X(Text, icon_dir) X(Text, is_buy)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct RANK_DATA {
    static constexpr int kCapacity = 16;
#define HC_FIELDS(X)                                                                 \
    X(Text, no)                                                                      \
    X(Text, rank) /* the rank title */                                               \
    X(Int, grade)                                                                    \
    X(Double, price)    /* money cost of the promotion */                            \
    X(Double, distance) /* km that must have been travelled */                       \
    X(Int, percent)     /* chance of a promotion attempt, 0 to 100 */                \
    X(Text, icon_dir) X(Text, is_buy)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

// What a material or a secret speeds up: the number its `type` field holds.
enum class BoostKind { Travel = 1, Extraction = 2, WarpDistance = 3, All = 4 };

struct MATERIAL_DATA {
    static constexpr int kCapacity = 10;
#define HC_FIELDS(X)                                                                 \
    X(Text, no) X(Text, name) X(Int, grade)                                          \
    X(Int, type) /* a BoostKind: travel, extraction, warp distance or all three */   \
    X(Float, speed) X(Text, explain) X(Int, price) X(Text, icon_dir) X(Text, is_buy)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct PLANET_DATA {
    static constexpr int kCapacity = 16;
#define HC_FIELDS(X)                                                                 \
    X(Text, no) X(Text, name) X(Int, grade)                                          \
    X(Float, speed) /* travel speed factor while selected */                         \
    X(Text, explain)                                                                 \
    X(Double, distance) /* km at which the planet counts as reached */               \
    X(Text, icon_dir) X(Text, is_pre)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct SECRET_DATA {
    static constexpr int kCapacity = 10;
#define HC_FIELDS(X)                                                                 \
    X(Text, no) X(Text, name) X(Int, grade)                                          \
    X(Int, type) /* a BoostKind: travel, extraction or warp distance */              \
    X(Float, speed) X(Text, explain) X(Text, icon_dir) X(Text, is_open)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

// ---- World, quest and story tables ----

struct RESOURCE_DATA {
    static constexpr int kCapacity = 20;  // one per resource, in resource order
#define HC_FIELDS(X)                                                                 \
    X(Text, no) X(Text, name) X(Text, explanation) X(Text, dir)                      \
    X(Float, time)      /* seconds between extraction rolls at multiplier 1 */       \
    X(Int, probability) /* a roll of 0 to 99 at most this yields one unit */         \
    X(Int, distance)                                                                 \
    X(Int, price) /* money per unit sold */                                          \
    X(Int, change)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct SECTION_DATA {
    static constexpr int kCapacity = 23;
#define HC_FIELDS(X)                                                                 \
    X(Text, no) X(Text, name) X(Text, explanation) X(Text, explanation1)             \
    X(Int, distance) /* km */                                                        \
    X(Text, img_dir) X(Text, bg_dir) X(Text, is_arrived)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct QUEST1_DATA {
    static constexpr int kCapacity = 22;  // distance quests
#define HC_FIELDS(X)                                                                 \
    X(Text, no) X(Text, name) X(Text, type)                                          \
    X(Int, distance) /* km to reach */                                               \
    X(Text, description) X(Text, is_present)                                         \
    X(Double, present) /* money reward */
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct QUEST2_DATA {
    static constexpr int kCapacity = 25;  // play-time quests
#define HC_FIELDS(X)                                                                 \
    X(Text, no) X(Text, name)                                                        \
    X(Int, second) /* seconds of play to reach */                                    \
    X(Text, type) X(Text, description) X(Text, is_present)                           \
    X(Int, present) /* antimatter reward */
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct QUEST3_DATA {
    static constexpr int kCapacity = 16;  // stone quests, record i for stone counter i
#define HC_FIELDS(X)                                                                 \
    X(Text, no) X(Text, name) X(Text, type) X(Int, max_count)                        \
    X(Text, description) X(Text, icon_img) X(Text, is_present)                       \
    X(Int, present) /* antimatter reward */
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct QUEST4_DATA {
    static constexpr int kCapacity = 10;  // secret quests, record i for secret i
#define HC_FIELDS(X)                                                                 \
    X(Text, no) X(Text, name) X(Text, type) X(Text, description) X(Text, is_present) \
    X(Text, present)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct TEXTBOX_DATA {
    static constexpr int kCapacity = 11;  // the guide girl's lines
#define HC_FIELDS(X) X(Text, text)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct INTRO_DATA {
    static constexpr int kCapacity = 2;
#define HC_FIELDS(X) X(Int, index) X(Text, text)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct ENDING_DATA {
    static constexpr int kCapacity = 2;
#define HC_FIELDS(X) X(Int, index) X(Text, text)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct TUTORIAL_DATA {
    static constexpr int kCapacity = 17;
#define HC_FIELDS(X) X(Int, tutorial_index) X(Text, tutorial_text)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

struct GOOGLE_DATA {
    static constexpr int kCapacity = 21;  // one achievement per section
#define HC_FIELDS(X) X(Int, index) X(Text, text) /* achievement identifier */
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

// Every interface text: column#row is column[row], row r from the r-th row element.
struct GAME_TEXT {
    static constexpr int kCapacity = 101;  // rows
#define HC_FIELDS(X)                                                                 \
    X(Text, setting) X(Text, warehouse) X(Text, resource) X(Text, rank)              \
    X(Text, ship) X(Text, engine) X(Text, booster) X(Text, extract) X(Text, quest)   \
    X(Text, help) X(Text, material) X(Text, planet) X(Text, secret) X(Text, shop)    \
    X(Text, mainloading) X(Text, game) X(Text, find) X(Text, datamanager)           \
    X(Text, log)
    HULLCRAFT_CONTENT_FIELDS(HC_FIELDS)
#undef HC_FIELDS
};

// clang-format on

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
    Ship,
    Engine,
    Booster,
    Extract,
    Warehouse,
    Rank,
    Material,
    Planet,
    Secret,
    Resource,
    Section,
    Quest1,
    Quest2,
    Quest3,
    Quest4,
    Textbox,
    Intro,
    Ending,
    Tutorial,
    Google,
    GameText,
    Count
};

class ContentTable;

// Every table with its data file, in TableId order. The result points into `data`, which must
// outlive it and stay where it is.
std::vector<ContentTable> describeTables(ContentTables& data);

}  // namespace hullcraft
