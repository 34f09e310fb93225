/*
 * Checks how SectionBands maps a distance in km to a band number, a band to its scroll rate, and a
 * distance to the marker's x position. Bands are half-open, so a boundary value belongs to the
 * band it starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/SectionBands.h"

using hullcraft::SectionBands;

TEST(SectionBands, EachBandHoldsItsLowerBoundAndNotItsUpperOne) {
    struct Case {
        double km;
        int band;
    };
    for (auto [km, band] : {Case{0.0, 0}, Case{11.999, 0}, Case{12.0, 1}, Case{49.99, 1}, Case{50.0, 2},
                            Case{699.9, 4}, Case{700.0, 5}, Case{1000.0, 6}, Case{49999.0, 6}, Case{50000.0, 7},
                            Case{77999999.0, 20}, Case{78000000.0, 21}, Case{1e12, 21}}) {
        EXPECT_EQ(SectionBands::bandOf(km), band) << km << " km";
    }
    for (int b = 1; b < SectionBands::kCount; ++b) {
        EXPECT_EQ(SectionBands::bandOf(SectionBands::startKm(b)), b) << "band " << b;
        // The largest double below a band's start must still fall in the previous band, which
        // catches a > written for >=.
        EXPECT_EQ(SectionBands::bandOf(std::nextafter(SectionBands::startKm(b), 0.0)), b - 1) << "band " << b;
    }
}

TEST(SectionBands, ANegativeOrBrokenDistanceIsInNoBand) {
    EXPECT_EQ(SectionBands::bandOf(-0.01), -1);
    // NaN compares false with everything, so a plain search through the bounds could put it in
    // some band.
    EXPECT_EQ(SectionBands::bandOf(std::numeric_limits<double>::quiet_NaN()), -1);
}

TEST(SectionBands, ScrollRatesWithTheAsteroidBeltNearlyStill) {
    EXPECT_FLOAT_EQ(SectionBands::scrollRate(0), 1.0f);
    EXPECT_FLOAT_EQ(SectionBands::scrollRate(5), 0.1f);
    EXPECT_FLOAT_EQ(SectionBands::scrollRate(21), 2.0f);
    EXPECT_FLOAT_EQ(SectionBands::scrollRate(99), 2.0f) << "out of the table: the nearest band";
}

// Linear from x 44 to 608: halfway, at 39000000 km, it is 44 + 564 / 2 = 326. Distances outside
// the line are clamped to its ends.
TEST(SectionBands, TheMarkerRunsFromTheStartToTheEndOfTheLineAndStaysThere) {
    struct Case {
        double km;
        float x;
    };
    for (auto [km, x] : {Case{0.0, 44.0f}, Case{0.99, 44.0f}, Case{39000000.0, 326.0f}, Case{78000000.0, 608.0f},
                         Case{90000000.0, 608.0f}, Case{-5.0, 44.0f}}) {
        EXPECT_FLOAT_EQ(SectionBands::markerX(km), x) << km << " km";
    }
}
