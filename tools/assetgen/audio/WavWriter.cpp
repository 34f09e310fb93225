/*
 * Builds a WAV file in memory: a 44-byte header, then the samples as 16-bit integers. put16 and
 * put32 write the low byte first, as the format demands, whatever the machine's own byte order.
 */
#include "assetgen/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {
namespace {

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string WavWriter::encode(const std::vector<float>& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts the bytes after this field: 100 samples make 200 data bytes, 236 here and a 244-byte
    // file.
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);   // block align
    put16(out, 16);  // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (float s : samples) {
        // NaN and infinities become silence, because clamp lets NaN through and lround has no
        // defined result for it.
        float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // Full scale is 32767 both ways; 0.5 becomes 16384.
        auto v = static_cast<std::int16_t>(std::lround(c * 32767.0f));
        put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

}  // namespace assetgen
