// How far a warp throws the ship: a base distance rolled from a table of seven bands (short
// jumps common, long ones rare), grown with the square root of the section and of the ship and
// engine grades, times the warp multiplier of the equipment.
#pragma once

#include <cstdint>

namespace hullcraft {

class WarpJump {
public:
    // Base distance in km for the band roll `band` (0 to 99) and a second draw `draw` (>= 0).
    static double baseDistance(int band, int32_t draw);
    // Base distance from two fresh draws of the shared generator.
    static double rollBaseDistance();
    // base x sqrt(section) x sqrt((ship + 1)(engine + 1)) x multiplier, in km. Negative stored
    // numbers count as 0 so a damaged store never yields a distance that is not a number.
    static double jumpDistance(double base, int section, int ship, int engine, float multiplier);
};

}  // namespace hullcraft
