/*
 * Answers with the machine's time, or with a stored number while the clock is pinned.
 */
#include "engine/services/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {
std::atomic<bool> g_fixed{false};
std::atomic<int64_t> g_fixedSeconds{0};
}  // namespace

int64_t Clock::nowSeconds() {
    if (g_fixed.load()) {
        return g_fixedSeconds.load();
    }
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::fix(int64_t seconds) {
    // Stored before the flag, so a thread that sees the clock pinned does not read an older time.
    g_fixedSeconds.store(seconds);
    g_fixed.store(true);
}

void Clock::advance(int64_t seconds) { g_fixedSeconds.fetch_add(seconds); }

void Clock::unfix() { g_fixed.store(false); }

bool Clock::isFixed() { return g_fixed.load(); }

}  // namespace engine
