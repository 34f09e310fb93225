// The player state's enumerations: the 20 resources (16 ores, 3 dark resources, antimatter) and
// the 16 stone counters, with the keys the counters are saved under.
#pragma once

namespace hullcraft {

namespace NAMEINFO {

// Record i of the resource table describes resource i; 0 to 18 weigh in the warehouse,
// antimatter (the premium currency) weighs nothing.
enum E_RESOURCE {
    RES_00 = 0,
    RES_01,
    RES_02,
    RES_03,
    RES_04,
    RES_05,
    RES_06,
    RES_07,
    RES_08,
    RES_09,
    RES_10,
    RES_11,
    RES_12,
    RES_13,
    RES_14,
    RES_15,
    RES_DARK_0 = 16,
    RES_DARK_1,
    RES_DARK_2,
    RES_ANTIMATTER = 19,
};

constexpr int kResourceCount = 20;
constexpr int kWeighedResourceCount = 19;  // resources 0 to 18 fill the warehouse

// Objects of each kind destroyed.
enum E_STONE {
    STONE_BASIC = 0,
    STONE_LARGE,
    STONE_MIDDLE,
    STONE_SMALL,
    STONE_GOLD,
    STONE_EMERALD,
    STONE_SAPPHIRE,
    STONE_RUBY,
    STONE_FIRE,
    STONE_UFO,
    STONE_BLACKHOLE,
    STONE_JEWELRY_GREEN,
    STONE_JEWELRY_YELLOW,
    STONE_JEWELRY_BLUE,
    STONE_JEWELRY_RED,
    STONE_JEWELRY_PURPLE,
};

constexpr int kStoneCount = 16;

// The saved key of each stone counter, in E_STONE order ("stone_glod" is the key as saved games
// have always had it).
inline constexpr const char* kStoneKeys[kStoneCount] = {
    "stone_basic",          "stone_large",        "stone_middle",      "stone_small",
    "stone_glod",           "stone_emerald",      "stone_sapphire",    "stone_ruby",
    "stone_fire",           "stone_ufo",          "stone_blackhole",   "stone_jewelry_green",
    "stone_jewelry_yellow", "stone_jewelry_blue", "stone_jewelry_red", "stone_jewelry_purple",
};

}  // namespace NAMEINFO

}  // namespace hullcraft
