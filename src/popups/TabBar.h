// The row of tabs above a popup's board (quest, shop, help): each tab is an off picture with the
// on picture laid over it while chosen, and a label. A tab may own a page (its list) that is
// shown only while the tab is chosen, and the board's title follows the chosen tab.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {
class Label;
class LayerColor;
class ScrollView;
class Sprite;
}  // namespace engine

namespace hullcraft {

class CustomMenuSprite;

class TabBar : public engine::Node {
public:
    static constexpr float kFirstX = 84.0f;      // board x of slot 0
    static constexpr float kStep = 138.0f;       // between slots
    static constexpr float kAboveBoard = 34.0f;  // above the board's top edge
    static constexpr float kTabHeight = 48.0f;   // the tab pictures' height
    static constexpr float kLabelSize = 22.0f;
    static constexpr const char* kOnImage = "tep_on.png";
    static constexpr const char* kOffImage = "tep_off.png";

    struct Tab {
        int slot;           // place from the left; also the button's tag
        std::string label;  // on the tab
        std::string title;  // the board's title while the tab is chosen
    };

    // A tab's list: a container in its own vertical scroll view.
    struct Page {
        engine::LayerColor* container = nullptr;
        engine::ScrollView* view = nullptr;
    };

    // Tabs for a board of height `boardHeight`; a tap calls `onTap` with the tab's button (tag = slot).
    // Nothing is chosen until select().
    static TabBar* create(float boardHeight, const std::vector<Tab>& tabs,
                          const std::function<void(CustomMenuSprite* sender)>& onTap);

    // A list `contentHeight` tall in a scroll view at the board's list corner, scrolled to its top.
    static Page makePage(engine::Node* board, float width, float contentHeight);

    // The label whose text becomes the chosen tab's title.
    void setTitleLabel(engine::Label* title) { m_pTitle = title; }
    // Nodes shown only while tab `slot` is chosen (its list and scroll view).
    void setPage(int slot, std::vector<engine::Node*> nodes);
    // Shows tab `slot` chosen and its page, hides every other page, and sets the title.
    void select(int slot);

    engine::Sprite* getOnImage(int slot) const;

protected:
    TabBar() = default;

private:
    struct Entry {
        Tab tab;
        CustomMenuSprite* button = nullptr;  // in its own list menu, child of this bar
        engine::Sprite* on = nullptr;        // child of the button
        std::vector<engine::Node*> page;     // not owned: children of the board
    };
    const Entry* find(int slot) const;

    std::vector<Entry> m_entries;
    engine::Label* m_pTitle = nullptr;  // not owned
    int m_nSelected = -1;
};

}  // namespace hullcraft
