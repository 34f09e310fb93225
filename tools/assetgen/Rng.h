// A small deterministic random source for drawing and synthesis: seeded from a name, so every asset
// gets its own fixed sequence whatever order the assets are made in.
#pragma once

#include <cstdint>
#include <string>

namespace assetgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    explicit Rng(const std::string& name, std::uint64_t salt = 0)
        : m_state(hash(name) ^ (salt * 0x9E3779B97F4A7C15ull)) {}

    static std::uint64_t hash(const std::string& text);  // FNV-1a, 64 bit

    std::uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform in [low, high).
    double range(double low, double high) { return low + (high - low) * unit(); }
    // Uniform integer in [0, n); 0 when n <= 0.
    int below(int n);

private:
    std::uint64_t m_state;
};

}  // namespace assetgen
