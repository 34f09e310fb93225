#include "engine/backend/sdl/SdlSystem.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "engine/services/Log.h"

namespace engine {

struct SdlSystem::BoxQueue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::string, std::string>> boxes;  // title, message
    bool stopping = false;
    bool showing = false;
    SDL_Window* parent = nullptr;
};

SdlSystem::SdlSystem(bool interactive) : m_interactive(interactive), m_queue(std::make_shared<BoxQueue>()) {}

SdlSystem::~SdlSystem() {
    bool showing = false;
    {
        std::lock_guard<std::mutex> lock(m_queue->mutex);
        m_queue->stopping = true;
        m_queue->boxes.clear();
        // Read under the same lock that sets stopping: either a box is already up, or the worker
        // sees stopping before it takes another and the join is short.
        showing = m_queue->showing;
    }
    m_queue->wake.notify_all();
    if (!m_worker.joinable()) {
        return;
    }
    if (showing) {
        // Waiting for the player to close the box would hang the exit; the worker owns its share
        // of the queue and ends on its own.
        Log::info("closing with a message box still open");
        m_worker.detach();
    } else {
        m_worker.join();
    }
}

void SdlSystem::vibrate(int64_t milliseconds) {
    // The game vibrates on every boss and warp; one line says the desktop has none.
    static std::atomic<bool> noted{false};
    if (!noted.exchange(true)) {
        Log::debug("vibrate %lld ms (no vibration on the desktop; further ones are not logged)",
                   static_cast<long long>(milliseconds));
    }
}

bool SdlSystem::isWebLink(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    const bool printable = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x21 || c == 0x7F; });
    const size_t scheme = lower.rfind("https://", 0) == 0 ? 8 : 7;
    return web && printable && url.size() > scheme;
}

bool SdlSystem::openUrl(const std::string& url) {
    if (!isWebLink(url)) {
        Log::info("not opening %s: only web links open on the desktop", url.c_str());
        return false;
    }
    if (!m_interactive) {
        Log::info("open url %s", url.c_str());
        // Reports success so that callers carry on as if the page had opened.
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::warning("could not open %s: %s", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void SdlSystem::messageBox(const std::string& title, const std::string& message) {
    Log::info("message box: %s: %s", title.c_str(), message.c_str());
    if (!m_interactive) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_queue->mutex);
        m_queue->boxes.emplace_back(title, message);
    }
    if (!m_worker.joinable()) {
        m_worker = std::thread(&SdlSystem::showBoxes, m_queue);
    }
    m_queue->wake.notify_one();
}

void SdlSystem::setParentWindow(SDL_Window* window) {
    std::lock_guard<std::mutex> lock(m_queue->mutex);
    m_queue->parent = window;
}

bool SdlSystem::isShowingBox() const {
    std::lock_guard<std::mutex> lock(m_queue->mutex);
    return m_queue->showing;
}

bool SdlSystem::showErrorNow(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

void SdlSystem::showBoxes(std::shared_ptr<BoxQueue> queue) {
    std::unique_lock<std::mutex> lock(queue->mutex);
    while (true) {
        queue->wake.wait(lock, [&queue] { return queue->stopping || !queue->boxes.empty(); });
        if (queue->stopping) {
            return;
        }
        auto [title, message] = std::move(queue->boxes.front());
        queue->boxes.pop_front();
        queue->showing = true;
        SDL_Window* parent = queue->parent;
        lock.unlock();
        // The box blocks only this thread (on X11 it runs in a child process). SDL reads the parent
        // window as the call begins; the window closes only at exit, long after a box has opened.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), parent) != 0) {
            Log::warning("message box could not be shown: %s", SDL_GetError());
        }
        lock.lock();
        queue->showing = false;
    }
}

}  // namespace engine
