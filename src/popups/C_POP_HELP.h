// The help board: four tabs of help pictures in the device's language (story, screen, upgrades,
// objects), each page scrolling on its own.
#pragma once

#include <array>
#include <string>

#include "popups/ManagementPopup.h"
#include "popups/TabBar.h"

namespace hullcraft {

class C_POP_HELP : public ManagementPopup {
public:
    static constexpr int kTabCount = 4;

    static C_POP_HELP* create();
    static engine::Node* scene() { return holderFor(create()); }

    // "images/help/<name>_ko.png" on Korean devices, "_jp" on Japanese ones, "_en" on all others.
    static std::string picturePath(const std::string& name, int language);

    void setHelp1();
    void setHelp2();
    void setHelp3();
    void setHelp4();
    // Shows tab 0 with the board's own title.
    void setScroll();
    // Tab button: shows tab `sender->getTag()` and titles the board after it.
    void setOn(engine::Node* sender);

    TabBar* getTabBar() const { return m_pTabs; }
    const TabBar::Page& getPage(int tab) const { return m_pages[static_cast<std::size_t>(tab)]; }

protected:
    C_POP_HELP() : ManagementPopup("PopupHelp", &GAME_TEXT::help) {}
    void scrollmenu() override;

private:
    // A page `height` tall holding the named pictures, each centred at its share of the height.
    void makePage(int tab, float height, std::initializer_list<std::pair<const char*, float>> pictures);

    std::array<TabBar::Page, kTabCount> m_pages{};
    TabBar* m_pTabs = nullptr;  // child of the board
    int m_nLanguage = 0;
};

}  // namespace hullcraft
