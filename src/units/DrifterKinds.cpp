/*
 * Describes four drifting kinds as compile-time constants and hands each to the OrdinaryUnit
 * constructor, which leaves the behaviour to that base class. The builder functions start from a
 * default OrdinaryKind and set just the fields that differ, so a change to a default reaches the
 * kinds that do not override it. The fire star alone adds a step of its own, an animation attached
 * after the common setup.
 */
#include "units/DrifterKinds.h"

#include "state/NAMEINFO.h"

namespace hullcraft {

namespace {

using Kind = OrdinaryKind;
using namespace NAMEINFO;

// Sets no hit points, hit effect, stone or counter, so the defaults of OrdinaryKind apply to
// those.
constexpr Kind cloud() {
    Kind k;
    k.frame = "cloud.png";
    k.cloudOpacity = true;
    k.scale = {0.5f, 5};
    k.moveSeconds = {10.0f, 100};
    k.path = Kind::Path::StraightDown;
    k.flatReward = true;  // the same small pay in every section, whatever the multiplier
    k.moneyMod = 100;
    k.amountMod = 10;
    k.resource = {0, 4};
    k.deathSound = "sounds/warf3.mp3";
    k.deathParticle = "effect/cross.plist";
    return k;
}

constexpr Kind fireStar() {
    Kind k;
    k.frame = "unit_res_fire.png";
    k.hp = {15, 20};
    k.scale = {0.5f, 6};
    k.moveSeconds = {10.0f, 50};
    k.moneyFactor = 1000;
    k.moneyMod = 200;
    k.amountMod = 10;
    k.resource = {0, 19};
    k.hit = Kind::Hit::AtSprite;
    k.vibrationMs = 500;
    // Puts the burst at z-order 0 instead of the lowest, so it is not forced behind the reward
    // icon.
    k.particleBehind = false;
    k.stone = STONE_FIRE;
    k.counter = Kind::Counter::Fire;
    return k;
}

constexpr Kind smallUfo() {
    Kind k;
    k.frame = "unit_res_ufo.png";
    k.scale = {0.6f, 5};
    k.moveSeconds = {0.9f, 18};
    k.spinDegreesMod = 720;
    k.spinSeconds = {5.0f, 100};
    k.moneyFactor = 1000;
    k.moneyMod = 1000;
    k.amountMod = 5;
    k.resource = {0, 20};
    // Pairs of resource index and k in the form drawResource takes: in section 0, index 16 brings
    // 1 to 5 items and index 19 brings 1 or 2.
    k.rare = {{{16, 5}, {17, 4}, {18, 3}, {19, 2}}};
    k.deathSound = "sounds/warf3.mp3";
    k.vibrationMs = 500;
    k.deathParticle = "effect/cross.plist";
    k.particleAddend = 0.2f;
    k.stone = STONE_UFO;
    k.counter = Kind::Counter::UFO;
    return k;
}

constexpr Kind blackHole() {
    Kind k;
    k.frame = "unit_res_black.png";
    k.hp = {10, 20};
    k.scale = {0.5f, 6};
    k.moveSeconds = {15.0f, 50};
    k.path = Kind::Path::StraightDown;
    k.moneyFactor = 1000;
    k.moneyMod = 100;
    k.amountMod = 6;
    k.resource = {0, 16};
    k.hit = Kind::Hit::AtTouch;
    k.deathSound = "sounds/warf3.mp3";
    k.vibrationMs = 500;
    k.deathParticle = "effect/cross.plist";
    k.particleAddend = 0.2f;
    k.particleBehind = false;
    k.stone = STONE_BLACKHOLE;
    k.counter = Kind::Counter::BlackHole;
    return k;
}

// These constants last as long as the program, so units can refer to them at no risk of outliving
// them.
constexpr Kind kCloud = cloud();
constexpr Kind kFireStar = fireStar();
constexpr Kind kSmallUfo = smallUfo();
constexpr Kind kBlackHole = blackHole();

}  // namespace

C_CLOUD::C_CLOUD() : OrdinaryUnit(kCloud) {}
C_UFO::C_UFO() : OrdinaryUnit(kSmallUfo) {}
C_BLACKHOLE::C_BLACKHOLE() : OrdinaryUnit(kBlackHole) {}
C_FIRESTAR::C_FIRESTAR() : OrdinaryUnit(kFireStar) {}

void C_FIRESTAR::setUnit() {
    // Must run first: attachArmature reads the size of the main sprite and adds the animation to
    // it as a child.
    OrdinaryUnit::setUnit();
    m_pArmature = attachArmature("bonus", "images/armature/bonus/bonus0.png", "images/armature/bonus/bonus0.plist",
                                 "images/armature/bonus/bonus.ExportJson");
}

}  // namespace hullcraft
