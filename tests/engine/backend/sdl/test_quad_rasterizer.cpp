/*
 * Checks the software quad rasterizer on small pictures in memory. A test makes a Target filled
 * with grey and a Texture, hands draw() four corners with their texture positions, and then looks
 * at the pixels or at the returned number of pixels drawn. Colours are 32-bit words with alpha in
 * the top byte, followed by red, green and blue. Texels and tints are written with straight alpha,
 * and Texture premultiplies its texels because the rasterizer's sources are expected in that form.
 */
#include "engine/backend/sdl/QuadRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using engine::QuadRasterizer;
using Blend = QuadRasterizer::Blend;

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;
// Neither black nor white, so an untouched pixel can be told from one that was cleared, and blends
// have something below to show.
constexpr uint32_t kBackground = 0xFF202020u;

struct Target {
    explicit Target(int w, int h) : pixels(static_cast<size_t>(w) * static_cast<size_t>(h), kBackground), width(w), height(h) {}
    // The width is given twice because rows follow each other without padding. The result points
    // into pixels, so the Target must outlive its use.
    QuadRasterizer::Picture picture() { return {pixels.data(), width, width, height}; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    std::vector<uint32_t> pixels;
    int width;
    int height;
};

struct Texture {
    // Premultiplies its own copy once, in place; source() then hands out a view of it that is
    // valid as long as the Texture lives.
    Texture(int w, int h, std::vector<uint32_t> data) : pixels(std::move(data)), width(w), height(h) {
        QuadRasterizer::premultiply(pixels.data(), pixels.size());
    }
    QuadRasterizer::Source source(bool linear) const { return {pixels.data(), width, width, height, linear}; }
    std::vector<uint32_t> pixels;
    int width;
    int height;
};

// An upright quad from (x0, y0) to (x1, y1) showing the whole source.
void upright(QuadRasterizer::Corner (&c)[4], float x0, float y0, float x1, float y1) {
    c[0] = {x0, y0, 0, 0};
    c[1] = {x1, y0, 1, 0};
    c[2] = {x1, y1, 1, 1};
    c[3] = {x0, y1, 0, 1};
}

int channel(uint32_t c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// Shifts 0, 8 and 16 are blue, green and red; alpha isn't compared.
void expectNear(uint32_t got, uint32_t want, int tolerance, const char* what) {
    for (int shift : {0, 8, 16}) {
        EXPECT_NEAR(channel(got, shift), channel(want, shift), tolerance) << what << " channel " << shift;
    }
}

// Larger than the targets used here, so draw() must also stop at the target's own edges.
const QuadRasterizer::Clip kWhole{0, 0, 1000, 1000};

TEST(QuadRasterizer, CoversThePixelsWhoseCentresAreInside) {
    Target target(10, 10);
    const Texture white(1, 1, {kWhite});
    QuadRasterizer::Corner c[4];
    upright(c, 2.0f, 2.0f, 6.0f, 5.0f);
    // Pixels 2 to 5 across and 2 to 4 down have their centres inside, 4 * 3 = 12. Pixel 6 has its
    // centre at 6.5, beyond the right edge at 6.
    EXPECT_EQ(QuadRasterizer::draw(target.picture(), kWhole, white.source(false), c, kWhite, Blend::Opaque), 12);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 5;
            EXPECT_EQ(target.at(x, y), inside ? kWhite : kBackground) << x << "," << y;
        }
    }
}

TEST(QuadRasterizer, TexelsLandWhereTheCornersSay) {
    // red green / blue white, drawn 1:1, then a quarter turn clockwise.
    const Texture quadrants(2, 2, {kRed, kGreen, kBlue, kWhite});
    struct Case {
        const char* what;
        QuadRasterizer::Corner corners[4];
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    // Each corner is {x, y, u, v}. In the quarter turn, the picture's top left (0, 0) sits at the
    // target's top right (4, 0), so red shows there, and its bottom left (0, 1) sits at the
    // target's top left, which turns blue.
    const Case cases[] = {
        {"upright", {{0, 0, 0, 0}, {4, 0, 1, 0}, {4, 4, 1, 1}, {0, 4, 0, 1}}, kRed, kGreen, kBlue, kWhite},
        {"quarter turn", {{4, 0, 0, 0}, {4, 4, 1, 0}, {0, 4, 1, 1}, {0, 0, 0, 1}}, kBlue, kRed, kWhite, kGreen},
        {"flipped", {{0, 0, 1, 0}, {4, 0, 0, 0}, {4, 4, 0, 1}, {0, 4, 1, 1}}, kGreen, kRed, kWhite, kBlue},
    };
    for (const Case& k : cases) {
        Target target(4, 4);
        QuadRasterizer::draw(target.picture(), kWhole, quadrants.source(false), k.corners, kWhite, Blend::Opaque);
        EXPECT_EQ(target.at(0, 0), k.topLeft) << k.what;
        EXPECT_EQ(target.at(3, 0), k.topRight) << k.what;
        EXPECT_EQ(target.at(0, 3), k.bottomLeft) << k.what;
        EXPECT_EQ(target.at(3, 3), k.bottomRight) << k.what;
    }
}

TEST(QuadRasterizer, StaysInsideTheClipAndTheTarget) {
    Target target(10, 10);
    const Texture white(1, 1, {kWhite});
    QuadRasterizer::Corner c[4];
    upright(c, -5.0f, -5.0f, 15.0f, 15.0f);
    // The clip is left, top, right, bottom, with the last two excluded: 3 columns times 4 rows
    // make 12 pixels, although the quad covers the whole target.
    EXPECT_EQ(QuadRasterizer::draw(target.picture(), {3, 4, 6, 8}, white.source(true), c, kWhite, Blend::Alpha), 12);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 3 && x < 6 && y >= 4 && y < 8;
            EXPECT_EQ(target.at(x, y), inside ? kWhite : kBackground) << x << "," << y;
        }
    }
    // This quad is within kWhole but past the 10 x 10 target, so nothing may be written. The flat
    // one below has no area and must draw nothing either.
    upright(c, 20.0f, 20.0f, 30.0f, 30.0f);
    EXPECT_EQ(QuadRasterizer::draw(target.picture(), kWhole, white.source(true), c, kWhite, Blend::Alpha), 0);
    const QuadRasterizer::Corner flat[4] = {{1, 1, 0, 0}, {5, 1, 1, 0}, {5, 1, 1, 1}, {1, 1, 0, 1}};
    EXPECT_EQ(QuadRasterizer::draw(target.picture(), kWhole, white.source(true), flat, kWhite, Blend::Alpha), 0);
}

TEST(QuadRasterizer, BlendsAsTheDrawListAsks) {
    struct Case {
        const char* what;
        uint32_t texel;  // straight alpha
        uint32_t tint;
        Blend blend;
        uint32_t want;  // over kBackground
    };
    // For "half over", red is 255 * 128/255 + 32 * 127/255, about 144, and green and blue keep 32
    // * 127/255, about 16. "Additive half" adds 128 to the full 32 and gives 160, or 0xA0. The
    // tolerance of 3 absorbs rounding.
    for (const Case& k : {Case{"opaque over", 0xFF4080C0u, kWhite, Blend::Alpha, 0xFF4080C0u},
                          Case{"half over", 0x80FF0000u, kWhite, Blend::Alpha, 0xFF8F1010u},
                          Case{"tint halves opacity", 0xFFFF0000u, 0x80FFFFFFu, Blend::Alpha, 0xFF8F1010u},
                          Case{"tint colours", 0xFFFFFFFFu, 0xFF00FF00u, Blend::Alpha, 0xFF00FF00u},
                          Case{"clear leaves it", 0x00FFFFFFu, kWhite, Blend::Alpha, kBackground},
                          Case{"additive", 0xFF406080u, kWhite, Blend::Additive, 0xFF6080A0u},
                          Case{"additive saturates", 0xFFF0F0F0u, kWhite, Blend::Additive, 0xFFFFFFFFu},
                          Case{"additive half", 0x80FF0000u, kWhite, Blend::Additive, 0xFFA02020u},
                          Case{"opaque ignores below", 0xFF102030u, kWhite, Blend::Opaque, 0xFF102030u}}) {
        // With a single texel, smoothing has nothing to mix in, so both ways of sampling must give
        // the same colour.
        for (bool linear : {false, true}) {
            Target target(4, 4);
            const Texture texel(1, 1, {k.texel});
            QuadRasterizer::Corner c[4];
            upright(c, 0, 0, 4, 4);
            QuadRasterizer::draw(target.picture(), kWhole, texel.source(linear), c, k.tint, k.blend);
            expectNear(target.at(1, 1), k.want, 3, k.what);
        }
    }
}

TEST(QuadRasterizer, SmoothingNeverReachesOutsideTheSourceRectangle) {
    // An atlas of a grey frame between bright neighbours; the quad shows the grey frame only.
    std::vector<uint32_t> atlas(12 * 4, 0xFFFFFFFFu);
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 8; ++x) {
            atlas[static_cast<size_t>(y) * 12 + static_cast<size_t>(x)] = 0xFF404040u;
        }
    }
    const Texture texture(12, 4, atlas);
    Target target(40, 40);
    const float angle = 0.6f;
    const float cx = 20, cy = 20, h = 15;
    const float ca = std::cos(angle) * h, sa = std::sin(angle) * h;
    // The quad is a square of side 30, turned by 0.6 radians about the centre, with u running from
    // 4/12 to 8/12, just the grey columns. Its area is 900, so more than 600 pixels drawn shows
    // that the check below has plenty to look at.
    const QuadRasterizer::Corner c[4] = {{cx - ca + sa, cy - sa - ca, 4.0f / 12, 0},
                                         {cx + ca + sa, cy + sa - ca, 8.0f / 12, 0},
                                         {cx + ca - sa, cy + sa + ca, 8.0f / 12, 1},
                                         {cx - ca - sa, cy - sa + ca, 4.0f / 12, 1}};
    EXPECT_GT(QuadRasterizer::draw(target.picture(), kWhole, texture.source(true), c, kWhite, Blend::Alpha), 600);
    for (uint32_t p : target.pixels) {
        // The match is exact: a white neighbour leaking in at the edge of the source would
        // brighten the grey, and a softened outline would mix it with the background.
        EXPECT_TRUE(p == kBackground || p == 0xFF404040u) << std::hex << p;
    }
}

TEST(QuadRasterizer, PremultipliesStraightAlpha) {
    std::vector<uint32_t> pixels{0xFFFF8040u, 0x80FF8040u, 0x00FFFFFFu};
    QuadRasterizer::premultiply(pixels.data(), pixels.size());
    EXPECT_EQ(pixels[0], 0xFFFF8040u);
    // Alpha 0x80 is about half, so 0xFF, 0x80 and 0x40 become 0x80, 0x40 and 0x20. With alpha 0
    // the colour is wiped as well.
    EXPECT_EQ(pixels[1], 0x80804020u);
    EXPECT_EQ(pixels[2], 0x00000000u);
}

}  // namespace

// A picture drawn upright at its own size takes a quicker path through whole rows; its pixels must
// be those of the general path, which a width off by a hair forces (within one step of rounding).
// Opaque drawing is for pictures without transparency, as the renderer uses it.
TEST(QuadRasterizer, AnUprightPictureAtItsOwnSizeIsDrawnAsAnyOther) {
    auto noise = [](bool opaque) {
        std::vector<uint32_t> texels(24 * 16);
        for (size_t i = 0; i < texels.size(); ++i) {
            // Multiplying the index scatters the bits but gives the same texels on each run, so a
            // failure can be repeated.
            const auto n = static_cast<uint32_t>(i * 2654435761u);
            const uint32_t alpha = opaque ? 0xFFu : (i % 5 == 0 ? 0u : n >> 24);  // straight alpha, some clear
            texels[i] = (alpha << 24) | (n & 0x00FFFFFFu);
        }
        return texels;
    };
    struct Case {
        const char* what;
        float x, y;  // top-left corner, target pixels
    };
    for (const Case& k : {Case{"on pixel edges", 3, 2}, Case{"between pixels across", 3.25f, 2},
                          Case{"between pixels down", 3, 2.5f}, Case{"between both", 3.75f, 2.375f}}) {
        for (Blend blend : {Blend::Alpha, Blend::Opaque}) {
            const Texture texture(24, 16, noise(blend == Blend::Opaque));
            for (bool linear : {true, false}) {
                Target quick(40, 30);
                Target general(40, 30);
                for (size_t i = 0; i < quick.pixels.size(); ++i) {
                    // Both targets start from the same varied picture, so a blend that reads the
                    // wrong pixel below shows up. Larger products spill into the alpha byte, which
                    // is already full and stays 0xFF.
                    quick.pixels[i] = general.pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 40503u);
                }
                QuadRasterizer::Corner c[4];
                upright(c, k.x, k.y, k.x + 24, k.y + 16);
                const long drawn = QuadRasterizer::draw(quick.picture(), kWhole, texture.source(linear), c, kWhite, blend);
                // The width becomes 24.00048 instead of 24. That is enough to leave the quicker
                // path, but moves the right edge over no further pixel centre, so both calls must
                // report the same count.
                upright(c, k.x, k.y, k.x + 24 * 1.00002f, k.y + 16);
                EXPECT_EQ(QuadRasterizer::draw(general.picture(), kWhole, texture.source(linear), c, kWhite, blend), drawn)
                    << k.what;
                int worst = 0;
                for (size_t i = 0; i < quick.pixels.size(); ++i) {
                    for (int shift : {0, 8, 16, 24}) {
                        // The largest difference is taken over the whole target and all four
                        // channels, so a pixel that one path alone writes outside the picture
                        // counts too.
                        worst = std::max(worst, std::abs(channel(quick.pixels[i], shift) - channel(general.pixels[i], shift)));
                    }
                }
                EXPECT_LE(worst, 1) << k.what << (blend == Blend::Alpha ? ", alpha" : ", opaque")
                                    << (linear ? ", smoothed" : ", nearest");
            }
        }
    }
}
