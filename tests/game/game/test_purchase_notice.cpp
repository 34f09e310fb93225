/*
 * Checks the texts made for gains and rate changes, comparing whole strings with sign, separators
 * and decimals.
 */
#include <gtest/gtest.h>

#include "game/GamePurchaseNotice.h"

using hullcraft::GamePurchaseNotice;

namespace {

// The notice shows the first digit of even the smallest gain, and percentages of the rate before.
TEST(PurchaseNoticeFigures, SmallGainsShowTheirFirstDigitAndRatesTheirShareOfTheOldRate) {
    struct Figure { double delta; const char* want; };
    // Two decimals are the minimum: 10/3600 is 0.00277..., which would read as 0.00, so a third is
    // added and rounds to +0.003.
    for (auto [delta, want] : {Figure{0.03, "+0.03"}, Figure{10.0 / 3600.0, "+0.003"}, Figure{0.00012, "+0.0001"},
                               Figure{-1.25, "-1.25"}, Figure{1234.5, "+1,234.50"}}) {
        EXPECT_EQ(GamePurchaseNotice::signedFigure(delta, 2), want) << "delta " << delta;
    }
    struct Share { float before; float after; const char* want; };
    // A rate of 0 can't be divided by; the expected text is then the gain times 100.
    for (auto [before, after, want] : {Share{1.0f, 1.2f, "+20%"}, Share{1.2f, 1.44f, "+20%"}, Share{1.0f, 1.025f, "+2.5%"},
                                       Share{2.0f, 1.0f, "-50%"}, Share{1.0f, 1.02f, "+2%"}, Share{0.0f, 0.5f, "+50%"}}) {
        EXPECT_EQ(GamePurchaseNotice::percentChange(before, after), want) << before << " -> " << after;
    }
}

}  // namespace
