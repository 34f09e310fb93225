// A fingerprint of the whole game state: the player's money, distance, time, speed, resources,
// stones, counters and warp items in memory, and every saved key with its type and value. Two runs
// that played the same way print the same 16 hex digits; replays and the autoplay's determinism
// check compare them.
#pragma once

#include <cstdint>
#include <string>

namespace hullcraft {

class StateHash {
public:
    // The state now (what exists of it: no player state or no store simply adds nothing).
    static uint64_t compute();
    // compute() as 16 lower-case hex digits.
    static std::string text();
    static std::string toText(uint64_t hash);
};

}  // namespace hullcraft
