// Writes a particle effect: its description (emitter settings by style: spark, cross, explosion,
// twinkle) and the small white picture of one particle, which the effect's colours tint.
#pragma once

#include "assetgen/manifest/Manifest.h"

#include <string>

namespace assetgen {

struct ParticleFiles {
    std::string plist;
    std::string texture;  // PNG bytes; empty when the entry names no texture
};

class ParticleWriter {
public:
    static ParticleFiles write(const ParticleEntry& entry);
    static bool knows(const std::string& style);
    static constexpr int kTextureSize = 32;
};

}  // namespace assetgen
