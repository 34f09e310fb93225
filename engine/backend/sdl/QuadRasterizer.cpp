/*
 * Draws textured parallelograms into a 32-bit picture on the CPU. draw() inverts the quad's edges
 * to map pixels to texels, finds the covered pixels of each row and passes them to drawRow(),
 * which samples, tints and blends. With SSE2, drawRow() splits a row into clamped ends and an
 * unclamped middle, and copyRun() speeds up unscaled pictures; otherwise a plain loop clamps each
 * sample. Texels must have been through premultiply() beforehand, as the blending relies on it. No
 * state is kept between calls, so callers on different threads only need clips that do not
 * overlap.
 */
#include "engine/backend/sdl/QuadRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The x range (pixel centres) of one row where lo <= value(x) <= hi for value(x) = start + step·x.
bool span(double start, double step, double lo, double hi, double& from, double& to) {
    // On a constant row the whole range is in or out, and `from` and `to` stay as they were.
    if (step == 0.0) {
        return start >= lo && start <= hi;
    }
    double a = (lo - start) / step;
    double b = (hi - start) / step;
    if (a > b) {
        std::swap(a, b);
    }
    // Narrows the range passed in, so calls for s and then t leave their intersection. For start
    // -0.5 and step 0.25 within 0..1, x runs from 2 to 6.
    from = std::max(from, a);
    to = std::min(to, b);
    return from <= to;
}

// Everything one quad's pixels share.
struct Sampler {
    // Borrowed from the source picture; `pitch` below counts texels, not bytes.
    const uint32_t* pixels;
    std::ptrdiff_t pitch;
    int x0, x1, y0, y1;  // texels sampling stays within, inclusive
    bool linear;
    bool tinted;
    uint32_t scale[4];  // per channel b, g, r, a: 0..256, applied to premultiplied texels
};

#if defined(__SSE2__)

// Bilinear mix of the four texels around a sample: a b over c d, weights in 1/256.
inline __m128i filter(uint32_t a, uint32_t b, uint32_t c, uint32_t d, int fx, int fy, const __m128i zero) {
    // Lanes 0-3 the left column, 4-7 the right one; first down, then across.
    const __m128i top = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                                             _mm_cvtsi32_si128(static_cast<int>(b))),
                                          zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(c)),
                                                                _mm_cvtsi32_si128(static_cast<int>(d))),
                                             zero);
    // The weights add up to 256, so a sum is at most 255·256 = 65280 and fits an unsigned 16-bit
    // lane. With fy = 64, 200 over 100 gives (200·192 + 100·64) / 256 = 175.
    const __m128i down =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - fy))),
                                     _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fy)))),
                       8);
    const __m128i across =
        _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - fx)), _mm_set1_epi16(static_cast<short>(fx)));
    const __m128i weighted = _mm_mullo_epi16(down, across);
    // Shifting by 8 bytes brings the right column onto the left. Lanes 4-7 keep leftovers, so
    // callers may use only the low four.
    return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
}

// The texel sample at 16.16 (tx, ty) as 16-bit lanes b, g, r, a. `inside`: the four texels are
// known to lie within the source rectangle, so no clamping is needed.
template <bool inside>
inline __m128i sampleWide(const Sampler& s, int64_t tx, int64_t ty, const __m128i zero) {
    // The shift rounds towards minus infinity: -0.5 becomes texel -1 with a fraction of 128/256,
    // so samples left of or above the picture blend correctly.
    const int ix = static_cast<int>(tx >> 16);
    const int iy = static_cast<int>(ty >> 16);
    if (!s.linear) {
        const uint32_t* row = s.pixels + (inside ? iy : std::clamp(iy, s.y0, s.y1)) * s.pitch;
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[inside ? ix : std::clamp(ix, s.x0, s.x1)])),
                                 zero);
    }
    uint32_t a, b, c, d;
    // Reads one texel to the right and one row down without a check; drawRow() leaves a margin for
    // this.
    if (inside) {
        const uint32_t* p = s.pixels + iy * s.pitch + ix;
        a = p[0];
        b = p[1];
        c = p[s.pitch];
        d = p[s.pitch + 1];
    } else {
        // Clamping repeats the edge texel, so neighbouring pictures in a shared texture do not
        // bleed in.
        const uint32_t* rowA = s.pixels + std::clamp(iy, s.y0, s.y1) * s.pitch;
        const uint32_t* rowB = s.pixels + std::clamp(iy + 1, s.y0, s.y1) * s.pitch;
        const int xa = std::clamp(ix, s.x0, s.x1);
        const int xb = std::clamp(ix + 1, s.x0, s.x1);
        a = rowA[xa];
        b = rowA[xb];
        c = rowB[xa];
        d = rowB[xb];
    }
    if ((a | b | c | d) == 0) {
        return zero;  // premultiplied: all four fully clear
    }
    return filter(a, b, c, d, static_cast<int>((tx >> 8) & 0xFF), static_cast<int>((ty >> 8) & 0xFF), zero);
}

// Both choices are template parameters, so the loop carries no test for them. `out` is the start
// of the target row and x an absolute column, while tx and ty belong to pixel `first`.
template <bool inside, QuadRasterizer::Blend blend>
void shadeRunAs(const Sampler& s, uint32_t* out, int first, int end, int64_t tx, int64_t ty, int64_t stepX,
                int64_t stepY) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i scale = _mm_set_epi16(0, 0, 0, 0, static_cast<short>(s.scale[3]), static_cast<short>(s.scale[2]),
                                        static_cast<short>(s.scale[1]), static_cast<short>(s.scale[0]));
    const __m128i full = _mm_set1_epi16(256);
    for (int x = first; x < end; ++x, tx += stepX, ty += stepY) {
        __m128i src = sampleWide<inside>(s, tx, ty, zero);
        if (s.tinted) {
            // A scale of 256 leaves a channel exactly as it is, and 255·256 still fits the lane.
            src = _mm_srli_epi16(_mm_mullo_epi16(src, scale), 8);
        }
        if constexpr (blend == QuadRasterizer::Blend::Alpha) {
            // dst·(256 - a)/256 + src, premultiplied: clear leaves dst, full alpha gives src, no branch.
            const __m128i alpha = _mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(out[x])), zero);
            // Example: target 200 under a premultiplied 60 with alpha 128 gives 200·128/256 + 60 =
            // 160. Packing afterwards caps a sum above 255.
            const __m128i mixed =
                _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(full, alpha)), 8), src);
            out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
        } else if constexpr (blend == QuadRasterizer::Blend::Additive) {
            const __m128i light = _mm_packus_epi16(src, zero);
            const __m128i sum = _mm_adds_epu8(_mm_cvtsi32_si128(static_cast<int>(out[x])), light);
            // Colours saturate, so 200 + 100 gives 255. The target keeps its own alpha, since
            // added light does not change coverage.
            out[x] = (static_cast<uint32_t>(_mm_cvtsi128_si32(sum)) & 0x00FFFFFFu) | (out[x] & 0xFF000000u);
        } else {
            // A fully clear texel leaves the target alone; other texels replace it, with alpha
            // forced to 255.
            if (_mm_extract_epi16(src, 3) == 0) {
                continue;
            }
            out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(src, zero))) | 0xFF000000u;
        }
    }
}

// Turns the run-time blend into a template argument once per run instead of once per pixel.
template <bool inside>
void shadeRun(const Sampler& s, uint32_t* out, int first, int end, int64_t tx, int64_t ty, int64_t stepX, int64_t stepY,
              QuadRasterizer::Blend blend) {
    switch (blend) {
        case QuadRasterizer::Blend::Alpha:
            shadeRunAs<inside, QuadRasterizer::Blend::Alpha>(s, out, first, end, tx, ty, stepX, stepY);
            break;
        case QuadRasterizer::Blend::Additive:
            shadeRunAs<inside, QuadRasterizer::Blend::Additive>(s, out, first, end, tx, ty, stepX, stepY);
            break;
        case QuadRasterizer::Blend::Opaque:
            shadeRunAs<inside, QuadRasterizer::Blend::Opaque>(s, out, first, end, tx, ty, stepX, stepY);
            break;
    }
}

// A picture drawn upright at its own size, untinted (backgrounds, panels, buttons): every pixel of
// the run samples the same place between texels, so the run is one texel row, or a mix of two,
// laid over what is there, four pixels at a time. The arithmetic is the bilinear filter's and the
// blend's own, so the pixels are the same as through shadeRun.
bool copyRun(const Sampler& s, uint32_t* out, int first, int end, int64_t tx, int64_t ty, int64_t stepX, int64_t stepY,
             QuadRasterizer::Blend blend) {
    // Applies only when each pixel moves exactly one texel right and none down. A false result
    // means that nothing was drawn and the caller must shade the run itself.
    if (blend == QuadRasterizer::Blend::Additive || s.tinted || stepX != (int64_t{1} << 16) || stepY != 0) {
        return false;
    }
    const bool opaque = blend == QuadRasterizer::Blend::Opaque;
    // Subtracting `first` lets texels be indexed by target column: if the run starts at column 10
    // on texel 3, rowA[10] is texel 3.
    const uint32_t* rowA = s.pixels + (ty >> 16) * s.pitch + (tx >> 16) - first;
    const uint32_t* rowB = rowA + s.pitch;
    // One pair of fractions serves the whole run because the steps are whole texels. Nearest
    // sampling uses 0, which makes the run a plain copy of one row.
    const int fx = s.linear ? static_cast<int>((tx >> 8) & 0xFF) : 0;
    const int fy = s.linear ? static_cast<int>((ty >> 8) & 0xFF) : 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i keepA = _mm_set1_epi16(static_cast<short>(256 - fy));
    const __m128i takeB = _mm_set1_epi16(static_cast<short>(fy));
    const __m128i keepLeft = _mm_set1_epi16(static_cast<short>(256 - fx));
    const __m128i takeRight = _mm_set1_epi16(static_cast<short>(fx));
    const __m128i full = _mm_set1_epi16(256);
    const __m128i solid = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // Texels as 16-bit lanes, rows mixed by fy; then over the target (premultiplied alpha).
    auto down = [&](__m128i a, __m128i b) {
        // Skipping the mix at 0 changes no value, since a·256 >> 8 is a again. It also means rowB
        // is not read then.
        return fy == 0 ? a : _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keepA), _mm_mullo_epi16(b, takeB)), 8);
    };
    auto across = [&](__m128i left, __m128i right) {
        return fx == 0
                   ? left
                   : _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, keepLeft), _mm_mullo_epi16(right, takeRight)),
                                    8);
    };
    auto over = [&](__m128i src, __m128i dst) {
        // Spreads each pixel's alpha over its four lanes; a register holds two pixels here, so
        // both halves are shuffled.
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(full, alpha)), 8), src);
    };
    auto texels = [&](const uint32_t* row, int x, int count) {
        return count == 4 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x))
                          : _mm_cvtsi32_si128(static_cast<int>(row[x]));
    };
    int x = first;
    while (x < end) {
        // Groups of four, then single pixels: a run of 11 goes 4, 4, 1, 1, 1. The tail thus never
        // reads or writes beyond the run.
        const int count = x + 4 <= end ? 4 : 1;
        const __m128i a = texels(rowA, x, count);
        const __m128i b = fy == 0 ? a : texels(rowB, x, count);
        const __m128i target = count == 4 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x))
                                          : _mm_cvtsi32_si128(static_cast<int>(out[x]));
        __m128i low = down(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        __m128i high = down(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        if (fx != 0) {
            // The texels one to the right (inside runs keep them within the source rectangle).
            const __m128i a1 = texels(rowA, x + 1, count);
            const __m128i b1 = fy == 0 ? a1 : texels(rowB, x + 1, count);
            low = across(low, down(_mm_unpacklo_epi8(a1, zero), _mm_unpacklo_epi8(b1, zero)));
            high = across(high, down(_mm_unpackhi_epi8(a1, zero), _mm_unpackhi_epi8(b1, zero)));
        }
        if (!opaque) {
            low = over(low, _mm_unpacklo_epi8(target, zero));
            high = over(high, _mm_unpackhi_epi8(target, zero));
        }
        // Joins the two halves back into four pixels, saturating at 255.
        __m128i result = _mm_packus_epi16(low, high);
        if (opaque) {
            result = _mm_or_si128(result, solid);
        }
        if (count == 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), result);
        } else {
            out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(result));
        }
        x += count;
    }
    return true;
}

// The pixels [from, to) of a run where `value + step·k` (16.16) keeps lo <= value >> 16 <= hi.
void keepWithin(int64_t value, int64_t step, int lo, int hi, int count, int& from, int& to) {
    const int64_t low = static_cast<int64_t>(lo) << 16;
    // The largest 16.16 value whose whole part is still `hi`.
    const int64_t high = (static_cast<int64_t>(hi + 1) << 16) - 1;
    // A coordinate that does not change along the row either keeps the range or empties it.
    if (step == 0) {
        if (value < low || value > high) {
            to = from;
        }
        return;
    }
    // k where low <= value + step·k <= high.
    double a = static_cast<double>(low - value) / static_cast<double>(step);
    double b = static_cast<double>(high - value) / static_cast<double>(step);
    // A negative step, as in a flipped picture, crosses the upper bound first.
    if (a > b) {
        std::swap(a, b);
    }
    from = std::max(from, static_cast<int>(std::ceil(a)) + 1);  // one pixel of margin for rounding
    // `to` is exclusive, so using floor(b) without adding 1 leaves a pixel of margin at this end
    // as well.
    to = std::min(to, std::min(count, static_cast<int>(std::floor(b))));
}

// Returns the length of the row, counting pixels whose texel turns out clear.
long drawRow(const Sampler& s, uint32_t* out, int first, int last, int64_t tx, int64_t ty, int64_t stepX, int64_t stepY,
             QuadRasterizer::Blend blend) {
    const int count = last - first + 1;
    // Most of a row samples well inside the source rectangle: that part skips the clamping.
    int from = 0;
    int to = count;
    // Bilinear sampling also reads the next texel right and below, so the last column and row are
    // excluded from the unclamped part.
    const int margin = s.linear ? 1 : 0;
    // Example: a 100-texel picture at its own size, with tx starting at 0, has hi = 98 and gets
    // from = 1, to = 98. Pixels 1 to 97 skip clamping, while 0, 98 and 99 go through it.
    keepWithin(tx, stepX, s.x0, s.x1 - margin, count, from, to);
    keepWithin(ty, stepY, s.y0, s.y1 - margin, count, from, to);
    // Also catches a `from` beyond the row's end, which would make the split below draw outside
    // the row.
    if (from >= to) {
        shadeRun<false>(s, out, first, last + 1, tx, ty, stepX, stepY, blend);
        return count;
    }
    shadeRun<false>(s, out, first, first + from, tx, ty, stepX, stepY, blend);
    // Integer multiples of the step equal what stepping pixel by pixel would reach, so no seam
    // shows where the parts meet.
    const int64_t insideX = tx + stepX * from;
    const int64_t insideY = ty + stepY * from;
    // The fast path relies on the unclamped range, which is why only the middle part is offered to
    // it.
    if (!copyRun(s, out, first + from, first + to, insideX, insideY, stepX, stepY, blend)) {
        shadeRun<true>(s, out, first + from, first + to, insideX, insideY, stepX, stepY, blend);
    }
    shadeRun<false>(s, out, first + to, last + 1, tx + stepX * to, ty + stepY * to, stepX, stepY, blend);
    return count;
}

#else

inline uint32_t channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

// Follows the order of the SSE2 filter, first down and then across, cutting off the fraction after
// each mix; another order would round differently.
inline uint32_t sampleNarrow(const Sampler& s, int64_t tx, int64_t ty) {
    const int ix = static_cast<int>(tx >> 16);
    const int iy = static_cast<int>(ty >> 16);
    const uint32_t* rowA = s.pixels + std::clamp(iy, s.y0, s.y1) * s.pitch;
    if (!s.linear) {
        return rowA[std::clamp(ix, s.x0, s.x1)];
    }
    const uint32_t* rowB = s.pixels + std::clamp(iy + 1, s.y0, s.y1) * s.pitch;
    const int xa = std::clamp(ix, s.x0, s.x1);
    const int xb = std::clamp(ix + 1, s.x0, s.x1);
    const uint32_t a = rowA[xa], b = rowA[xb], c = rowB[xa], d = rowB[xb];
    // Four clear texels mix to 0 anyway, so this only saves the arithmetic.
    if ((a | b | c | d) == 0) {
        return 0;
    }
    const uint32_t fx = static_cast<uint32_t>((tx >> 8) & 0xFF);
    const uint32_t fy = static_cast<uint32_t>((ty >> 8) & 0xFF);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t left = (channel(a, shift) * (256 - fy) + channel(c, shift) * fy) >> 8;
        const uint32_t right = (channel(b, shift) * (256 - fy) + channel(d, shift) * fy) >> 8;
        out |= ((left * (256 - fx) + right * fx) >> 8) << shift;
    }
    return out;
}

// The plain version: each sample is clamped, so the row needs no splitting.
long drawRow(const Sampler& s, uint32_t* out, int first, int last, int64_t tx, int64_t ty, int64_t stepX, int64_t stepY,
             QuadRasterizer::Blend blend) {
    for (int x = first; x <= last; ++x, tx += stepX, ty += stepY) {
        uint32_t src = sampleNarrow(s, tx, ty);
        if (s.tinted) {
            uint32_t tinted = 0;
            for (int k = 0; k < 4; ++k) {
                tinted |= ((channel(src, k * 8) * s.scale[k]) >> 8) << (k * 8);
            }
            src = tinted;
        }
        const uint32_t alpha = src >> 24;
        // Additive drawing carries on because it uses only the colour channels and never looks at
        // the source's alpha.
        if (alpha == 0 && blend != QuadRasterizer::Blend::Additive) {
            continue;
        }
        uint32_t result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t d = channel(out[x], shift);
            const uint32_t c = channel(src, shift);
            uint32_t v = 0;
            // Channels are handled alike except at shift 24, the alpha byte, which additive
            // drawing keeps and opaque drawing sets to 255.
            switch (blend) {
                case QuadRasterizer::Blend::Alpha: v = std::min<uint32_t>(255, ((d * (256 - alpha)) >> 8) + c); break;
                case QuadRasterizer::Blend::Additive: v = shift == 24 ? d : std::min<uint32_t>(255, d + c); break;
                case QuadRasterizer::Blend::Opaque: v = shift == 24 ? 255 : c; break;
            }
            result |= v << shift;
        }
        if (blend == QuadRasterizer::Blend::Alpha && alpha >= 255) {
            result |= 0xFF000000u;
        }
        out[x] = result;
    }
    return last - first + 1;
}

#endif

}  // namespace

// Works in place and must run once per picture, since a second pass would darken translucent
// pixels again. Adding 127 rounds to nearest: 200 at alpha 128 becomes 100. Alpha 0 turns the
// whole pixel into 0, which the samplers' test for clear texels looks for.
void QuadRasterizer::premultiply(uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t c = pixels[i];
        const uint32_t a = c >> 24;
        if (a == 255) {
            continue;
        }
        const uint32_t r = (((c >> 16) & 0xFF) * a + 127) / 255;
        const uint32_t g = (((c >> 8) & 0xFF) * a + 127) / 255;
        const uint32_t b = ((c & 0xFF) * a + 127) / 255;
        pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

// Corners run top-left, top-right, bottom-right, bottom-left of the picture. The mapping uses
// corners 0, 1 and 3 and so assumes a parallelogram; corner 2 only widens the bounding box.
// Returns the number of pixels visited, 0 when there is nothing to draw.
long QuadRasterizer::draw(const Picture& target, const Clip& clip, const Source& source, const Corner (&c)[4],
                          uint32_t tint, Blend blend) {
    if (target.pixels == nullptr || source.pixels == nullptr || source.width <= 0 || source.height <= 0) {
        return 0;
    }
    // p = c0 + s·(c1 - c0) + t·(c3 - c0), s and t in [0, 1].
    const double e1x = c[1].x - c[0].x, e1y = c[1].y - c[0].y;
    const double e2x = c[3].x - c[0].x, e2y = c[3].y - c[0].y;
    // The signed area of the parallelogram, negative for a mirrored quad, which works just as
    // well. Near zero the quad has collapsed to a line and could not be inverted.
    const double det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-9) {
        return 0;
    }
    // How s and t change per pixel right and down. An upright 100×50 quad has det = 5000, so dsdx
    // = 50/5000 = 0.01 and dtdy = 100/5000 = 0.02, with the other two 0.
    const double dsdx = e2y / det, dsdy = -e2x / det;
    const double dtdx = -e1y / det, dtdy = e1x / det;

    const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // The box is half-open, with x1 and y1 excluded, and lies within both clip and target, so the
    // writes below need no further check. Corners from 10.3 to 20.2 give 10 to 21.
    const int x0 = std::max({clip.x0, 0, static_cast<int>(std::floor(minX))});
    const int x1 = std::min({clip.x1, target.width, static_cast<int>(std::ceil(maxX))});
    const int y0 = std::max({clip.y0, 0, static_cast<int>(std::floor(minY))});
    const int y1 = std::min({clip.y1, target.height, static_cast<int>(std::ceil(maxY))});
    if (x0 >= x1 || y0 >= y1) {
        return 0;
    }

    // Texel coordinates follow s (across) and t (down); sampling stays inside the source rectangle.
    const double u0 = c[0].u * source.width, u1 = c[1].u * source.width;
    const double v0 = c[0].v * source.height, v1 = c[3].v * source.height;
    Sampler sampler;
    sampler.pixels = source.pixels;
    sampler.pitch = source.pitch;
    // The small tolerance absorbs float error in u and v, which could otherwise pull in a
    // neighbouring column or row. For u from 0.25 to 0.5 of 256 texels, the range is 64 to 127.
    // Taking min and max covers flipped pictures.
    sampler.x0 = std::clamp(static_cast<int>(std::floor(std::min(u0, u1) + 1e-4)), 0, source.width - 1);
    sampler.x1 = std::clamp(static_cast<int>(std::ceil(std::max(u0, u1) - 1e-4)) - 1, sampler.x0, source.width - 1);
    sampler.y0 = std::clamp(static_cast<int>(std::floor(std::min(v0, v1) + 1e-4)), 0, source.height - 1);
    sampler.y1 = std::clamp(static_cast<int>(std::ceil(std::max(v0, v1) - 1e-4)) - 1, sampler.y0, source.height - 1);
    sampler.linear = source.linear;
    sampler.tinted = tint != 0xFFFFFFFFu;
    // Premultiplied: colour channels take the tint's colour and alpha, alpha takes the alpha.
    const uint32_t ta = (tint >> 24) & 0xFF;
    // Stretches 0..255 to 0..256 so that dividing by 256 leaves full strength unchanged: 255
    // becomes 256, 128 becomes 129, 127 stays.
    const uint32_t alphaScale = ta + (ta >> 7);  // 0..256
    for (int k = 0; k < 3; ++k) {
        const uint32_t tc = (tint >> (k * 8)) & 0xFF;
        // White at alpha 128 gives 256·129 >> 8 = 129 for each colour, so a texel channel of 200
        // comes out as 100.
        sampler.scale[k] = ((tc + (tc >> 7)) * alphaScale) >> 8;
    }
    sampler.scale[3] = alphaScale;
    // Texel centres lie at .5, and the bilinear mix counts from centres. An unscaled picture on
    // whole pixels thus lands on fraction 0 and stays sharp.
    const double half = source.linear ? 0.5 : 0.0;
    auto fixed = [](double value) { return static_cast<int64_t>(std::llround(value * 65536.0)); };
    // Moving one pixel right changes u through s and v through t. 64 texels across an upright
    // 128-pixel quad give a step of 0.5, stored as 32768; a rotated quad has both steps.
    const int64_t stepX = fixed(dsdx * (u1 - u0));
    const int64_t stepY = fixed(dtdx * (v1 - v0));

    long covered = 0;
    for (int y = y0; y < y1; ++y) {
        // s and t at the centre of pixel x of this row: row + step·(x + 0.5).
        const double cy = y + 0.5 - c[0].y;
        // Each row is computed from its own y and not carried over from the row above, so
        // splitting the clip into bands of rows gives the same pixels.
        const double sRow = cy * dsdy - c[0].x * dsdx;
        const double tRow = cy * dtdy - c[0].x * dtdx;
        // The first and last pixel centres within the box; the spans below trim them to the quad's
        // real edges.
        double from = x0 + 0.5;
        double to = x1 - 0.5;
        if (!span(sRow, dsdx, 0.0, 1.0, from, to) || !span(tRow, dtdx, 0.0, 1.0, from, to)) {
            continue;
        }
        // Turns centres back into columns, so 10.5 is column 10. The tolerance keeps a centre that
        // lies on an edge from being lost to rounding.
        const int first = static_cast<int>(std::ceil(from - 0.5 - 1e-9));
        const int last = static_cast<int>(std::floor(to - 0.5 + 1e-9));
        if (first > last) {
            continue;
        }
        const double sFirst = sRow + dsdx * (first + 0.5);
        const double tFirst = tRow + dtdx * (first + 0.5);
        // The texel position is worked out in double for the first pixel only; the rest of the row
        // adds fixed-point steps.
        const int64_t tx = fixed(u0 + sFirst * (u1 - u0) - half);
        const int64_t ty = fixed(v0 + tFirst * (v1 - v0) - half);
        covered += drawRow(sampler, target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, first, last, tx, ty,
                           stepX, stepY, blend);
    }
    return covered;
}

}  // namespace engine
