// The desktop's system services: links open in the system's browser (web links only), message
// boxes are SDL's own, shown on a worker thread of their own so the frame loop goes on while one is
// open, and vibration is a debug line (a desktop has no motor). A box belongs to the game's window:
// SDL then draws it itself with the window's display system (on X11 with the core fonts of
// xfonts-base) instead of asking a dialog program such as zenity, which a desktop may not have.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "engine/services/SystemServices.h"

struct SDL_Window;

namespace engine {

class SdlSystem final : public SystemServices {
public:
    // `interactive` false (offscreen runs, tests): message boxes and links are only logged.
    explicit SdlSystem(bool interactive);
    ~SdlSystem() override;
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    void vibrate(int64_t milliseconds) override;
    bool openUrl(const std::string& url) override;
    void messageBox(const std::string& title, const std::string& message) override;
    // The window boxes belong to (nullptr: none). Cleared before the window is destroyed.
    void setParentWindow(SDL_Window* window);
    // A box is on the screen now, waiting for the player.
    bool isShowingBox() const;

    // An error box shown at once, before or after the game runs (no window needed); it returns
    // when the player closes it. False when no box could be shown (no display).
    static bool showErrorNow(const std::string& title, const std::string& message);

    // Only http and https links leave the game; anything else could start an arbitrary program.
    static bool isWebLink(const std::string& url);

private:
    struct BoxQueue;  // shared with the worker, so a box left open at exit outlives this object safely
    static void showBoxes(std::shared_ptr<BoxQueue> queue);

    bool m_interactive;
    std::shared_ptr<BoxQueue> m_queue;
    std::thread m_worker;
};

}  // namespace engine
