// The Tnk offerwall: the offer list, and the points the player earns there that the shop turns
// into antimatter. One kit per process (the desktop one until a platform installs its own); the
// shop fetches it at each use.
#pragma once

#include <string>

namespace hullcraft {

class OfferwallEventHandler;

class OfferwallKit {
public:
    virtual ~OfferwallKit() = default;

    // Where the results go (not owned); a handler that goes away first sets nullptr.
    virtual void setEventHandler(OfferwallEventHandler* handler) = 0;
    // The player the points belong to: the device id.
    virtual void setUserName(const std::string& deviceId) = 0;
    virtual void showAdList(const std::string& title) = 0;
    // Answered by onReturnQueryPoint(requestId, points).
    virtual void queryPoint(int requestId) = 0;
    // Spends `points` on the kit's side; answered by onReturnPurchaseItem(requestId, ...).
    virtual void purchaseItem(int points, const std::string& itemName, int requestId) = 0;

    // The installed kit; the desktop kit when none is installed.
    static OfferwallKit& get();
    // Installs `kit` (not owned); nullptr restores the desktop kit. Returns the kit installed before.
    static OfferwallKit* install(OfferwallKit* kit);
};

}  // namespace hullcraft
