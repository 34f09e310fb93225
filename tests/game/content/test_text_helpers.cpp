/*
 * Checks the static text, font and random helpers of C_STATIC_CLASS, mostly by running tables of
 * inputs and expected results through a loop. The helpers are called directly, with no fixture.
 * Two tests write shared state on the way: the font test overwrites fontList, and the random test
 * reseeds engine::Random to compare the helper with a draw made by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/C_STATIC_CLASS.h"
#include "engine/services/Random.h"

using hullcraft::C_STATIC_CLASS;

// Groups are counted from the right and the minus is not a digit: "-123456" gives "-123,456", not
// "-,123,456".
TEST(TextHelpers, InsertSeparatorGroupsDigitsAndKeepsTheMinusInFront) {
    struct Case { const char* in; const char* want; };
    for (auto [in, want] : {Case{"", ""}, Case{"0", "0"}, Case{"100", "100"}, Case{"999", "999"},
                            Case{"1000", "1,000"}, Case{"123456", "123,456"}, Case{"1234567", "1,234,567"},
                            Case{"9999999999999", "9,999,999,999,999"}, Case{"-1", "-1"}, Case{"-123", "-123"},
                            Case{"-1234", "-1,234"}, Case{"-123456", "-123,456"}, Case{"-1234567", "-1,234,567"}}) {
        EXPECT_EQ(C_STATIC_CLASS::insert_separator(in, ',', 3), want) << "input " << in;
    }
}

// Size 2 cuts "12345" from the right into 1, 23 and 45. A size of zero or less means no grouping.
TEST(TextHelpers, InsertSeparatorWithOtherGroupsAndNoGroup) {
    EXPECT_EQ(C_STATIC_CLASS::insert_separator("12345", '.', 2), "1.23.45");
    EXPECT_EQ(C_STATIC_CLASS::insert_separator("12345", ',', 0), "12345");
    EXPECT_EQ(C_STATIC_CLASS::insert_separator("12345", ',', -3), "12345");
}

// The tail is how many characters at the end stay out of the grouping, decimal point included:
// with tail 3, "1000.50" splits into "1000" and ".50", giving "1,000.50". A tail of zero or less
// groups the whole text.
TEST(TextHelpers, InsertSeparatorFloatLeavesTheFractionAlone) {
    struct Case { const char* in; int tail; const char* want; };
    for (auto [in, tail, want] :
         {Case{"0.00", 3, "0.00"}, Case{"999.50", 3, "999.50"}, Case{"1000.50", 3, "1,000.50"},
          Case{"123456.00", 3, "123,456.00"}, Case{"1234567.89", 3, "1,234,567.89"}, Case{"-999.50", 3, "-999.50"},
          Case{"-1000.50", 3, "-1,000.50"}, Case{"-1234567.89", 3, "-1,234,567.89"},
          Case{"1234", 0, "1,234"}, Case{"1234", -2, "1,234"}, Case{"12", 5, "12"}, Case{"", 3, ""}}) {
        EXPECT_EQ(C_STATIC_CLASS::insert_separator_float(in, ',', 3, tail), want) << "input " << in << " tail " << tail;
    }
}

// The width is a minimum that counts the minus sign, so -5 at width 3 is "-05" and 123 at width 2
// is not cut. INT_MIN matters because its negation does not fit in an int.
TEST(TextHelpers, IntToStringPadsWithZerosToTheWidth) {
    struct Case { int value; int width; const char* want; };
    for (auto [value, width, want] : {Case{7, 2, "07"}, Case{123, 2, "123"}, Case{0, 2, "00"}, Case{5, 0, "5"},
                                      Case{5, -3, "5"}, Case{42, 5, "00042"}, Case{-5, 3, "-05"}, Case{-5, 1, "-5"},
                                      Case{INT_MIN, 2, "-2147483648"}, Case{INT_MAX, 12, "002147483647"}}) {
        EXPECT_EQ(C_STATIC_CLASS::intToString(value, width), want) << value << " width " << width;
    }
    EXPECT_EQ(C_STATIC_CLASS::intToString(-1234), "-1234");
    EXPECT_EQ(C_STATIC_CLASS::intToString(0), "0");
}

// 93784 is 86400 + 7200 + 180 + 4, hence "01d 02:03:04". Days may outgrow two digits, and negative
// time shows as zero.
TEST(TextHelpers, IntToTimeFormat1IsTheDayClock) {
    struct Case { int seconds; const char* want; };
    for (auto [seconds, want] : {Case{0, "00d 00:00:00"}, Case{59, "00d 00:00:59"}, Case{3599, "00d 00:59:59"},
                                 Case{86399, "00d 23:59:59"}, Case{86400, "01d 00:00:00"},
                                 Case{93784, "01d 02:03:04"}, Case{8640000, "100d 00:00:00"},
                                 Case{INT_MAX, "24855d 03:14:07"}, Case{-59, "00d 00:00:00"}}) {
        EXPECT_EQ(C_STATIC_CLASS::intToTimeFormat1(seconds), want) << seconds << " s";
    }
}

TEST(TextHelpers, SetFontChoosesTheTextFontByLanguage) {
    struct Case { int language; const char* textFont; };
    for (auto [language, textFont] : {Case{8, "fonts/DaumSemiBold.ttf"}, Case{0, ""}, Case{9, ""}, Case{2, ""}}) {
        // Filled with marks first, so an entry that setFont leaves untouched shows up as "x".
        C_STATIC_CLASS::fontList = {"x", "x", "x"};
        C_STATIC_CLASS::setFont(language, 2);
        EXPECT_EQ(C_STATIC_CLASS::fontList[0], "fonts/Expansivabold.ttf") << "language " << language;
        EXPECT_EQ(C_STATIC_CLASS::fontList[1], textFont) << "language " << language;
        EXPECT_EQ(C_STATIC_CLASS::fontList[2], "") << "language " << language;
    }
}

TEST(TextHelpers, FgRangeRandDrawsFromTheSharedGeneratorWithinLowToHigh) {
    EXPECT_EQ(C_STATIC_CLASS::fgRangeRand(2.0f, 2.0f), 2.0f);
    for (uint32_t seed : {1u, 12345u, 4000000000u}) {
        engine::Random::seed(seed);
        // Repeats low + unit * (high - low) with a span of 3 - (-1) = 4. Seeding again below
        // rewinds the generator, so the helper gets the same draw.
        const float want = -1.0f + engine::Random::nextUnit() * 4.0f;
        engine::Random::seed(seed);
        EXPECT_EQ(C_STATIC_CLASS::fgRangeRand(-1.0f, 3.0f), want) << "seed " << seed;
    }
    // A range one float wide: the sum rounds up to `high` about half the time, which must not be returned.
    const float low = 0.5f;
    const float high = std::nextafter(low, 1.0f);
    int atHigh = 0;
    for (int i = 0; i < 1000; ++i) {
        float v = C_STATIC_CLASS::fgRangeRand(low, high);
        atHigh += (v < low || v >= high) ? 1 : 0;
    }
    EXPECT_EQ(atHigh, 0);
}

// The result is a byte offset: the characters of the mixed text end at 1, 3, 6, 10 and 11. A count
// past the end stops at the text's size. A lead byte without its continuation counts as a
// character of one byte, so the scan still moves on.
TEST(TextHelpers, GetNthCharUtf8StepsByWholeCharactersAndStopsAtTheEnd) {
    struct Case { const char* name; std::string text; int n; size_t want; };
    const std::string mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z: 1, 2, 3, 4, 1 bytes
    for (const Case& c : {
             Case{"ascii start", "abc", 0, 0}, Case{"ascii middle", "abc", 2, 2}, Case{"ascii end", "abc", 3, 3},
             Case{"past the end", "abc", 7, 3}, Case{"negative", "abc", -1, 0}, Case{"empty", "", 1, 0},
             Case{"after 1 byte", mixed, 1, 1}, Case{"after 2 bytes", mixed, 2, 3}, Case{"after 3 bytes", mixed, 3, 6},
             Case{"after 4 bytes", mixed, 4, 10}, Case{"all", mixed, 5, 11}, Case{"beyond all", mixed, 6, 11},
             Case{"korean", "\xEA\xB0\x80\xEB\x82\x98", 1, 3},
             Case{"truncated 3-byte at end", "a\xE3\x81", 2, 3}, Case{"truncated 4-byte at end", "\xF0\x9F", 1, 2},
             Case{"lead then ascii", "\xE3" "A", 1, 1}, Case{"lead then ascii, next", "\xE3" "AB", 2, 2},
             Case{"stray continuation", "\x80" "a", 1, 1}, Case{"invalid byte", "\xFF" "a", 1, 1},
             Case{"embedded zero is a character", std::string("a\0b", 3), 2, 2}}) {
        EXPECT_EQ(C_STATIC_CLASS::getNthChar_UTF8(c.text, c.n), c.want) << c.name << ", n " << c.n;
    }
}
