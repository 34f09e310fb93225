/*
 * Carries a finger from first contact to its lift or cancel. touchBegan makes a Touch and offers
 * it to single-touch entries and then, unless one swallowed it, to multi-touch ones; each taker
 * notes the finger's id in its entry. Moves, ends and cancels share finish, which calls the
 * entries holding that id. Callbacks may add or remove listeners: removal just marks an entry
 * dead, and compact deletes it once m_dispatching is back to zero. m_inside counts nested calls in
 * the same way, so the observer hears the outermost one.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <set>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace engine {

// One registration: either single or multi is set, and it points at the object that listener keeps
// alive. m_entries holds entries by unique_ptr, so the raw pointers of a running dispatch stay
// valid when a callback adds a listener and the vector grows.
struct TouchDispatcher::Entry {
    RefPtr<Ref> listener;
    TouchListener* single = nullptr;
    TouchesListener* multi = nullptr;
    Node* owner = nullptr;
    int priority = 0;
    uint64_t order = 0;
    bool dead = false;
    std::set<int> touches;  // fingers this handler claimed (single) or was shown (multi)
};

TouchDispatcher::TouchDispatcher() = default;

// Defined here because Entry and Touch are incomplete in the header, and unique_ptr needs the full
// type to delete them.
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addListener(TouchListener* listener, Node* owner, int priority) {
    if (listener != nullptr) {
        addEntry(listener, listener, nullptr, owner, priority);
    }
}

void TouchDispatcher::addListener(TouchesListener* listener, Node* owner, int priority) {
    if (listener != nullptr) {
        addEntry(listener, nullptr, listener, owner, priority);
    }
}

void TouchDispatcher::addEntry(Ref* listener, TouchListener* single, TouchesListener* multi, Node* owner,
                               int priority) {
    auto entry = std::make_unique<Entry>();
    entry->listener = listener;
    entry->single = single;
    entry->multi = multi;
    entry->owner = owner;
    entry->priority = priority;
    entry->order = m_nextOrder++;
    m_entries.push_back(std::move(entry));
}

void TouchDispatcher::removeListener(const Ref* listener) {
    for (auto& entry : m_entries) {
        if (entry->listener.get() == listener) {
            // A dispatch may be walking a list that holds this entry, so it is marked here and
            // isActive turns it down from now on.
            entry->dead = true;
            m_needsCompact = true;
        }
    }
    compact();
}

void TouchDispatcher::removeListenersForNode(const Node* owner) {
    for (auto& entry : m_entries) {
        if (entry->owner == owner) {
            entry->dead = true;
            entry->owner = nullptr;
            m_needsCompact = true;
        }
    }
    compact();
}

void TouchDispatcher::setPriority(const Ref* listener, int priority) {
    for (auto& entry : m_entries) {
        if (entry->listener.get() == listener) {
            // Takes effect at the next call of ordered; a list already being walked keeps its
            // order.
            entry->priority = priority;
        }
    }
}

bool TouchDispatcher::isActive(const Entry& entry) const {
    // Tested in this order so that a dead entry's owner is never dereferenced. A listener added
    // with no owner never gets a finger.
    if (entry.dead || entry.owner == nullptr || !entry.owner->isRunning()) {
        return false;
    }
    return !Director::getInstance()->getScheduler().isTargetPaused(entry.owner);
}

std::vector<TouchDispatcher::Entry*> TouchDispatcher::ordered(bool single) {
    std::vector<Entry*> result;
    for (auto& entry : m_entries) {
        if ((single ? entry->single != nullptr : entry->multi != nullptr) && !entry->dead) {
            result.push_back(entry.get());
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const Entry* a, const Entry* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    return result;
}

void TouchDispatcher::compact() {
    // Nested calls may each be walking entries, so deletion waits for the outermost one, whose own
    // compact then does it.
    if (m_dispatching > 0 || !m_needsCompact) {
        return;
    }
    std::erase_if(m_entries, [](const auto& entry) { return entry->dead; });
    m_needsCompact = false;
}

// Marks a call under way so that the cancels it makes itself are not reported as the player's.
class TouchDispatcher::OutsideCall {
public:
    OutsideCall(TouchDispatcher& dispatcher, InputEvent::Kind kind, int id, const Vec2& location)
        : m_dispatcher(dispatcher) {
        // Reported before the count goes up: the other way round, report would take this call for
        // a nested one and stay silent.
        dispatcher.report(kind, id, location);
        ++dispatcher.m_inside;
    }
    ~OutsideCall() { --m_dispatcher.m_inside; }
    OutsideCall(const OutsideCall&) = delete;
    OutsideCall& operator=(const OutsideCall&) = delete;

private:
    TouchDispatcher& m_dispatcher;
};

bool TouchDispatcher::report(InputEvent::Kind kind, int id, const Vec2& location) {
    if (m_inside > 0) {
        return false;
    }
    if (m_observer != nullptr) {
        InputEvent event;
        event.kind = kind;
        event.finger = id;
        event.location = location;
        m_observer->inputArrived(event);
    }
    return true;
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
    // The observer hears the finger even when the dispatcher is disabled and ignores it.
    const OutsideCall call(*this, InputEvent::Kind::TouchBegan, id, location);
    if (!m_enabled) {
        return;
    }
    if (m_touches.count(id) != 0) {
        // Handlers holding the old finger drop its id before the new one is offered, so no claim
        // carries over.
        touchCancelled(id, location);  // a finger that never lifted
    }
    auto& touch = m_touches[id];
    touch = std::make_unique<Touch>(id, location);
    Touch* t = touch.get();

    ++m_dispatching;
    bool swallowed = false;
    for (Entry* entry : ordered(true)) {
        if (!isActive(*entry) || !entry->single->onTouchBegan) {
            continue;
        }
        // The callback may remove its listener or replace its own std::function, so the object and
        // a copy of the function are both held for the length of the call.
        RefPtr<Ref> keep = entry->listener;
        auto began = entry->single->onTouchBegan;
        if (began(t)) {
            entry->touches.insert(id);
            if (entry->single->isSwallowTouches()) {
                swallowed = true;
                break;
            }
        }
    }
    if (!swallowed) {
        for (Entry* entry : ordered(false)) {
            if (!isActive(*entry)) {
                continue;
            }
            // Noted even with no began callback, so a handler that sets just onTouchesMoved still
            // gets the moves.
            entry->touches.insert(id);
            if (entry->multi->onTouchesBegan) {
                auto began = entry->multi->onTouchesBegan;
                began({t});
            }
        }
    }
    --m_dispatching;
    compact();
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
    const OutsideCall call(*this, InputEvent::Kind::TouchMoved, id, location);
    finish(id, location, Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
    const OutsideCall call(*this, InputEvent::Kind::TouchEnded, id, location);
    finish(id, location, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int id, const Vec2& location) {
    const OutsideCall call(*this, InputEvent::Kind::TouchCancelled, id, location);
    finish(id, location, Phase::Cancelled);
}

// An id that is not down is ignored, such as one that began while the dispatcher was disabled;
// fingers already down are served even then. The Touch moves before the callbacks, so getDelta is
// right inside them: from (10, 10) to (14, 10) it gives (4, 0).
void TouchDispatcher::finish(int id, const Vec2& location, Phase phase) {
    auto found = m_touches.find(id);
    if (found == m_touches.end()) {
        return;
    }
    std::unique_ptr<Touch> owned;
    Touch* t = found->second.get();
    t->moveTo(location);
    if (phase != Phase::Moved) {
        owned = std::move(found->second);  // keep the touch alive through the callbacks
        m_touches.erase(found);
    }

    ++m_dispatching;
    bool swallowed = false;
    for (Entry* entry : ordered(true)) {
        if (entry->touches.count(id) == 0) {
            continue;
        }
        if (phase != Phase::Moved) {
            // The claim goes before the active test, so a paused or stopped handler does not keep
            // an id that a later finger may reuse.
            entry->touches.erase(id);
        }
        if (!isActive(*entry)) {
            continue;
        }
        RefPtr<Ref> keep = entry->listener;
        std::function<void(Touch*)> callback = phase == Phase::Moved   ? entry->single->onTouchMoved
                                               : phase == Phase::Ended ? entry->single->onTouchEnded
                                                                       : entry->single->onTouchCancelled;
        const bool swallows = entry->single->isSwallowTouches();
        if (callback) {
            callback(t);
        }
        if (swallows) {
            swallowed = true;
            break;
        }
    }
    for (Entry* entry : ordered(false)) {
        if (entry->touches.count(id) == 0) {
            continue;
        }
        if (phase != Phase::Moved) {
            entry->touches.erase(id);
        }
        if (swallowed || !isActive(*entry)) {
            continue;
        }
        RefPtr<Ref> keep = entry->listener;
        auto callback = phase == Phase::Moved   ? entry->multi->onTouchesMoved
                        : phase == Phase::Ended ? entry->multi->onTouchesEnded
                                                : entry->multi->onTouchesCancelled;
        if (callback) {
            callback({t});
        }
    }
    --m_dispatching;
    compact();
}

void TouchDispatcher::cancelAll() {
    const OutsideCall call(*this, InputEvent::Kind::CancelAllTouches, 0, {});
    // Copied first because each touchCancelled erases from m_touches, which would break a loop
    // over the map itself.
    std::vector<std::pair<int, Vec2>> down;
    for (const auto& [id, touch] : m_touches) {
        down.emplace_back(id, touch->getLocation());
    }
    for (const auto& [id, location] : down) {
        touchCancelled(id, location);
    }
}

}  // namespace engine
