// A layer of buttons (MenuItemSprite children). It takes a finger only when it goes down on an
// enabled, visible item, shows that item pressed while the finger is over it, and fires it when
// the finger lifts there. By default it swallows the finger it takes, so nothing below reacts.
#pragma once

#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Ref.h"

namespace engine {

class MenuItemSprite;

class Menu : public Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;
    static constexpr float kDefaultPadding = 5.0f;  // points between aligned items

    // Placed at the centre of the window; items are positioned relative to the menu's origin.
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItemSprite*>& items);

    // Lines the children up left to right in child order, centred on the menu's origin.
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    // Lower numbers are asked first. Takes effect at once, also while on screen.
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_priority; }
    void setSwallowTouches(bool swallow);
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Drops the press in progress: the item is unselected and the finger's release fires
    // nothing. A scroll view calls this when the finger turns out to be dragging its list.
    void cancelTouch();
    bool isTrackingTouch() const { return m_state == State::Tracking; }
    bool isTrackingTouch(int touchId) const { return isTrackingTouch() && m_touchId == touchId; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void onEnter() override;
    void onExit() override;

protected:
    Menu();
    // The topmost enabled, visible, unclipped item under `worldPoint`, or nullptr.
    MenuItemSprite* itemAt(const Vec2& worldPoint);
    bool isUsableAt(const MenuItemSprite* item, const Vec2& worldPoint) const;

private:
    enum class State { Waiting, Tracking, Cancelled };

    int m_priority = kDefaultTouchPriority;
    bool m_swallow = true;
    bool m_enabled = true;
    State m_state = State::Waiting;
    int m_touchId = -1;
    RefPtr<MenuItemSprite> m_pressed;
};

}  // namespace engine
