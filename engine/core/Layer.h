// A full-screen node that can take touches and the back key. Subclasses override the handlers
// and switch them on with the enable calls.
#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Touch;
class TouchListener;
class TouchesListener;

class Layer : public Node {
public:
    static Layer* create();

    // Single-touch handling through onTouchBegan & co., asked at `priority` (lower first).
    void enableSingleTouch(int priority, bool swallow);
    // Multi-touch handling through onTouchesBegan & co., after every single-touch handler.
    void enableMultiTouch();
    void disableTouch();
    void setBackKeyEnabled(bool enabled);
    TouchListener* getSingleTouchListener() const { return m_single; }

    virtual bool onTouchBegan(Touch* touch) { return false; }
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) {}
    // Returns true when the layer takes the back key; false lets the layer behind it have it.
    virtual bool onBackKey() { return false; }

protected:
    Layer();

private:
    TouchListener* m_single = nullptr;   // owned by the dispatcher
    TouchesListener* m_multi = nullptr;  // owned by the dispatcher
    bool m_backKeyEnabled = false;
};

}  // namespace engine
