/*
 * Plays out one row of numbers as a drifting object. setUnit picks the picture, draws hit points,
 * speed and reward, and sends the sprite from above the window to a point below it. Taps reach
 * attack, where takeHit either leaves the unit alive, so the row's hit effect is shown, or runs
 * setDie, which plays the shared death and then credits the row's counters. The row is held by
 * reference and must outlive the unit.
 */
#include "units/OrdinaryUnit.h"

#include <algorithm>
#include <cstdint>

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "state/C_DATA_MANAGER.h"
#include "units/UnitRandom.h"

namespace hullcraft {

void OrdinaryUnit::setUnit() {
    C_UNIT::setUnit();
    const int s = currentSection();
    const float m = dropMultiplier();
    // At least 1, because it serves as a modulus for the start and exit positions.
    const int width = std::max(1, static_cast<int>(m_winSize.width));
    const OrdinaryKind& k = m_kind;

    // The picture and its look.
    if (k.frame != nullptr) {
        m_pSprite = engine::Sprite::createWithSpriteFrameName(k.frame);
    } else {
        // A row without a frame must set questIcon: the default -1 would turn into a huge index.
        const auto& quest = C_STATIC_CLASS::getInstance()->quest3Data();
        m_pSprite = engine::Sprite::createWithSpriteFrameName(quest.icon_img[static_cast<size_t>(k.questIcon)]);
    }
    if (k.cloudOpacity) {
        // Gives 100 to 199 out of 255, so the picture is always partly see-through.
        m_pSprite->setOpacity(static_cast<uint8_t>(100 + UnitRandom::mod(100)));
    }
    if (k.upsideDown) {
        m_pSprite->setRotation(180.0f);
    }
    m_nHp = UnitRandom::drawn(k.hp);

    m_fScale = UnitRandom::tenths(k.scale);
    m_fMoveTime = UnitRandom::tenths(k.moveSeconds);
    if (k.spinDegreesMod > 0) {
        m_fRotateTime = UnitRandom::tenths(k.spinSeconds);
    }

    m_nStartX = UnitRandom::mod(width);
    // Starts 200 points above the top edge, for example at 1336 in a window 1136 high.
    // deleteOverUnit has no upper limit, so the unit isn't removed there.
    m_nStartY = static_cast<int>(m_winSize.height + 200.0f);

    // Flat rewards ignore s and m: a moneyMod of 10 pays 1 to 10 in any section.
    if (k.flatReward) {
        m_dMoney = UnitRandom::mod(k.moneyMod) + 1;
        m_nResEa = UnitRandom::mod(k.amountMod) + 1;
    } else {
        drawScaledReward(s, m, k.moneyFactor, k.moneyMod, k.sectionAdd, k.amountMod);
    }
    // Must follow the amount draw, since a rare resource replaces m_nResEa.
    drawResource(s, k.resource, k.rare);

    m_pSprite->setPosition(static_cast<float>(m_nStartX), static_cast<float>(m_nStartY));
    m_pSprite->setScale(m_fScale);
    addChild(m_pSprite.get());

    // A diagonal kind draws a second x for its exit; the other falls straight down from its start
    // x.
    const float exitX = k.path == OrdinaryKind::Path::Diagonal ? static_cast<float>(UnitRandom::mod(width))
                                                               : static_cast<float>(m_nStartX);
    // The end at y -500 lies below the removal limit of -400, so the sweep can collect the unit
    // before the move runs out.
    m_pSprite->runAction(engine::MoveTo::create(m_fMoveTime, {exitX, -500.0f}));
    // The spin runs beside the move, as one changes the rotation and the other the position.
    if (k.spinDegreesMod > 0) {
        m_pSprite->runAction(
            engine::RotateBy::create(m_fRotateTime, static_cast<float>(UnitRandom::mod(k.spinDegreesMod))));
    }

    buildRewardDisplay();
}

void OrdinaryUnit::attack(int damage, engine::Vec2 touch) {
    // False means the unit is dead, whether from this hit or an earlier one; the death brings its
    // own effects, so no hit effect is added.
    if (!takeHit(damage)) {
        return;
    }
    switch (m_kind.hit) {
        case OrdinaryKind::Hit::None: break;
        case OrdinaryKind::Hit::AtTouch: playHitEffect(touch, m_fScale + 0.2f); break;
        case OrdinaryKind::Hit::AtSprite: playHitEffect(m_pSprite->getPosition(), m_fScale + 0.2f); break;
        case OrdinaryKind::Hit::AtTouchShrinking:
            // Takes off 0 to 0.29 at random: a unit of scale 1.0 shows the effect at 0.91 to 1.2.
            playHitEffect(touch, m_fScale + 0.2f - static_cast<float>(UnitRandom::mod(30)) * 0.01f);
            break;
    }
}

// The order of the tests matters: a planet is filed as one whatever its stone or counter. The
// jewel test has no upper bound, so any higher stone number that gets that far counts as a jewel.
// The Fire counter has no test here and doesn't affect the result.
CaptainsLog::Family OrdinaryUnit::family() const {
    if (m_kind.planet) return CaptainsLog::kPlanet;
    if (m_kind.counter == OrdinaryKind::Counter::UFO) return CaptainsLog::kUFO;
    if (m_kind.counter == OrdinaryKind::Counter::BlackHole) return CaptainsLog::kBlackHole;
    if (m_kind.stone >= NAMEINFO::STONE_BASIC && m_kind.stone <= NAMEINFO::STONE_RUBY) return CaptainsLog::kAsteroid;
    if (m_kind.stone >= NAMEINFO::STONE_JEWELRY_GREEN) return CaptainsLog::kJewel;
    return CaptainsLog::kOther;
}

void OrdinaryUnit::setDie() {
    const OrdinaryKind& k = m_kind;
    playDeath({k.deathSound, k.vibrationMs, k.deathParticle, k.particleAddend, k.particleBehind});

    C_DATA_MANAGER* data = C_DATA_MANAGER::getInstance();
    // Without a data manager only the counters below are skipped; the death has already played.
    if (data == nullptr) {
        return;
    }
    // Stone and counter are independent, so a row may credit both, one or neither.
    if (k.stone >= 0) {
        data->addStone(k.stone, 1);
    }
    switch (k.counter) {
        case OrdinaryKind::Counter::None: break;
        case OrdinaryKind::Counter::Fire: data->addFireCount(1); break;
        case OrdinaryKind::Counter::UFO: data->addUFOCount(1); break;
        case OrdinaryKind::Counter::BlackHole: data->addBlackHoleCount(1); break;
    }
}

}  // namespace hullcraft
