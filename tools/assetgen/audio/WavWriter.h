// Encodes samples as a 16-bit PCM mono WAV file (RIFF header, one "fmt " and one "data" chunk).
#pragma once

#include <string>
#include <vector>

namespace assetgen {

class WavWriter {
public:
    static constexpr int kSampleRate = 22050;

    // Samples in -1..1 (clipped beyond); the bytes of the whole file.
    static std::string encode(const std::vector<float>& samples, int sampleRate = kSampleRate);
};

}  // namespace assetgen
