// The selection popup design shared by materials, planets and secrets: one active entry chosen
// among the available ones, each choice feeding the speed rules. Materials become available by
// buying them with antimatter, planets when the journey reaches them (checked as the list is
// built), secrets when discovered in the game. C_POP_MATERIAL and the others name the member rows.
#pragma once

#include <string>
#include <vector>

#include "popups/ManagementPopup.h"
#include "popups/SelectionMember.h"

namespace hullcraft {

class SelectionPopup : public ManagementPopup {
public:
    // Materials: the buy button of row i (i = the sender's tag).
    void buyItem(engine::Node* sender);
    void buyItem(int i);
    // The select button of row i.
    void selectItem(engine::Node* sender);
    void selectItem(int i);

    bool isAvailable(int i) const;

protected:
    explicit SelectionPopup(const SelectionMember& member);

    void scrollmenu() override;
    void refresh(float dt) override;

private:
    struct RowWidgets {
        engine::Node* availability = nullptr;  // buy button's menu or locked marker
        engine::Node* inUse = nullptr;
        engine::Node* select = nullptr;  // the select button's menu
        std::string flagKey;             // the stored availability flag, read every frame
    };

    void addHeader();
    void markReachedPlanets();
    void addRow(int i);
    void recompute();

    const SelectionMember& m_member;
    std::vector<RowWidgets> m_rows;
    engine::Label* m_pAntimatter = nullptr;  // materials: child of the board
};

using C_POP_MATERIAL = MemberPopup<SelectionPopup, &SelectionMember::material>;
using C_POP_PLANET = MemberPopup<SelectionPopup, &SelectionMember::planet>;
using C_POP_SECRET = MemberPopup<SelectionPopup, &SelectionMember::secret>;

}  // namespace hullcraft
