/*
 * Turns encoded picture bytes into SDL textures and hands out numeric ids for them. Bytes pass
 * through decode, which yields an ARGB surface with its opacity and an optional premultiplied
 * copy, then create, which uploads the surface and registers the result. The checker and white
 * textures join at upload and are held outside the id map. Kept pixels are found by texture
 * pointer, so they have to be dropped together with the texture. The destructor destroys textures
 * of the renderer it was given, so that renderer must outlive the table.
 */
#include "engine/backend/sdl/TextureTable.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr int kCheckerCells = 4;  // per side
constexpr int kCheckerCellPixels = 8;
constexpr int kWhiteSide = 64;  // not one pixel: a stretched picture keeps source pixels under a narrow clip

SDL_Surface* argbSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Copies row by row because a surface's pitch may be wider than its pixels; the result is packed,
// with exactly w * h values. The surface keeps its straight alpha, which the texture's blend mode
// expects.
std::vector<uint32_t> premultipliedCopy(const SDL_Surface* argb) {
    std::vector<uint32_t> data(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        SDL_memcpy(data.data() + static_cast<ptrdiff_t>(y) * argb->w,
                   static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch,
                   static_cast<size_t>(argb->w) * 4);
    }
    QuadRasterizer::premultiply(data.data(), data.size());
    return data;
}

// Alpha is the top byte of each value, so 0xFE000000 already counts as see-through. The scan ends
// at the first such pixel and only covers the whole picture when it is opaque.
bool isOpaque(const SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TextureTable::TextureTable(SDL_Renderer* renderer) : m_renderer(renderer) {}

TextureTable::~TextureTable() {
    for (auto& [id, entry] : m_entries) {
        SDL_DestroyTexture(entry.texture);
    }
    // These two have no id, so the loop above does not reach them, and either may never have been
    // made.
    for (SDL_Texture* own : {m_placeholder, m_white}) {
        if (own != nullptr) {
            SDL_DestroyTexture(own);
        }
    }
}

TextureTable::Decoded::~Decoded() {
    // Null when the conversion in decode failed.
    if (argb != nullptr) {
        SDL_FreeSurface(argb);
    }
}

// The surface stays the caller's to free. On failure null is returned and no pixels are kept.
SDL_Texture* TextureTable::upload(SDL_Surface* argb, bool linear, std::vector<uint32_t>* premultiplied) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, argb);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (m_keepPixels) {
        Pixels& kept = m_pixels[texture];
        if (premultiplied != nullptr && !premultiplied->empty()) {
            kept.data = std::move(*premultiplied);
        } else {
            kept.data = premultipliedCopy(argb);
        }
        // Set after the data is in its final place, because it points into that vector. Later
        // inserts do not move elements of an unordered_map, so the pointer holds until destroy
        // erases the element.
        kept.source = {kept.data.data(), argb->w, argb->w, argb->h, linear};
    }
    return texture;
}

std::unique_ptr<TextureTable::Decoded> TextureTable::decode(const std::string& path, const std::string& bytes,
                                                            bool keepPixels) {
    // SDL reads the bytes in place, so they must stay alive until the load returns. Empty input
    // gives no stream and ends in the warning below.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, also when loading fails.
    SDL_Surface* decoded = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
    if (decoded == nullptr) {
        Log::warningOnce("sdlimage:" + path, "picture %s cannot be decoded: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    auto picture = std::make_unique<Decoded>();
    // Files can decode to palette or 24-bit surfaces; the helpers above read whole 32-bit values,
    // so everything is brought to one format first.
    picture->argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (picture->argb == nullptr) {
        Log::warningOnce("sdlimage:" + path, "picture %s cannot be converted: %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    picture->opaque = isOpaque(picture->argb);
    if (keepPixels) {
        picture->premultiplied = premultipliedCopy(picture->argb);
    }
    return picture;
}

// Decodes and uploads in one go, so it belongs on the renderer's thread. On failure the result is
// 0 and width and height are left untouched.
uint32_t TextureTable::create(const std::string& path, const std::string& bytes, int* width, int* height) {
    std::unique_ptr<Decoded> picture = decode(path, bytes, m_keepPixels);
    return picture != nullptr ? create(path, *picture, width, height) : 0;
}

uint32_t TextureTable::create(const std::string& path, Decoded& picture, int* width, int* height) {
    SDL_Surface* argb = picture.argb;
    if (argb == nullptr) {
        return 0;
    }
    SDL_Texture* texture = upload(argb, /*linear=*/true, &picture.premultiplied);
    if (texture == nullptr) {
        Log::warningOnce("sdltexture:" + path, "picture %s cannot become a texture: %s", path.c_str(), SDL_GetError());
        return 0;
    }
    // Counting starts at 1, which leaves 0 to mean failure. Destroyed ids are not handed out
    // again, so an old id does not find a newer picture.
    const uint32_t id = m_nextId++;
    m_entries[id] = {texture, argb->w, argb->h, picture.opaque};
    if (width != nullptr) {
        *width = argb->w;
    }
    if (height != nullptr) {
        *height = argb->h;
    }
    return id;
}

void TextureTable::destroy(uint32_t id) {
    auto it = m_entries.find(id);
    if (it == m_entries.end()) {
        return;
    }
    // Goes with the texture: SDL may give a later texture the same address, which would then find
    // the old pixels. Unknown ids have already returned above.
    m_pixels.erase(it->second.texture);
    SDL_DestroyTexture(it->second.texture);
    m_entries.erase(it);
}

// The pointer stays valid while other pictures are added, until this id is destroyed.
const TextureTable::Entry* TextureTable::find(uint32_t id) const {
    auto it = m_entries.find(id);
    return it != m_entries.end() ? &it->second : nullptr;
}

const QuadRasterizer::Source* TextureTable::pixelsOf(SDL_Texture* texture) const {
    auto it = m_pixels.find(texture);
    return it != m_pixels.end() ? &it->second.source : nullptr;
}

// Built on first request and then reused. After a failure the member is still null, so the next
// call tries again.
SDL_Texture* TextureTable::placeholder() {
    if (m_placeholder != nullptr) {
        return m_placeholder;
    }
    constexpr int side = kCheckerCells * kCheckerCellPixels;
    SDL_Surface* surface = argbSurface(side, side);
    if (surface == nullptr) {
        return nullptr;
    }
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int cy = 0; cy < kCheckerCells; ++cy) {
        for (int cx = 0; cx < kCheckerCells; ++cx) {
            SDL_Rect cell{cx * kCheckerCellPixels, cy * kCheckerCellPixels, kCheckerCellPixels, kCheckerCellPixels};
            // Colours alternate with the sum of column and row: cell (0,0) is magenta, (1,0)
            // black, (1,1) magenta again. Four cells of 8 pixels make a side of 32.
            SDL_FillRect(surface, &cell, ((cx + cy) % 2 == 0) ? magenta : black);
        }
    }
    m_placeholder = upload(surface, false);
    SDL_FreeSurface(surface);
    return m_placeholder;
}

SDL_Texture* TextureTable::white() {
    if (m_white != nullptr) {
        return m_white;
    }
    SDL_Surface* surface = argbSurface(kWhiteSide, kWhiteSide);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    // Going through upload also keeps its pixels when that is switched on, so pixelsOf can find
    // them like those of any loaded picture.
    m_white = upload(surface, false);
    // The texture has its own copy of the pixels, so the surface can go whether or not the upload
    // worked.
    SDL_FreeSurface(surface);
    return m_white;
}

}  // namespace engine
