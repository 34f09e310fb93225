// The offerwall on a desktop machine: no offers, so no points. Answers at once, inside the call
// that asked, so the answer always reaches the handler that is registered at that moment.
#pragma once

#include <string>

#include "platform/OfferwallKit.h"

namespace hullcraft {

//  [x] point query: always 0 points     [x] spending: always refused (nothing to spend)
//  [x] offer list: none, said in a message box and the log
class DesktopOfferwall final : public OfferwallKit {
public:
    static constexpr const char* kNoOffers = "There are no partner offers on this computer.";

    void setEventHandler(OfferwallEventHandler* handler) override { m_pHandler = handler; }
    void setUserName(const std::string& deviceId) override;
    void showAdList(const std::string& title) override;
    void queryPoint(int requestId) override;
    void purchaseItem(int points, const std::string& itemName, int requestId) override;

    const std::string& userName() const { return m_strUserName; }

private:
    OfferwallEventHandler* m_pHandler = nullptr;  // not owned
    std::string m_strUserName;
};

}  // namespace hullcraft
