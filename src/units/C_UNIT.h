// A tappable space object: drifts across the screen, loses one hit point per tap, and pays its
// reward into the player state when destroyed. Owns its main sprite, its reward icon (with the
// reward text) and the effects it adds to itself; the unit manager's list and the unit layer hold it.
#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "state/CaptainsLog.h"
#include "units/UnitRandom.h"

namespace engine {
class Armature;
}

namespace hullcraft {

class C_UNIT : public engine::Node {
public:
    static constexpr int kLowestZ = std::numeric_limits<int>::min();  // behind everything in the layer
    static constexpr int kLastSection = 22;                           // beyond the last space section

    // Builds the pictures, draws the random parameters and rewards, places the main sprite at its
    // start and starts its drift. The base only captures the window size.
    virtual void setUnit();
    // The kind's death: effects, reward animation, credits (and for bosses, the burst).
    virtual void setDie() {}
    virtual bool isDie() { return m_bDie; }
    // What the captain's log counts this object as when it is destroyed.
    virtual CaptainsLog::Family family() const { return CaptainsLog::kOther; }
    // One tap worth `damage` hit points at `touch` (unit-layer coordinates).
    virtual void attack(int damage, engine::Vec2 touch) {}
    // The main sprite; its bounding box is the unit's touch area.
    virtual engine::Sprite* getSprite() { return m_pSprite.get(); }

    double getMoney() const { return m_dMoney; }
    int getResEa() const { return m_nResEa; }
    int getResType() const { return m_nResType; }
    int getHp() const { return m_nHp; }
    float getUnitScale() const { return m_fScale; }
    float getMoveTime() const { return m_fMoveTime; }
    float getRotateTime() const { return m_fRotateTime; }
    int getStartX() const { return m_nStartX; }
    int getStartY() const { return m_nStartY; }
    engine::Sprite* getResSprite() const { return m_pResSprite.get(); }
    engine::Label* getResLabel() const { return m_pResLabel; }

    // "%s : +%d" with a resource name and an amount.
    static std::string rewardText(const std::string& resourceName, int amount);

protected:
    C_UNIT() = default;
    ~C_UNIT() override;

    // How a kind dies (the shared death sequence takes the rest from the unit's members).
    struct DeathLook {
        const char* sound;  // played at once
        int vibrationMs;
        const char* particle;  // the burst at the main sprite's place
        float particleAddend;  // its scale is m_fScale plus this
        bool particleBehind;   // lowest z-order (behind the reward icon), else z-order 0
    };

    // The hit rule: takes `damage`; returns true while hit points remain, false once the unit has
    // just been destroyed (m_bDie set and setDie() run). A dead unit ignores further hits.
    bool takeHit(int damage);
    // The usual hit effect: "sounds/warf3.mp3" and "effect/cross.plist" at `at`, scaled `particleScale`.
    void playHitEffect(engine::Vec2 at, float particleScale);
    // Steps 1 to 6 of the death sequence without the kind's counters: sound, vibration, hidden
    // sprite, particle, reward animation, the antimatter chime, money and resource credited.
    void playDeath(const DeathLook& look);
    // The reward most kinds draw, in this order: money = factor × (s + sectionAdd) × (r mod moneyMod + 1)
    // × m, then amount = (s + sectionAdd) × (r mod amountMod + 1) × m, for section s and drop multiplier m.
    void drawScaledReward(int s, float m, int moneyFactor, int moneyMod, int sectionAdd, int amountMod);
    // The resource drawn from `resource`; a rare one listed in `rare` brings (r mod k) + (s + 1) items
    // instead of the amount drawn before.
    void drawResource(int s, DrawnInt resource, const std::array<RareAmount, 4>& rare);
    // The reward icon at the start position (scale 0) and its "%s : +%d" text; end of every setUnit.
    void buildRewardDisplay();
    // Where the reward of a unit that died at `at` shows: there, moved just enough that the icon,
    // its text and its rise stay on the screen and off the HUD (node space of this unit).
    engine::Vec2 rewardPlace(engine::Vec2 at) const;
    // The skeletal animation `name` (from its three files) playing at the centre of the main sprite,
    // as its child.
    engine::Armature* attachArmature(const char* name, const char* picture, const char* atlas, const char* description);

    // The stored current section ("now_section", held to 0 to kLastSection) and the drop multiplier,
    // read at creation.
    static int currentSection();
    static float dropMultiplier();

    bool m_bDie = false;
    engine::RefPtr<engine::Sprite> m_pSprite;  // child of this node; its box is the touch area
    float m_fScale = 0.0f;                     // main sprite scale, base of the effect scales
    float m_fMoveTime = 0.0f;                  // seconds to drift to the exit point
    float m_fRotateTime = 0.0f;                // seconds of one spin (kinds that spin)
    int m_nStartX = 0;                         // start position, window points
    int m_nStartY = 0;
    double m_dMoney = 0.0;                        // money credited on destruction
    int m_nResEa = 0;                             // resource items credited on destruction
    int m_nResType = 0;                           // NAMEINFO::E_RESOURCE, 0 to 19
    engine::Size m_winSize;                       // window size, captured in setUnit
    int m_nHp = 0;                                // hit points left
    engine::RefPtr<engine::Sprite> m_pResSprite;  // reward icon, child of this node from death to its animation's end
    // The pieces of the reward animation, kept from the moment of death.
    engine::RefPtr<engine::Action> m_pActScale;
    engine::RefPtr<engine::Action> m_pActFadeIn;
    engine::RefPtr<engine::Action> m_pActMove;
    engine::RefPtr<engine::Action> m_pActEaseMove;
    engine::RefPtr<engine::Action> m_pActTogether;
    engine::RefPtr<engine::Action> m_pActFadeOut;
    engine::RefPtr<engine::Action> m_pActSequence;
    engine::Label* m_pResLabel = nullptr;  // reward text, child of the reward icon

private:
    // A particle burst at `at` in this node that removes itself when it is over.
    void addBurst(const char* particle, float scale, engine::Vec2 at, int zOrder);
    // After the reward animation the remains leave the unit layer once their last effect is done.
    void leaveWhenEffectsEnd();
};

}  // namespace hullcraft
