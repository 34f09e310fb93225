#include "engine/store/StoreWriter.h"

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
    m_synced = applied;
    m_queuedUpTo = applied;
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

void StoreWriter::push(std::string_view records, StoreRedoRecord::Position upTo) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.append(records);
        m_queuedUpTo = upTo;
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

bool StoreWriter::syncedUpTo(StoreRedoRecord::Position logged) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_applied == logged && m_synced == logged;
}

bool StoreWriter::failing() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failing;
}

std::string StoreWriter::takeWaiting() {
    stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string all = std::move(m_inFlight);
    all += m_queue;
    m_inFlight.clear();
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
        // The two buffers trade places: the queue goes on in the one the last batch emptied.
        m_inFlight.swap(m_queue);
        const StoreRedoRecord::Position upTo = m_queuedUpTo;
        ++m_begun;
        lock.unlock();
        // Only this thread changes the batch while it is out of the queue; the others only read it.
        bool synced = false;
        const bool applied = m_apply(m_inFlight, upTo, synced);
        lock.lock();
        ++m_finished;
        if (applied) {
            m_applied = upTo;
            if (synced) {
                m_synced = upTo;
            }
            m_failing = false;
        } else {
            // Rare (the disk refuses): the batch goes back in front of what came meanwhile.
            m_inFlight += m_queue;
            m_inFlight.swap(m_queue);
            m_failing = true;
            m_retryAt = std::chrono::steady_clock::now() + kRetryEvery;
        }
        m_inFlight.clear();
        m_done.notify_all();
    }
}

}  // namespace engine
