// Notices when the X server or the window manager destroys the game's window (xdotool windowclose,
// a killed frame): X reports it as a DestroyNotify, and every later request on the window as a
// BadWindow error that Xlib's default handler would end the program with. The watch turns both into
// "the window is gone", so the game saves and quits as on a close. Does nothing off X11.
#pragma once

typedef struct SDL_Window SDL_Window;
typedef union SDL_Event SDL_Event;

namespace engine {

class X11WindowWatch {
public:
    X11WindowWatch() = default;
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    // Starts watching `window` (one at a time in a process); errors about it no longer end the program.
    void watch(SDL_Window* window);
    // Stops watching and gives X errors back to the handler that was there before; call after
    // SDL_DestroyWindow and before SDL closes the display. When X destroyed the window first, the
    // errors SDL's last requests on it raise are collected (and ignored) here.
    void stop();
    // Looks at one SDL event; true when it says the watched window was destroyed.
    bool handle(const SDL_Event& event);
    // The window was destroyed under the program (seen as an event or as an error).
    bool isGone() const;
};

}  // namespace engine
