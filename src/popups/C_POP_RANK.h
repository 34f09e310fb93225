// The rank board: sixteen promotions bought in order, each needing money and a travelled distance,
// each paid attempt succeeding with the rank's percentage (roll r = random mod 100, success when
// r <= percent) and costing the price either way.
#pragma once

#include <vector>

#include "popups/ManagementPopup.h"

namespace hullcraft {

class C_POP_RANK final : public ManagementPopup {
public:
    // The rank board's dialogs, in the order of its text rows.
    enum class Dialog {
        Promoted,
        Failed,
        MoneyShort,
        DistanceShort,
        PreviousShort,
        MoneyAndDistanceShort,
        MoneyAndPreviousShort,
        DistanceAndPreviousShort,
        AllShort,
    };
    struct TextRows {
        int title;
        int message;
    };

    static C_POP_RANK* create();
    static engine::Node* scene() { return holderFor(create()); }

    // The shortfall dialog for the combination, or Promoted when nothing is short (an attempt).
    static Dialog shortfallDialog(bool moneyShort, bool distanceShort, bool previousShort);
    static TextRows rowsOf(Dialog dialog);

    void buyItem(engine::Node* sender);
    void buyItem(int i);
    bool isOwned(int i) const;

    C_POP_RANK() : ManagementPopup("PopupRank", &GAME_TEXT::rank) {}

protected:
    void scrollmenu() override;
    void refresh(float dt) override;
    void markFirstItemOwned() override;

private:
    struct RowWidgets {
        engine::Node* buy = nullptr;    // the buy button's menu
        engine::Node* owned = nullptr;  // owned marker
    };
    void addRow(int i);
    void showDialog(Dialog dialog);

    std::vector<RowWidgets> m_rows;
};

}  // namespace hullcraft
