// The shop board: antimatter spent on warp-item packs, traded for ordinary resources at each
// resource's own rate, and earned free on the offerwalls. Three tabs; the antimatter held shows
// above the board.
#pragma once

#include <array>
#include <cstdint>

#include "platform/OfferwallEventHandler.h"
#include "popups/ManagementPopup.h"
#include "popups/TabBar.h"

namespace engine {
class Label;
}

namespace hullcraft {

class AmountPanel;

class C_POP_SHOP : public ManagementPopup, public OfferwallEventHandler {
public:
    struct WarpPack {
        int items;
        int price;    // antimatter
        int maxHeld;  // sold only while the warp items held are at most this
        const char* analytics;
        int firstText;  // shop# of its too-many, not-enough, confirmation texts (title, message each)
        int doneText;   // shop# of its done title (message follows)
    };
    static const std::array<WarpPack, 4>& warpPacks();
    // The lowest "selected_rank" the exchange opens at.
    static constexpr int kExchangeRank = 5;
    // The tab slots of the warp, exchange and free-reward tabs.
    enum Tab { WarpTab = 1, ExchangeTab = 2, FreeTab = 3 };

    static C_POP_SHOP* create();
    static engine::Node* scene() { return holderFor(create()); }

    // `n` antimatter traded at `change` kg each, in 64 bits and pinned to the 32-bit count range.
    static int32_t exchangeYield(int32_t n, int32_t change);

    void setTap2();
    void setTap3();
    void setTap4();
    void setScroll();
    void setOn(engine::Node* sender);

    void setBuyWarf(engine::Node* sender);

    void setChangeRes(engine::Node* sender);
    void setChangeResBg();
    void setChangeResEa(int resource);
    void insertChangeResEa(engine::Node* sender);
    void checkChangeResEa(engine::Node* sender);
    void deleteChangeResBg(engine::Node* sender);

    void setFree(engine::Node* sender);
    void getFree(engine::Node* sender);

    void onClickPositiveButton(CustomPopup* popup, int index) override;

    void onReturnQueryPoint(int requestId, int points) override;
    void onReturnPurchaseItem(int requestId, int pointsLeft, int purchaseId) override;

    void doClose(engine::Node* sender) override;

    TabBar* getTabBar() const { return m_pTabs; }
    const TabBar::Page& getPage(Tab tab) const { return m_pages[static_cast<std::size_t>(tab - 1)]; }
    AmountPanel* getAmountPanel() const { return m_pPanel; }

protected:
    C_POP_SHOP() : ManagementPopup("PopupShop", &GAME_TEXT::shop) {}
    ~C_POP_SHOP() override;
    void scrollmenu() override;
    void refresh(float dt) override;

private:
    void addHeader();
    void exchange(int resource, int32_t n);
    void listenToOfferwall();

    std::array<TabBar::Page, 3> m_pages{};
    TabBar* m_pTabs = nullptr;               // child of the board
    engine::Label* m_pAntimatter = nullptr;  // child of the board
    AmountPanel* m_pPanel = nullptr;         // child while open
    bool m_bListening = false;               // registered with the offerwall kit
};

}  // namespace hullcraft
