// The warehouse counter: the twenty resources (antimatter last) with the amount held and what it
// is worth, refreshed every frame; a whole stock sold with one tap (antimatter asks first) or a
// typed number of kilograms sold through the amount panel.
#pragma once

#include <vector>

#include "popups/ManagementPopup.h"

namespace hullcraft {

class AmountPanel;

class C_POP_RESOURCE final : public ManagementPopup {
public:
    static constexpr int kRows = 20;
    static constexpr int kAntimatter = 19;
    // The antimatter sell-all confirmation.
    static constexpr int kConfirmIndex = 1;
    static constexpr int kConfirmType = 0;

    static C_POP_RESOURCE* create();
    static engine::Node* scene() { return holderFor(create()); }

    // Sell-all button of row i (i = the sender's tag).
    void sellResource(engine::Node* sender);
    void sellResource(int i);
    // Amount button of row i: opens the amount panel.
    void setChangeRes(engine::Node* sender);
    void setChangeRes(int i);
    // The panel: backdrop and contents, keyboard, confirm, close.
    void setChangeResBg();
    void setChangeResEa(int resource);
    void insertChangeResEa(engine::Node* sender);
    void checkChangeResEa(engine::Node* sender);
    void deleteChangeResBg(engine::Node* sender);

    AmountPanel* getAmountPanel() const { return m_pPanel; }

    void doClose(engine::Node* sender) override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;

    C_POP_RESOURCE() : ManagementPopup("PopupResource", &GAME_TEXT::resource) {}

protected:
    void scrollmenu() override;
    void refresh(float dt) override;

private:
    struct RowWidgets {
        engine::Label* amount = nullptr;
        engine::Label* value = nullptr;
    };
    void addRow(int i);
    void sellAmount(int resource, int amount);

    std::vector<RowWidgets> m_rows;
    AmountPanel* m_pPanel = nullptr;  // child while open
};

}  // namespace hullcraft
