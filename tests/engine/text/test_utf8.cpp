/*
 * Pins down how UTF-8 text is filtered, cut into visible characters and decoded. Each test walks a
 * table of byte strings and names the case when it fails. The same malformed sequences meet two
 * policies: sanitize drops them, while codePoints puts one replacement in place of each bad byte.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using engine::Utf8;

TEST(Utf8, SanitizeKeepsWellFormedPrintableCodePointsOnly) {
    struct Case { const char* what; std::string in; std::string want; };
    // The split literals such as "\xC0\xAF" "b" are needed because a hex escape would otherwise
    // swallow the letter b as one more digit.
    for (const Case& c : {Case{"plain", "abc", "abc"},
                          Case{"korean", "\xEB\xB0\x98\xEB\xAC\xBC", "\xEB\xB0\x98\xEB\xAC\xBC"},
                          Case{"control and line breaks", "a\tb\nc\rd\x01", "abcd"},
                          Case{"overlong slash", "a\xC0\xAF" "b", "ab"},
                          Case{"surrogate", "a\xED\xA0\x80" "b", "ab"},
                          Case{"past U+10FFFF", "a\xF4\x90\x80\x80" "b", "ab"},
                          Case{"cut short", "ab\xE2\x82", "ab"}}) {
        EXPECT_EQ(Utf8::sanitize(c.in), c.want) << c.what;
    }
}

TEST(Utf8, CharactersKeepWhatAttachesToThem) {
    const std::string accented = "e\xCC\x81";                        // e + combining acute
    const std::string flag = "\xF0\x9F\x87\xB0\xF0\x9F\x87\xB7";     // two regional indicators
    const std::string joined = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x9A\x80";  // woman + ZWJ + rocket
    struct Case { const char* what; std::string text; size_t count; };
    // Two regional indicators count as one character, so flag + "x" is 2, and a zero-width joiner
    // binds the emoji on both its sides into 1.
    for (const Case& c : {Case{"empty", "", 0}, Case{"latin", "abc", 3}, Case{"accented", "a" + accented, 2},
                          Case{"flag", flag + "x", 2}, Case{"joined emoji", joined, 1}}) {
        EXPECT_EQ(Utf8::characterCount(c.text), c.count) << c.what;
    }
    EXPECT_EQ(Utf8::firstCharacters("a" + accented + "b", 2), "a" + accented);
    EXPECT_EQ(Utf8::firstCharacters("ab", 5), "ab") << "asking for more than there is";
    // The flag is eight bytes and two code points, yet goes in one step.
    EXPECT_EQ(Utf8::withoutLastCharacter("x" + flag), "x");
    EXPECT_EQ(Utf8::withoutLastCharacter(""), "");
}

// After a failure decoding moves on by a single byte, so the cut sequence E2 82 yields two
// replacements.
TEST(Utf8, StepReadsBadBytesAsOneReplacementEach) {
    struct Case { const char* what; std::string in; std::u32string want; };
    const char32_t bad = Utf8::kReplacement;
    for (const Case& c : {Case{"ascii", "ab", U"ab"},
                          Case{"two-byte", "\xC3\xA9", U"\u00E9"},
                          Case{"four-byte", "\xF0\x9F\x9A\x80", U"\U0001F680"},
                          Case{"stray continuation", "a\x80" "b", {U'a', bad, U'b'}},
                          Case{"invalid lead", "\xFF" "a", {bad, U'a'}},
                          Case{"cut short at the end", "a\xE2\x82", {U'a', bad, bad}},
                          Case{"broken by a new character", "\xE2" "ab", {bad, U'a', U'b'}},
                          Case{"overlong", "\xC0\xAF", {bad, bad}},
                          Case{"surrogate", "\xED\xA0\x80", {bad, bad, bad}},
                          Case{"past U+10FFFF", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
                          Case{"a real U+FFFD stays", "\xEF\xBF\xBD", {bad}}}) {
        EXPECT_EQ(Utf8::codePoints(c.in), c.want) << c.what;
    }
    // The code point alone can't tell a fault from a written U+FFFD; the wellFormed flag does.
    EXPECT_FALSE(Utf8::step("\x80", 0).wellFormed);
    EXPECT_TRUE(Utf8::step("\xEF\xBF\xBD", 0).wellFormed) << "U+FFFD written out is text, not a fault";
}
