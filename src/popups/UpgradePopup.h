// The upgrade popup design shared by ships, engines, boosters, extractors and warehouses: sixteen
// catalogue rows sold strictly in order, each refusal explained by the dialog of its exact
// shortfalls, and (ships only) a choice among the entries owned. A member row (UpgradeMember)
// makes it one of the five; C_POP_SHIP and the others in UpgradePopups.h just name the rows.
#pragma once

#include <string>
#include <vector>

#include "popups/ManagementPopup.h"
#include "popups/UpgradeMember.h"

namespace hullcraft {

class UpgradePopup : public ManagementPopup {
public:
    // Which of the purchase dialogs a purchase attempt meets, from what is owned and what is short.
    static UpgradeDialog dialogFor(bool previousOwned, bool moneyShort, bool resourceShort, bool rankShort);

    const UpgradeMember& member() const { return m_member; }

    // The buy button of row i (i = the sender's tag).
    void buyItem(engine::Node* sender);
    void buyItem(int i);
    // Ships: the select button of row i.
    void selectItem(engine::Node* sender);
    void selectItem(int i);

    bool isOwned(int i) const;

protected:
    explicit UpgradePopup(const UpgradeMember& member);

    void scrollmenu() override;
    void refresh(float dt) override;
    void markFirstItemOwned() override;

private:
    struct RowWidgets {
        engine::Node* buy = nullptr;     // the buy button's menu
        engine::Node* owned = nullptr;   // owned marker (ships: in-use marker)
        engine::Node* select = nullptr;  // ships: the select button's menu
        std::string ownedKey;            // the stored owned flag, read every frame
    };

    void addRow(int i);
    void showDialog(UpgradeDialog dialog);
    int selection() const;

    const UpgradeMember& m_member;
    std::vector<RowWidgets> m_rows;
};

}  // namespace hullcraft
