#include "engine/services/Random.h"

namespace engine {
namespace {

// PCG32 (XSH RR); its 32-bit output is shifted to 31 bits.
struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t increment = 0xda3e39cb94b95bdbULL;

    uint32_t next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32& generator() {
    static Pcg32 g;
    return g;
}

}  // namespace

void Random::seed(uint32_t seed) {
    Pcg32& g = generator();
    g.state = 0;
    g.increment = (static_cast<uint64_t>(seed) << 1u) | 1u;
    g.next();
    g.state += 0x853c49e6748fea9bULL ^ seed;
    g.next();
}

int32_t Random::next() { return static_cast<int32_t>(generator().next() >> 1u); }

float Random::nextUnit() {
    // In single precision the largest values would round up to 1.0; keep the result below 1.
    const float unit = static_cast<float>(static_cast<double>(next()) / 2147483648.0);
    return unit < 1.0f ? unit : 0.99999994f;
}

}  // namespace engine
