/*
 * Passes tasks between threads through one vector under a mutex.
 */
#include "engine/core/GameThreadQueue.h"

#include <utility>

namespace engine {

GameThreadQueue& GameThreadQueue::shared() {
    static GameThreadQueue queue;
    return queue;
}

void GameThreadQueue::post(std::function<void()> task) {
    if (!task) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

size_t GameThreadQueue::drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapped out so that tasks run without the lock: a task may then call post, which would
        // otherwise deadlock on the mutex.
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks) {
        task();
    }
    return tasks.size();
}

void GameThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.clear();
}

}  // namespace engine
