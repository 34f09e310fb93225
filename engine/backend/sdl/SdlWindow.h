// The surface frames are drawn on: a resizable, high-density aware desktop window with vsync, or,
// with no screen at all, a software renderer drawing into a picture (screenshots, CI). Owns the
// SDL window, the SDL renderer and, offscreen, the picture.
#pragma once

#include <string>

#include "engine/backend/sdl/X11WindowWatch.h"
#include "engine/core/Geometry.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;
typedef struct SDL_Window SDL_Window;

namespace engine {

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // `size` in window coordinates; zero: `designSize` scaled to about 85% of the screen height.
    // `position` (window coordinates) when given and on a screen; else centred.
    bool openWindow(const std::string& title, const Size& size, const Size& designSize, const Vec2* position = nullptr);
    // `size` in pixels; needs no video driver.
    bool openOffscreen(const Size& size);
    void close();

    SDL_Renderer* renderer() const { return m_renderer; }
    SDL_Window* window() const { return m_window; }
    bool isOffscreen() const { return m_surface != nullptr; }
    // The picture drawn into offscreen; null for a window.
    SDL_Surface* surface() const { return m_surface; }
    // Pixels of the drawable area.
    Size drawableSize() const;
    // Window coordinates, as mouse events report them (pixels offscreen).
    Size windowSize() const;

    // The window destroyed under the program (by the X server or the window manager).
    X11WindowWatch& watch() { return m_watch; }
    const X11WindowWatch& watch() const { return m_watch; }
    // Where the window is on the screen (window coordinates), for the next run to open it there.
    bool position(int& x, int& y) const;

    void toggleFullscreen();
    bool isFullscreen() const;
    // Writes what was drawn last as a PNG.
    bool savePng(const std::string& path) const;

    static Size defaultWindowSize(const Size& designSize, float usableScreenHeight);
    // True when a window at `position` with `size` shows at least `margin` points on some screen.
    static bool isOnAScreen(const Vec2& position, const Size& size, float margin = 32.0f);

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;  // offscreen only
    X11WindowWatch m_watch;
};

}  // namespace engine
