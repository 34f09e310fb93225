#include "platform/DesktopOfferwall.h"

#include "engine/services/Log.h"
#include "engine/services/SystemServices.h"
#include "platform/OfferwallEventHandler.h"

namespace hullcraft {

void DesktopOfferwall::setUserName(const std::string& deviceId) { m_strUserName = deviceId; }

void DesktopOfferwall::showAdList(const std::string& title) {
    engine::Log::info("offerwall: \"%s\": no offers on this machine", title.c_str());
    // The player pressed Open: an answer on screen, not only in the log.
    engine::systemServices().messageBox(title, kNoOffers);
}

void DesktopOfferwall::queryPoint(int requestId) {
    engine::Log::info("offerwall: queryPoint %d: 0 points", requestId);
    if (m_pHandler != nullptr) {
        m_pHandler->onReturnQueryPoint(requestId, 0);
    }
}

void DesktopOfferwall::purchaseItem(int points, const std::string& itemName, int requestId) {
    // With no points held, every spend fails.
    engine::Log::info("offerwall: purchaseItem %d \"%s\" %d: refused, no points", points, itemName.c_str(), requestId);
    if (m_pHandler != nullptr) {
        m_pHandler->onReturnPurchaseItem(requestId, -1, 0);
    }
}

}  // namespace hullcraft
