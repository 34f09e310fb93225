// The pictures the renderer holds for the engine's textures, by backend id, plus the checker
// drawn where a picture is missing and the white picture turned plain rectangles are drawn with.
// Pictures are recognised by their bytes, not their extension. For a software target it also
// keeps each picture's pixels, which the quad rasterizer reads. Decoding needs no renderer and runs
// on any thread; only making the texture belongs to the renderer's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/QuadRasterizer.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;
typedef struct SDL_Texture SDL_Texture;

namespace engine {

class TextureTable {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels
        int height = 0;
        bool opaque = false;  // every pixel fully covers: drawn without blending when untinted
    };

    // A picture decoded to 32-bit ARGB, with what the table would otherwise work out on the
    // renderer's thread: whether it is opaque and, when pixels are kept, their premultiplied copy.
    class Decoded final : public DecodedPicture {
    public:
        ~Decoded() override;
        SDL_Surface* argb = nullptr;  // owned
        bool opaque = false;
        std::vector<uint32_t> premultiplied;  // empty unless pixels are kept
    };

    explicit TextureTable(SDL_Renderer* renderer);
    ~TextureTable();
    TextureTable(const TextureTable&) = delete;
    TextureTable& operator=(const TextureTable&) = delete;

    // 0 when the bytes are not a picture the image loader knows (logged once per path).
    uint32_t create(const std::string& path, const std::string& bytes, int* width, int* height);
    uint32_t create(const std::string& path, Decoded& picture, int* width, int* height);
    // Any thread. Null, logged once per path, when the bytes are not a picture.
    static std::unique_ptr<Decoded> decode(const std::string& path, const std::string& bytes, bool keepPixels);
    void destroy(uint32_t id);
    // nullptr for 0 and for ids that were destroyed.
    const Entry* find(uint32_t id) const;

    // A magenta and black checker, sampled without smoothing so its squares stay sharp.
    SDL_Texture* placeholder();
    // A white picture that turned plain rectangles are drawn with, tinted by their colour (SDL's
    // software renderer blends untextured geometry wrongly; textured geometry is right).
    SDL_Texture* white();
    // Keep readable pixels of pictures made from now on (set before the first picture).
    void setKeepPixels(bool keep) { m_keepPixels = keep; }
    bool keepsPixels() const { return m_keepPixels; }
    // The kept pixels of a texture, or nullptr.
    const QuadRasterizer::Source* pixelsOf(SDL_Texture* texture) const;

private:
    struct Pixels {
        std::vector<uint32_t> data;
        QuadRasterizer::Source source;
    };
    // Makes the texture of an ARGB8888 surface and keeps its premultiplied pixels when asked
    // (`premultiplied`, when not empty, already holds them and is taken).
    SDL_Texture* upload(SDL_Surface* argb, bool linear, std::vector<uint32_t>* premultiplied = nullptr);

    SDL_Renderer* m_renderer;
    std::unordered_map<uint32_t, Entry> m_entries;
    std::unordered_map<SDL_Texture*, Pixels> m_pixels;
    uint32_t m_nextId = 1;
    SDL_Texture* m_placeholder = nullptr;
    SDL_Texture* m_white = nullptr;
    bool m_keepPixels = false;
};

}  // namespace engine
