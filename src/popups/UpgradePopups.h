// The five upgrade popups: one design (UpgradePopup), each named after its member row.
#pragma once

#include "popups/UpgradePopup.h"

namespace hullcraft {

using C_POP_SHIP = MemberPopup<UpgradePopup, &UpgradeMember::ship>;
using C_POP_ENGINE = MemberPopup<UpgradePopup, &UpgradeMember::engine>;
using C_POP_BOOSTER = MemberPopup<UpgradePopup, &UpgradeMember::booster>;
using C_POP_EXTRACT = MemberPopup<UpgradePopup, &UpgradeMember::extract>;
using C_POP_WAREHOUSE = MemberPopup<UpgradePopup, &UpgradeMember::warehouse>;

}  // namespace hullcraft
