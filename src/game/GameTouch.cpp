/*
 * Turns touches into hits on units, visual effects and guide reactions. Touch-down and lift-off go
 * through hitUnitAt(), while moves look up the unit themselves and pace their hits with
 * m_fDragCharge. That charge is shared by all three handlers: at 0 the next move over a unit hits
 * at once.
 */
#include "game/GameTouch.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/C_GAME.h"
#include "game/GameSecrets.h"
#include "state/C_DATA_MANAGER.h"
#include "units/C_UNITMGR.h"

namespace hullcraft {

GameTouch::GameTouch(C_GAME& game) : m_game(game) {}

void GameTouch::setTouchParticle(const engine::Vec2& at) {
    engine::ParticleSystem* effect = engine::ParticleSystem::create(kTouchEffect);
    effect->setName(kTapEffectName);
    // The effect is not kept anywhere, so it has to leave the scene by itself when it ends.
    effect->setAutoRemoveOnFinish(true);
    effect->setPosition(at);
    m_game.addChild(effect);
}

void GameTouch::setTouchShadow(const engine::Vec2& at) {
    engine::Node* scene = m_game.getParent();
    if (scene == nullptr) {
        return;
    }
    engine::Sprite* trail = engine::Sprite::createWithSpriteFrameName("fire.png");
    trail->setName(kTrailName);
    trail->setPosition(at);
    trail->runAction(engine::Sequence::create({engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
    scene->addChild(trail);
}

bool GameTouch::hitUnitAt(const engine::Vec2& at) {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    if (units == nullptr) {
        return false;
    }
    C_UNIT* unit = units->checkTouchUnit(at);
    if (unit == nullptr) {
        return false;
    }
    units->attackUnit(unit, at);
    return true;
}

void GameTouch::touchBegan(const engine::Vec2& at) {
    setTouchParticle(at);
    if (C_DATA_MANAGER* data = C_DATA_MANAGER::getInstance()) {
        data->log().noteTap();
    }
    if (hitUnitAt(at)) {
        m_fDragCharge = 0.0f;
    }
    // Comes after the hit, so a counter raised by that hit already counts for this touch.
    m_game.secrets().checkTouchCounters();
}

void GameTouch::touchMoved(const engine::Vec2& at) {
    setTouchShadow(at);
    C_UNITMGR* units = C_UNITMGR::getInstance();
    C_UNIT* unit = units != nullptr ? units->checkTouchUnit(at) : nullptr;
    if (unit == nullptr) {
        // Leaving the unit clears the charge, so coming back to it hits on the first move.
        m_fDragCharge = 0.0f;
        return;
    }
    m_fDragCharge -= kDragStep;
    // From 0 the first move gives -0.2 and hits, then the charge is set to 1. Five more moves
    // bring it down to just above 0, and the sixth hits again.
    if (m_fDragCharge <= 0.0f) {
        units->attackUnit(unit, at);
        m_fDragCharge = 1.0f;
    }
}

void GameTouch::touchEnded(const engine::Vec2& at) {
    setTouchParticle(at);
    if (hitUnitAt(at)) {
        m_fDragCharge = 0.0f;
        // A unit in front of the guide takes the lift; the guide neither reacts nor counts it.
        return;
    }
    engine::Armature* guide = m_game.getGuide();
    if (guide == nullptr || !m_game.isFullView() || !guide->getBoundingBox().containsPoint(at)) {
        return;
    }
    guide->play(1);
    // The callback holds the game, not this object, and runs a second later, so the game must
    // still exist while the guide runs the action.
    C_GAME* game = &m_game;
    // Every tap is answered: a second tap before her answer does not cancel the first one.
    engine::Action* reply = engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::CallFunc::create([game] { game->initAnimation(); })});
    reply->setTag(kGuideReplyTag);
    guide->runAction(reply);
    m_game.secrets().countGuideTap();
}

}  // namespace hullcraft
