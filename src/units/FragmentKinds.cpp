/*
 * Turns a row of numbers into a one-tap fragment with a random reward and flight. setUnit makes
 * the draws, hides the sprite and queues a wait followed by fade, turn and flight together; a tap
 * then goes through attack to the shared hit rule, which calls setDie. The named classes differ
 * only in the row they pass up. The base keeps a reference to that row, so it must outlive the
 * units, as these namespace-scope constants do.
 */
#include "units/FragmentKinds.h"

#include <algorithm>
#include <cstdint>

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "units/UnitRandom.h"

namespace hullcraft {

namespace {

using Exit = FragmentKind::Exit;

// picture, money r mod, money + this, resource r mod, wait r mod, exit
constexpr FragmentKind kSub1{"sadou01_sub.png", 10000, 0, 15, 10, Exit::Down};
// The money range widens by 10000 a row up to kSub6: with s 0 and m 1, this kind pays 0 to 19999
// and kSub6 pays 0 to 59999.
constexpr FragmentKind kSub2{"sadou02_sub.png", 20000, 0, 16, 20, Exit::LeftOrRight};
constexpr FragmentKind kSub3{"sadou03_sub.png", 30000, 0, 17, 30, Exit::Down};
constexpr FragmentKind kSub4{"sadou04_sub.png", 40000, 0, 17, 30, Exit::Any};
constexpr FragmentKind kSub5{"sadou05_sub.png", 50000, 0, 18, 20, Exit::Any};
constexpr FragmentKind kSub6{"sadou06_sub.png", 60000, 0, 18, 20, Exit::Any};
// Adding 1 makes the two UFO rows draw at least 1, where the rows above can draw 0 and pay no
// money.
constexpr FragmentKind kSubUfo1{"ufo_l_sub.png", 20000, 1, 16, 20, Exit::Down};
constexpr FragmentKind kSubUfo2{"ufo_m_sub.png", 10000, 1, 17, 20, Exit::Down};

// The exit points lie beyond the removal limits (y -400, x -200 and 900).
engine::Vec2 exitDown(int width) { return {static_cast<float>(UnitRandom::mod(width)), -500.0f}; }
engine::Vec2 exitRight(int height) { return {1000.0f, static_cast<float>(UnitRandom::mod(height))}; }
engine::Vec2 exitLeft(int height) { return {-300.0f, static_cast<float>(UnitRandom::mod(height))}; }

}  // namespace

void FragmentUnit::setUnit() {
    // Must come first: it captures the window size that width and height are taken from.
    C_UNIT::setUnit();
    const int s = currentSection();
    const float m = dropMultiplier();
    // At least 1, so that a window without a size can't lead to a modulus of zero.
    const int width = std::max(1, static_cast<int>(m_winSize.width));
    const int height = std::max(1, static_cast<int>(m_winSize.height));
    const FragmentKind& k = m_kind;

    m_pSprite = engine::Sprite::createWithSpriteFrameName(k.frame);
    m_fScale = 1.0f;
    m_nHp = 1;
    m_fMoveTime = UnitRandom::tenths({5.0f, 18});
    m_fRotateTime = UnitRandom::tenths({60.0f, 100});

    // For s 4, m 1.5 and a draw of 2500 in kSub1: 5 × 2500 = 12500, times 1.5 gives 18750.
    const int64_t money = int64_t{s + 1} * (UnitRandom::mod(k.moneyMod) + k.moneyAdd);
    m_dMoney = static_cast<double>(static_cast<float>(money) * m);
    const int64_t amount = int64_t{s + 1} * (UnitRandom::mod(3) + 1);
    // The cast drops the fraction: s 4, a draw of 2 and m 1.5 give 5 × 3 × 1.5 = 22.5, so 22
    // items.
    m_nResEa = static_cast<int>(static_cast<float>(amount) * m);
    // The largest row value is 18, so fragments bring types 0 to 17 at most.
    m_nResType = UnitRandom::mod(k.resources);

    // The boss moves it to its place in the burst right after this.
    m_pSprite->setPosition(0.0f, 0.0f);
    // Keeps it unseen through the wait; the fade-in raises the opacity afterwards.
    m_pSprite->setOpacity(0);
    addChild(m_pSprite.get());

    // A waitMod of 10 gives 0.1 to 1.0 s and one of 30 up to 3.0 s, which staggers the fragments
    // of one burst.
    const float wait = static_cast<float>(UnitRandom::mod(k.waitMod) + 1) * 0.1f;
    const float turn = static_cast<float>(UnitRandom::mod(720));
    switch (k.exit) {
        case Exit::Down: m_target = exitDown(width); break;
        case Exit::LeftOrRight: m_target = UnitRandom::mod(2) == 0 ? exitRight(height) : exitLeft(height); break;
        case Exit::Any: {
            const int way = UnitRandom::mod(3);
            m_target = way == 0 ? exitDown(width) : way == 1 ? exitRight(height) : exitLeft(height);
            break;
        }
    }
    // The flight starts from wherever the fragment is when the wait ends.
    m_pSprite->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait),
         engine::Spawn::create({engine::FadeIn::create(1.0f), engine::RotateBy::create(m_fRotateTime, turn),
                                engine::EaseBackInOut::create(engine::MoveTo::create(m_fMoveTime, m_target))})}));

    // Comes after the draws because the reward text shows the resource and amount.
    buildRewardDisplay();
}

// With one hit point the first tap kills, and takeHit runs setDie itself, so there is no surviving
// hit to show and the result is ignored.
void FragmentUnit::attack(int damage, engine::Vec2 touch) { takeHit(damage); }

// Credits no counter of its own beyond the shared sequence. The burst is scaled 1.0 + 0.2 = 1.2.
void FragmentUnit::setDie() { playDeath({"sounds/warf3.mp3", 50, "effect/cross.plist", 0.2f, true}); }

C_SUB_SADOU_01::C_SUB_SADOU_01() : FragmentUnit(kSub1) {}
C_SUB_SADOU_02::C_SUB_SADOU_02() : FragmentUnit(kSub2) {}
C_SUB_SADOU_03::C_SUB_SADOU_03() : FragmentUnit(kSub3) {}
C_SUB_SADOU_04::C_SUB_SADOU_04() : FragmentUnit(kSub4) {}
C_SUB_SADOU_05::C_SUB_SADOU_05() : FragmentUnit(kSub5) {}
C_SUB_SADOU_06::C_SUB_SADOU_06() : FragmentUnit(kSub6) {}
C_SUB_UFO1::C_SUB_UFO1() : FragmentUnit(kSubUfo1) {}
C_SUB_UFO2::C_SUB_UFO2() : FragmentUnit(kSubUfo2) {}

}  // namespace hullcraft
