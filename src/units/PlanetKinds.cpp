/*
 * Turns five rows of numbers into constants at compile time and hands each to the shared unit base
 * class through a constructor. One helper fills in what the planets have in common, so a row holds
 * just what differs from planet to planet.
 */
#include "units/PlanetKinds.h"

namespace hullcraft {

namespace {

using Kind = OrdinaryKind;

// Three entries fill four places; the last keeps index -1, which no draw from {9, 10} gives, as
// that yields 9 to 18.
constexpr std::array<RareAmount, 4> kDarkRare{{{16, 5}, {17, 4}, {18, 3}}};

constexpr Kind planet(const char* frame, DrawnInt hp, float driftBase, int moneyFactor, int amountMod,
                      DrawnInt resource, std::array<RareAmount, 4> rare) {
    Kind k;
    k.frame = frame;
    k.hp = hp;
    k.scale = {0.5f, 6};
    k.moveSeconds = {driftBase, 50};
    k.moneyFactor = moneyFactor;
    k.moneyMod = 10;
    k.amountMod = amountMod;
    k.resource = resource;
    k.rare = rare;
    k.hit = Kind::Hit::AtTouchShrinking;
    k.vibrationMs = 500;
    k.particleAddend = 1.0f;
    k.particleBehind = false;
    k.planet = true;
    return k;
}

// picture, hit points, drift base seconds, money factor, amount r mod, resource, rare amounts
constexpr Kind kP1 = planet("unit_planet_01.png", {30, 30}, 30.0f, 200000, 10, {9, 10}, kDarkRare);
constexpr Kind kP2 = planet("unit_planet_02.png", {40, 40}, 30.0f, 400000, 20, {9, 10}, kDarkRare);
constexpr Kind kP3 = planet("unit_planet_03.png", {50, 50}, 25.0f, 600000, 30, {9, 10}, kDarkRare);
constexpr Kind kP4 = planet("unit_planet_04.png", {60, 60}, 25.0f, 1000000, 40, {9, 10}, kDarkRare);
// This draw reaches 10 to 19, so index 19 becomes possible and takes the fourth rare entry.
constexpr Kind kP5 =
    planet("unit_planet_05.png", {70, 70}, 20.0f, 2000000, 50, {10, 10}, {{{16, 6}, {17, 5}, {18, 4}, {19, 3}}});

}  // namespace

C_UNIT_P1::C_UNIT_P1() : OrdinaryUnit(kP1) {}
C_UNIT_P2::C_UNIT_P2() : OrdinaryUnit(kP2) {}
C_UNIT_P3::C_UNIT_P3() : OrdinaryUnit(kP3) {}
C_UNIT_P4::C_UNIT_P4() : OrdinaryUnit(kP4) {}
C_UNIT_P5::C_UNIT_P5() : OrdinaryUnit(kP5) {}

}  // namespace hullcraft
