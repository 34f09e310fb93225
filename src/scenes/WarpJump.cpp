/*
 * Computes a warp's length in two steps: two random draws pick a base distance from a table, then
 * jumpDistance() scales it. No state is kept here, so baseDistance() and jumpDistance() give the
 * same result for the same arguments.
 */
#include "scenes/WarpJump.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Random.h"

namespace hullcraft {
namespace {

struct Band {
    int lastRoll;  // the band holds rolls up to this one
    int choices;   // draw mod choices ...
    int offset;    // ... plus offset ...
    int step;      // ... times step km
};

// Cumulative chances 3, 7, 15, 25, 40, 70, 100 %.
constexpr Band kBands[] = {
    {2, 10, 1, 1000}, {6, 10, 1, 500}, {14, 10, 1, 300}, {24, 9, 2, 200},
    {39, 8, 3, 100},  {69, 7, 4, 50},  {99, 6, 5, 10},
};

}  // namespace

double WarpJump::baseDistance(int band, int32_t draw) {
    const int roll = std::clamp(band, 0, 99);
    const int32_t value = std::max<int32_t>(draw, 0);
    for (const Band& b : kBands) {
        if (roll <= b.lastRoll) {
            // Band roll 20 falls in the row ending at 24; draw 13 then gives (13 % 9 + 2) * 200 =
            // 1200 km.
            return static_cast<double>((value % b.choices + b.offset) * b.step);
        }
    }
    return 0.0;
}

double WarpJump::rollBaseDistance() {
    const int band = engine::Random::next() % 100;
    return baseDistance(band, engine::Random::next());
}

double WarpJump::jumpDistance(double base, int section, int ship, int engine, float multiplier) {
    const double s = std::max(section, 0);
    const double grades =
        (static_cast<double>(std::max(ship, 0)) + 1.0) * (static_cast<double>(std::max(engine, 0)) + 1.0);
    // Base 1200 with section 4, ship 2, engine 2 and multiplier 1 gives 1200 * 2 * 3 = 7200 km;
    // section 0 gives 0.
    return base * std::sqrt(s) * std::sqrt(grades) * static_cast<double>(multiplier);
}

}  // namespace hullcraft
