// The drawing moves every round world shares, so planets, moons and stations all sit in the same
// light: lit from the top left like the HUD's balls, a dark night side at the bottom right, a thin
// atmosphere halo and a neon rim on the lit edge.
#pragma once

#include "assetgen/Rng.h"
#include "assetgen/painters/Canvas.h"

namespace assetgen {

struct Disc {
    double cx = 0;
    double cy = 0;
    double r = 0;
};

class SphereKit {
public:
    // The disc centred in the box (x, y, w, h) with radius margin × half the shorter side.
    static Disc fit(double x, double y, double w, double h, double margin);

    // A soft halo from the rim outward by `reach` × r (draw it before the body).
    static void halo(const Canvas& c, const Disc& d, const Color& color, double reach);
    // Fills the disc with `base` and clips to it: everything until endSurface stays on the ball.
    static void beginSurface(const Canvas& c, const Disc& d, const Color& base);
    // Day and night shading (night 0..1), then lifts the clip and draws the lit rim in `rim`.
    static void endSurface(const Canvas& c, const Disc& d, double night, const Color& rim);

    // A closed wobbly shape around (x, y) of radii rx, ry; `rough` 0..1 is how far the edge strays.
    static void blob(const Canvas& c, double x, double y, double rx, double ry, Rng& rng, double rough);
    // Horizontal bands across the disc, their edges waving (gas giants); colours cycle through `tones`.
    static void bands(const Canvas& c, const Disc& d, const Color* tones, int toneCount, int count, Rng& rng,
                      double wave);
    // Bowl-shaped craters scattered over the disc.
    static void craters(const Canvas& c, const Disc& d, Rng& rng, int count, const Color& base, double maxSize);
    // A tilted ring around the disc, the back half or the front half (front: below the centre line).
    static void ring(const Canvas& c, const Disc& d, double inner, double outer, double tilt, double squash,
                     const Color& color, bool front);
    // A four-point twinkle.
    static void sparkle(const Canvas& c, double x, double y, double size, const Color& color);
};

}  // namespace assetgen
