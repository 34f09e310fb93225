// A menu of buttons inside a scrolling list. It never swallows, so the list under it sees the same
// finger, and it tells a tap from a drag: a finger lifted more than 30 points away from where it
// went down (on either axis) fires nothing.
#pragma once

#include <vector>

#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"

namespace hullcraft {

class ScrollMenu : public engine::Menu {
public:
    // A lift farther than this from the press, on either axis, is a drag; exactly this far is a tap.
    static constexpr float kDragDistance = 30.0f;

    static ScrollMenu* create(engine::MenuItemSprite* item = nullptr);
    static ScrollMenu* createWithItems(const std::vector<engine::MenuItemSprite*>& items);
    static ScrollMenu* createWithArray(const std::vector<engine::MenuItemSprite*>& items) {
        return createWithItems(items);
    }

    // List buttons always answer in their list band, whatever a caller asks for: a popup's list
    // band unless told otherwise.
    void setTouchPriority(int priority) override;
    // A list outside the popups (a panel of the game scene) answers in that screen's band instead.
    void setListBand(int priority);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    static bool isDrag(const engine::Vec2& from, const engine::Vec2& to);

protected:
    ScrollMenu();

private:
    int m_nBand;
    engine::Vec2 m_touchBegan;
    engine::Vec2 m_touchEnded;
};

}  // namespace hullcraft
