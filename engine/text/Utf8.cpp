/*
 * Decodes UTF-8 one code point at a time: step() checks a sequence and the other functions advance
 * by the length it returns. Malformed input still has length 1, so those loops end on any bytes.
 * Cuts by character count go through characterStarts(), which groups code points that belong
 * together, so a cut never splits such a group.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

// Newline and tab fall in the first range, so sanitize() joins lines together.
bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || cp == 0xFFFE || cp == 0xFFFF;
}

// Code points that belong to the character before them.
bool attachesToPrevious(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) ||  // combining diacritics
           (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE20 && cp <= 0xFE2F) ||
           (cp >= 0x1160 && cp <= 0x11FF) ||  // Hangul vowel and final jamo join their initial
           (cp >= 0x3099 && cp <= 0x309A) ||  // kana voicing marks
           (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF) ||  // variation selectors
           (cp >= 0x1F3FB && cp <= 0x1F3FF) ||                                    // skin tones
           (cp >= 0xE0020 && cp <= 0xE007F) ||                                    // emoji tags (subdivision flags)
           cp == kZeroWidthJoiner;
}

bool isRegionalIndicator(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

}  // namespace

// `at` must be below text.size(), since the lead byte is read before any length check.
Utf8::Step Utf8::step(std::string_view text, size_t at) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const Step malformed{kReplacement, 1, false};
    const unsigned char lead = byte(at);
    size_t length = 0;
    char32_t cp = 0;
    // The smallest value that needs this many bytes. A lower result is an overlong form: E0 80 AF
    // decodes to 0x2F, under 0x800, and is refused.
    char32_t lowest = 0;
    if (lead < 0x80) {
        return {lead, 1, true};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, lowest = 0x10000;
    } else {
        return malformed;
    }
    if (at + length > text.size()) {
        return malformed;
    }
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(at + k);
        if ((next & 0xC0) != 0x80) {
            return malformed;
        }
        // Each continuation byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return malformed;
    }
    return {cp, length, true};
}

std::u32string Utf8::codePoints(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Step read = step(text, i);
        out.push_back(read.codePoint);
        i += read.length;
    }
    return out;
}

std::string Utf8::sanitize(std::string_view bytes) {
    std::string clean;
    clean.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const Step read = step(bytes, i);
        if (read.wellFormed && !isControl(read.codePoint)) {
            clean.append(bytes.substr(i, read.length));
        }
        i += read.length;
    }
    return clean;
}

std::vector<size_t> Utf8::characterStarts(std::string_view text) {
    std::vector<size_t> starts;
    char32_t previous = 0;
    int regionalRun = 0;  // regional indicators in the current character: two make one flag
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const Step read = step(text, i);
        const char32_t cp = read.codePoint;
        i += read.length;
        // The first code point starts a character even if it is a combining mark. Four regional
        // indicators give starts 0 and 8: the second joins at run 1, the third finds 2 and begins
        // anew.
        const bool joins = !starts.empty() && (attachesToPrevious(cp) || previous == kZeroWidthJoiner ||
                                               (isRegionalIndicator(cp) && regionalRun == 1));
        if (!joins) {
            starts.push_back(start);
            regionalRun = 0;
        }
        if (isRegionalIndicator(cp)) {
            ++regionalRun;
        }
        previous = cp;
    }
    return starts;
}

std::string Utf8::firstCharacters(std::string_view text, size_t count) {
    const std::vector<size_t> starts = characterStarts(text);
    // Also keeps starts[count] in range; a count of 0 on non-empty text cuts at offset 0 and gives
    // an empty string.
    if (count >= starts.size()) {
        return std::string(text);
    }
    return std::string(text.substr(0, starts[count]));
}

std::string Utf8::withoutLastCharacter(std::string_view text) {
    const std::vector<size_t> starts = characterStarts(text);
    if (starts.empty()) {
        return {};
    }
    // The last start is a byte offset, so a flag of two indicators goes as a whole, all 8 bytes.
    return std::string(text.substr(0, starts.back()));
}

}  // namespace engine
