// The quest board: four tabs of goals (distance milestones paid in money, flight-time milestones
// and repeatable hunting quotas paid in antimatter, and the secrets that lead to a secret
// planet) and the share buttons above the board with their one-time rewards.
#pragma once

#include <array>
#include <vector>

#include "popups/ManagementPopup.h"
#include "popups/TabBar.h"

namespace engine {
class Label;
}

namespace hullcraft {

class QuestShareBar;

class C_POP_QUEST : public ManagementPopup {
public:
    static constexpr int kTabCount = 4;
    static constexpr float kRowHeight = 170.0f;

    // Secret row i: the section the journey must be past to visit it (0: hint only), and the
    // "secret_select" value the secret planet scene is told.
    struct SecretRoute {
        int pastSection;
        int select;
    };
    static const std::array<SecretRoute, 10>& secretRoutes();

    static C_POP_QUEST* create();
    static engine::Node* scene() { return holderFor(create()); }

    // Bring the achieved flags up to date; run once at opening, before the lists are built.
    void checkDistance();
    void checkTime();
    void checkStone();

    void setQuest1();
    void setQuest2();
    void setQuest3();
    void setQuest4();
    // Shows tab 0.
    void setScroll();
    // Tab button: tab `sender->getTag()`, titled quest#(12 + tab).
    void setOn(engine::Node* sender);

    // Reward buttons of tabs 1 to 3 and the visit button of tab 4; the row is the sender's tag.
    void getPresent1(engine::Node* sender);
    void getPresent2(engine::Node* sender);
    void getPresent3(engine::Node* sender);
    void checkSecret(engine::Node* sender);

    void doShare1(engine::Node* sender);
    void doShare2(engine::Node* sender);
    void doShare3(engine::Node* sender);
    void doShare4(engine::Node* sender);

    TabBar* getTabBar() const { return m_pTabs; }
    const TabBar::Page& getPage(int tab) const { return m_pages[static_cast<std::size_t>(tab)]; }
    QuestShareBar* getShareBar() const { return m_pShares; }

protected:
    C_POP_QUEST() : ManagementPopup("PopupQuest", &GAME_TEXT::quest) {}
    void scrollmenu() override;
    void refresh(float dt) override;

private:
    // What one row shows in its button place: one of these is visible at a time.
    struct Row {
        engine::Node* reward = nullptr;     // the reward (or visit) button
        engine::Node* notYet = nullptr;     // marker; none on the secrets tab
        engine::Node* received = nullptr;   // marker; none on the hunting tab
        engine::Label* progress = nullptr;  // hunting tab: the stone count
    };
    enum class Shown { Reward, NotYet, Received };

    struct RowTexts {
        const std::string* no;
        const std::string* type;
        const std::string* description;
        float typeSize;
        float descriptionSize;
    };
    // Builds row `i` of tab `tab` (0 to 3) at height `y`; returns its right panel.
    engine::Node* buildRow(int tab, int i, float y, const RowTexts& texts);
    void addButtons(int tab, int i, engine::Node* panel, Row& row, int rewardRow, int notYetRow, int receivedRow);
    static void show(Row& row, Shown shown);
    // The list of tab `tab` with `rows` rows; returns its container.
    engine::Node* makeTabList(int tab, int rows);
    bool validRow(int tab, int i) const;

    std::array<TabBar::Page, kTabCount> m_pages{};
    std::array<std::vector<Row>, kTabCount> m_rows;
    TabBar* m_pTabs = nullptr;           // child of the board
    QuestShareBar* m_pShares = nullptr;  // child
};

}  // namespace hullcraft
