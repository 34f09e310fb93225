#include "engine/store/StoreWriter.h"

#include <iterator>
#include <utility>

namespace engine {

namespace {

// While the disk refuses the writes, a batch is tried again at most this often.
constexpr std::chrono::milliseconds kRetryEvery{250};

}  // namespace

void StoreWriter::start(Apply apply, StoreRedoRecord::Position applied) {
    stop();
    m_apply = std::move(apply);
    m_applied = applied;
    m_stopping = false;
    m_failing = false;
    m_retryNow = false;
    m_thread = std::thread([this] { run(); });
}

void StoreWriter::stop() {
    if (!m_thread.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void StoreWriter::push(std::string bytes, StoreRedoRecord::Position position) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back({std::move(bytes), position});
    }
    m_wake.notify_one();
}

bool StoreWriter::drain() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_thread.joinable()) {
        return m_queue.empty() && m_inFlight.empty();
    }
    const uint64_t next = m_begun + 1;
    m_retryNow = true;
    m_wake.notify_one();
    m_done.wait(lock, [&] {
        return (m_queue.empty() && m_inFlight.empty()) || (m_failing && m_finished >= next) || m_stopping;
    });
    return m_queue.empty() && m_inFlight.empty();
}

bool StoreWriter::caughtUp(StoreRedoRecord::Position logged) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_applied == logged;
}

bool StoreWriter::failing() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failing;
}

std::vector<StoreWriter::Queued> StoreWriter::waiting() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Queued> all(m_inFlight);
    all.insert(all.end(), m_queue.begin(), m_queue.end());
    return all;
}

std::vector<StoreWriter::Queued> StoreWriter::takeWaiting() {
    stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Queued> all = std::move(m_inFlight);
    m_inFlight.clear();
    all.insert(all.end(), std::make_move_iterator(m_queue.begin()), std::make_move_iterator(m_queue.end()));
    m_queue.clear();
    m_failing = false;
    return all;
}

void StoreWriter::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        const auto ready = [this] {
            return m_stopping ||
                   (!m_queue.empty() && (!m_failing || m_retryNow || std::chrono::steady_clock::now() >= m_retryAt));
        };
        while (!ready()) {
            if (m_failing && !m_queue.empty()) {
                m_wake.wait_until(lock, m_retryAt);
            } else {
                m_wake.wait(lock);
            }
        }
        if (m_stopping) {
            break;
        }
        m_retryNow = false;
        m_inFlight.assign(std::make_move_iterator(m_queue.begin()), std::make_move_iterator(m_queue.end()));
        m_queue.clear();
        ++m_begun;
        lock.unlock();
        // Only this thread changes the batch while it is out of the queue; the others only read it.
        const bool applied = m_apply(m_inFlight);
        lock.lock();
        ++m_finished;
        if (applied) {
            m_applied = m_inFlight.back().position;
            m_inFlight.clear();
            m_failing = false;
        } else {
            m_queue.insert(m_queue.begin(), std::make_move_iterator(m_inFlight.begin()),
                           std::make_move_iterator(m_inFlight.end()));
            m_inFlight.clear();
            m_failing = true;
            m_retryAt = std::chrono::steady_clock::now() + kRetryEvery;
        }
        m_done.notify_all();
    }
}

}  // namespace engine
