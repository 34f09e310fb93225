/*
 * Builds short on-screen messages as nodes that clean up after themselves. Each method creates a
 * node with opacity 0, adds it to one of the two layers given at construction, and runs one action
 * sequence on it that ends in RemoveSelf. The bubble and the centred notice share the sequence
 * built by popUpAndLeave(), while the title has its own. No pointer to a finished message is kept
 * here, so messages can overlap, and a returned pointer must not be used once its sequence has
 * removed the node.
 */
#include "game/GameNotices.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "platform/C_SOUND_MGR.h"

namespace hullcraft {

namespace {

// Pops up from nothing, rises 10 points, stays `duration` seconds, then goes.
engine::Action* popUpAndLeave(int x, int y, float duration, float delay) {
    // The three parts run together, and the spawn lasts as long as its longest part, the 0.5 s
    // move. With a delay of 0.5 and a duration of 1.5 the node therefore leaves after 0.5 + 0.5 +
    // 1.5 = 2.5 s. MoveTo takes an absolute target, so x and y must be the position the caller
    // gave the node, or it would glide in from elsewhere.
    engine::FiniteTimeAction* appear =
        engine::Spawn::create({engine::ScaleTo::create(0.2f, 1.0f), engine::FadeIn::create(0.2f),
                               engine::MoveTo::create(0.5f, {static_cast<float>(x), static_cast<float>(y + 10)})});
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0.0f) {
        steps.push_back(engine::DelayTime::create(delay));
    }
    steps.push_back(appear);
    steps.push_back(engine::DelayTime::create(duration));
    steps.push_back(engine::RemoveSelf::create());
    return engine::Sequence::create(steps);
}

}  // namespace

GameNotices::GameNotices(engine::Node* middleLayer, engine::Node* gameLayer)
    : m_pMiddleLayer(middleLayer), m_pGameLayer(gameLayer) {}

engine::Sprite* GameNotices::autoDeleteTextbox(const std::string& text, int x, int y, float duration, float size,
                                               const engine::Color3B& color) {
    engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameName("textbox_s.png");
    bubble->setName(kBubbleName);
    bubble->setPosition(static_cast<float>(x), static_cast<float>(y));
    // Zero scale and opacity are the start values the pop-up grows from; they also keep the bubble
    // unseen during its delay.
    bubble->setScale(0.0f);
    bubble->setOpacity(0);
    // Passes the bubble's opacity on to the label inside, so picture and text fade in as one.
    bubble->setCascadeOpacityEnabled(true);
    const engine::Size box = bubble->getContentSize();
    engine::Label* label = engine::Label::create(text, C_STATIC_CLASS::fontList[1], size);
    label->setColor(color);
    label->setAnchorPoint({0.5f, 0.5f});
    // A child's position counts from the parent's lower left corner, so half the box size centres
    // the text.
    label->setPosition(box.width / 2.0f, box.height / 2.0f);
    bubble->addChild(label);
    m_pMiddleLayer->addChild(bubble);
    bubble->runAction(popUpAndLeave(x, y, duration, 0.5f));
    // Plays at once, half a second before the bubble begins to appear.
    C_SOUND_MGR::playEfsoundIfReady("sounds/success.mp3");
    return bubble;
}

engine::Label* GameNotices::autoDeleteTextboxCenter(const std::string& text, int x, int y, float duration, float size,
                                                    const engine::Color3B& color) {
    engine::Label* label = engine::Label::create(text, C_STATIC_CLASS::fontList[0], size);
    label->setName(kCenterName);
    label->setColor(color);
    label->setScale(0.0f);
    label->setOpacity(0);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(static_cast<float>(x), static_cast<float>(y));
    m_pMiddleLayer->addChild(label);
    // The zero delay leaves the DelayTime step out of the sequence.
    label->runAction(popUpAndLeave(x, y, duration, 0.0f));
    C_SOUND_MGR::playEfsoundIfReady("sounds/success.mp3");
    return label;
}

engine::Label* GameNotices::setUnitTitle(const std::string& text) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Label* title = engine::Label::create(text, C_STATIC_CLASS::fontList[0], 48.0f);
    title->setName(kTitleName);
    title->setColor({255, 255, 255});
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(win.width / 2.0f, win.height / 2.0f);
    title->setOpacity(0);
    m_pGameLayer->addChild(title);
    // The rise outlasts the 0.3 s fade, so the spawn takes 1 s and the title is gone after 1 + 2 +
    // 1 = 4 s. MoveBy is relative: the title ends 30 points above the centre for whatever window
    // size.
    title->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeIn::create(0.3f),
                                engine::EaseBackInOut::create(engine::MoveBy::create(1.0f, {0.0f, 30.0f}))}),
         engine::DelayTime::create(2.0f), engine::FadeOut::create(1.0f), engine::RemoveSelf::create()}));
    C_SOUND_MGR::playEfsoundIfReady("sounds/planet.mp3");
    return title;
}

}  // namespace hullcraft
