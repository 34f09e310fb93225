// A picture with a software renderer over it, for drawing the backend's pieces without a display,
// and small pictures made as PNG bytes.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>
#include <vector>

namespace sdl_test {

// Channels run from 0 to 255. pngBytes narrows them to 8 bits, so a larger value wraps: 256
// becomes 0.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height) {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        // If either creation fails, the renderer stays null.
        m_renderer = m_surface != nullptr ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    }
    ~SoftwareCanvas() {
        // The renderer goes first because it draws into the surface.
        if (m_renderer != nullptr) {
            SDL_DestroyRenderer(m_renderer);
        }
        if (m_surface != nullptr) {
            SDL_FreeSurface(m_surface);
        }
    }
    // A copy would free the same surface and renderer a second time.
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* renderer() const { return m_renderer; }
    SDL_Surface* surface() const { return m_surface; }
    // Finishes the queued drawing; call before reading pixels.
    void flush() const { SDL_RenderFlush(m_renderer); }
    // No bounds check: x and y must lie inside the picture.
    Rgba at(int x, int y) const {
        // Rows are stepped by the pitch, which may be larger than width * 4.
        const auto* row = static_cast<const Uint8*>(m_surface->pixels) + static_cast<ptrdiff_t>(y) * m_surface->pitch;
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, 4);
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(pixel, m_surface->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

// PNG bytes of a `width` x `height` picture whose pixel (x, y) (origin top-left) is `paint(x, y)`.
inline std::string pngBytes(int width, int height, const std::function<Rgba(int, int)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba c = paint(x, y);
            const Uint32 pixel = SDL_MapRGBA(surface->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                             static_cast<Uint8>(c.b), static_cast<Uint8>(c.a));
            SDL_memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch + x * 4, &pixel, 4);
        }
    }
    // Four bytes a pixel plus 4096 for what PNG adds around them; a 10 x 10 picture gets 4496.
    std::vector<char> buffer(static_cast<size_t>(width) * static_cast<size_t>(height) * 4 + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves the stream open, so its position can be read afterwards as the number of bytes
    // written.
    IMG_SavePNG_RW(surface, out, 0);
    const Sint64 written = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return std::string(buffer.data(), static_cast<size_t>(written > 0 ? written : 0));
}

// 16-bit mono PCM WAV bytes of a short tone.
inline std::string wavBytes(int milliseconds) {
    const int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    // WAV numbers are little-endian; shifting out the low byte first gives that order on any
    // machine.
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>(v >> 8));
    };
    std::string wav = "RIFF";
    u32(wav, static_cast<uint32_t>(36 + samples * 2));
    wav += "WAVEfmt ";
    u32(wav, 16);
    u16(wav, 1);
    u16(wav, 1);
    u32(wav, rate);
    u32(wav, rate * 2);
    u16(wav, 2);
    u16(wav, 16);
    wav += "data";
    u32(wav, static_cast<uint32_t>(samples * 2));
    for (int i = 0; i < samples; ++i) {
        // 25 samples high and 25 low make a square wave of 22050 / 50 = 441 Hz. The cast stores
        // -6000 as 59536, its two's complement form.
        u16(wav, static_cast<uint16_t>((i / 25) % 2 == 0 ? 6000 : -6000));
    }
    return wav;
}

}  // namespace sdl_test
