/*
 * Provides the common frame of the board popups: dim, board, title, close button, scrolling list
 * and message dialogs. initPopup() builds the frame and then calls scrollmenu() for the content,
 * which can use makeList(), makeCatalogue() and addRowButton(). While the popup is open, update()
 * calls refresh() every frame. doClose() takes everything down once and clears the popup-open
 * flag.
 */
#include "popups/ManagementPopup.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "popups/CatalogueRow.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "popups/ScrollMenu.h"
#include "popups/TouchBands.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "state/SpeedRules.h"

namespace hullcraft {

namespace {
// text() returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoText;
}

ManagementPopup::ManagementPopup(std::string analyticsName, TextColumnOf column)
    : engine::LayerColor({0, 0, 0, 0}), m_strAnalyticsName(std::move(analyticsName)), m_column(column) {
    setName(kNodeName);
}

engine::Node* ManagementPopup::holderFor(ManagementPopup* popup) {
    if (popup == nullptr) {
        return nullptr;
    }
    // The wrapper is recognised by this name in doClose(), which removes it together with the
    // popup. A null popup gets no wrapper.
    engine::Node* holder = engine::Node::create();
    holder->setName(kHolderName);
    holder->addChild(popup);
    return holder;
}

const std::string& ManagementPopup::text(int row) const {
    const GAME_TEXT& table = C_STATIC_CLASS::getInstance()->gameText();
    if (m_column == nullptr || row < 0 || row >= GAME_TEXT::kCapacity) {
        return kNoText;
    }
    // m_column is a pointer to member that picks one array of the text table, and the row indexes
    // into it. Rows 0 and 1 serve as title and subtitle in initPopup().
    return (table.*m_column)[static_cast<std::size_t>(row)];
}

bool ManagementPopup::initPopup() {
    // These run before anything is read from the stores. If there is still no data manager, the
    // method fails before it has claimed touches or the back key.
    C_STATIC_CLASS::init();
    PrefsStore::init();
    C_DATA_MANAGER::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm == nullptr) {
        return false;
    }
    dm->AdbrixRetentionLog(m_strAnalyticsName);

    enableSingleTouch(TouchBand::kPopup, true);
    setBackKeyEnabled(true);

    m_winSize = engine::Director::getInstance()->getWinSize();
    markFirstItemOwned();

    engine::LayerColor* dim = engine::LayerColor::create({0, 0, 0, 180}, m_winSize.width, m_winSize.height);
    dim->setAnchorPoint({0.0f, 0.0f});
    dim->setPosition(0.0f, 0.0f);
    addChild(dim);

    m_pBackground = engine::Sprite::createWithSpriteFrameName("upgrade_00.png");
    m_pBackground->setPosition(m_winSize.width / 2.0f, m_winSize.height / 2.0f);
    m_pBackground->setName("popup_board");
    addChild(m_pBackground);
    const engine::Size bg = m_pBackground->getContentSize();

    const std::string& font = C_STATIC_CLASS::fontList[1];
    m_pTitleLabel = engine::Label::create(text(0), font, 36.0f);
    m_pTitleLabel->setAnchorPoint({0.5f, 0.5f});
    m_pTitleLabel->setPosition(bg.width / 2.0f, bg.height - 40.0f);
    m_pTitleLabel->setName("popup_title");
    m_pBackground->addChild(m_pTitleLabel);

    m_pSubtitleLabel = engine::Label::create(text(1), font, 20.0f);
    m_pSubtitleLabel->setAnchorPoint({0.5f, 0.5f});
    m_pSubtitleLabel->setColor({255, 222, 0});
    // The negative height places the subtitle's centre 10 points below the lower edge of the
    // board.
    m_pSubtitleLabel->setPosition(bg.width / 2.0f, -10.0f);
    m_pSubtitleLabel->setName("popup_subtitle");
    m_pBackground->addChild(m_pSubtitleLabel);

    m_pCloseButton = CustomMenuSprite::create(engine::Sprite::createWithSpriteFrameName("btn_close.png"),
                                              [this](engine::MenuItemSprite* sender) { doClose(sender); });
    m_pCloseButton->setName("popup_close");
    engine::Menu* closeMenu = engine::Menu::createWithItems({m_pCloseButton});
    closeMenu->setTouchPriority(TouchBand::kPopupClose);
    closeMenu->setPosition(bg.width / 2.0f + 250.0f, bg.height - 36.0f);
    m_pBackground->addChild(closeMenu);

    // Comes last because makeList() returns null as long as the board does not exist.
    scrollmenu();
    return true;
}

engine::LayerColor* ManagementPopup::makeList(float contentHeight) {
    if (m_pBackground == nullptr) {
        return nullptr;
    }
    // A second call replaces the whole list, so pointers kept to its rows or labels must be
    // renewed afterwards.
    if (m_pScrollView != nullptr) {
        m_pScrollView->removeFromParentAndCleanup(true);
        m_pScrollView = nullptr;
        m_pListContainer = nullptr;
    }
    const engine::Size view = listViewSize();
    // The green has alpha 0, so the container itself is invisible and only its children are seen.
    m_pListContainer = engine::LayerColor::create({100, 255, 100, 0}, view.width, contentHeight);
    m_pListContainer->setAnchorPoint({0.0f, 0.0f});
    m_pListContainer->setName("popup_list");
    m_pScrollView = engine::ScrollView::create(view, m_pListContainer);
    m_pScrollView->setPosition(kListX, kListY);
    m_pScrollView->setTouchPriority(TouchBand::kPopupList);
    // The list holds still for as far as a press may wander and still count as a tap.
    m_pScrollView->setDragThreshold(ScrollMenu::kDragDistance);
    // A new list starts at its top; makeCatalogue() moves it on to the stored selection
    // afterwards.
    m_pScrollView->setContentOffset(m_pScrollView->getTopOffset());
    m_pScrollView->setName("popup_scroll");
    m_pBackground->addChild(m_pScrollView);
    return m_pListContainer;
}

void ManagementPopup::makeCatalogue(int rows, const char* selectionKey, const std::function<void(int)>& addRow) {
    // The list must exist before addRow runs, since the rows are added to its container.
    makeList(CatalogueRow::containerHeight(rows));
    for (int i = 0; i < rows; ++i) {
        addRow(i);
    }
    CatalogueRow::scrollTo(getScrollView(), rows, SpeedRules::selection(selectionKey, rows));
    // Refreshes once with no time passed, so the rows show current values before the first
    // update().
    refresh(0.0f);
}

// A null parent puts the button straight into the list container, so makeList() must have run by
// then.
ScrollMenu* ManagementPopup::addRowButton(engine::Node* parent, engine::Node* image,
                                          std::function<void(CustomMenuSprite*)> callback,
                                          const engine::Vec2& position) {
    CustomMenuSprite* button =
        CustomMenuSprite::create(image, [callback = std::move(callback)](engine::MenuItemSprite* sender) {
            // An empty callback makes a button that can be pressed but does nothing. The cast
            // relies on the sender being the CustomMenuSprite created here.
            if (callback) {
                callback(static_cast<CustomMenuSprite*>(sender));
            }
        });
    ScrollMenu* menu = ScrollMenu::create(button);
    menu->setPosition(position);
    (parent != nullptr ? parent : static_cast<engine::Node*>(m_pListContainer))->addChild(menu);
    return menu;
}

CustomPopup* ManagementPopup::showMessage(const std::string& title, const std::string& message, int index, int type) {
    // This popup is the delegate, and the dialog holds only a plain pointer to it. The answers
    // arrive in the two methods below or in a subclass's overrides.
    return CustomPopup::showMessage(title, message, index, type, this);
}

void ManagementPopup::onClickPositiveButton(CustomPopup* popup, int index) {
    // Any other index leaves the dialog open, so a subclass that uses one has to dismiss it
    // itself. Dismissing does not touch the popup-open flag, which stays up for this popup.
    if (index >= 0 && index <= 2) {
        popup->dismiss();
    }
}

void ManagementPopup::onClickNegativeButton(CustomPopup* popup, int index) {
    if (index >= 0 && index <= 2) {
        popup->dismiss();
    }
}

bool ManagementPopup::onTouchBegan(engine::Touch* /*touch*/) { return true; }

bool ManagementPopup::onBackKey() {
    doClose(nullptr);
    // Reports the key as handled even when the popup was closed already.
    return true;
}

void ManagementPopup::onEnter() {
    engine::LayerColor::onEnter();
    scheduleUpdate();
}

void ManagementPopup::update(float dt) {
    // After closing, the label and list pointers are null, so refresh() must not run any more.
    if (!m_bClosed) {
        refresh(dt);
    }
}

void ManagementPopup::doClose(engine::Node* /*sender*/) {
    // A repeated close stops here, so it cannot clear a popup-open flag that another popup has set
    // since.
    if (m_bClosed) {
        return;
    }
    m_bClosed = true;
    // Removing the popup from its parent may drop the last reference, yet the touch and back key
    // calls at the end still need the object.
    engine::RefPtr<ManagementPopup> keep(this);
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        dm->setPopup(false);
    }
    unscheduleUpdate();
    removeAllChildrenWithCleanup(true);
    m_pBackground = nullptr;
    m_pTitleLabel = nullptr;
    m_pSubtitleLabel = nullptr;
    m_pCloseButton = nullptr;
    m_pListContainer = nullptr;
    m_pScrollView = nullptr;
    // Read before the removal, after which the popup no longer has a parent to ask.
    engine::Node* holder = getParent();
    removeFromParentAndCleanup(true);
    // Only a wrapper made by holderFor() goes too, and only when nothing else is left in it. A
    // popup added directly to some other node leaves that node in place.
    if (holder != nullptr && holder->getName() == kHolderName && holder->getChildrenCount() == 0) {
        holder->removeFromParentAndCleanup(true);
    }
    disableTouch();
    setBackKeyEnabled(false);
}

}  // namespace hullcraft
