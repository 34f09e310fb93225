// Counter arithmetic for the player state: sums are taken in 64 bits and pinned to the 32-bit range,
// so a counter at its limit stays there instead of wrapping to the other sign.
#pragma once

#include <cstdint>
#include <limits>

namespace hullcraft {

namespace SaturatingCount {

inline int32_t clamp(int64_t value) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < lo ? lo : (value > hi ? hi : value));
}

inline int32_t add(int32_t count, int32_t n) { return clamp(static_cast<int64_t>(count) + n); }

inline int32_t sub(int32_t count, int32_t n) { return clamp(static_cast<int64_t>(count) - n); }

}  // namespace SaturatingCount

}  // namespace hullcraft
