/*
 * Checks how amounts are turned into text, both with full digit grouping and shortened to three
 * significant digits with a letter. The shortening is first tested alone as a pure function of its
 * input. The later tests go through the preference store, where a flag under NumberStyle::kKey
 * selects the form, so the store must be up before that flag is set or read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "StateFixture.h"
#include "state/NumberStyle.h"

using namespace hullcraft;

using state_test::StateTest;

namespace {

class NumberStyleTest : public StateTest {};

TEST_F(NumberStyleTest, ShortNotationKeepsThreeSignificantDigitsAndMovesUpALetterWhenRoundingFills) {
    struct Case { double in; const char* want; };
    // Rounding comes before the letter is settled: 999.4 rounds to 999 and stays plain, while
    // 999.6 rounds to 1000 and becomes 1.00K. Likewise 9996 is 9.996K, which fills to 10.0K with
    // one decimal fewer. T is the last letter, so 999.6e12 grows to 1,000T, and -0.4 rounds to 0
    // without a minus sign.
    for (auto [in, want] : {Case{0.0, "0"}, Case{999.0, "999"}, Case{999.4, "999"}, Case{999.6, "1.00K"},
                            Case{1000.0, "1.00K"}, Case{1234.0, "1.23K"}, Case{9996.0, "10.0K"},
                            Case{99960.0, "100K"}, Case{999999.0, "1.00M"}, Case{1000000.0, "1.00M"},
                            Case{30718334690.0, "30.7B"}, Case{2147483648.0, "2.15B"},
                            Case{9999999999999.0, "10.0T"}, Case{999.4e12, "999T"}, Case{999.6e12, "1,000T"},
                            Case{9223372036854775807.0, "9,223,372T"}, Case{-1234.0, "-1.23K"},
                            Case{-999.0, "-999"}, Case{-0.4, "0"}}) {
        EXPECT_EQ(NumberStyle::shortWhole(in), want) << "input " << in;
    }
}

TEST_F(NumberStyleTest, TheStoredChoiceDecidesHowWholeAndRealAmountsRead) {
    struct Case { long long whole; const char* full; const char* shortened; };
    const Case cases[] = {{0, "0", "0"},
                          {999, "999", "999"},
                          {1000, "1,000", "1.00K"},
                          {999999, "999,999", "1.00M"},
                          {1000000, "1,000,000", "1.00M"},
                          {2147483648LL, "2,147,483,648", "2.15B"},
                          {LLONG_MAX, "9,223,372,036,854,775,807", "9,223,372T"},
                          {-5000, "-5,000", "-5.00K"}};
    for (bool shortNumbers : {false, true}) {
        // The flag is written straight to the store and must take effect at the next call, with no
        // refresh step between.
        PrefsStore::init().setBoolForKey(NumberStyle::kKey, shortNumbers);
        ASSERT_EQ(NumberStyle::isShort(), shortNumbers);
        for (const Case& c : cases) {
            EXPECT_EQ(NumberStyle::whole(c.whole), shortNumbers ? c.shortened : c.full)
                << "input " << c.whole << (shortNumbers ? " short" : " full");
        }
        EXPECT_EQ(NumberStyle::real(1234567.891, 2), shortNumbers ? "1.23M" : "1,234,567.89");
        EXPECT_EQ(NumberStyle::real(0.06, 2), "0.06") << "small amounts keep their decimals";
        EXPECT_EQ(NumberStyle::whole(30718334690.0), shortNumbers ? "30.7B" : "30,718,334,690");
    }
}

TEST_F(NumberStyleTest, NumbersAreFullUntilThePlayerChoosesShort) {
    PrefsStore::init();
    EXPECT_FALSE(NumberStyle::isShort());
    EXPECT_EQ(NumberStyle::whole(30718334690.0), "30,718,334,690");
}

}  // namespace
