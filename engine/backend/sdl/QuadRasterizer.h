// Draws turned, scaled or flipped textured quads straight into a 32-bit ARGB picture: bilinear or
// nearest sampling kept inside the quad's source rectangle (no bleeding from atlas neighbours),
// tint and opacity, alpha, additive or opaque blending, inside a clip rectangle. SDL's software
// renderer fills turned triangles through its slowest per-pixel path and draws on one thread;
// offscreen frames draw every quad with this instead, a band of rows per thread.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class QuadRasterizer {
public:
    struct Picture {
        uint32_t* pixels = nullptr;  // 0xAARRGGBB
        int pitch = 0;               // pixels per row
        int width = 0;
        int height = 0;
    };
    struct Source {
        const uint32_t* pixels = nullptr;  // 0xAARRGGBB with premultiplied alpha (see premultiply)
        int pitch = 0;
        int width = 0;
        int height = 0;
        bool linear = true;
    };
    struct Corner {
        float x, y;  // target pixels, y down
        float u, v;  // 0..1 of the source
    };
    struct Clip {
        int x0, y0, x1, y1;  // target pixels, half-open
    };
    enum class Blend { Alpha, Additive, Opaque };

    // `corners` are top-left, top-right, bottom-right, bottom-left of the quad as drawn (a
    // parallelogram); a pixel is drawn when its centre lies inside, edges included. `tint` is
    // 0xAARRGGBB in straight alpha. Returns the pixels covered.
    static long draw(const Picture& target, const Clip& clip, const Source& source, const Corner (&corners)[4],
                     uint32_t tint, Blend blend);

    // Straight-alpha 0xAARRGGBB pixels to the premultiplied form sources hold.
    static void premultiply(uint32_t* pixels, std::size_t count);
};

}  // namespace engine
