/*
 * Hands out band numbers from one shared counter to the helper threads and to the caller, which
 * draws bands too instead of just waiting. The counter, the work pointer and the unfinished count
 * change under one mutex, which is released while a band is drawn. Each shared run raises a
 * generation number that wakes the helpers. One run must end before another starts.
 */
#include "engine/backend/sdl/RasterWorkers.h"

#include <algorithm>

namespace engine {

RasterWorkers::RasterWorkers(int threads) {
    if (threads < 0) {
        // An unknown core count is reported as 0, which clamps to no helpers; 4 cores give 3.
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        threads = std::clamp(cores - 1, 0, 3);
    }
    for (int i = 0; i < threads; ++i) {
        m_threads.emplace_back([this] { serve(); });
    }
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

// Must be called with m_mutex held.
bool RasterWorkers::takeBand(int& band) {
    if (m_work == nullptr || m_next >= m_bands) {
        return false;
    }
    band = m_next++;
    return true;
}

void RasterWorkers::run(int bands, const std::function<void(int)>& work) {
    if (bands <= 0) {
        return;
    }
    if (m_threads.empty() || bands == 1) {
        for (int band = 0; band < bands; ++band) {
            work(band);
        }
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_work = &work;
    m_bands = bands;
    m_next = 0;
    m_unfinished = bands;
    ++m_generation;
    m_wake.notify_all();
    int band = 0;
    while (takeBand(band)) {
        lock.unlock();
        work(band);
        lock.lock();
        --m_unfinished;
    }
    m_done.wait(lock, [this] { return m_unfinished == 0; });
    m_work = nullptr;
}

void RasterWorkers::serve() {
    std::unique_lock<std::mutex> lock(m_mutex);
    unsigned seen = m_generation;
    while (true) {
        m_wake.wait(lock, [this, &seen] { return m_stopping || m_generation != seen; });
        if (m_stopping) {
            return;
        }
        seen = m_generation;
        // A helper that wakes after the run has ended finds null here, and takeBand then refuses.
        const std::function<void(int)>* work = m_work;
        int band = 0;
        while (takeBand(band)) {
            lock.unlock();
            (*work)(band);
            lock.lock();
            if (--m_unfinished == 0) {
                m_done.notify_one();
            }
        }
    }
}

}  // namespace engine
