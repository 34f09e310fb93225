// Turns the points the player earned on the Tnk offerwall into antimatter, safely: the points are
// first spent on the kit's side and credited only once the kit confirms the spend, so a refused
// spend pays nothing and one spend is never paid twice. Process-wide, so an answer that arrives
// after the shop has closed still reaches the player.
#pragma once

#include "platform/OfferwallEventHandler.h"

namespace hullcraft {

class OfferwallPayback final : public OfferwallEventHandler {
public:
    static constexpr int kRequestId = 123;
    static constexpr const char* kItemName = "payback";

    static OfferwallPayback& instance();

    // Points held on the kit: spends them (no second spend while one is waiting for its answer).
    void onReturnQueryPoint(int requestId, int points) override;
    // The spend's answer: a non-negative result credits the waiting points as antimatter.
    void onReturnPurchaseItem(int requestId, int pointsLeft, int purchaseId) override;

    // Forgets a waiting spend (tests).
    void reset() { m_nPending = 0; }

private:
    OfferwallPayback() = default;

    int m_nPending = 0;
    int m_nPendingRequest = 0;
};

}  // namespace hullcraft
