/*
 * Builds four scrolling picture pages and hands them to a tab bar that shows one of them at a
 * time. The device language is read first, because makePage() puts it into each picture's file
 * name. The pages are stored in m_pages before the bar exists, then given to it by tab number, and
 * the first tab is selected last.
 */
#include "popups/C_POP_HELP.h"

#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/DeviceLanguage.h"
#include "popups/CustomMenuSprite.h"

namespace hullcraft {

namespace {
constexpr float kPageWidth = 560.0f;
}

C_POP_HELP* C_POP_HELP::create() {
    auto* popup = new C_POP_HELP();
    popup->autorelease();
    popup->initPopup();
    return popup;
}

std::string C_POP_HELP::picturePath(const std::string& name, int language) {
    const char* code = language == engine::DeviceLanguage::Korean     ? "ko"
                       : language == engine::DeviceLanguage::Japanese ? "jp"
                                                                      : "en";
    return "images/help/" + name + "_" + code + ".png";
}

void C_POP_HELP::scrollmenu() {
    m_nLanguage = engine::DeviceLanguage::code();
    setHelp1();
    setHelp2();
    setHelp3();
    setHelp4();

    engine::Sprite* board = getBackground();
    std::vector<TabBar::Tab> tabs;
    for (int t = 0; t < kTabCount; ++t) {
        tabs.push_back({t, text(2 + t), text(2 + t)});
    }
    m_pTabs = TabBar::create(board->getContentSize().height, tabs, [this](CustomMenuSprite* sender) { setOn(sender); });
    board->addChild(m_pTabs);
    m_pTabs->setTitleLabel(getTitleLabel());
    for (int t = 0; t < kTabCount; ++t) {
        const TabBar::Page& page = m_pages[static_cast<std::size_t>(t)];
        m_pTabs->setPage(t, {page.view});
    }
    setScroll();
}

void C_POP_HELP::makePage(int tab, float height, std::initializer_list<std::pair<const char*, float>> pictures) {
    TabBar::Page page = TabBar::makePage(getBackground(), kPageWidth, height);
    for (const auto& [name, share] : pictures) {
        engine::Sprite* picture = engine::Sprite::create(picturePath(name, m_nLanguage));
        // The share counts from the bottom of the page: at 4080 points, 0.75 centres unit_info at
        // 3060 and 0.25 centres unit_info1 at 1020, below it.
        picture->setPosition(kPageWidth / 2.0f, height * share);
        picture->setName(std::string("help_") + name);
        page.container->addChild(picture);
    }
    page.view->setName("help_page_" + std::to_string(tab));
    m_pages[static_cast<std::size_t>(tab)] = page;
}

void C_POP_HELP::setHelp1() { makePage(0, 850.0f, {{"scenario", 0.5f}}); }
void C_POP_HELP::setHelp2() { makePage(1, 1600.0f, {{"game1", 0.5f}}); }
void C_POP_HELP::setHelp3() { makePage(2, 1600.0f, {{"game2", 0.5f}}); }
void C_POP_HELP::setHelp4() { makePage(3, 4080.0f, {{"unit_info", 0.75f}, {"unit_info1", 0.25f}}); }

void C_POP_HELP::setScroll() {
    m_pTabs->select(0);
    // Selecting a tab also titles the board, so the popup's own title has to be written after
    // select() or the tab's title would stay.
    getTitleLabel()->setString(text(0));
}

void C_POP_HELP::setOn(engine::Node* sender) {
    // The bar is null until scrollmenu() has created it.
    if (sender == nullptr || m_pTabs == nullptr) {
        return;
    }
    m_pTabs->select(sender->getTag());
}

}  // namespace hullcraft
