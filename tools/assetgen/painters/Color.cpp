/*
 * Turns manifest words and variant numbers into colours, and blends colours for shading. Names
 * resolve to the shared palette and hex text to its own bytes, while forIndex computes a hue from
 * the number alone, so the same index gives the same colour on each run.
 */
#include "assetgen/painters/Color.h"

#include <cmath>
#include <cstdlib>

namespace assetgen {

// t is not limited to 0..1. lighter and darker pass this colour's own alpha, so they change only
// the shade: 0.2 lightened by 0.5 becomes 0.6.
Color Color::mix(const Color& other, double t) const {
    return Color{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

Color Color::parse(const std::string& text, const Color& fallback) {
    using namespace palette;
    if (text == "cyan") return kCyan;
    if (text == "magenta" || text == "pink") return kMagenta;
    if (text == "amber" || text == "orange" || text == "gold") return kAmber;
    if (text == "green") return kGreen;
    if (text == "yellow") return kYellow;
    if (text == "blue") return kBlue;
    if (text == "red") return kRed;
    if (text == "purple" || text == "violet") return kPurple;
    if (text == "white") return kWhite;
    if (text == "grey" || text == "gray") return kGrey;
    if (text.size() == 7 && text[0] == '#') {
        char* end = nullptr;
        long v = std::strtol(text.c_str() + 1, &end, 16);
        // The whole text must have been read as hex, so "#12xy56" falls back. "#ff8800" gives 255,
        // 136, 0.
        if (end == text.c_str() + 7)
            return Color::rgb(static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                              static_cast<int>(v & 255));
    }
    return fallback;
}

Color Color::forIndex(int index) {
    // Golden-angle hue steps keep neighbouring variants apart.
    double hue = std::fmod(0.52 + index * 0.381966, 1.0);
    double h6 = hue * 6.0;
    // One channel is full, one is zero and x is the one between. Index 0 has h6 = 3.12 and x =
    // 0.88, which lands in case 3, a light cyan-blue.
    double x = 1.0 - std::fabs(std::fmod(h6, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h6) % 6) {
        case 0:
            r = 1;
            g = x;
            break;
        case 1:
            r = x;
            g = 1;
            break;
        case 2:
            g = 1;
            b = x;
            break;
        case 3:
            g = x;
            b = 1;
            break;
        case 4:
            r = x;
            b = 1;
            break;
        default:
            r = 1;
            b = x;
            break;
    }
    // Keep some white in, so the hue reads as neon rather than flat.
    return Color{0.15 + 0.85 * r, 0.15 + 0.85 * g, 0.15 + 0.85 * b, 1.0};
}

}  // namespace assetgen
