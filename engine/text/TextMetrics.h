// A font-free estimate of a text's size, for backends without fonts (headless runs): every
// character is 0.55 em wide (CJK and other wide characters 1 em), lines are 1.25 em apart, and
// text wraps at the box width when one is given.
#pragma once

#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

namespace engine {

class TextMetrics {
public:
    static Size estimate(const std::string& text, const TextStyle& style);
    // Advance of one code point in em.
    static float advance(char32_t codePoint);
};

}  // namespace engine
