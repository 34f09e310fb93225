/*
 * Posting calls matching observers synchronously, in the order they were added; unique ids let it
 * cope with callbacks that change the list.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(const void* owner, const std::string& name, std::function<void(Ref*)> callback) {
    m_observers.push_back({owner, name, std::move(callback), m_nextId++});
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(m_observers, [&](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Ids, not iterators: observers added during this post miss it, and those removed before their
    // turn are skipped.
    std::vector<uint64_t> ids;
    for (const Observer& o : m_observers) {
        if (o.name == name) {
            ids.push_back(o.id);
        }
    }
    for (uint64_t id : ids) {
        auto it = std::find_if(m_observers.begin(), m_observers.end(), [id](const Observer& o) { return o.id == id; });
        if (it != m_observers.end()) {
            // Copied, since the callback may erase its own entry or make the vector reallocate
            // while it runs.
            auto callback = it->callback;
            callback(object);
        }
    }
}

}  // namespace engine
