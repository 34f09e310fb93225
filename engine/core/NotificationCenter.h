// Named broadcasts inside the app, such as "event_come_to_foreground" after the drawing context
// comes back. Observers are keyed by their owner so a node can drop all of its own at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    void addObserver(const void* owner, const std::string& name, std::function<void(Ref*)> callback);
    void removeAllObservers(const void* owner);
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        const void* owner;
        std::string name;
        std::function<void(Ref*)> callback;
        uint64_t id;
    };
    std::vector<Observer> m_observers;
    uint64_t m_nextId = 1;
};

}  // namespace engine
