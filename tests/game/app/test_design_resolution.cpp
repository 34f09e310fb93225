/*
 * Checks which design size DesignResolution::forFrame picks for a frame, with both sides of one
 * boundary: 639 wide gives 636x1060, while 640 wide at the same height gives 640x1136.
 */
#include <gtest/gtest.h>

#include "app/DesignResolution.h"

using hullcraft::DesignResolution;

TEST(DesignResolution, FrameSizesPickTheirRow) {
    struct Case { float w, h, wantW, wantH; };
    for (auto c : {Case{480, 800, 636, 1060}, Case{639, 1136, 636, 1060}, Case{640, 1136, 640, 1136},
                   Case{1536, 2048, 768, 1024}, Case{768, 1024, 768, 1024}, Case{720, 1280, 640, 1136},
                   Case{1080, 1920, 640, 1136}, Case{1200, 1025, 640, 1136}}) {
        DesignResolution d = DesignResolution::forFrame(c.w, c.h);
        EXPECT_EQ(d.width, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(d.height, c.wantH) << c.w << "x" << c.h;
    }
}
