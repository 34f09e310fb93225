/*
 * Checks the packer on a crowded mix of sizes, on exact atlas sizes for small inputs, and on
 * inputs it must refuse. Results come back in input order, and an empty optional means that no
 * atlas can hold the input.
 */
#include "assetgen/writers/AtlasPacker.h"

#include <gtest/gtest.h>

using assetgen::AtlasPacker;
using assetgen::PackRect;

namespace {

bool overlap(const PackRect& a, const PackRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST(AtlasPacker, PlacesEveryRectInsideWithoutOverlap)
{
    std::vector<std::pair<int, int>> sizes;
    // Remainders give a repeatable mix, 8 to 157 wide and 6 to 135 high, before two much larger
    // rects.
    for (int i = 0; i < 120; ++i)
        sizes.emplace_back(8 + (i * 37) % 150, 6 + (i * 53) % 130);
    sizes.emplace_back(640, 140);
    sizes.emplace_back(586, 740);
    auto packed = AtlasPacker::pack(sizes);
    ASSERT_TRUE(packed.has_value());
    ASSERT_EQ(packed->rects.size(), sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackRect& r = packed->rects[i];
        EXPECT_EQ(r.width, sizes[i].first);
        EXPECT_EQ(r.height, sizes[i].second);
        EXPECT_GE(r.x, AtlasPacker::kGap);
        EXPECT_GE(r.y, AtlasPacker::kGap);
        EXPECT_LE(r.x + r.width, packed->atlasWidth) << "rect " << i;
        EXPECT_LE(r.y + r.height, packed->atlasHeight) << "rect " << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(r, packed->rects[j])) << "rects " << j << " and " << i;
    }
}

TEST(AtlasPacker, PicksTheSmallestPowerOfTwoThatHolds)
{
    struct Case {
        int w, h, count;
        int wantW, wantH;
    };
    // Two rects 100 wide need more than 128, hence 256 by 128. 500 by 20 gets 512 by 256 rather
    // than a flatter 512 by 32.
    for (auto c : {Case{10, 10, 1, 16, 16}, Case{100, 100, 1, 128, 128}, Case{100, 100, 2, 256, 128},
                   Case{500, 20, 1, 512, 256}})
    {
        std::vector<std::pair<int, int>> sizes(static_cast<size_t>(c.count), {c.w, c.h});
        auto packed = AtlasPacker::pack(sizes);
        ASSERT_TRUE(packed.has_value());
        EXPECT_EQ(packed->atlasWidth, c.wantW) << c.count << " x " << c.w << "x" << c.h;
        EXPECT_EQ(packed->atlasHeight, c.wantH) << c.count << " x " << c.w << "x" << c.h;
    }
}

TEST(AtlasPacker, RefusesWhatCannotFit)
{
    // One rect is too wide by itself. The five squares are too much together: they cover
    // 20,971,520 pixels, while a 4096 square has 16,777,216.
    EXPECT_FALSE(AtlasPacker::pack({{4096, 10}}).has_value());
    EXPECT_FALSE(AtlasPacker::pack(std::vector<std::pair<int, int>>(5, {2048, 2048})).has_value());
}
