// The five upgrade popups: one design (UpgradePopup), each named after its member row.
#pragma once

#include "popups/UpgradePopup.h"

namespace hullcraft {

template <const UpgradeMember& (*Member)()>
class UpgradePopupOf final : public UpgradePopup {
public:
    static UpgradePopupOf* create() { return make<UpgradePopupOf>(); }
    static engine::Node* scene() { return holderFor(create()); }
    UpgradePopupOf() : UpgradePopup(Member()) {}
};

using C_POP_SHIP = UpgradePopupOf<&UpgradeMember::ship>;
using C_POP_ENGINE = UpgradePopupOf<&UpgradeMember::engine>;
using C_POP_BOOSTER = UpgradePopupOf<&UpgradeMember::booster>;
using C_POP_EXTRACT = UpgradePopupOf<&UpgradeMember::extract>;
using C_POP_WAREHOUSE = UpgradePopupOf<&UpgradeMember::warehouse>;

}  // namespace hullcraft
