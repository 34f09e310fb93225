// A single-touch handler. The dispatcher asks handlers in priority order (lower number first);
// one whose began returns true claims the finger and gets its moves and its end. A swallowing
// handler that claims a finger hides it from every handler after it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;
class Touch;

class TouchListener : public Ref {
public:
    static TouchListener* create();

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

protected:
    TouchListener() = default;

private:
    bool m_swallow = false;
};

// A multi-touch handler: gets every finger no single-touch handler swallowed.
class TouchesListener : public Ref {
public:
    static TouchesListener* create();

    std::function<void(const std::vector<Touch*>&)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&)> onTouchesCancelled;

protected:
    TouchesListener() = default;
};

}  // namespace engine
