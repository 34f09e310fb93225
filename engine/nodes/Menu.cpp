/*
 * Tracks one finger at a time over a row of buttons and fires the button it is lifted on. A touch
 * moves the menu from Waiting to Tracking, and m_pressed holds the item until the finger lifts, is
 * cancelled or the menu leaves the stage. If cancelTouch() drops the press, the menu stays
 * Cancelled and refuses new touches until that same finger ends. Began, moved and ended all ask
 * isUsableAt(), so pressing, highlighting and firing follow the same rule.
 */
#include "engine/nodes/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/ScrollView.h"

namespace engine {

Menu* Menu::create() {
    auto* menu = new Menu();
    menu->autorelease();
    return menu;
}

Menu* Menu::createWithItems(const std::vector<MenuItemSprite*>& items) {
    Menu* menu = create();
    for (MenuItemSprite* item : items) {
        menu->addChild(item);
    }
    return menu;
}

Menu::Menu() {
    const Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2.0f, win.height / 2.0f);
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

// Sums the scaled widths plus the gaps, then walks from the left edge placing each child by its
// centre, which relies on centred anchors such as MenuItemSprite sets. Widths 100 and 60 with
// padding 5 make 165: x starts at -82.5, the centres land at -32.5 and 52.5, and the right edge is
// 82.5.
void Menu::alignItemsHorizontallyWithPadding(float padding) {
    sortChildrenIfNeeded();
    const std::vector<Node*>& children = getChildren();
    // Without this return, size() - 1 would wrap round to a huge unsigned number.
    if (children.empty()) {
        return;
    }
    float width = padding * static_cast<float>(children.size() - 1);
    for (const Node* child : children) {
        width += child->getContentSize().width * child->getScaleX();
    }
    float x = -width / 2.0f;
    for (Node* child : children) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.0f, 0.0f);
        x += w + padding;
    }
}

// The stored value serves the next onEnter(); a listener exists only while registered, and then it
// is changed as well.
void Menu::setTouchPriority(int priority) {
    m_priority = priority;
    if (TouchListener* listener = getSingleTouchListener()) {
        Director::getInstance()->getTouchDispatcher().setPriority(listener, priority);
    }
}

void Menu::setSwallowTouches(bool swallow) {
    m_swallow = swallow;
    if (TouchListener* listener = getSingleTouchListener()) {
        listener->setSwallowTouches(swallow);
    }
}

// Registered only while on screen, so a menu removed and added again keeps working.
void Menu::onEnter() {
    Layer::onEnter();
    enableSingleTouch(m_priority, m_swallow);
}

// A menu taken away in mid-press gets no further touches, so the item is released here and the
// state put back to Waiting, ready for the next onEnter().
void Menu::onExit() {
    disableTouch();
    if (m_pressed && m_pressed->isSelected()) {
        m_pressed->unselected();
    }
    m_pressed.reset();
    m_state = State::Waiting;
    Layer::onExit();
}

bool Menu::isUsableAt(const MenuItemSprite* item, const Vec2& worldPoint) const {
    // The null test covers children that are not MenuItemSprites, for which the cast in itemAt()
    // gives null. The parent test rules out a pressed item that has since been removed or moved to
    // another node.
    return item != nullptr && item->getParent() == this && item->isVisible() && item->isEnabled() &&
           item->hitTest(worldPoint) && !ScrollView::clipsPoint(item, worldPoint);
}

MenuItemSprite* Menu::itemAt(const Vec2& worldPoint) {
    sortChildrenIfNeeded();
    const std::vector<Node*>& children = getChildren();
    // Drawn last is on top: ask from the end.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemSprite*>(*it);
        if (isUsableAt(item, worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (m_state != State::Waiting || !m_enabled || !isVisibleInTree()) {
        return false;
    }
    MenuItemSprite* item = itemAt(touch->getLocation());
    if (item == nullptr) {
        return false;
    }
    m_state = State::Tracking;
    m_touchId = touch->getId();
    m_pressed = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!isTrackingTouch(touch->getId())) {
        return;
    }
    // Only the pressed item reacts: sliding onto a neighbour never arms the neighbour.
    RefPtr<MenuItemSprite> item = m_pressed;
    const bool over = isUsableAt(item.get(), touch->getLocation());
    if (over && !item->isSelected()) {
        item->selected();
    } else if (!over && item->isSelected()) {
        item->unselected();
    }
}

// The release that follows a cancelTouch() fires nothing; it only frees the menu for the next
// finger.
void Menu::onTouchEnded(Touch* touch) {
    if (m_state == State::Cancelled && touch->getId() == m_touchId) {
        m_state = State::Waiting;
        return;
    }
    if (!isTrackingTouch(touch->getId())) {
        return;
    }
    // The press is taken out of the members and the state reset before the item is called, so a
    // callback that touches this menu finds it already waiting.
    RefPtr<MenuItemSprite> item = std::move(m_pressed);
    m_pressed.reset();
    m_state = State::Waiting;
    const bool over = isUsableAt(item.get(), touch->getLocation());
    if (item->isSelected()) {
        item->unselected();
    }
    if (over) {
        // The callback may remove the menu, so a reference holds it until activate() returns.
        RefPtr<Menu> keep(this);
        item->activate();
    }
}

// Handles both a live press and one already dropped: cancelTouch() does nothing in the second
// case, and either way the menu ends up Waiting.
void Menu::onTouchCancelled(Touch* touch) {
    if (touch->getId() != m_touchId || m_state == State::Waiting) {
        return;
    }
    cancelTouch();
    m_state = State::Waiting;
}

void Menu::cancelTouch() {
    if (m_state != State::Tracking) {
        return;
    }
    RefPtr<MenuItemSprite> item = std::move(m_pressed);
    m_pressed.reset();
    m_state = State::Cancelled;
    if (item && item->isSelected()) {
        item->unselected();
    }
}

}  // namespace engine
