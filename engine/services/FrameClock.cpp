/*
 * Sums frame times and re-pins Clock each time the total reaches another whole second.
 */
#include "engine/services/FrameClock.h"

#include <cmath>

#include "engine/services/Clock.h"

namespace engine {

void FrameClock::start(int64_t seconds) {
    m_start = seconds;
    m_elapsed = 0.0;
    m_shown = 0;
    Clock::fix(seconds);
}

void FrameClock::advance(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f)) {
        return;
    }
    m_elapsed += static_cast<double>(dt);
    const auto whole = static_cast<int64_t>(std::floor(m_elapsed));
    if (whole != m_shown) {
        m_shown = whole;
        Clock::fix(m_start + whole);
    }
}

void FrameClock::stop() { Clock::unfix(); }

}  // namespace engine
