/*
 * Keeps list buttons in a touch band of their own and drops the tap when the finger has moved too
 * far between press and lift. The press point is stored in onTouchBegan() and compared in
 * onTouchEnded().
 */
#include "popups/ScrollMenu.h"

#include "engine/input/Touch.h"
#include "popups/TouchBands.h"

namespace hullcraft {

ScrollMenu* ScrollMenu::create(engine::MenuItemSprite* item) {
    auto* menu = new ScrollMenu();
    menu->autorelease();
    if (item != nullptr) {
        menu->addChild(item);
    }
    return menu;
}

ScrollMenu* ScrollMenu::createWithItems(const std::vector<engine::MenuItemSprite*>& items) {
    ScrollMenu* menu = create();
    for (engine::MenuItemSprite* item : items) {
        menu->addChild(item);
    }
    return menu;
}

ScrollMenu::ScrollMenu() : m_nBand(TouchBand::kPopupListButtons) {
    engine::Menu::setTouchPriority(m_nBand);
    setSwallowTouches(false);
}

// The argument is ignored and the stored band applied again; setListBand() is the way to change
// it.
void ScrollMenu::setTouchPriority(int /*priority*/) { engine::Menu::setTouchPriority(m_nBand); }

void ScrollMenu::setListBand(int priority) {
    m_nBand = priority;
    engine::Menu::setTouchPriority(m_nBand);
}

bool ScrollMenu::isDrag(const engine::Vec2& from, const engine::Vec2& to) {
    const engine::Vec2 d = to - from;
    // The axes are tested separately, so a move of (25, 25) is still a tap although it covers
    // about 35 points.
    return d.x > kDragDistance || d.y > kDragDistance || d.x < -kDragDistance || d.y < -kDragDistance;
}

bool ScrollMenu::onTouchBegan(engine::Touch* touch) {
    m_touchBegan = touch->getLocation();
    return engine::Menu::onTouchBegan(touch);
}

void ScrollMenu::onTouchEnded(engine::Touch* touch) {
    m_touchEnded = touch->getLocation();
    // The cancel has to come before the base handler, which would otherwise treat the lift as a
    // tap.
    if (isDrag(m_touchBegan, m_touchEnded)) {
        cancelTouch();
    }
    engine::Menu::onTouchEnded(touch);
}

}  // namespace hullcraft
