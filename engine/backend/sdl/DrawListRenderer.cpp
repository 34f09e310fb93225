/*
 * Turns a frame's draw list into SDL drawing, merging neighbouring quads into shared geometry
 * calls where it can. draw() walks the commands in list order; pictures and text go through
 * addQuad(), which queues them as SDL vertices or, with a software target and readable pixels, for
 * the engine's own rasterizer. Each queue is emptied before the other is added to, so at most one
 * holds quads and the painting order is kept. A stack of clip rectangles, with the design area at
 * its bottom, limits the drawing.
 */
#include "engine/backend/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/LabelCache.h"
#include "engine/backend/sdl/TextureTable.h"

namespace engine {
namespace {

// No overlap gives a rectangle of zero width and height, the form addQuad() and drawSolid() test
// for to skip drawing.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return {a.x, a.y, 0, 0};
    }
    return out;
}

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, TextureTable& textures, LabelCache& labels)
    : m_renderer(renderer), m_textures(textures), m_labels(labels) {}

// Design points have y up and pixels have y down, hence the flip. With a design height of 1136,
// scale 0.5 and no offset, y = 100 lands on row (1136 - 100) * 0.5 = 518.
SDL_Point DrawListRenderer::toPixel(float x, float y) const {
    const float s = m_viewport.scale;
    return {static_cast<int>(std::lround(m_viewport.x + x * s)),
            static_cast<int>(std::lround(m_viewport.y + (m_viewport.designSize.height - y) * s))};
}

void DrawListRenderer::draw(const DrawList& list, const Viewport& viewport) {
    m_viewport = viewport;
    m_stats = {};
    m_labels.beginFrame();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);

    // Nothing is drawn on the bars: the design area is the outermost clip.
    const SDL_Point topLeft = toPixel(0.0f, viewport.designSize.height);
    const SDL_Point bottomRight = toPixel(viewport.designSize.width, 0.0f);
    m_clips.assign(1, SDL_Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
    SDL_RenderSetClipRect(m_renderer, &m_clips.back());

    for (const DrawCommand& command : list.commands()) {
        ++m_stats.commands;
        switch (command.kind) {
            case DrawKind::Quad: drawQuad(command); break;
            case DrawKind::SolidRect: drawSolid(command); break;
            case DrawKind::Text: drawText(command); break;
            case DrawKind::ClipPush: pushClip(command.clip); break;
            case DrawKind::ClipPop: popClip(); break;
        }
    }
    // At most one of the two queues holds quads here, so either call may come first, but both must
    // run before the clip is lifted.
    flush();
    drawRasterised();
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void DrawListRenderer::drawQuad(const DrawCommand& command) {
    const float w = command.size.width;
    const float h = command.size.height;
    const TextureTable::Entry* entry = m_textures.find(command.texture);
    // No texture id and no placeholder flag means a plain coloured rectangle. A nonzero id that
    // the table does not know goes on to the checker instead.
    if (entry == nullptr && !command.placeholder && command.texture == 0) {
        drawSolid(command);
        return;
    }
    if (entry == nullptr || entry->width <= 0 || entry->height <= 0) {
        // Missing picture (or one whose texture is gone): a checker that nobody can overlook.
        const Corner corners[4] = {{0, 0, 0, 1}, {w, 0, 1, 1}, {w, h, 1, 0}, {0, h, 0, 0}};
        SDL_Texture* checker = m_textures.placeholder();
        addQuad(checker, m_textures.pixelsOf(checker), BlendMode::Alpha, command.transform, corners,
                {255, 255, 255, command.color.a});
        return;
    }
    const float tw = static_cast<float>(entry->width);
    const float th = static_cast<float>(entry->height);
    // The source rectangle is in picture pixels with y down. An x range of 32 to 64 in a picture
    // 128 wide gives u0 = 0.25 and u1 = 0.5; flipX swaps the two, which mirrors the picture
    // without moving the quad.
    float u0 = command.source.getMinX() / tw;
    float u1 = command.source.getMaxX() / tw;
    float vTop = command.source.getMinY() / th;
    float vBottom = command.source.getMaxY() / th;
    if (command.flipX) {
        std::swap(u0, u1);
    }
    if (command.flipY) {
        std::swap(vTop, vBottom);
    }
    const Corner corners[4] = {{0, 0, u0, vBottom}, {w, 0, u1, vBottom}, {w, h, u1, vTop}, {0, h, u0, vTop}};
    addQuad(entry->texture, m_textures.pixelsOf(entry->texture), command.blend, command.transform, corners,
            command.color, entry->opaque);
}

void DrawListRenderer::drawSolid(const DrawCommand& command) {
    const float w = command.size.width;
    const float h = command.size.height;
    const AffineTransform& t = command.transform;
    // True for turns by multiples of 90 degrees, mirrored or not: the sides stay parallel to the
    // screen's, so the bounding box is the rectangle itself.
    const bool upright = (t.b == 0.0f && t.c == 0.0f) || (t.a == 0.0f && t.d == 0.0f);
    SDL_Texture* white = m_textures.white();
    const QuadRasterizer::Source* whitePixels = m_softwareTarget != nullptr ? m_textures.pixelsOf(white) : nullptr;
    // A slanted rectangle cannot be a fill. With a software target and readable white pixels,
    // upright ones join the rasterizer's queue too.
    if (!upright || whitePixels != nullptr) {
        const Corner corners[4] = {{0, 0, 0, 1}, {w, 0, 1, 1}, {w, h, 1, 0}, {0, h, 0, 0}};
        addQuad(white, whitePixels, command.blend, t, corners, command.color);
        return;
    }
    // An upright plain rectangle is a fill: SDL's software renderer blends untextured geometry
    // wrongly and loses a stretched one-pixel texture under a clip, and a fill does neither.
    const Color4B& color = command.color;
    if (color.a == 0 || m_clips.empty() || m_clips.back().w <= 0 || m_clips.back().h <= 0) {
        return;
    }
    // The fill goes to SDL at once, not into a queue, so quads queued earlier must be handed over
    // first or they would cover it.
    flush();
    drawRasterised();
    const Rect box = t.applyToRect({0, 0, w, h});
    const float s = m_viewport.scale;
    const SDL_FRect pixels{m_viewport.x + box.getMinX() * s,
                           m_viewport.y + (m_viewport.designSize.height - box.getMaxY()) * s, box.size.width * s,
                           box.size.height * s};
    SDL_SetRenderDrawBlendMode(m_renderer, sdlBlend(command.blend));
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(m_renderer, &pixels);
    ++m_stats.quads;
    ++m_stats.fills;
}

void DrawListRenderer::drawText(const DrawCommand& command) {
    if (command.text == nullptr || command.style == nullptr) {
        return;
    }
    const AffineTransform& t = command.transform;
    // The lengths of the transformed x and y axes. The larger one is used, so the text is sharp
    // enough for the more stretched direction: a node scaled 2 by 1 in a viewport of scale 0.5
    // asks for scale 1.
    const float nodeScale = std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
    const float scale = m_viewport.scale * nodeScale;
    if (!(scale > 0.0f)) {
        return;
    }
    const LabelImage* image = m_labels.get(*command.text, *command.style, scale);
    if (image == nullptr || image->texture == nullptr) {
        return;
    }
    // Pixels divided by the image's own scale give node units: 300 pixels at scale 1.5 are 200
    // units.
    const float imageW = static_cast<float>(image->width) / image->scale;
    const float imageH = static_cast<float>(image->height) / image->scale;
    // A box side of zero (a wrap width with no height, say) is as large as the text.
    const float boxW = command.size.width > 0.0f ? command.size.width : imageW;
    const float boxH = command.size.height > 0.0f ? command.size.height : imageH;
    float x0 = 0.0f;
    switch (command.style->hAlign) {
        case TextHAlign::Left: break;
        case TextHAlign::Center: x0 = (boxW - imageW) / 2.0f; break;
        case TextHAlign::Right: x0 = boxW - imageW; break;
    }
    float y0 = boxH - imageH;  // node space is y up: top alignment puts the image under the box's top
    switch (command.style->vAlign) {
        case TextVAlign::Top: break;
        case TextVAlign::Center: y0 = (boxH - imageH) / 2.0f; break;
        case TextVAlign::Bottom: y0 = 0.0f; break;
    }
    float left = x0;
    float right = x0 + imageW;
    float bottom = y0;
    float top = y0 + imageH;
    // A label with a box keeps to it.
    if (command.style->dimensions.width > 0.0f) {
        left = std::max(left, 0.0f);
        right = std::min(right, boxW);
    }
    if (command.style->dimensions.height > 0.0f) {
        bottom = std::max(bottom, 0.0f);
        top = std::min(top, boxH);
    }
    if (right <= left || top <= bottom) {
        return;
    }
    // What the box cuts off is cut from the picture too, not squeezed in. Text 120 wide centred in
    // a box of 100 has x0 = -10, left = 0 and right = 100, so u runs from 10 / 120 to 110 / 120.
    const float u0 = (left - x0) / imageW;
    const float u1 = (right - x0) / imageW;
    const float vTop = (y0 + imageH - top) / imageH;
    const float vBottom = (y0 + imageH - bottom) / imageH;
    const Corner corners[4] = {{left, bottom, u0, vBottom},
                               {right, bottom, u1, vBottom},
                               {right, top, u1, vTop},
                               {left, top, u0, vTop}};
    addQuad(image->texture, m_softwareTarget != nullptr ? image->pixels() : nullptr, BlendMode::Alpha, t, corners,
            command.color);
}

// Corners come bottom-left, bottom-right, top-right, top-left in node space. Null `pixels` sends
// the quad to SDL even with a software target. The texture and pixels are held by pointer, so they
// must live until the queue is drained.
void DrawListRenderer::addQuad(SDL_Texture* texture, const QuadRasterizer::Source* pixels, BlendMode blend,
                               const AffineTransform& transform, const Corner (&corners)[4], const Color4B& color,
                               bool opaque) {
    const bool clippedAway = !m_clips.empty() && (m_clips.back().w <= 0 || m_clips.back().h <= 0);
    if (texture == nullptr || color.a == 0 || clippedAway) {
        return;
    }
    const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    // An opaque picture in untinted white at full alpha replaces what is under it, so blending
    // would cost time for the same result.
    const SDL_BlendMode mode = (blend == BlendMode::Alpha && opaque && plain) ? SDL_BLENDMODE_NONE : sdlBlend(blend);
    const float s = m_viewport.scale;
    const float designH = m_viewport.designSize.height;
    ++m_stats.quads;
    if (m_softwareTarget != nullptr && pixels != nullptr) {
        flush();  // what SDL was given before lands first
        RasterQuad& quad = m_rasterQuads.emplace_back();
        int i = 0;
        float left = 0.0f, right = 0.0f;
        for (int k : {3, 2, 1, 0}) {
            const Corner& corner = corners[k];
            const Vec2 p = transform.apply({corner.x, corner.y});
            const float x = m_viewport.x + p.x * s;
            const float y = m_viewport.y + (designH - p.y) * s;
            quad.corners[i] = {x, y, corner.u, corner.v};
            quad.top = i == 0 ? y : std::min(quad.top, y);
            quad.bottom = i == 0 ? y : std::max(quad.bottom, y);
            left = i == 0 ? x : std::min(left, x);
            right = i == 0 ? x : std::max(right, x);
            ++i;
        }
        // The clip is copied into the quad, so later clip changes do not affect it and pushClip()
        // need not drain this queue.
        const SDL_Rect& clip = m_clips.back();
        quad.clip = {clip.x, clip.y, clip.x + clip.w, clip.y + clip.h};
        quad.source = pixels;
        quad.tint = (static_cast<uint32_t>(color.a) << 24) | (static_cast<uint32_t>(color.r) << 16) |
                    (static_cast<uint32_t>(color.g) << 8) | color.b;
        quad.blend = mode == SDL_BLENDMODE_ADD    ? QuadRasterizer::Blend::Additive
                     : mode == SDL_BLENDMODE_NONE ? QuadRasterizer::Blend::Opaque
                                                  : QuadRasterizer::Blend::Alpha;
        // The bounding box's area before clipping: an estimate of the work, used to decide whether
        // to wake the worker threads.
        m_rasterArea += (right - left) * (quad.bottom - quad.top);
        return;
    }
    drawRasterised();  // the rasterizer's quads so far land first
    if (!m_batching || texture != m_batchTexture || mode != m_batchBlend) {
        flush();
        m_batchTexture = texture;
        m_batchBlend = mode;
    }
    const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
    // Top-left first, clockwise on screen: the order in which SDL's software renderer recognises an
    // upright rectangle and copies it with smoothing instead of filling two triangles.
    for (int k : {3, 2, 1, 0}) {
        const Corner& corner = corners[k];
        const Vec2 p = transform.apply({corner.x, corner.y});
        m_vertices.push_back(
            SDL_Vertex{{m_viewport.x + p.x * s, m_viewport.y + (designH - p.y) * s}, sdlColor, {corner.u, corner.v}});
    }
}

// The rasterizer writes whole 32-bit pixels, so only these two layouts are accepted; with another
// surface, or null, quads go to SDL. Change the target between frames, when draw() has left both
// queues empty.
void DrawListRenderer::setSoftwareTarget(SDL_Surface* surface, int threads) {
    const bool usable =
        surface != nullptr && surface->format->BytesPerPixel == 4 &&
        (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888);
    m_softwareTarget = usable ? surface : nullptr;
    // The pool's width is one more than `threads`: 3 asks for width 4. A negative count keeps a
    // pool that already exists.
    if (m_softwareTarget != nullptr && (!m_workers || (threads >= 0 && m_workers->width() != threads + 1))) {
        m_workers = std::make_unique<RasterWorkers>(threads);
    }
}

void DrawListRenderer::flush() {
    const size_t quads = m_vertices.size() / 4;
    if (quads == 0) {
        return;
    }
    SDL_SetTextureBlendMode(m_batchTexture, m_batchBlend);
    // Quad n has the same indices in every batch, so the list only grows and is reused: the second
    // quad gets 4, 5, 6, 4, 6, 7.
    while (m_quadIndices.size() < quads * 6) {
        const int base = static_cast<int>(m_quadIndices.size() / 6) * 4;
        for (int index : {0, 1, 2, 0, 2, 3}) {
            m_quadIndices.push_back(base + index);
        }
    }
    SDL_RenderGeometry(m_renderer, m_batchTexture, m_vertices.data(), static_cast<int>(quads * 4), m_quadIndices.data(),
                       static_cast<int>(quads * 6));
    ++m_stats.geometryCalls;
    m_vertices.clear();
}

void DrawListRenderer::drawRasterised() {
    if (m_rasterQuads.empty()) {
        return;
    }
    // SDL may still hold queued commands of its own; they must reach the surface before the
    // rasterizer writes to it directly.
    SDL_RenderFlush(m_renderer);
    SDL_Surface* target = m_softwareTarget;
    const bool locked = SDL_MUSTLOCK(target) && SDL_LockSurface(target) == 0;
    const QuadRasterizer::Picture picture{static_cast<uint32_t*>(target->pixels), target->pitch / 4, target->w,
                                          target->h};
    // Below this many pixels, waking the workers costs more than it saves. Above it, several bands
    // per thread even out a sky that is busier in some rows than in others, and a thread held up
    // by the machine delays the frame by one short band at most.
    constexpr float kThreadedArea = 40000.0f;
    constexpr int kBandsPerThread = 8;
    const int bands =
        m_rasterArea >= kThreadedArea ? std::min(m_workers->width() * kBandsPerThread, std::max(target->h, 1)) : 1;
    std::vector<long> pixels(static_cast<size_t>(bands), 0);
    m_workers->run(bands, [&](int band) {
        // Neighbouring bands share the same rounded edge, so no row is missed or drawn twice: 1136
        // rows in 32 bands give 0 to 35, then 35 to 71. Each band takes the quads in queue order,
        // which keeps the blending order in every row without locks.
        const int top = target->h * band / bands;
        const int bottom = target->h * (band + 1) / bands;
        long drawn = 0;
        for (const RasterQuad& quad : m_rasterQuads) {
            if (quad.bottom < static_cast<float>(top) || quad.top > static_cast<float>(bottom)) {
                continue;
            }
            const QuadRasterizer::Clip rows{quad.clip.x0, std::max(quad.clip.y0, top), quad.clip.x1,
                                            std::min(quad.clip.y1, bottom)};
            if (rows.y0 < rows.y1) {
                drawn += QuadRasterizer::draw(picture, rows, *quad.source, quad.corners, quad.tint, quad.blend);
            }
        }
        pixels[static_cast<size_t>(band)] = drawn;
    });
    if (locked) {
        SDL_UnlockSurface(target);
    }
    m_stats.rasterised += static_cast<int>(m_rasterQuads.size());
    for (long n : pixels) {
        m_stats.rasterisedPixels += n;
    }
    m_rasterQuads.clear();
    m_rasterArea = 0.0f;
}

// Vertices already queued belong to the old clip, so they are drawn before it changes. The new
// clip is cut to the enclosing one, so nesting can only narrow it. An empty result is pushed as
// well, so that its pop finds a match.
void DrawListRenderer::pushClip(const Rect& designRect) {
    flush();
    const SDL_Point topLeft = toPixel(designRect.getMinX(), designRect.getMaxY());
    const SDL_Point bottomRight = toPixel(designRect.getMaxX(), designRect.getMinY());
    const SDL_Rect pixels{topLeft.x, topLeft.y, std::max(0, bottomRight.x - topLeft.x),
                          std::max(0, bottomRight.y - topLeft.y)};
    m_clips.push_back(intersect(pixels, m_clips.back()));
    SDL_RenderSetClipRect(m_renderer, &m_clips.back());
}

void DrawListRenderer::popClip() {
    if (m_clips.size() <= 1) {
        return;  // a pop without its push: the design area stays the clip
    }
    flush();
    // The entry underneath is already cut to the clips around it, so setting it again is enough.
    m_clips.pop_back();
    SDL_RenderSetClipRect(m_renderer, &m_clips.back());
}

}  // namespace engine
