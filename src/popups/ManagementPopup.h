// The shared skeleton of the fourteen management popups opened from the game scene: a dimmed
// screen that swallows every touch, the board with its title, subtitle and close button, and
// (for the popups with a list) a scrolling list of rows whose buttons still get their taps.
//
// How a popup derives from it:
//   class C_POP_SHIP : public ManagementPopup {
//   public:
//       static C_POP_SHIP* create();          // new, autorelease, initPopup() (or make<>())
//       static engine::Node* scene() { return holderFor(create()); }
//       C_POP_SHIP() : ManagementPopup("PopupShip", &GAME_TEXT::ship) {}
//   protected:
//       void scrollmenu() override;          // build the rows (called once by initPopup)
//       void refresh(float dt) override;     // every frame: show/hide row buttons from the store
//   };
// Building rows: in scrollmenu() call makeList(rowCount * rowHeight) for the container (the view
// is listViewSize(), 570 x 648 unless overridden), then add row sprites and labels to
// getListContainer() and each row button with addRowButton(row, sprite, callback, position).
// Messages go through showMessage(); the default answers dismiss dialogs of index 0, 1 and 2.
// Closing: the close button, the back key and doClose() clear the popup-open flag and remove the
// popup (and the holder node the game scene added) with clean-up.
#pragma once

#include <functional>
#include <string>

#include "content/ContentTables.h"
#include "engine/core/LayerColor.h"
#include "popups/CustomPopupDelegate.h"

namespace engine {
class Label;
class Menu;
class ScrollView;
class Sprite;
}  // namespace engine

namespace hullcraft {

class CustomMenuSprite;
class CustomPopup;
class ScrollMenu;

class ManagementPopup : public engine::LayerColor, public CustomPopupDelegate {
public:
    using TextColumn = hullcraft::TextColumn<GAME_TEXT::kCapacity>;
    using TextColumnOf = TextColumn GAME_TEXT::*;

    static constexpr const char* kHolderName = "management_popup_holder";
    static constexpr const char* kNodeName = "management_popup";
    static constexpr float kListX = 8.0f;  // list view's corner inside the board
    static constexpr float kListY = 22.0f;

    // Wraps a new popup in the node the game scene adds on top of itself.
    static engine::Node* holderFor(ManagementPopup* popup);

    // Row `row` of this popup's text column (empty when the table has no such row).
    const std::string& text(int row) const;
    const std::string& analyticsName() const { return m_strAnalyticsName; }

    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::Label* getTitleLabel() const { return m_pTitleLabel; }
    engine::Label* getSubtitleLabel() const { return m_pSubtitleLabel; }
    engine::LayerColor* getListContainer() const { return m_pListContainer; }
    engine::ScrollView* getScrollView() const { return m_pScrollView; }
    const engine::Size& getWinSize() const { return m_winSize; }

    // Clears the popup-open flag and removes the popup with clean-up.
    virtual void doClose(engine::Node* sender);

    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;

    bool onTouchBegan(engine::Touch* touch) override;
    bool onBackKey() override;
    void onEnter() override;
    void update(float dt) override;

protected:
    ManagementPopup(std::string analyticsName, TextColumnOf column);

    // The skeleton, in order; ends with scrollmenu(). Returns false when it could not be built.
    bool initPopup();
    // A new popup of type Popup, autoreleased, its skeleton built.
    template <class Popup>
    static Popup* make() {
        auto* popup = new Popup();
        popup->autorelease();
        popup->initPopup();
        return popup;
    }
    // Builds the list; the default builds none.
    virtual void scrollmenu() {}
    // Called every frame while the popup is on screen.
    virtual void refresh(float /*dt*/) {}
    // The popups that own items mark their first catalogue item as owned here.
    virtual void markFirstItemOwned() {}
    virtual engine::Size listViewSize() const { return {570.0f, 648.0f}; }

    // The list container (sized to `contentHeight`, as wide as the view) in a scroll view at the
    // list corner of the board, scrolled to its top.
    engine::LayerColor* makeList(float contentHeight);
    // A list of `rows` catalogue rows (CatalogueRow), each built by addRow(i), opened scrolled to the
    // row stored under `selectionKey`, and shown refreshed at once.
    void makeCatalogue(int rows, const char* selectionKey, const std::function<void(int)>& addRow);
    // One button in its own list menu, placed at `position` in `parent` (a row or the container).
    ScrollMenu* addRowButton(engine::Node* parent, engine::Node* image, std::function<void(CustomMenuSprite*)> callback,
                             const engine::Vec2& position);
    // A message dialog answered by this popup.
    CustomPopup* showMessage(const std::string& title, const std::string& message, int index = 0, int type = 0);

private:
    std::string m_strAnalyticsName;
    TextColumnOf m_column;
    engine::Size m_winSize;
    engine::Sprite* m_pBackground = nullptr;         // child
    engine::Label* m_pTitleLabel = nullptr;          // child of the background
    engine::Label* m_pSubtitleLabel = nullptr;       // child of the background
    CustomMenuSprite* m_pCloseButton = nullptr;      // in a menu on the background
    engine::LayerColor* m_pListContainer = nullptr;  // inside the scroll view
    engine::ScrollView* m_pScrollView = nullptr;     // child of the background
    bool m_bClosed = false;
};

// One instance of a popup design (UpgradePopup, SelectionPopup): the design configured by the member
// row `Member()` returns.
template <class Design, auto Member>
class MemberPopup final : public Design {
public:
    static MemberPopup* create() { return ManagementPopup::make<MemberPopup>(); }
    static engine::Node* scene() { return ManagementPopup::holderFor(create()); }
    MemberPopup() : Design(Member()) {}
};

}  // namespace hullcraft
