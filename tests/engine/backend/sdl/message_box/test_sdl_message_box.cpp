// The desktop's message box on a real X server of its own (Xvfb, started here; skipped where there
// is none): SDL draws it itself, belonging to the game's window, with its title and text, and
// closing it lets the next one come.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/SdlSystem.h"

// Xlib's macros (None, Bool, Status) come last, after every header that has those names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// An X server on a display number it picks itself, ended with the test.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "800x600x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            m_pid = -1;
            close(fds[0]);
            return;
        }
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) m_display = ":" + number;
    }
    ~Xvfb() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// The window's title as SDL sets it (WM_NAME, in whatever text encoding the locale chose).
std::string nameOf(Display* x, Window w) {
    XTextProperty name{};
    std::string out;
    if (XGetWMName(x, w, &name) && name.value != nullptr) {
        out.assign(reinterpret_cast<const char*>(name.value), name.nitems);
        XFree(name.value);
    }
    return out;
}

Window findByName(Display* x, Window from, const std::string& name) {
    if (nameOf(x, from) == name) return from;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(x, from, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == 0; ++i)
            found = findByName(x, children[i], name);
        if (children != nullptr) XFree(children);
    }
    return found;
}

// A window can go between listing it and reading its title; that is no failure here.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

template <typename Done>
bool waitFor(Done done) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(SdlMessageBox, ShowsItsTitleAndTextOverTheGameWindowWithoutAnyHelperProgram) {
    Xvfb server;
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb to show a box on";
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // No dialog program can be found, so only a box SDL draws itself can appear.
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("Hullcraft", 0, 0, 320, 480, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    Display* x = XOpenDisplay(server.display().c_str());
    ASSERT_NE(x, nullptr);
    XErrorHandler previousHandler = XSetErrorHandler(ignoreXErrors);
    {
        engine::SdlSystem system(true);
        system.setParentWindow(window);
        system.messageBox("RANKING", "Best distance : 1,234.5 km\nBest money : 42");
        system.messageBox("Partner offers", "There are no partner offers on this computer.");
        for (const char* title : {"RANKING", "Partner offers"}) {
            SCOPED_TRACE(title);
            Window box = 0;
            ASSERT_TRUE(waitFor([&] {
                SDL_PumpEvents();
                box = findByName(x, DefaultRootWindow(x), title);
                return box != 0;
            })) << "no box appeared";
            Window owner = 0;
            EXPECT_TRUE(XGetTransientForHint(x, box, &owner));
            EXPECT_EQ(owner, info.info.x11.window) << "the box belongs to the game's window";
            XWindowAttributes shape;
            ASSERT_TRUE(XGetWindowAttributes(x, box, &shape));
            EXPECT_GT(shape.width, 100) << "wide enough for its text";

            // The player closes it from the window manager's close button.
            XEvent close{};
            close.xclient.type = ClientMessage;
            close.xclient.window = box;
            close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
            close.xclient.format = 32;
            close.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
            XSendEvent(x, box, False, NoEventMask, &close);
            XFlush(x);
            EXPECT_TRUE(waitFor([&] { return findByName(x, DefaultRootWindow(x), title) == 0; })) << "still open";
        }
        EXPECT_TRUE(waitFor([&] { return !system.isShowingBox(); }));
        system.setParentWindow(nullptr);
    }
    XCloseDisplay(x);
    XSetErrorHandler(previousHandler);
    SDL_DestroyWindow(window);
    SDL_Quit();
    setenv("PATH", path.c_str(), 1);
}

}  // namespace
