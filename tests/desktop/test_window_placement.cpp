/*
 * Checks that a window placement survives a trip through its file, and that malformed or
 * out-of-range text gives no placement.
 */
#include "WindowPlacement.h"

#include <gtest/gtest.h>

#include "session/TempDir.h"

namespace {

TEST(WindowPlacement, ReadsBackWhatItWrote) {
    session::TempDir dir;
    const std::string path = dir.path() + "/" + WindowPlacementFile::kFileName;
    EXPECT_FALSE(WindowPlacementFile::read(path).has_value());
    // Negative positions are valid; 160 and 16384 are sizes that must still pass.
    for (const WindowPlacement& p : {WindowPlacement{120, 40, 540, 960}, WindowPlacement{-1800, -20, 160, 16384}}) {
        ASSERT_TRUE(WindowPlacementFile::write(path, p));
        EXPECT_EQ(WindowPlacementFile::read(path), p);
    }
}

TEST(WindowPlacement, RefusesTextThatIsNotAUsablePlacement) {
    // Too few, non-numeric or extra fields, then sizes and positions out of range, then a wrong
    // separator.
    for (const char* text : {"", "12 34 540", "a b c d", "0 0 540 960 7", "0 0 100 960", "0 0 540 20000",
                             "0 99999999 540 960", "0 0 -540 960", "0 0 540x960 1"}) {
        EXPECT_FALSE(WindowPlacementFile::parse(text).has_value()) << '"' << text << '"';
    }
    EXPECT_EQ(WindowPlacementFile::parse(" 10 20 640 1136\n"), (WindowPlacement{10, 20, 640, 1136}));
}

}  // namespace
