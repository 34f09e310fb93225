/*
 * Walks the text once through Utf8::step, adding advances into the current line while keeping the
 * widest line and the line count, from which the size is made. No glyph is looked up, and a
 * combining mark adds width like a character of its own.
 */
#include "engine/text/TextMetrics.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {

float TextMetrics::advance(char32_t cp) {
    const bool wide = (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                      (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                      (cp >= 0xFF00 && cp <= 0xFF60) || cp >= 0x1F300;
    return wide ? 1.0f : 0.55f;
}

Size TextMetrics::estimate(const std::string& text, const TextStyle& style) {
    const float em = style.fontSize;
    const float maxWidth = style.dimensions.width;
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        const Utf8::Step read = Utf8::step(text, i);
        const char32_t cp = read.codePoint;
        i += read.length;
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        const float w = advance(cp) * em;
        // Breaks before the overflowing character, not at a word. Testing line > 0 stops a
        // character wider than the box from leaving an empty line ahead of it.
        if (maxWidth > 0.0f && line + w > maxWidth && line > 0.0f) {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
        }
        line += w;
    }
    widest = std::max(widest, line);
    return {std::ceil(widest), std::ceil(static_cast<float>(lines) * em * 1.25f)};
}

}  // namespace engine
