/*
 * Finds a picture's width and height by reading a few header fields from its bytes. PNG is tried
 * first, at fixed offsets; anything it rejects goes to the JPEG reader, which walks the segments
 * until it meets a frame header. Data that fits neither gives nullopt.
 */
#include "engine/assets/ImageInfo.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

std::optional<ImageSize> readPng(const std::string& bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4).
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint32_t width = bigEndian32(p + 16);
    const uint32_t height = bigEndian32(p + 20);
    // The upper limit also guarantees that both values fit an int.
    if (width == 0 || height == 0 || width > 16384 || height > 16384) {
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageSize> readJpeg(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) {
        return std::nullopt;
    }
    size_t i = 2;
    // The furthest byte read below is p[i + 8].
    while (i + 9 < n) {
        if (p[i] != 0xFF) {
            return std::nullopt;
        }
        const unsigned char marker = p[i + 1];
        // The length counts its own two bytes but not the marker's two, so a segment at 2 with
        // length 16 is followed by one at 20.
        const size_t length = (size_t{p[i + 2]} << 8) | p[i + 3];
        // C4, C8 and CC lie in the same range but do not start a frame.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Height is stored before width; p[i + 4] is the sample precision.
            const int height = (p[i + 5] << 8) | p[i + 6];
            const int width = (p[i + 7] << 8) | p[i + 8];
            if (width == 0 || height == 0) {
                return std::nullopt;
            }
            return ImageSize{width, height};
        }
        if (length < 2) {
            return std::nullopt;
        }
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ImageInfo::read(const std::string& bytes) {
    if (auto png = readPng(bytes)) {
        return png;
    }
    return readJpeg(bytes);
}

}  // namespace engine
