#include "platform/HostActivity.h"

#include <atomic>

#include "platform/DesktopHost.h"

namespace hullcraft {
namespace {

DesktopHost& desktopHost() {
    static DesktopHost host;
    return host;
}

// A bridge installs itself from the thread that loads it while the game may already call from
// another; the pointer is the only thing shared.
std::atomic<HostActivity*> g_installed{nullptr};

}  // namespace

HostActivity& HostActivity::get() {
    HostActivity* host = g_installed.load(std::memory_order_acquire);
    return host != nullptr ? *host : desktopHost();
}

PlayerHost& PlayerHost::get() { return HostActivity::get(); }

HostActivity* HostActivity::install(HostActivity* host) {
    HostActivity* previous = g_installed.exchange(host, std::memory_order_acq_rel);
    return previous != nullptr ? previous : &desktopHost();
}

}  // namespace hullcraft
