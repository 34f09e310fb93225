/*
 * Pins down how the text of a data field becomes a number. parseIntField, parseDoubleField and
 * parseFloatField each return a value together with a NumberStatus telling how the text was read,
 * and each test runs a table of texts through one of them and checks both parts. A usable value
 * can therefore still be flagged, as with the 12 taken from "12abc". Out-of-range numbers stop at
 * the limits of the type, and text without a number gives zero.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "content/FieldNumber.h"

using hullcraft::NumberStatus;

namespace {

// Makes failure messages readable; "?" is returned only for a value that matches none of the
// cases.
const char* statusName(NumberStatus s) {
    switch (s) {
        case NumberStatus::Exact: return "Exact";
        case NumberStatus::Empty: return "Empty";
        case NumberStatus::TrailingText: return "TrailingText";
        case NumberStatus::NoNumber: return "NoNumber";
        case NumberStatus::Clamped: return "Clamped";
    }
    return "?";
}

// Too large for int and for double, whose maximum is about 1.8e308.
const std::string kFourHundredDigits(400, '9');

}  // namespace

TEST(FieldNumber, IntTakesTheLeadingNumberAndClampsToInt32) {
    struct Case { std::string text; int want; NumberStatus status; };
    // The limits themselves are Exact and the next number beyond them is Clamped. Clamped wins
    // over TrailingText, as the last case shows with an "x" after its digits. A sign has to touch
    // its digits, so "- 5" holds no number, and blank text is Empty rather than NoNumber.
    for (const Case& c : {Case{"42", 42, NumberStatus::Exact}, Case{" \t42\n", 42, NumberStatus::Exact},
                          Case{"-17", -17, NumberStatus::Exact}, Case{"+5", 5, NumberStatus::Exact},
                          Case{"12abc", 12, NumberStatus::TrailingText}, Case{"1.5", 1, NumberStatus::TrailingText},
                          Case{"abc", 0, NumberStatus::NoNumber}, Case{"-", 0, NumberStatus::NoNumber},
                          Case{"- 5", 0, NumberStatus::NoNumber}, Case{"", 0, NumberStatus::Empty},
                          Case{"   ", 0, NumberStatus::Empty},
                          Case{"2147483647", INT_MAX, NumberStatus::Exact},
                          Case{"2147483648", INT_MAX, NumberStatus::Clamped},
                          Case{"-2147483648", INT_MIN, NumberStatus::Exact},
                          Case{"-2147483649", INT_MIN, NumberStatus::Clamped},
                          Case{kFourHundredDigits, INT_MAX, NumberStatus::Clamped},
                          Case{"-" + kFourHundredDigits + "x", INT_MIN, NumberStatus::Clamped}}) {
        auto got = hullcraft::parseIntField(c.text);
        EXPECT_EQ(got.value, c.want) << "text \"" << c.text << "\"";
        EXPECT_EQ(got.status, c.status) << "text \"" << c.text << "\" gave " << statusName(got.status);
    }
}

TEST(FieldNumber, DoubleReadsDecimalTextAndNeverHoldsInfinityOrNaN) {
    struct Case { std::string text; double want; NumberStatus status; };
    // Overflow is reported but underflow is not: 1e-999 becomes 0 and stays Exact. Range can be
    // judged only after digits and exponent are combined, since 1 with 400 zeros and e-500 is the
    // ordinary value 1e-100. Infinity counts as a number out of range, NaN as no number.
    for (const Case& c : {Case{"1.5e6", 1500000.0, NumberStatus::Exact}, Case{"0.25", 0.25, NumberStatus::Exact},
                          Case{".5", 0.5, NumberStatus::Exact}, Case{"5.", 5.0, NumberStatus::Exact},
                          Case{" -2.5 ", -2.5, NumberStatus::Exact}, Case{"+3", 3.0, NumberStatus::Exact},
                          Case{"12abc", 12.0, NumberStatus::TrailingText}, Case{"abc", 0.0, NumberStatus::NoNumber},
                          Case{"+-1", 0.0, NumberStatus::NoNumber}, Case{"", 0.0, NumberStatus::Empty},
                          Case{"nan", 0.0, NumberStatus::NoNumber}, Case{"-NaN", 0.0, NumberStatus::NoNumber},
                          Case{"inf", DBL_MAX, NumberStatus::Clamped}, Case{"-infinity", -DBL_MAX, NumberStatus::Clamped},
                          Case{"1e999", DBL_MAX, NumberStatus::Clamped}, Case{"-1e999", -DBL_MAX, NumberStatus::Clamped},
                          Case{"1e5000000000000", DBL_MAX, NumberStatus::Clamped},
                          Case{kFourHundredDigits, DBL_MAX, NumberStatus::Clamped},
                          Case{"1e-999", 0.0, NumberStatus::Exact},
                          Case{"0." + std::string(400, '0') + "1", 0.0, NumberStatus::Exact},
                          Case{"1" + std::string(400, '0') + "e-500", 1e-100, NumberStatus::Exact}}) {
        auto got = hullcraft::parseDoubleField(c.text);
        // Cut to 30 characters because some of these texts are hundreds of digits long.
        EXPECT_EQ(got.value, c.want) << "text \"" << c.text.substr(0, 30) << "\"";
        EXPECT_EQ(got.status, c.status) << "text \"" << c.text.substr(0, 30) << "\" gave " << statusName(got.status);
    }
}

TEST(FieldNumber, FloatIsTheDoubleRoundedAndClampedToFloatRange) {
    struct Case { std::string text; float want; NumberStatus status; };
    // 3.4028234e38 is slightly below FLT_MAX but rounds to it, so it is Exact. 1e39 fits a double
    // and is out of range only for float, while 1e999 is out of range for both; the two must end
    // the same way.
    for (const Case& c : {Case{"1.5", 1.5f, NumberStatus::Exact}, Case{"0.1", 0.1f, NumberStatus::Exact},
                          Case{"1.5e6", 1500000.0f, NumberStatus::Exact},
                          Case{"3.4028234e38", FLT_MAX, NumberStatus::Exact},
                          Case{"1e39", FLT_MAX, NumberStatus::Clamped}, Case{"-1e39", -FLT_MAX, NumberStatus::Clamped},
                          Case{"1e999", FLT_MAX, NumberStatus::Clamped}, Case{"-inf", -FLT_MAX, NumberStatus::Clamped},
                          Case{"nan", 0.0f, NumberStatus::NoNumber}, Case{"2x", 2.0f, NumberStatus::TrailingText}}) {
        auto got = hullcraft::parseFloatField(c.text);
        EXPECT_EQ(got.value, c.want) << "text \"" << c.text << "\"";
        EXPECT_EQ(got.status, c.status) << "text \"" << c.text << "\" gave " << statusName(got.status);
    }
}
