/*
 * Holds the numbers that set the asteroids and jewels apart, and binds each class to its set. Two
 * constexpr builders, one for rocks and one for jewels, fill in what a group shares and take the
 * rest as arguments, so each table entry lists only what varies. The constructors hand their entry
 * to OrdinaryUnit and add no behaviour of their own. The entries are compile-time constants with
 * static storage, so they are ready before any unit is built and outlive them all.
 */
#include "units/AsteroidKinds.h"

#include "state/NAMEINFO.h"

namespace hullcraft {

namespace {

using Kind = OrdinaryKind;
using namespace NAMEINFO;

constexpr const char* kWarf = "sounds/warf3.mp3";
constexpr const char* kCross = "effect/cross.plist";

// Rock asteroids: the picture is the stone quest's icon of the same kind.
constexpr Kind rock(int icon, DrawnTenths scale, DrawnTenths move, int spinDegrees, DrawnTenths spinSeconds,
                    int moneyMod, int sectionAdd, int resources, const char* sound, int vibration, const char* particle,
                    float addend, int stone) {
    // Fields not assigned below, such as frame, moneyFactor and rare, keep the defaults of
    // OrdinaryKind.
    Kind k;
    k.questIcon = icon;
    k.scale = scale;
    k.moveSeconds = move;
    k.spinDegreesMod = spinDegrees;
    k.spinSeconds = spinSeconds;
    k.moneyMod = moneyMod;
    k.sectionAdd = sectionAdd;
    // The same for all rocks: a better rock pays through its larger money modulus, 100 for the
    // first and 10000 for the last, not through a larger amount draw.
    k.amountMod = 10;
    k.resource = {0, resources};
    k.deathSound = sound;
    k.vibrationMs = vibration;
    k.deathParticle = particle;
    k.particleAddend = addend;
    k.stone = stone;
    return k;
}

// Jewels: 100 × (s + 1) × (r mod moneyMod + 1) money, rare amounts for the dark resources and antimatter.
constexpr Kind jewel(const char* frame, DrawnTenths move, int moneyMod, int amountMod, int resources,
                     std::array<RareAmount, 4> rare, int stone) {
    // questIcon, sectionAdd and spinDegrees' counterpart for rocks are not parameters here: a
    // jewel names its picture by frame and leaves questIcon and sectionAdd at their defaults.
    Kind k;
    k.frame = frame;
    k.scale = {0.2f, 2};
    k.moveSeconds = move;
    k.spinDegreesMod = 720;
    k.spinSeconds = {5.0f, 100};
    k.moneyFactor = 100;
    k.moneyMod = moneyMod;
    k.amountMod = amountMod;
    k.resource = {0, resources};
    k.rare = rare;
    k.deathSound = kWarf;
    k.vibrationMs = 500;
    k.deathParticle = kCross;
    k.particleAddend = 0.2f;
    k.stone = stone;
    return k;
}

constexpr const char* kBoom = "sounds/boom1.wav";
constexpr const char* kBlast = "effect/plenet_boom.plist";
// Shared by the second to the eighth rock; a change here alters the spin of all seven.
constexpr DrawnTenths kSpin02{5.0f, 100};

// icon, scale, drift s, spin degrees, spin s, money r mod, s + this, resource r mod, sound, vibration ms,
// particle, its scale addend, stone counter
constexpr Kind kStone01 =
    rock(0, {0.5f, 5}, {5.0f, 100}, 1800, {10.0f, 100}, 100, 1, 5, kBoom, 100, kBlast, 0.5f, STONE_BASIC);
constexpr Kind kStone02 =
    rock(1, {0.5f, 5}, {5.0f, 100}, 720, kSpin02, 200, 1, 6, kBoom, 100, kBlast, 0.2f, STONE_LARGE);
constexpr Kind kStone03 =
    rock(2, {0.5f, 5}, {4.0f, 100}, 720, kSpin02, 400, 1, 7, kBoom, 100, kBlast, 0.2f, STONE_MIDDLE);
constexpr Kind kStone04 =
    rock(3, {0.2f, 5}, {3.0f, 100}, 720, kSpin02, 600, 1, 8, kWarf, 200, kCross, 0.2f, STONE_SMALL);
// The 0 after the money modulus is sectionAdd: rewards scale with s itself, so section 0
// multiplies by 0 and section 3 by 3, where the other rocks use 1 and 4.
constexpr Kind kStone05 =
    rock(4, {0.2f, 4}, {3.0f, 100}, 720, kSpin02, 1000, 0, 9, kWarf, 300, kCross, 0.2f, STONE_GOLD);
constexpr Kind kStone06 =
    rock(5, {0.2f, 3}, {2.8f, 100}, 720, kSpin02, 2000, 1, 10, kWarf, 400, kCross, 0.2f, STONE_EMERALD);
constexpr Kind kStone07 =
    rock(6, {0.2f, 2}, {2.6f, 100}, 720, kSpin02, 5000, 1, 12, kWarf, 500, kCross, 0.2f, STONE_SAPPHIRE);
// The widest resource modulus among the rocks: 14 gives kinds 0 to 13, so no rock reaches kinds 16
// to 19, which have rare amounts.
constexpr Kind kStone08 =
    rock(7, {0.2f, 2}, {2.4f, 100}, 720, kSpin02, 10000, 1, 14, kWarf, 500, kCross, 0.2f, STONE_RUBY);

// picture, drift s, money r mod, amount r mod, resource r mod, rare amounts, stone counter
constexpr Kind kGreen = jewel("unit_res_green.png", {3.0f, 50}, 100, 6, 16, {}, STONE_JEWELRY_GREEN);
// The rare list follows the resource modulus: 17 gives kinds 0 to 16, so only kind 16 needs an
// entry. Each later jewel reaches one kind more and lists one more; unlisted slots stay zero.
constexpr Kind kYellow = jewel("unit_res_yellow.png", {2.0f, 50}, 200, 6, 17, {{{16, 3}}}, STONE_JEWELRY_YELLOW);
constexpr Kind kBlue = jewel("unit_res_blue.png", {1.0f, 50}, 300, 6, 18, {{{16, 4}, {17, 3}}}, STONE_JEWELRY_BLUE);
constexpr Kind kRed =
    jewel("unit_res_red.png", {1.0f, 50}, 400, 6, 19, {{{16, 4}, {17, 3}, {18, 2}}}, STONE_JEWELRY_RED);
constexpr Kind kPurple =
    jewel("unit_res_purple.png", {1.0f, 50}, 500, 10, 20, {{{16, 5}, {17, 4}, {18, 3}, {19, 2}}}, STONE_JEWELRY_PURPLE);

}  // namespace

// A new kind needs a table entry above, a constructor here and a class in the header.
C_STONE_01::C_STONE_01() : OrdinaryUnit(kStone01) {}
C_STONE_02::C_STONE_02() : OrdinaryUnit(kStone02) {}
C_STONE_03::C_STONE_03() : OrdinaryUnit(kStone03) {}
C_STONE_04::C_STONE_04() : OrdinaryUnit(kStone04) {}
C_STONE_05::C_STONE_05() : OrdinaryUnit(kStone05) {}
C_STONE_06::C_STONE_06() : OrdinaryUnit(kStone06) {}
C_STONE_07::C_STONE_07() : OrdinaryUnit(kStone07) {}
C_STONE_08::C_STONE_08() : OrdinaryUnit(kStone08) {}
C_STONE_GREEN::C_STONE_GREEN() : OrdinaryUnit(kGreen) {}
C_STONE_YELLOW::C_STONE_YELLOW() : OrdinaryUnit(kYellow) {}
C_STONE_BLUE::C_STONE_BLUE() : OrdinaryUnit(kBlue) {}
C_STONE_RED::C_STONE_RED() : OrdinaryUnit(kRed) {}
C_STONE_PURPLE::C_STONE_PURPLE() : OrdinaryUnit(kPurple) {}

}  // namespace hullcraft
