/*
 * Turns a positive point answer into a spend request, and a confirmed spend into an antimatter
 * credit, with m_nPending carrying the amount between the two answers. While it is above zero, a
 * further point answer starts no second spend.
 */
#include "platform/OfferwallPayback.h"

#include <string>

#include "content/C_STATIC_CLASS.h"
#include "engine/services/Log.h"
#include "engine/services/SystemServices.h"
#include "platform/OfferwallKit.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/NumberStyle.h"

namespace hullcraft {

namespace {
// The row is not range-checked: the content must be loaded and its shop table must reach row 92.
const std::string& shopText(int row) {
    return C_STATIC_CLASS::getInstance()->gameText().shop[static_cast<std::size_t>(row)];
}
}  // namespace

OfferwallPayback& OfferwallPayback::instance() {
    static OfferwallPayback payback;
    return payback;
}

void OfferwallPayback::onReturnQueryPoint(int requestId, int points) {
    if (requestId != kRequestId || points <= 0) {
        engine::systemServices().messageBox(shopText(92), shopText(91));
        return;
    }
    if (m_nPending > 0) {
        engine::Log::info("offerwall: %d points already waiting for their spend", m_nPending);
        return;
    }
    // Both fields are set before the call because a kit may answer inside purchaseItem, as the
    // desktop kit does; set afterwards, they would miss that answer.
    m_nPending = points;
    m_nPendingRequest = requestId;
    OfferwallKit::get().purchaseItem(points, kItemName, requestId);
}

void OfferwallPayback::onReturnPurchaseItem(int requestId, int pointsLeft, int /*purchaseId*/) {
    if (m_nPending <= 0 || requestId != m_nPendingRequest) {
        engine::Log::warning("offerwall: spend answer %d with nothing waiting: ignored", requestId);
        return;
    }
    const int points = m_nPending;
    // Cleared before the result is examined, so a refusal lets a later query spend again and a
    // repeated answer finds nothing to credit.
    m_nPending = 0;
    if (pointsLeft < 0) {
        engine::systemServices().messageBox("Error", "Not enough coin!");
        return;
    }
    C_DATA_MANAGER::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->addResource(NAMEINFO::RES_ANTIMATTER, points, true);
    engine::systemServices().messageBox(shopText(90), shopText(89) + " :  " +
                                                          NumberStyle::whole(static_cast<long long>(points)) + " kg " +
                                                          shopText(90));
    dm->AdbrixRetentionLog("TNKAD_GET_REWARD_" + std::to_string(points));
}

}  // namespace hullcraft
