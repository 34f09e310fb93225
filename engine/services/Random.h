// The one process-wide pseudo-random generator: non-negative 31-bit values, seedable, the same
// sequence on every platform for the same seed (tests and replays depend on it).
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static constexpr int32_t kMax = 0x7fffffff;  // largest value next() returns

    static void seed(uint32_t seed);
    // Next value in [0, kMax].
    static int32_t next();
    // A float in [0, 1): next() / 2^31 in single precision.
    static float nextUnit();
};

}  // namespace engine
