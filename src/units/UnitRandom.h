// The draws the space objects make from the game's one shared generator: every call is a fresh
// draw r, and the tables of the kinds are written in these terms.
#pragma once

#include "engine/services/Random.h"

namespace hullcraft {

// base + (r mod mod) for one fresh draw r; mod 0 means base alone, with no draw.
struct DrawnInt {
    int base = 0;
    int mod = 0;
};

// base + (r mod mod) × 0.1 for one fresh draw r (single precision).
struct DrawnTenths {
    float base = 0.0f;
    int mod = 0;
};

// When the drawn resource is `index`, the amount is (r mod k) + (s + 1) instead.
struct RareAmount {
    int index = -1;
    int k = 0;
};

class UnitRandom {
public:
    // r mod k, 0 to k - 1; k must be positive.
    static int mod(int k) { return engine::Random::next() % k; }
    static int drawn(DrawnInt d) { return d.mod > 0 ? d.base + mod(d.mod) : d.base; }
    static float tenths(DrawnTenths d) { return d.mod > 0 ? d.base + static_cast<float>(mod(d.mod)) * 0.1f : d.base; }
};

}  // namespace hullcraft
