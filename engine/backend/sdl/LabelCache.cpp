/*
 * Turns text into textures through SDL_ttf and keeps them in a list ordered by last use, with a
 * hash index pointing into that list. get() looks a label up and, on a miss, runs rasterise(),
 * makes the texture, optionally copies its pixels with keepPixels(), and finally calls evict().
 * Measuring shares the font choice and rasterising code but leaves the cached pictures alone.
 * beginFrame() has to be called for each frame, because evict() spares whatever carries the
 * current frame number.
 */
#include "engine/backend/sdl/LabelCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/backend/sdl/FontResolver.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "engine/text/LineBreak.h"

namespace engine {
namespace {

// Counts path and size pairs, so one font file at three sizes takes three places.
constexpr size_t kMaxOpenFonts = 24;
constexpr int kMaxPixelSize = 512;
constexpr int kMaxSurfaceSide = 8192;  // pixels; beyond this a label is not drawn (logged once)

int wrappedAlign(TextHAlign align) {
    switch (align) {
        case TextHAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace

// Equality compares the whole key, so a collision here costs time but cannot return the wrong
// picture.
size_t LabelCache::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<std::string>{}(key.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(key.style.font));
    mix(std::hash<float>{}(key.style.fontSize));
    mix(std::hash<float>{}(key.style.dimensions.width));
    mix(std::hash<float>{}(key.style.dimensions.height));
    // Multiplying by 3 gives each pair of alignments its own number as long as the vertical one
    // stays within 0 to 2.
    mix(static_cast<size_t>(key.style.hAlign) * 3 + static_cast<size_t>(key.style.vAlign));
    mix(static_cast<size_t>(key.pixelSize));
    return h;
}

LabelCache::LabelCache(SDL_Renderer* renderer, FontResolver& fonts)
    : m_renderer(renderer), m_fonts(fonts), m_language(DeviceLanguage::code()) {}

// Textures and fonts are released here, so the renderer and SDL_ttf must still be alive at this
// point.
LabelCache::~LabelCache() {
    clear();
    for (auto& [key, font] : m_openFonts) {
        TTF_CloseFont(font);
    }
}

// Rounds to the nearest whole pixel: 20 points at scale 0.72 is 14.4 and becomes 14. Tiny labels
// still get 1 pixel.
int LabelCache::pixelSize(float fontSize, float scale) {
    const float pixels = std::round(fontSize * scale);
    return std::clamp(static_cast<int>(pixels), 1, kMaxPixelSize);
}

// The language steers the font choice but is not part of the key, so pictures made for the old one
// have to go. Open fonts can stay, being keyed by path.
void LabelCache::setLanguage(int language) {
    if (language != m_language) {
        m_language = language;
        clear();
    }
}

void LabelCache::setLimits(size_t maxEntries, size_t maxBytes) {
    // At least one entry is allowed. Lowering the limits evicts at once, except for pictures used
    // in the current frame.
    m_maxEntries = std::max<size_t>(maxEntries, 1);
    m_maxBytes = maxBytes;
    evict();
}

// Pointers handed out by get() are invalid afterwards. Open fonts and statistics are kept, and the
// dropped pictures do not count as evictions.
void LabelCache::clear() {
    for (Entry& entry : m_lru) {
        if (entry.image.texture != nullptr) {
            SDL_DestroyTexture(entry.image.texture);
        }
    }
    m_lru.clear();
    m_index.clear();
    m_bytes = 0;
}

// The returned font belongs to the cache and is good only until the next call, which may close all
// of them to make room.
TTF_Font* LabelCache::font(const std::string& path, int pixels) {
    const auto key = std::make_pair(path, pixels);
    auto it = m_openFonts.find(key);
    if (it != m_openFonts.end()) {
        return it->second;
    }
    if (m_openFonts.size() >= kMaxOpenFonts) {
        // Fonts are only used while rasterising, so every one of them can go.
        for (auto& [k, open] : m_openFonts) {
            TTF_CloseFont(open);
        }
        m_openFonts.clear();
    }
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixels);
    if (opened == nullptr) {
        Log::warningOnce("fontopen:" + path, "font %s cannot be opened: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    m_openFonts.emplace(key, opened);
    return opened;
}

// The caller frees the returned surface; null means that no font was usable or that rendering
// failed.
SDL_Surface* LabelCache::rasterise(const std::string& text, const TextStyle& style, int pixels, float scale) {
    const std::string path = m_fonts.resolve(style.font, m_language, text);
    TTF_Font* ttf = path.empty() ? nullptr : font(path, pixels);
    if (ttf == nullptr) {
        return nullptr;
    }
    // Alignment is a setting of the font object, which labels share, so it is set again before
    // each rendering.
    TTF_SetFontWrappedAlign(ttf, wrappedAlign(style.hAlign));
    // The box is rounded down to whole pixels: 150 points at 0.75 gives 112, not 112.5. Zero
    // stands for no wrapping, so a very narrow box still gets 1.
    const int wrap =
        style.dimensions.width > 0.0f ? std::max(1, static_cast<int>(std::floor(style.dimensions.width * scale))) : 0;
    const SDL_Color white{255, 255, 255, 255};
    // Japanese lines are broken here, so that no line begins with a closing mark and none ends
    // alone; the lines then fit the box.
    const std::string lines = LineBreak::wrap(text, wrap, [ttf](const std::string& line) {
        int w = 0;
        int h = 0;
        return TTF_SizeUTF8(ttf, line.c_str(), &w, &h) == 0 ? w : 0;
    });
    // Lines broken above are kept as they are: the renderer, measuring a full line with its line
    // end, would break it again before the end and leave an empty line under it.
    const int rendererWrap = LineBreak::breaksLines(text) ? 0 : wrap;
    // With a wrap width of 0, SDL_ttf breaks only at line feeds. The text is white so that a tint
    // can give it its colour when drawn.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(ttf, lines.c_str(), white, static_cast<Uint32>(rendererWrap));
    if (surface == nullptr) {
        Log::warningOnce("labeltext:" + text.substr(0, 32), "label \"%s\" cannot be rasterised: %s",
                         text.substr(0, 32).c_str(), TTF_GetError());
    }
    return surface;
}

void LabelCache::keepPixels(SDL_Surface* surface, LabelImage& image) {
    // If the conversion fails, `kept` stays empty and pixels() returns nullptr, leaving only the
    // texture to draw with.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        return;
    }
    // Copied row by row because a surface's pitch is in bytes and may include padding, while the
    // kept rows are packed.
    image.kept.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        SDL_memcpy(image.kept.data() + static_cast<ptrdiff_t>(y) * argb->w,
                   static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch,
                   static_cast<size_t>(argb->w) * 4);
    }
    QuadRasterizer::premultiply(image.kept.data(), image.kept.size());
    // `source` points into the buffer of `kept`. Moving the image keeps that buffer; copying it
    // would leave `source` pointing at the original's.
    image.source = {image.kept.data(), argb->w, argb->w, argb->h, true};
    if (argb != surface) {
        SDL_FreeSurface(argb);
    }
}

const LabelImage* LabelCache::get(const std::string& text, const TextStyle& style, float scale) {
    // Written as !(scale > 0) so that a NaN scale is turned away too.
    if (text.empty() || style.fontSize <= 0.0f || !(scale > 0.0f)) {
        return nullptr;
    }
    const int pixels = pixelSize(style.fontSize, scale);
    // The key holds the rounded pixel size instead of the scale, so a window resize that rounds to
    // the same size reuses the picture.
    Key key{text, style, pixels};
    auto found = m_index.find(key);
    if (found != m_index.end()) {
        ++m_stats.hits;
        // Splicing relinks the node without moving it, so the iterators in the index stay valid.
        m_lru.splice(m_lru.begin(), m_lru, found->second);
        found->second->lastFrame = m_frame;
        return &found->second->image;
    }

    ++m_stats.misses;
    Entry entry;
    entry.key = std::move(key);
    entry.lastFrame = m_frame;
    // The scale actually reached, not the one asked for: 14 pixels for 20 points is 0.7. Wrapping
    // uses it too, so equal keys give equal pictures.
    entry.image.scale = static_cast<float>(pixels) / style.fontSize;
    if (SDL_Surface* surface = rasterise(text, style, pixels, entry.image.scale)) {
        if (surface->w <= kMaxSurfaceSide && surface->h <= kMaxSurfaceSide) {
            entry.image.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        }
        if (entry.image.texture != nullptr) {
            entry.image.width = surface->w;
            entry.image.height = surface->h;
            entry.bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
            SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.image.texture, SDL_ScaleModeLinear);
            if (m_keepPixels) {
                keepPixels(surface, entry.image);
                // The readable copy is as large as the texture: a 100×20 label counts 16000 bytes
                // instead of 8000.
                entry.bytes *= 2;
            }
        } else {
            Log::warningOnce("labeltexture:" + text.substr(0, 32), "label \"%s\" (%dx%d) cannot become a texture",
                             text.substr(0, 32).c_str(), surface->w, surface->h);
        }
        SDL_FreeSurface(surface);
    }
    // Kept even when it failed, so a label that cannot be drawn is not tried again every frame.
    m_lru.push_front(std::move(entry));
    // A failed label is indexed with a null texture and 0 bytes, so callers have to check the
    // texture as well as the pointer.
    m_index.emplace(m_lru.front().key, m_lru.begin());
    m_bytes += m_lru.front().bytes;
    evict();
    return &m_lru.front().image;
}

void LabelCache::evict() {
    while (!m_lru.empty() && (m_index.size() > m_maxEntries || m_bytes > m_maxBytes)) {
        Entry& oldest = m_lru.back();
        // The list runs from newest to oldest, so if the last entry belongs to this frame, so do
        // those before it. The limits may be exceeded until a later frame.
        if (oldest.lastFrame == m_frame) {
            break;  // everything left is on screen this frame
        }
        if (oldest.image.texture != nullptr) {
            SDL_DestroyTexture(oldest.image.texture);
        }
        m_bytes -= oldest.bytes;
        // The index entry goes first, because `oldest.key` lives in the node that pop_back
        // destroys.
        m_index.erase(oldest.key);
        m_lru.pop_back();
        ++m_stats.evictions;
    }
}

Size LabelCache::measure(const std::string& text, const TextStyle& style) { return measureDrawn(text, style, 1.0f); }

Size LabelCache::measureDrawn(const std::string& text, const TextStyle& style, float scale) {
    if (text.empty() || style.fontSize <= 0.0f || !(scale > 0.0f)) {
        return {};
    }
    const int pixels = pixelSize(style.fontSize, scale);
    const float pixelScale = static_cast<float>(pixels) / style.fontSize;
    // A wrapped size depends on where the lines break, so the label is really rasterised and then
    // thrown away. Nothing is cached, which makes repeated calls costly.
    if (style.dimensions.width > 0.0f) {
        SDL_Surface* surface = rasterise(text, style, pixels, pixelScale);
        if (surface == nullptr) {
            return {};
        }
        const Size size{std::ceil(static_cast<float>(surface->w) / pixelScale),
                        std::ceil(static_cast<float>(surface->h) / pixelScale)};
        SDL_FreeSurface(surface);
        return size;
    }
    const std::string path = m_fonts.resolve(style.font, m_language, text);
    TTF_Font* ttf = path.empty() ? nullptr : font(path, pixels);
    if (ttf == nullptr) {
        return {};
    }
    // The same box the wrapped renderer makes: the widest line, and one line skip per extra line.
    int widest = 0;
    int lines = 0;
    size_t start = 0;
    // The <= makes a trailing line feed count as one more, empty line: "a\n" has two. Without a
    // line feed, `start` ends up past the size and the loop stops.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        int w = 0;
        int h = 0;
        if (!line.empty() && TTF_SizeUTF8(ttf, line.c_str(), &w, &h) == 0) {
            widest = std::max(widest, w);
        }
        ++lines;
        start = end + 1;
    }
    const int height = TTF_FontHeight(ttf) + (lines - 1) * TTF_FontLineSkip(ttf);
    // Pixels go back to points, rounded up so the text fits: 100 pixels at 0.7 are 142.86 points,
    // reported as 143.
    return {std::ceil(static_cast<float>(widest) / pixelScale), std::ceil(static_cast<float>(height) / pixelScale)};
}

}  // namespace engine
