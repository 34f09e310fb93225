#include "scenes/ScrollingBackground.h"

#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"

namespace hullcraft {

ScrollingBackground* ScrollingBackground::create(const std::string& picture) {
    auto* background = new ScrollingBackground();
    background->autorelease();
    background->build(picture);
    return background;
}

void ScrollingBackground::build(const std::string& picture) {
    m_window = engine::Director::getInstance()->getWinSize();
    m_first = engine::Sprite::create(picture);
    m_first->setPosition(m_window.width / 2, m_window.height / 2);
    addChild(m_first);
    m_second = engine::Sprite::create(picture);
    m_second->setPosition(topPosition());
    addChild(m_second);
    scheduleUpdate();
}

engine::Vec2 ScrollingBackground::topPosition() const {
    return {m_window.width / 2, m_window.height + m_window.height / 2 - kOverlap};
}

void ScrollingBackground::startScrolling(float secondsPerScreen) {
    if (m_scrolling) {
        return;
    }
    m_scrolling = true;
    m_speed = secondsPerScreen > 0.0f ? m_window.height / secondsPerScreen : 0.0f;
}

void ScrollingBackground::wrap() {
    for (engine::Sprite* copy : {m_first, m_second}) {
        if (copy->getPositionY() >= -m_window.height / 2) {
            continue;
        }
        // Put back on top of the other copy rather than at a fixed height: the copy left the
        // screen up to one frame's move ago, and a fixed place would open a seam of that size.
        engine::Sprite* other = copy == m_first ? m_second : m_first;
        const float onOther = other->getPositionY() + m_window.height - kOverlap;
        copy->setPosition(m_window.width / 2, m_scrolling ? onOther : topPosition().y);
    }
}

void ScrollingBackground::update(float dt) {
    // The copies are moved here rather than by actions so a copy put back on top keeps going
    // from there.
    if (m_scrolling) {
        for (engine::Sprite* copy : {m_first, m_second}) {
            copy->setPositionY(copy->getPositionY() - m_speed * dt);
        }
    }
    wrap();
}

}  // namespace hullcraft
