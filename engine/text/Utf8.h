// UTF-8 text as a player types it: cleaning typed bytes (malformed sequences and control
// characters dropped) and splitting text into characters, where a character is a code point with
// the marks, modifiers and joiners that attach to it (an accented letter, a skin-toned or joined
// emoji, a flag), so counting, cutting and deleting never split what the player sees as one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    // U+FFFD, what a malformed sequence reads as.
    static constexpr char32_t kReplacement = 0xFFFD;

    // One code point read from a byte offset, and how many bytes it took.
    struct Step {
        char32_t codePoint = 0;
        size_t length = 1;
        bool wellFormed = true;
    };

    // The one rule for UTF-8 in the engine: reads the code point at byte `at` (which must be inside
    // `text`). A malformed sequence (a stray continuation or invalid lead byte, a sequence cut off or
    // broken by a non-continuation byte, an overlong form, a surrogate, a value past U+10FFFF) reads
    // as U+FFFD, not well formed, one byte long: decoding resumes at the very next byte, so any bytes
    // decode and no well-formed character after a bad byte is lost.
    static Step step(std::string_view text, size_t at);
    // Every code point of `text` by that rule.
    static std::u32string codePoints(std::string_view text);

    // Keeps only well-formed code points (no overlong forms, surrogates or values past U+10FFFF)
    // that are not control characters, tabs or line breaks.
    static std::string sanitize(std::string_view bytes);
    // Byte offsets where each character starts, for well-formed text.
    static std::vector<size_t> characterStarts(std::string_view text);
    static size_t characterCount(std::string_view text) { return characterStarts(text).size(); }
    // The first `count` characters of `text`.
    static std::string firstCharacters(std::string_view text, size_t count);
    // `text` without its last character.
    static std::string withoutLastCharacter(std::string_view text);
};

}  // namespace engine
