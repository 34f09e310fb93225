// Routes fingers to handlers. Single-touch handlers are asked first, by priority (lower first,
// equal priorities in order of registration); multi-touch handlers get the fingers that are left.
// A handler is asked only while its node is running and not paused; a node's handlers go with it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Node;
class Touch;
class TouchListener;
class TouchesListener;

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addListener(TouchListener* listener, Node* owner, int priority);
    void addListener(TouchesListener* listener, Node* owner, int priority = 0);
    void removeListener(const Ref* listener);
    void removeListenersForNode(const Node* owner);
    void setPriority(const Ref* listener, int priority);

    // Locations in design points.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);
    // Cancels every finger that is down (a scene change, the app going to the background).
    void cancelAll();
    // Fingers on the screen now; a finger counts as lifted while its own end is being delivered.
    size_t fingersDown() const { return m_touches.size(); }

    // Hears every finger that arrives from outside (a recorder); not owned, nullptr for none.
    void setObserver(InputObserver* observer) { m_observer = observer; }

    // While disabled (a scene transition) new fingers are ignored.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    struct Entry;
    enum class Phase { Moved, Ended, Cancelled };

    // `single` or `multi` is the listener itself, the other nullptr.
    void addEntry(Ref* listener, TouchListener* single, TouchesListener* multi, Node* owner, int priority);
    void finish(int id, const Vec2& location, Phase phase);
    bool isActive(const Entry& entry) const;
    std::vector<Entry*> ordered(bool single);
    void compact();
    // True when this call came from outside the dispatcher (not a cancel it makes itself).
    bool report(InputEvent::Kind kind, int id, const Vec2& location);
    class OutsideCall;

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::map<int, std::unique_ptr<Touch>> m_touches;
    bool m_enabled = true;
    int m_dispatching = 0;
    bool m_needsCompact = false;
    uint64_t m_nextOrder = 1;
    InputObserver* m_observer = nullptr;
    int m_inside = 0;  // calls under way; only the outermost one is reported
};

}  // namespace engine
