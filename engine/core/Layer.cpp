/*
 * Connects a layer's virtual touch and back-key handlers to the director's dispatchers. Each
 * enable call for touches builds a listener whose callbacks forward to the virtuals, and registers
 * it with this layer as its node. The callbacks capture the raw layer pointer, so they must be
 * gone before the layer dies; the Node destructor sees to that.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    // With the flag above, the anchor plays no part in the transform, so scale and rotation pivot
    // on the bottom-left corner. The AR conversions still measure from the centre.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

void Layer::enableSingleTouch(int priority, bool swallow) {
    TouchDispatcher& dispatcher = Director::getInstance()->getTouchDispatcher();
    // A repeated call replaces the listener, so the new priority and swallow setting apply and a
    // touch is not reported twice.
    if (m_single != nullptr) {
        dispatcher.removeListener(m_single);
    }
    m_single = TouchListener::create();
    m_single->setSwallowTouches(swallow);
    m_single->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    m_single->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    m_single->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    m_single->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    dispatcher.addListener(m_single, this, priority);
}

void Layer::enableMultiTouch() {
    TouchDispatcher& dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_multi != nullptr) {
        dispatcher.removeListener(m_multi);
    }
    m_multi = TouchesListener::create();
    m_multi->onTouchesBegan = [this](const std::vector<Touch*>& t) { onTouchesBegan(t); };
    m_multi->onTouchesMoved = [this](const std::vector<Touch*>& t) { onTouchesMoved(t); };
    m_multi->onTouchesEnded = [this](const std::vector<Touch*>& t) { onTouchesEnded(t); };
    m_multi->onTouchesCancelled = [this](const std::vector<Touch*>& t) { onTouchesCancelled(t); };
    dispatcher.addListener(m_multi, this, 0);
}

void Layer::disableTouch() {
    TouchDispatcher& dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_single != nullptr) {
        dispatcher.removeListener(m_single);
        // Cleared because the dispatcher owns the listener; a later enable call must not try to
        // remove it again.
        m_single = nullptr;
    }
    if (m_multi != nullptr) {
        dispatcher.removeListener(m_multi);
        m_multi = nullptr;
    }
}

void Layer::setBackKeyEnabled(bool enabled) {
    // Without this test, enabling twice would register a second handler for the same layer.
    if (enabled == m_backKeyEnabled) {
        return;
    }
    m_backKeyEnabled = enabled;
    KeyDispatcher& keys = Director::getInstance()->getKeyDispatcher();
    if (enabled) {
        keys.addBackKeyHandler(this, [this] { return onBackKey(); });
    } else {
        keys.removeBackKeyHandlers(this);
    }
}

}  // namespace engine
