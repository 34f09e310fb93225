// The ordinary space objects (asteroids, jewels, cloud, fire star, small UFO, black hole, planets,
// transport ships) as one rule set driven by a row of numbers per kind: picture, random
// parameters, rewards, hit effect and death. The named kinds (C_STONE_01, C_CLOUD, ...) are thin
// classes that hand their row to this one.
#pragma once

#include <array>

#include "units/C_UNIT.h"
#include "units/UnitRandom.h"

namespace hullcraft {

struct OrdinaryKind {
    enum class Path { Diagonal, StraightDown };
    enum class Hit { None, AtTouch, AtSprite, AtTouchShrinking };
    enum class Counter { None, Fire, UFO, BlackHole };

    // -- appearance and motion
    const char* frame = nullptr;  // atlas frame; nullptr: the icon of stone-quest record `questIcon`
    int questIcon = -1;
    DrawnInt hp{1, 0};
    DrawnTenths scale;
    DrawnTenths moveSeconds;
    Path path = Path::Diagonal;
    int spinDegreesMod = 0;  // turns clockwise by r mod this; 0: no spin
    DrawnTenths spinSeconds;
    bool cloudOpacity = false;  // opacity 100 + (r mod 100)
    bool upsideDown = false;    // drawn turned 180 degrees

    // -- rewards: money = factor × (s + sectionAdd) × (r mod moneyMod + 1) × m
    int moneyFactor = 1;
    int moneyMod = 1;
    int sectionAdd = 1;
    bool flatReward = false;  // no section and no drop multiplier in money and amount
    int amountMod = 1;        // amount = (s + sectionAdd) × (r mod amountMod + 1) × m
    DrawnInt resource;
    std::array<RareAmount, 4> rare{};

    // -- hits and destruction
    Hit hit = Hit::None;
    const char* deathSound = "sounds/boom1.wav";
    int vibrationMs = 100;
    const char* deathParticle = "effect/plenet_boom.plist";
    float particleAddend = 0.5f;
    bool particleBehind = true;  // lowest z-order in the unit node, else 0
    int stone = -1;              // NAMEINFO::E_STONE counter credited, -1: none
    Counter counter = Counter::None;
    bool planet = false;  // a planet in the captain's log
};

class OrdinaryUnit : public C_UNIT {
public:
    void setUnit() override;
    void setDie() override;
    CaptainsLog::Family family() const override;
    void attack(int damage, engine::Vec2 touch) override;

protected:
    explicit OrdinaryUnit(const OrdinaryKind& kind) : m_kind(kind) {}

private:
    const OrdinaryKind& m_kind;
};

}  // namespace hullcraft
