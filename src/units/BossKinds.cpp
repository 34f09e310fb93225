/*
 * Defines the bosses as rows of a table and the one behaviour they share. setUnit() draws hit
 * points, path and reward, builds the hit box with its animation and starts the drift. attack()
 * passes hits to takeHit() of the base class, which calls setDie() on the fatal one; that plays
 * the death and then scatters fragments. setUnit() has to run first, since the other steps use the
 * sprite and reward it prepares.
 */
#include "units/BossKinds.h"

#include <algorithm>

#include "engine/actions/MoveTo.h"
#include "platform/C_SOUND_MGR.h"
#include "units/C_UNITMGR.h"

namespace hullcraft {

// Laid out as a table, one entry a line, which the formatter would break apart.
// clang-format off

namespace {

// Gives each of the kinds 16 to 19 its own modulus k for drawResource(), where the amount is (r
// mod k) + s + 1. With k16 = 7 in section 2, kind 16 yields 3 to 9.
constexpr std::array<RareAmount, 4> rare4(int k16, int k17, int k18, int k19) {
    return {{{16, k16}, {17, k17}, {18, k18}, {19, k19}}};
}

using F = BossKind::Fragments;

// animation and files, hit points, money factor, amount r mod, resource, rare amounts, vibration ms,
// burst M and K, offset draws, fragments, warp sound after the burst
constexpr BossKind kSadou01{"sadou01", "images/armature/sadou01/sadou010.png",
                            "images/armature/sadou01/sadou010.plist", "images/armature/sadou01/sadou01.ExportJson",
                            {40, 40}, 50000, 20, {0, 20}, rare4(7, 6, 5, 4), 500, 50, 79,
                            200, 200, 200, 200, F::Sadou, 1, true};
// The rows are filled by position, so their order must match the fields of BossKind; two swapped
// integers would still compile.
constexpr BossKind kSadou02{"sadou02", "images/armature/sadou02/sadou020.png",
                            "images/armature/sadou02/sadou020.plist", "images/armature/sadou02/sadou02.ExportJson",
                            {40, 50}, 100000, 30, {0, 20}, rare4(8, 7, 6, 5), 500, 60, 79,
                            200, 200, 200, 200, F::Sadou, 2, false};
constexpr BossKind kSadou03{"sadou03", "images/armature/sadou03/sadou030.png",
                            "images/armature/sadou03/sadou030.plist", "images/armature/sadou03/sadou03.ExportJson",
                            {40, 60}, 150000, 30, {0, 20}, rare4(9, 8, 7, 6), 500, 70, 89,
                            200, 200, 200, 200, F::Sadou, 3, false};
constexpr BossKind kSadou04{"sadou04", "images/armature/sadou04/sadou040.png",
                            "images/armature/sadou04/sadou040.plist", "images/armature/sadou04/sadou04.ExportJson",
                            {40, 70}, 200000, 40, {0, 20}, rare4(10, 9, 8, 5), 500, 80, 89,
                            200, 200, 200, 200, F::Sadou, 4, false};
constexpr BossKind kSadou05{"sadou05", "images/armature/sadou05/sadou050.png",
                            "images/armature/sadou05/sadou050.plist", "images/armature/sadou05/sadou05.ExportJson",
                            {40, 80}, 250000, 40, {0, 20}, rare4(10, 9, 8, 5), 500, 90, 99,
                            200, 200, 200, 200, F::Sadou, 5, false};
constexpr BossKind kSadou06{"sadou06", "images/armature/sadou06/sadou060.png",
                            "images/armature/sadou06/sadou060.plist", "images/armature/sadou06/sadou06.ExportJson",
                            {40, 90}, 300000, 50, {0, 20}, rare4(10, 9, 8, 5), 500, 100, 99,
                            200, 200, 200, 200, F::Sadou, 6, false};
constexpr BossKind kUfo1{"ufo1", "images/armature/ufo1/ufo10.png", "images/armature/ufo1/ufo10.plist",
                         "images/armature/ufo1/ufo1.ExportJson",
                         {30, 30}, 50000, 30, {10, 10}, rare4(10, 8, 5, 3), 400, 70, 69,
                         300, 300, 300, 300, F::UFO, 1, false};
// The only row with unequal offset moduli: dy runs from -249 to 199, so the fragments lean
// downwards, while dx runs evenly from -249 to 249.
constexpr BossKind kUfo2{"ufo2", "images/armature/ufo2/ufo20.png", "images/armature/ufo2/ufo20.plist",
                         "images/armature/ufo2/ufo2.ExportJson",
                         {20, 20}, 30000, 20, {10, 10}, rare4(8, 7, 5, 3), 300, 50, 69,
                         250, 250, 200, 250, F::UFO, 2, false};

}  // namespace

void BossUnit::setUnit() {
    // Sets m_winSize, which the width and the start height below are taken from.
    C_UNIT::setUnit();
    const int s = currentSection();
    const float m = dropMultiplier();
    // At least 1, because the width serves as a modulus and must not be 0.
    const int width = std::max(1, static_cast<int>(m_winSize.width));
    const BossKind& k = m_kind;

    // The touch area is this box, whatever the size of the animation on it.
    m_pSprite = engine::Sprite::create("images/white-100x100.png");
    m_pSprite->setOpacity(0);
    m_fScale = 1.0f;

    m_nHp = UnitRandom::drawn(k.hp);
    m_fMoveTime = UnitRandom::tenths({30.0f, 18});
    m_nStartX = UnitRandom::mod(width);
    // Starts 200 points above the top edge and ends 500 below the bottom one, so both ends of the
    // drift are off screen. With a height of 960 it covers 1660 points.
    m_nStartY = static_cast<int>(m_winSize.height + 200.0f);

    // For the first boss in section 2 with m = 1.5, a money draw of 9 gives 50000 × 3 × 10 × 1.5 =
    // 2250000, and an amount draw of 4 gives 3 × 5 × 1.5 = 22.5, cut to 22.
    drawScaledReward(s, m, k.moneyFactor, 100, 1, k.amountMod);
    // Must follow the scaled reward, as a rare kind replaces the amount drawn there.
    drawResource(s, k.resource, k.rare);

    m_pSprite->setPosition(static_cast<float>(m_nStartX), static_cast<float>(m_nStartY));
    addChild(m_pSprite.get());

    m_pArmature = attachArmature(k.armature, k.picture, k.atlas, k.description);

    // Drawn apart from the start position, so the path is usually slanted.
    const float exitX = static_cast<float>(UnitRandom::mod(width));
    m_pSprite->runAction(engine::MoveTo::create(m_fMoveTime, {exitX, -500.0f}));

    // Comes after the draws because the icon and its text are made from the drawn kind, amount and
    // start position.
    buildRewardDisplay();
}

// takeHit() is true only for a hit the boss survives, so the fatal hit shows the death effects
// alone and a dead boss shows nothing.
void BossUnit::attack(int damage, engine::Vec2 touch) {
    if (takeHit(damage)) {
        playHitEffect(touch, m_fScale + 0.2f);
    }
}

// takeHit() calls this once per unit. The burst particle is drawn at scale 1.0 + 2.5 = 3.5, behind
// the unit's other children.
void BossUnit::setDie() {
    playDeath({"sounds/boom1.wav", m_kind.vibrationMs, "effect/plenet_boom.plist", 2.5f, true});
    burst();
    if (m_kind.warpSoundAfterBurst) {
        C_SOUND_MGR::init();
        C_SOUND_MGR::playEfsoundIfReady("sounds/warf1.mp3");
    }
}

void BossUnit::burst() {
    C_UNITMGR::init();
    C_UNITMGR* manager = C_UNITMGR::getInstance();
    engine::Node* layer = manager->getUnitLayer();
    const engine::Vec2 centre = m_pSprite->getPosition();
    const BossKind& k = m_kind;

    for (int n = 0;; ++n) {
        // The limit is drawn anew on each pass. With M = 50 and K = 79, passes 0 to 79 always go
        // through, giving at least 80 fragments; pass 80 stops only on a draw of 0, pass 81 on 0
        // or 1, and pass 129 always stops, so 129 is the most.
        if (n > UnitRandom::mod(k.burstM) + k.burstK) {
            break;
        }
        C_UNIT* fragment = k.fragments == BossKind::Fragments::Sadou ? manager->createSubSadou(k.fragmentNumber)
                                                                     : manager->createSubUFO(k.fragmentNumber);
        // When the manager gives no fragment the burst ends early instead of trying again.
        if (fragment == nullptr) {
            break;
        }
        // Each term is its own draw, taken left to right.
        const int dxFrom = UnitRandom::mod(k.dxA);
        // C++ does not fix which operand of a minus is evaluated first, hence the separate
        // statement for the first draw. Draws of 150 and 30 give an offset of 120.
        const int dx = dxFrom - UnitRandom::mod(k.dxB);
        const int dyFrom = UnitRandom::mod(k.dyA);
        const int dy = dyFrom - UnitRandom::mod(k.dyB);
        fragment->getSprite()->setPosition(centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy));
        if (layer != nullptr) {
            layer->addChild(fragment, 0);
        }
    }
}

// BossUnit keeps a reference to its row, not a copy, so the argument must outlive the unit, as
// these namespace constants do.
C_SADOU_01::C_SADOU_01() : BossUnit(kSadou01) {}
C_SADOU_02::C_SADOU_02() : BossUnit(kSadou02) {}
C_SADOU_03::C_SADOU_03() : BossUnit(kSadou03) {}
C_SADOU_04::C_SADOU_04() : BossUnit(kSadou04) {}
C_SADOU_05::C_SADOU_05() : BossUnit(kSadou05) {}
C_SADOU_06::C_SADOU_06() : BossUnit(kSadou06) {}
C_UFO1::C_UFO1() : BossUnit(kUfo1) {}
C_UFO2::C_UFO2() : BossUnit(kUfo2) {}

// clang-format on
}  // namespace hullcraft
