/*
 * Opens either a desktop window or an in-memory ARGB picture and puts an SDL renderer on top, so
 * drawing code works the same for both. A caller uses one of the two open calls; after that,
 * whichever handle is non-null picks the branch taken by the size, fullscreen and PNG methods. If
 * the renderer cannot be made, opening goes through close(), which leaves the handles null, so the
 * destructor can run it again. The X11 watch is started only for a real window.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/services/Log.h"

namespace engine {
namespace {
constexpr float kScreenShare = 0.85f;  // of the usable screen height the first window takes
}  // namespace

SdlWindow::~SdlWindow() { close(); }

// Scales both sides by one factor, so the design's proportions are kept up to rounding. A 1280x720
// design with 1080 usable units gives 1080 * 0.85 / 720 = 1.275, so a 1632x918 window.
Size SdlWindow::defaultWindowSize(const Size& designSize, float usableScreenHeight) {
    // Also guards the division below; without a usable height the design size is taken unscaled.
    if (usableScreenHeight <= 0.0f || designSize.height <= 0.0f) {
        return designSize;
    }
    const float scale = usableScreenHeight * kScreenShare / designSize.height;
    return {std::round(designSize.width * scale), std::round(designSize.height * scale)};
}

bool SdlWindow::isOnAScreen(const Vec2& position, const Size& size, float margin) {
    // SDL reports failure as a negative count, so the loop is skipped and the caller centres the
    // window.
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) {
            continue;
        }
        // Intersects the window with this display. A window at x = -700, 800 wide, overlaps a
        // display starting at 0 by 100 units, which passes a margin of 32. With no overlap the
        // difference is negative and fails. The margin must be met in both directions on one
        // display; strips on two displays are not added up.
        const float left = std::max(position.x, static_cast<float>(bounds.x));
        const float top = std::max(position.y, static_cast<float>(bounds.y));
        const float right = std::min(position.x + size.width, static_cast<float>(bounds.x + bounds.w));
        const float bottom = std::min(position.y + size.height, static_cast<float>(bounds.y + bounds.h));
        if (right - left >= margin && bottom - top >= margin) {
            return true;
        }
    }
    return false;
}

bool SdlWindow::position(int& x, int& y) const {
    if (m_window == nullptr) {
        return false;
    }
    SDL_GetWindowPosition(m_window, &x, &y);
    return true;
}

bool SdlWindow::openWindow(const std::string& title, const Size& size, const Size& designSize, const Vec2* position) {
    Size windowSize = size;
    // One missing side is enough to replace both, since a single side would not give the
    // proportions.
    if (windowSize.width <= 0.0f || windowSize.height <= 0.0f) {
        SDL_Rect usable{};
        // A failed query becomes height 0, which makes defaultWindowSize fall back to the design
        // size.
        const float screenHeight = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? static_cast<float>(usable.h) : 0.0f;
        windowSize = defaultWindowSize(designSize, screenHeight);
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    // Needs the final size, so it comes after the default is worked out. A position on a display
    // that is no longer connected fails here and the window is centred.
    if (position != nullptr && isOnAScreen(*position, windowSize)) {
        x = static_cast<int>(position->x);
        y = static_cast<int>(position->y);
    }
    m_window = SDL_CreateWindow(title.c_str(), x, y, static_cast<int>(windowSize.width),
                                static_cast<int>(windowSize.height), flags);
    if (m_window == nullptr) {
        Log::error("no window: %s", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, 160, 160);
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_PRESENTVSYNC);
    // A driver may refuse vsync; the second try accepts whatever renderer SDL can offer. The log
    // line below reads the flags back to tell which one it got.
    if (m_renderer == nullptr) {
        m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    }
    if (m_renderer == nullptr) {
        Log::error("no renderer for the window: %s", SDL_GetError());
        close();
        return false;
    }
    // After the renderer: an OpenGL one replaces the X window SDL made first.
    m_watch.watch(m_window);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    const Size pixels = drawableSize();
    Log::info("window %.0fx%.0f (%.0fx%.0f pixels), renderer %s%s", windowSize.width, windowSize.height, pixels.width,
              pixels.height, info.name, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? ", vsync" : "");
    return true;
}

bool SdlWindow::openOffscreen(const Size& size) {
    // SDL needs a picture with some area: a size of 0, 0.5 or less than zero ends up as 1.
    const int w = std::max(1, static_cast<int>(size.width));
    const int h = std::max(1, static_cast<int>(size.height));
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface == nullptr) {
        Log::error("no offscreen picture of %dx%d: %s", w, h, SDL_GetError());
        return false;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (m_renderer == nullptr) {
        Log::error("no software renderer: %s", SDL_GetError());
        close();
        return false;
    }
    Log::info("offscreen %dx%d, software renderer", w, h);
    return true;
}

// The renderer goes first because it draws onto the window or the picture. The watch stops only
// after the window is destroyed, so X errors raised by that destroy still reach its handler. Each
// handle is nulled, so a repeated call does nothing.
void SdlWindow::close() {
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        m_watch.stop();
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
        m_surface = nullptr;
    }
}

// Gives 0x0 when there is no renderer.
Size SdlWindow::drawableSize() const {
    int w = 0;
    int h = 0;
    if (m_renderer != nullptr) {
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

Size SdlWindow::windowSize() const {
    if (m_window == nullptr) {
        return drawableSize();
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::toggleFullscreen() {
    if (m_window == nullptr) {
        return;
    }
    // Flag 0 returns to a normal window; the desktop variant covers the screen without changing
    // its video mode.
    if (SDL_SetWindowFullscreen(m_window, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::warning("fullscreen switch failed: %s", SDL_GetError());
    }
}

bool SdlWindow::isFullscreen() const {
    // SDL's desktop fullscreen value includes the plain fullscreen bit, so this test is true for
    // either mode.
    return m_window != nullptr && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Offscreen, the picture already holds the pixels and is saved directly. With a window they are
// first read back from the renderer's current target into a temporary surface.
bool SdlWindow::savePng(const std::string& path) const {
    if (m_surface != nullptr) {
        if (IMG_SavePNG(m_surface, path.c_str()) != 0) {
            Log::error("screenshot %s not written: %s", path.c_str(), IMG_GetError());
            return false;
        }
        return true;
    }
    if (m_renderer == nullptr) {
        return false;
    }
    // Output pixels, not window coordinates: the null rectangle below reads the whole target, and
    // the surface must have room for it.
    const Size size = drawableSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height),
                                                       32, SDL_PIXELFORMAT_ARGB8888);
    if (shot == nullptr) {
        return false;
    }
    // A failed read stops before the PNG is written, and the temporary surface is freed either
    // way.
    bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) {
        Log::error("screenshot %s not written: %s", path.c_str(), SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
