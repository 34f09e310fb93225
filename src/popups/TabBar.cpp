/*
 * Builds a strip of tab buttons and switches which tab, page and board title are showing. A tap
 * only reports the button to the owner's callback; nothing changes until the owner calls select.
 * Pages are made on the board by makePage and tied to a slot by setPage, so the bar shows and
 * hides nodes it does not own, and they must stay alive as long as it may touch them.
 */
#include "popups/TabBar.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "popups/CustomMenuSprite.h"
#include "popups/ManagementPopup.h"
#include "popups/ScrollMenu.h"
#include "popups/TouchBands.h"

namespace hullcraft {

// The bar is autoreleased, so the caller must add it to a parent to keep it. The callback is
// copied into each button and may be empty.
TabBar* TabBar::create(float boardHeight, const std::vector<Tab>& tabs,
                       const std::function<void(CustomMenuSprite* sender)>& onTap) {
    auto* bar = new TabBar();
    bar->autorelease();
    bar->setName("tab_bar");
    for (const Tab& tab : tabs) {
        Entry entry;
        entry.tab = tab;
        entry.button = CustomMenuSprite::create(engine::Sprite::createWithSpriteFrameName(kOffImage),
                                                [onTap](engine::MenuItemSprite* sender) {
                                                    if (onTap) {
                                                        onTap(static_cast<CustomMenuSprite*>(sender));
                                                    }
                                                });
        entry.button->setTag(tab.slot);
        entry.button->setName("tab_" + std::to_string(tab.slot));
        const engine::Size size = entry.button->getContentSize();

        entry.on = engine::Sprite::createWithSpriteFrameName(kOnImage);
        entry.on->setPosition(size.width / 2.0f, size.height / 2.0f);
        entry.on->setVisible(false);
        entry.on->setName("tab_on_" + std::to_string(tab.slot));
        entry.button->addChild(entry.on);

        engine::Label* label = engine::Label::create(tab.label, C_STATIC_CLASS::fontList[1], kLabelSize);
        label->setPosition(size.width / 2.0f, size.height / 2.0f);
        label->setName("tab_label_" + std::to_string(tab.slot));
        // Drawn at order 1 so the text stays above the on picture, which sits at the default
        // order.
        entry.button->addChild(label, 1);

        ScrollMenu* menu = ScrollMenu::create(entry.button);
        // The place comes from the slot number, not the position in the list, so slots may have
        // gaps: slot 2 stands at 84 + 2 * 138 = 360.
        menu->setPosition(kFirstX + kStep * static_cast<float>(tab.slot), boardHeight + kAboveBoard);
        bar->addChild(menu);
        bar->m_entries.push_back(std::move(entry));
    }
    return bar;
}

// The container's colour has alpha 0, so it only gives the list its size. The new view is visible
// and unknown to any tab until it is passed to setPage.
TabBar::Page TabBar::makePage(engine::Node* board, float width, float contentHeight) {
    Page page;
    page.container = engine::LayerColor::create({100, 255, 100, 0}, width, contentHeight);
    page.container->setAnchorPoint({0.0f, 0.0f});
    page.container->setName("popup_list");
    page.view = engine::ScrollView::create({570.0f, 648.0f}, page.container);
    page.view->setPosition(ManagementPopup::kListX, ManagementPopup::kListY);
    page.view->setTouchPriority(TouchBand::kPopupList);
    page.view->setDragThreshold(ScrollMenu::kDragDistance);
    page.view->setContentOffset(page.view->getTopOffset());
    page.view->setName("popup_scroll");
    board->addChild(page.view);
    return page;
}

// Returns null for an unknown slot. If a slot occurs twice, the first entry wins.
const TabBar::Entry* TabBar::find(int slot) const {
    for (const Entry& entry : m_entries) {
        if (entry.tab.slot == slot) {
            return &entry;
        }
    }
    return nullptr;
}

void TabBar::setPage(int slot, std::vector<engine::Node*> nodes) {
    for (Entry& entry : m_entries) {
        if (entry.tab.slot == slot) {
            entry.page = std::move(nodes);
            for (engine::Node* node : entry.page) {
                // Visibility is set at once, so a page may be attached before or after its tab is
                // chosen. Nodes of a page being replaced are dropped as they stand, neither hidden
                // nor removed.
                node->setVisible(slot == m_nSelected);
            }
            return;
        }
    }
}

void TabBar::select(int slot) {
    const Entry* chosen = find(slot);
    // An unknown slot leaves the current tab, page and title as they were.
    if (chosen == nullptr) {
        return;
    }
    m_nSelected = slot;
    // The title is written only during a selection, so the label has to be set before the first
    // select to receive its text.
    if (m_pTitle != nullptr) {
        m_pTitle->setString(chosen->tab.title);
    }
    for (const Entry& entry : m_entries) {
        const bool on = entry.tab.slot == slot;
        entry.on->setVisible(on);
        for (engine::Node* node : entry.page) {
            node->setVisible(on);
        }
    }
}

engine::Sprite* TabBar::getOnImage(int slot) const {
    const Entry* entry = find(slot);
    return entry != nullptr ? entry->on : nullptr;
}

}  // namespace hullcraft
