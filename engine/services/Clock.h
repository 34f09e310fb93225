// Wall-clock seconds since the epoch. Tests fix the clock so that timed prompts and stored times
// are reproducible.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    static int64_t nowSeconds();
    // Pins the clock at `seconds` until unfix(); advance() moves a pinned clock.
    static void fix(int64_t seconds);
    static void advance(int64_t seconds);
    static void unfix();
    static bool isFixed();
};

}  // namespace engine
