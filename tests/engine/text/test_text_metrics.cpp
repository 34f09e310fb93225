/*
 * Checks TextMetrics::estimate through inequalities, not exact sizes: wide characters outmeasure
 * Latin ones, malformed bytes still get a width, and a narrow box makes the text taller.
 */
#include "engine/text/TextMetrics.h"

#include <gtest/gtest.h>

using engine::TextMetrics;
using engine::TextStyle;

TEST(TextMetrics, WideCharactersMeasureWiderThanLatinOnes) {
    TextStyle style;
    style.fontSize = 10;
    EXPECT_GT(TextMetrics::estimate("반물질", style).width, TextMetrics::estimate("abc", style).width);
    EXPECT_GT(TextMetrics::estimate("\xff\xfe", style).width, 0) << "malformed bytes still measure";
    style.dimensions = {30, 0};
    EXPECT_GT(TextMetrics::estimate("abcdefghijkl", style).height, 15) << "wraps at the box width";
}
