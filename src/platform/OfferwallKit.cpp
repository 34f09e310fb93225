/*
 * Keeps the process-wide offerwall kit in one atomic pointer; null stands for the desktop kit, and
 * both get and install turn it into that fallback.
 */
#include "platform/OfferwallKit.h"

#include <atomic>

#include "platform/DesktopOfferwall.h"

namespace hullcraft {
namespace {

DesktopOfferwall& desktopOfferwall() {
    static DesktopOfferwall kit;
    return kit;
}

std::atomic<OfferwallKit*> g_installed{nullptr};

}  // namespace

OfferwallKit& OfferwallKit::get() {
    OfferwallKit* kit = g_installed.load(std::memory_order_acquire);
    return kit != nullptr ? *kit : desktopOfferwall();
}

OfferwallKit* OfferwallKit::install(OfferwallKit* kit) {
    // Reads and replaces the old kit in one atomic step, so no other install can slip in between.
    OfferwallKit* previous = g_installed.exchange(kit, std::memory_order_acq_rel);
    return previous != nullptr ? previous : &desktopOfferwall();
}

}  // namespace hullcraft
