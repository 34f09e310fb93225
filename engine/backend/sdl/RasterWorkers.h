// A few threads that share the rasterising of a frame's quads: the caller splits the target into
// horizontal bands and every band is drawn by exactly one thread, each drawing every quad in
// order, so frames come out the same as on one thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RasterWorkers {
public:
    // `threads` helpers besides the caller; negative: one fewer than the machine's cores, at most 3.
    explicit RasterWorkers(int threads = -1);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Threads that draw at once, the caller included.
    int width() const { return static_cast<int>(m_threads.size()) + 1; }
    // Calls work(band) for every band in [0, bands), spread over the threads and the caller;
    // returns when all are done.
    void run(int bands, const std::function<void(int)>& work);

private:
    void serve();
    bool takeBand(int& band);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)>* m_work = nullptr;
    int m_bands = 0;
    int m_next = 0;        // next band to take
    int m_unfinished = 0;  // bands taken or waiting, not yet finished
    unsigned m_generation = 0;
    bool m_stopping = false;
};

}  // namespace engine
