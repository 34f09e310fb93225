/*
 * Carries what units have in common from reward to removal. The draw helpers set money, resource
 * kind and amount, and buildRewardDisplay() prepares the icon and text from them. takeHit() counts
 * down the hit points and triggers setDie(), from which playDeath() can show the effects and pay
 * the reward. The unit then stays as an invisible shell until leaveWhenEffectsEnd() finds no
 * effect left among its children and takes it off its parent.
 */
#include "units/C_UNIT.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ParticleSystem.h"
#include "platform/C_SOUND_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NAMEINFO.h"
#include "state/NumberStyle.h"
#include "state/PrefsStore.h"
#include "units/UnitEffects.h"

namespace hullcraft {

namespace {

constexpr const char* kHitSound = "sounds/warf3.mp3";
constexpr const char* kHitParticle = "effect/cross.plist";
constexpr const char* kAntimatterSound = "sounds/getitem.wav";
constexpr float kRewardFontSize = 20.0f;
const engine::Color3B kRewardColour{156, 255, 0};
constexpr float kRewardTextBelowCentre = 45.0f;  // points below the icon's centre
// Must match the sequence in playDeath(): 1.0 for the rise, the longest of the joint actions, then
// 0.5 of waiting and 0.5 of fading make 2.0.
constexpr float kRewardSeconds = 2.0f;           // the whole reward animation
constexpr float kEffectsCheckSeconds = 0.25f;    // how often remains look for a finished burst
// Used as headroom in rewardPlace(); the movement in playDeath() has its own 30, so change both
// together.
constexpr float kRewardRise = 30.0f;             // points the reward rises as it shows
// The part of the game screen a reward keeps to, clear of the HUD drawn over the units: the mode
// buttons down both sides, the cargo and resource panels in the top corners, the top and bottom bars.
constexpr float kFieldSide = 66.0f;
constexpr float kCornerPanelWidth = 220.0f;
constexpr float kCornerPanelsBottom = 372.0f;  // below the screen's top
constexpr float kTopBarBottom = 124.0f;        // below the screen's top, with the view button
constexpr float kBottomBarTop = 142.0f;        // above the screen's bottom
constexpr float kFieldMargin = 4.0f;

C_SOUND_MGR& sound() {
    C_SOUND_MGR::init();
    return *C_SOUND_MGR::getInstance();
}

}  // namespace

C_UNIT::~C_UNIT() = default;

// Overrides that use m_winSize must call this first.
void C_UNIT::setUnit() { m_winSize = engine::Director::getInstance()->getWinSize(); }

std::string C_UNIT::rewardText(const std::string& resourceName, int amount) {
    return resourceName + " : +" + NumberStyle::whole(static_cast<long long>(amount));
}

int C_UNIT::currentSection() {
    // A damaged save must not turn rewards negative or overflow them.
    return std::clamp(PrefsStore::init().getIntegerForKey(FixedKeys::kNowSection), 0, kLastSection);
}

// Without a player state the factor is 0, so the scaled money and amount come out as 0 too.
float C_UNIT::dropMultiplier() {
    const C_DATA_MANAGER* data = C_DATA_MANAGER::getInstance();
    return data != nullptr ? data->getResSpeed() : 0.0f;
}

// Draws money first, then the amount. The products are 64-bit because int is too small for large
// rewards: 300000 × 72 × 100 is 2160000000, past its limit of 2147483647. The amount loses its
// fraction: (4 + 1) × 3 × 1.5 = 22.5 becomes 22.
void C_UNIT::drawScaledReward(int s, float m, int moneyFactor, int moneyMod, int sectionAdd, int amountMod) {
    const int64_t money = int64_t{moneyFactor} * (s + sectionAdd) * (UnitRandom::mod(moneyMod) + 1);
    m_dMoney = static_cast<double>(static_cast<float>(money) * m);
    const int64_t amount = int64_t{s + sectionAdd} * (UnitRandom::mod(amountMod) + 1);
    m_nResEa = static_cast<int>(static_cast<float>(amount) * m);
}

// Call this after drawScaledReward(): for a listed rare kind it overwrites the amount, and the
// multiplier m then plays no part. With k = 4 in section 2 the amount is 3 to 6.
void C_UNIT::drawResource(int s, DrawnInt resource, const std::array<RareAmount, 4>& rare) {
    m_nResType = UnitRandom::drawn(resource);
    for (const RareAmount& r : rare) {
        // An entry with k = 0 is an unused slot; without this test its index 0 would match
        // resource 0.
        if (r.k > 0 && r.index == m_nResType) {
            m_nResEa = UnitRandom::mod(r.k) + (s + 1);
            break;
        }
    }
}

// Returns true only if the unit was hit and lives on. Hit points of exactly 0 are fatal.
bool C_UNIT::takeHit(int damage) {
    if (m_bDie) {
        return false;
    }
    m_nHp -= damage;
    if (m_nHp > 0) {
        return true;
    }
    // Set before setDie(), so that any later hit is turned away above and the reward is paid once.
    m_bDie = true;
    setDie();
    if (C_DATA_MANAGER* data = C_DATA_MANAGER::getInstance()) {
        // Still uses this unit after setDie(), so an override must not destroy it on the spot;
        // playDeath() puts the removal off by at least two seconds.
        data->log().noteDestroyed(family());
    }
    return false;
}

void C_UNIT::addBurst(const char* particle, float scale, engine::Vec2 at, int zOrder) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(particle);
    // leaveWhenEffectsEnd() relies on this: a finished burst that stayed a child would keep the
    // unit on its layer.
    burst->setAutoRemoveOnFinish(true);
    burst->setScale(scale);
    burst->setPosition(at);
    addChild(burst, zOrder);
}

void C_UNIT::playHitEffect(engine::Vec2 at, float particleScale) {
    C_SOUND_MGR::playEfsoundIfReady(kHitSound);
    addBurst(kHitParticle, particleScale, at, 0);
}

void C_UNIT::buildRewardDisplay() {
    const auto& resource = C_STATIC_CLASS::getInstance()->resourceData();
    // A kind outside the table is shown with the icon and name of kind 0.
    const int type = (m_nResType >= 0 && m_nResType < NAMEINFO::kResourceCount) ? m_nResType : 0;

    m_pResSprite = engine::Sprite::createWithSpriteFrameName(resource.dir[static_cast<size_t>(type)]);
    m_pResSprite->setPosition(static_cast<float>(m_nStartX), static_cast<float>(m_nStartY));
    // Starts at nothing; playDeath() scales it up to 1.
    m_pResSprite->setScale(0.0f);
    // The text fades with its icon.
    m_pResSprite->setCascadeOpacityEnabled(true);
    // It joins the unit node at the death: until then it would only be walked, never seen.

    m_pResLabel = engine::Label::create(rewardText(resource.name[static_cast<size_t>(type)], m_nResEa),
                                        C_STATIC_CLASS::fontList[0], kRewardFontSize);
    m_pResLabel->setColor(kRewardColour);
    const engine::Size icon = m_pResSprite->getContentSize();
    // Positions in a child count from the icon's lower left corner: for a 60 x 60 icon the text is
    // centred at (30, -15), below the picture.
    m_pResLabel->setPosition(icon.width * 0.5f, icon.height * 0.5f - kRewardTextBelowCentre);
    m_pResSprite->addChild(m_pResLabel);
}

// Moves a point of this unit's space so that the whole reward, text and rise included, stays
// inside the free field. The limits are screen positions, so it converts to world space and back.
engine::Vec2 C_UNIT::rewardPlace(engine::Vec2 at) const {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size icon = m_pResSprite->getContentSize();
    const engine::Size text = m_pResLabel ? m_pResLabel->getContentSize() : engine::Size{};
    const float half = std::max(icon.width, text.width) / 2.0f + kFieldMargin;
    const float below = kRewardTextBelowCentre + text.height / 2.0f + kFieldMargin;
    const float above = icon.height / 2.0f + kRewardRise + kFieldMargin;
    const auto keep = [](float v, float low, float high) {
        // On a screen too small for the reward the limits cross; std::clamp is undefined then, so
        // the middle is taken.
        return low > high ? (low + high) / 2.0f : std::clamp(v, low, high);
    };
    engine::Vec2 world = convertToWorldSpace(at);
    world.x = keep(world.x, kFieldSide + half, win.width - kFieldSide - half);
    // Needs the x already limited above. On a 640 wide screen with half = 64, an x from 284 to 356
    // clears both corner panels and may go up to the top bar; elsewhere the reward must stay below
    // the panels.
    const bool byPanels = world.x - half < kCornerPanelWidth || world.x + half > win.width - kCornerPanelWidth;
    const float top = win.height - (byPanels ? kCornerPanelsBottom : kTopBarBottom);
    world.y = keep(world.y, kBottomBarTop + below, top - above);
    return convertToNodeSpace(world);
}

// Needs m_pSprite to exist. As a child the animation moves and hides with it.
engine::Armature* C_UNIT::attachArmature(const char* name, const char* picture, const char* atlas,
                                         const char* description) {
    engine::Armature* animation = UnitEffects::armature(name, picture, atlas, description);
    const engine::Size box = m_pSprite->getContentSize();
    animation->setPosition(box.width * 0.5f, box.height * 0.5f);
    m_pSprite->addChild(animation);
    return animation;
}

void C_UNIT::playDeath(const DeathLook& look) {
    C_SOUND_MGR::playEfsoundIfReady(look.sound);
    sound().vibrate(look.vibrationMs);

    // The drift goes on unseen; the remains leave the layer once their effects are over.
    m_pSprite->setVisible(false);
    // Read once, because the hidden sprite drifts on while the effects stay at the place of death.
    const engine::Vec2 at = m_pSprite->getPosition();

    // Added before the death burst, so a burst at the same z-order still draws over it.
    if (m_pResSprite && m_pResSprite->getParent() == nullptr) {
        addChild(m_pResSprite.get());
    }
    addBurst(look.particle, m_fScale + look.particleAddend, at, look.particleBehind ? kLowestZ : 0);

    if (m_pResSprite) {
        m_pResSprite->setPosition(rewardPlace(at));
        m_pResSprite->setOpacity(0);
        m_pActScale = engine::ScaleTo::create(0.5f, 1.0f);
        m_pActFadeIn = engine::FadeIn::create(0.3f);
        auto* rise = engine::MoveBy::create(1.0f, {0.0f, 30.0f});
        m_pActMove = rise;
        // Back easing overshoots: the reward dips a little first and passes its end height before
        // settling there.
        auto* easedRise = engine::EaseBackInOut::create(rise);
        m_pActEaseMove = easedRise;
        auto* together = engine::Spawn::create({static_cast<engine::FiniteTimeAction*>(m_pActScale.get()),
                                                static_cast<engine::FiniteTimeAction*>(m_pActFadeIn.get()), easedRise});
        m_pActTogether = together;
        auto* fadeOut = engine::FadeOut::create(0.5f);
        m_pActFadeOut = fadeOut;
        // Full size at 0.5 s, end of the rise at 1.0, fading from 1.5 to 2.0. RemoveSelf then
        // takes the icon out of the children, so it does not hold up the removal.
        auto* sequence = engine::Sequence::create(
            {together, engine::DelayTime::create(0.5f), fadeOut, engine::RemoveSelf::create()});
        m_pActSequence = sequence;
        m_pResSprite->runAction(sequence);
    }

    if (m_nResType == NAMEINFO::RES_ANTIMATTER) {
        C_SOUND_MGR::playEfsoundIfReady(kAntimatterSound);
    }

    // Paid at the moment of death, not when the animation ends; without a player state nothing is
    // paid.
    if (C_DATA_MANAGER* data = C_DATA_MANAGER::getInstance()) {
        data->addMoney(m_dMoney, false);
        data->addResource(m_nResType, m_nResEa, false);
    }

    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kRewardSeconds), engine::CallFunc::create([this] { leaveWhenEffectsEnd(); })}));
}

void C_UNIT::leaveWhenEffectsEnd() {
    // Anything besides the hidden main sprite is an effect still playing.
    for (engine::Node* child : getChildren()) {
        if (child != m_pSprite.get()) {
            // Looks again later and returns, so one check is pending at a time. If a burst ends
            // 2.6 s after the death, the looks at 2.0, 2.25 and 2.5 find it and the one at about
            // 2.75 removes the unit.
            runAction(engine::Sequence::create({engine::DelayTime::create(kEffectsCheckSeconds),
                                                engine::CallFunc::create([this] { leaveWhenEffectsEnd(); })}));
            return;
        }
    }
    // This may release the last reference to the unit, so nothing may follow that touches its
    // members.
    removeFromParentAndCleanup(true);
}

}  // namespace hullcraft
