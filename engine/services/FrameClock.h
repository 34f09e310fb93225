// A wall clock that follows the frames instead of the machine: it is pinned at a start time and
// moves on by the seconds the frames carry, so a recorded or simulated session reads the same
// times (stored dates, the time-seeded generator) every time it runs.
#pragma once

#include <cstdint>

namespace engine {

class FrameClock {
public:
    // Pins the engine's clock at `seconds` since the epoch.
    void start(int64_t seconds);
    // A frame of `dt` seconds ran; the clock shows the whole seconds passed since start().
    void advance(float dt);
    // Lets the engine's clock follow the machine again.
    void stop();

private:
    int64_t m_start = 0;
    double m_elapsed = 0.0;  // seconds of frame time, summed in double so long runs do not drift
    int64_t m_shown = 0;     // whole seconds already passed on to the clock
};

}  // namespace engine
