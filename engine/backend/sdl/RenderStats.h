// What drawing one frame took, for benchmarks and tests: rectangles drawn and the calls made.
#pragma once

namespace engine {

struct RenderStats {
    int commands = 0;       // draw list entries
    int quads = 0;          // rectangles drawn (sprites, colour rects, labels, placeholders)
    int geometryCalls = 0;  // SDL_RenderGeometry calls
    int fills = 0;          // upright plain rectangles, filled directly
    int rasterised = 0;     // quads drawn by the quad rasterizer (software targets)
    long rasterisedPixels = 0;
};

}  // namespace engine
