// The first bytes of a PNG file: enough for the engine to know the picture's size, so tests can
// lay out sprites without real pixels.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

inline std::string pngHeader(uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t v : {width, height}) {
        for (int shift : {24, 16, 8, 0}) {
            bytes.push_back(static_cast<char>(v >> shift));
        }
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

}  // namespace testing_support
