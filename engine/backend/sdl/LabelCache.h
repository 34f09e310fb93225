// Label pictures rasterised with SDL_ttf (blended, wrapped to the label's box, lines aligned),
// kept by text, style and pixel size so an unchanged label is never rasterised again. The least
// recently drawn pictures go first once the cache holds too many or too many bytes.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/QuadRasterizer.h"
#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;
typedef struct SDL_Texture SDL_Texture;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

class FontResolver;

struct LabelImage {
    SDL_Texture* texture = nullptr;  // white text on clear; tinted when drawn. Null: nothing to draw
    int width = 0;                   // pixels
    int height = 0;
    float scale = 1.0f;             // pixels per point it was rasterised at
    std::vector<uint32_t> kept;     // premultiplied pixels, when the cache keeps them
    QuadRasterizer::Source source;  // over `kept`

    // The kept pixels for the quad rasterizer, or nullptr.
    const QuadRasterizer::Source* pixels() const { return kept.empty() ? nullptr : &source; }
};

class LabelCache {
public:
    struct Stats {
        uint64_t hits = 0;
        uint64_t misses = 0;  // rasterisations
        uint64_t evictions = 0;
    };

    LabelCache(SDL_Renderer* renderer, FontResolver& fonts);
    ~LabelCache();
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;

    // The picture of `text` in `style` for `scale` frame pixels per point; nullptr for empty text.
    const LabelImage* get(const std::string& text, const TextStyle& style, float scale);
    // Size in points at scale 1, wrapped to style.dimensions.width when it is set.
    Size measure(const std::string& text, const TextStyle& style);
    // Size in points of the picture drawn for `scale` frame pixels per point (fonts are
    // rasterised at whole pixel sizes, so a text can take more points in a small window).
    Size measureDrawn(const std::string& text, const TextStyle& style, float scale);

    // A frame starts: what the last frame drew may be evicted, what this frame draws may not.
    void beginFrame() { ++m_frame; }
    void setLanguage(int language);
    void setLimits(size_t maxEntries, size_t maxBytes);
    // Keep readable pixels of labels rasterised from now on (a software target draws them itself).
    void setKeepPixels(bool keep) { m_keepPixels = keep; }
    // Drops every picture (a lost drawing context, a language change).
    void clear();

    size_t size() const { return m_index.size(); }
    size_t bytes() const { return m_bytes; }
    const Stats& stats() const { return m_stats; }

    // The whole font pixel size a label of `fontSize` points is rasterised at for `scale`.
    static int pixelSize(float fontSize, float scale);

private:
    struct Key {
        std::string text;
        TextStyle style;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        LabelImage image;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };

    TTF_Font* font(const std::string& path, int pixelSize);
    SDL_Surface* rasterise(const std::string& text, const TextStyle& style, int pixels, float scale);
    static void keepPixels(SDL_Surface* surface, LabelImage& image);
    void evict();

    SDL_Renderer* m_renderer;
    FontResolver& m_fonts;
    int m_language;
    std::list<Entry> m_lru;  // most recently drawn first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
    std::map<std::pair<std::string, int>, TTF_Font*> m_openFonts;
    size_t m_bytes = 0;
    size_t m_maxEntries = 768;
    size_t m_maxBytes = 64u << 20;
    uint64_t m_frame = 1;
    bool m_keepPixels = false;
    Stats m_stats;
};

}  // namespace engine
