// Draws one frame's draw list with an SDL renderer: the design area placed by the show-all
// viewport with black bars around it, quads as triangles (rotation, scale, tint, opacity, flips,
// additive blend), consecutive quads of one texture and blend in one geometry call, clip rects,
// labels from the label cache, and a magenta checker where a picture is missing. Into a software
// target, every quad whose picture has readable pixels is instead drawn by the quad rasterizer:
// the frame's quads are gathered and drawn at once, the target split into bands over the helper
// threads, each band drawing every quad in order, so frames are the same on any number of threads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL_render.h>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/QuadRasterizer.h"
#include "engine/backend/sdl/RasterWorkers.h"
#include "engine/backend/sdl/RenderStats.h"
#include "engine/core/DrawList.h"

namespace engine {

class LabelCache;
class TextureTable;

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, TextureTable& textures, LabelCache& labels);

    // Clears the whole target to black and draws the list into the viewport's design area.
    void draw(const DrawList& list, const Viewport& viewport);
    // Off: every quad is its own geometry call (benchmarks compare).
    void setBatching(bool batching) { m_batching = batching; }
    // The 32-bit picture the SDL software renderer draws into, when there is one: quads are then
    // rasterised straight into it, on `threads` helper threads when the frame is large (negative:
    // as the machine allows). Null: everything goes through SDL.
    void setSoftwareTarget(SDL_Surface* surface, int threads = -1);
    const RenderStats& lastFrame() const { return m_stats; }

private:
    struct Corner {
        float x;  // node space
        float y;
        float u;  // 0..1 of the texture
        float v;
    };

    // A quad waiting for the rasterizer: target pixels, its clip and what it samples.
    struct RasterQuad {
        QuadRasterizer::Corner corners[4];  // top-left, top-right, bottom-right, bottom-left on screen
        QuadRasterizer::Clip clip;
        const QuadRasterizer::Source* source;
        uint32_t tint;  // 0xAARRGGBB, straight alpha
        QuadRasterizer::Blend blend;
        float top, bottom;  // rows the corners span
    };

    void drawQuad(const DrawCommand& command);
    void drawSolid(const DrawCommand& command);
    void drawText(const DrawCommand& command);
    // Four corners counter-clockwise from the node's bottom-left, in node space. An opaque picture
    // drawn untinted at full opacity needs no blending. `pixels`: the picture's readable pixels,
    // when it has them.
    void addQuad(SDL_Texture* texture, const QuadRasterizer::Source* pixels, BlendMode blend,
                 const AffineTransform& transform, const Corner (&corners)[4], const Color4B& color,
                 bool opaque = false);
    // The batched quads through SDL.
    void flush();
    // The gathered quads by the quad rasterizer, after what SDL has queued.
    void drawRasterised();
    void pushClip(const Rect& designRect);
    void popClip();
    SDL_Point toPixel(float x, float y) const;

    SDL_Renderer* m_renderer;
    TextureTable& m_textures;
    LabelCache& m_labels;
    Viewport m_viewport;
    bool m_batching = true;

    SDL_Surface* m_softwareTarget = nullptr;
    std::unique_ptr<RasterWorkers> m_workers;  // with a software target
    std::vector<RasterQuad> m_rasterQuads;     // gathered, in drawing order
    float m_rasterArea = 0.0f;                 // pixels of their boxes, to judge whether threads pay

    std::vector<SDL_Vertex> m_vertices;  // four per quad: top-left, top-right, bottom-right, bottom-left
    std::vector<int> m_quadIndices;      // two triangles per quad, for as many quads as were ever batched
    SDL_Texture* m_batchTexture = nullptr;
    SDL_BlendMode m_batchBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Rect> m_clips;  // frame pixels; the design area at the bottom
    RenderStats m_stats;
};

}  // namespace engine
