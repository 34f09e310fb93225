#include "engine/backend/sdl/X11WindowWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#include "engine/services/Log.h"

#if defined(SDL_VIDEO_DRIVER_X11) && defined(HULLCRAFT_HAVE_X11)
#define HULLCRAFT_WATCH_X11 1
#include <X11/Xlib.h>
#endif

namespace engine {
namespace {

#ifdef HULLCRAFT_WATCH_X11
// Xlib calls its error handler with no context, so the watched window lives here.
std::atomic<unsigned long> g_window{0};
std::atomic<bool> g_gone{false};
std::atomic<bool> g_installed{false};
std::atomic<Display*> g_display{nullptr};
XErrorHandler g_previous = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    const unsigned long window = g_window.load();
    const bool aboutWindow = window != 0 && error->resourceid == window;
    if (aboutWindow) {
        // BadWindow from a request on it, GLXBadDrawable from a frame swapped onto it: it is gone
        // (the DestroyNotify saying so can come after). Xlib would have ended the program here.
        g_gone = true;
        return 0;
    }
    if (g_gone) {
        // Once the window is gone SDL's requests on it (input, drawing, its own destroy) all fail.
        return 0;
    }
    return g_previous != nullptr ? g_previous(display, error) : 0;
}

unsigned long x11Window(SDL_Window* window, Display*& display) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    display = info.info.x11.display;
    return static_cast<unsigned long>(info.info.x11.window);
}
#endif

}  // namespace

X11WindowWatch::~X11WindowWatch() { stop(); }

void X11WindowWatch::watch(SDL_Window* window) {
#ifdef HULLCRAFT_WATCH_X11
    Display* display = nullptr;
    const unsigned long id = x11Window(window, display);
    if (id == 0) {
        return;
    }
    g_window = id;
    g_display = display;
    g_gone = false;
    if (!g_installed.exchange(true)) {
        g_previous = XSetErrorHandler(onXError);
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
    (void)window;
#endif
}

void X11WindowWatch::stop() {
#ifdef HULLCRAFT_WATCH_X11
    Display* display = g_display.exchange(nullptr);
    if (g_gone && display != nullptr) {
        // The replies to SDL's last requests on the dead window (its destroy among them) come in
        // now, while they are still ignored: SDL puts Xlib's default handler back before it closes
        // the display, and that handler would end the program over them.
        XSync(display, False);
    }
    if (g_installed.exchange(false)) {
        XSetErrorHandler(g_previous);
        g_previous = nullptr;
        SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    }
    g_window = 0;
#endif
}

bool X11WindowWatch::handle(const SDL_Event& event) {
#ifdef HULLCRAFT_WATCH_X11
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && g_window != 0 && x.xdestroywindow.window == g_window.load()) {
        Log::info("the window was destroyed from outside the game");
        g_gone = true;
        return true;
    }
    return false;
#else
    (void)event;
    return false;
#endif
}

bool X11WindowWatch::isGone() const {
#ifdef HULLCRAFT_WATCH_X11
    return g_gone.load();
#else
    return false;
#endif
}

}  // namespace engine
