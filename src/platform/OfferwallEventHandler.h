// What an offerwall kit reports back to the screen that asked it (the shop): the points held and
// the outcome of spending them. Only the two point results carry meaning; the rest may be ignored.
#pragma once

namespace hullcraft {

class OfferwallEventHandler {
public:
    virtual ~OfferwallEventHandler() = default;

    // The answer to queryPoint(requestId): the points the player has earned and not yet spent.
    virtual void onReturnQueryPoint(int requestId, int points) = 0;
    // The answer to purchaseItem(..., requestId): `pointsLeft` is negative when the spend failed;
    // `purchaseId` names the spend on the kit's side.
    virtual void onReturnPurchaseItem(int requestId, int pointsLeft, int purchaseId) = 0;

    virtual void onClose() {}
    virtual void onFailure() {}
    virtual void onLoad() {}
    virtual void onShow() {}
    virtual void onReturnQueryPublishState(int state) {}
};

}  // namespace hullcraft
