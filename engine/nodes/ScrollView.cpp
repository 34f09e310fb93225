/*
 * Scrolls a container node vertically behind a fixed window, by finger, by glide or by
 * setContentOffset(). All of these end in applyOffset(), which clamps the container's y and
 * reports real changes to the scroll callback. A touch is only watched until it travels past the
 * drag threshold; then menus inside lose their press and the list follows the finger. While
 * dragging, time-stamped offsets are collected, and on release they give the speed of the glide
 * that update() carries on. The update clock runs only while a finger is tracked or the list
 * glides.
 */
#include "engine/nodes/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClipScope.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/nodes/Menu.h"

namespace engine {

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    view->autorelease();
    // The view size must be set before the container, because placing the container clamps it
    // against this size.
    view->m_viewSize = viewSize;
    view->setContainer(container);
    return view;
}

ScrollView::ScrollView() { Node::setContentSize({}); }

// A null container is replaced by an empty node placed at the top. A given one is taken from its
// old parent and keeps its own y as far as the range allows.
void ScrollView::setContainer(Node* container) {
    if (m_container) {
        removeChild(m_container.get(), true);
    }
    const bool fresh = container == nullptr;
    m_container = fresh ? Node::create() : container;
    if (m_container->getParent() != nullptr) {
        m_container->removeFromParentAndCleanup(false);
    }
    addChild(m_container.get());
    Node::setContentSize(m_container->getContentSize());
    applyOffsetY(fresh ? getTopOffset().y : m_container->getPositionY());
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (!m_container) {
        return;
    }
    // Keep the same distance scrolled down from the top, so the rows on screen stay there.
    const float fromTop = m_container->getPositionY() - getTopOffset().y;
    m_container->setContentSize(size);
    applyOffsetY(getTopOffset().y + fromTop);
}

// Gives the container y at which the content's top meets the view's top (lowest) and at which the
// bottoms meet (highest). For a view of 100 and content of 300 with a centred anchor,
// boxBelowPosition is -150, so the range is -50 to 150. Content that fits gets highest equal to
// lowest, which pins it to the top and keeps the range valid for std::clamp.
void ScrollView::offsetRangeY(float& lowest, float& highest) const {
    // Worked out from the container's box, so its anchor and scale are allowed for.
    const Rect box = m_container->getBoundingBox();
    const float boxBelowPosition = box.getMinY() - m_container->getPositionY();
    const float top = m_viewSize.height - box.size.height - boxBelowPosition;  // content top at view top
    lowest = top;
    highest = box.size.height > m_viewSize.height ? -boxBelowPosition : top;  // content bottom at view bottom
}

float ScrollView::clampOffsetY(float y) const {
    float lowest = 0.0f;
    float highest = 0.0f;
    offsetRangeY(lowest, highest);
    return std::clamp(y, lowest, highest);
}

Vec2 ScrollView::getTopOffset() const {
    float lowest = 0.0f;
    float highest = 0.0f;
    offsetRangeY(lowest, highest);
    return {0.0f, lowest};
}

Vec2 ScrollView::getBottomOffset() const {
    float lowest = 0.0f;
    float highest = 0.0f;
    offsetRangeY(lowest, highest);
    return {0.0f, highest};
}

// Only y is clamped; x is applied as given. Pushing against an end leaves the position unchanged
// and so does not call the callback.
void ScrollView::applyOffset(float x, float y) {
    if (!m_container) {
        return;
    }
    const Vec2 before = m_container->getPosition();
    m_container->setPosition(x, clampOffsetY(y));
    if (!(m_container->getPosition() == before) && m_onScroll) {
        // Calls a copy, so a handler may replace m_onScroll while it is running.
        auto callback = m_onScroll;
        callback(this);
    }
}

void ScrollView::applyOffsetY(float y) { applyOffset(m_container ? m_container->getPositionX() : 0.0f, y); }

// The glide is stopped first, or the next frame would carry the list away from the offset just
// set.
void ScrollView::setContentOffset(const Vec2& offset) {
    stopGlide();
    applyOffset(offset.x, offset.y);
}

Vec2 ScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Vec2(); }

void ScrollView::setTouchPriority(int priority) {
    m_priority = priority;
    if (TouchListener* listener = getSingleTouchListener()) {
        Director::getInstance()->getTouchDispatcher().setPriority(listener, priority);
    }
}

void ScrollView::setDragThreshold(float points) { m_dragThreshold = std::max(0.0f, points); }

Rect ScrollView::getViewRectInWorld() const {
    return getNodeToWorldTransform().applyToRect({0.0f, 0.0f, m_viewSize.width, m_viewSize.height});
}

// Walks up from the parent, not the node itself, so a scroll view is tested only against the views
// around it. With nested views the point must lie inside all of them.
bool ScrollView::clipsPoint(const Node* node, const Vec2& worldPoint) {
    for (const Node* n = node != nullptr ? node->getParent() : nullptr; n != nullptr; n = n->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(n);
        if (view != nullptr && !view->getViewRectInWorld().containsPoint(worldPoint)) {
            return true;
        }
    }
    return false;
}

void ScrollView::onEnter() {
    Layer::onEnter();
    // The finger is not swallowed, so menus inside the list can receive it too;
    // cancelMenusInside() settles the matter once a drag starts.
    enableSingleTouch(m_priority, false);
}

void ScrollView::onExit() {
    disableTouch();
    endTouch();
    stopGlide();
    // Needed besides stopGlide(), which returns early when nothing glides and would leave the
    // clock running after an interrupted touch. endTouch() has to come first, because a tracked
    // finger counts as busy.
    stopClockWhenIdle();
    Layer::onExit();
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (m_tracking || !isVisibleInTree()) {
        return false;
    }
    const Vec2 at = touch->getLocation();
    if (!getViewRectInWorld().containsPoint(at) || clipsPoint(this, at)) {
        return false;
    }
    // Set before stopGlide(), whose idle check then sees a tracked finger and leaves the clock
    // alone.
    m_tracking = true;
    stopGlide();  // a finger on a gliding list catches it
    m_dragging = false;
    m_touchId = touch->getId();
    m_samples.clear();
    scheduleUpdate();  // the drag's samples and the glide run on the view's clock
    // The container may have been moved or resized behind the view's back.
    applyOffsetY(getContentOffset().y);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!m_tracking || touch->getId() != m_touchId) {
        return;
    }
    const AffineTransform toLocal = getWorldToNodeTransform();
    float dy = 0.0f;
    if (!m_dragging) {
        const float travelled = touch->getLocation().y - touch->getStartLocation().y;
        // Only vertical travel counts, so a sideways move never starts a drag. Once started, the
        // drag goes on even if the finger comes back within the threshold.
        if (std::fabs(travelled) <= m_dragThreshold) {
            return;
        }
        m_dragging = true;
        cancelMenusInside(touch->getId());
        // The list follows the finger from the point where the drag began, without a jump.
        const float sign = travelled > 0.0f ? 1.0f : -1.0f;
        // With a threshold of 10, a finger that started at 200 and is now at 215 counts as
        // dragging from 210, so the list moves by 5 and not 15.
        const Vec2 dragStart{touch->getLocation().x, touch->getStartLocation().y + sign * m_dragThreshold};
        dy = toLocal.apply(touch->getLocation()).y - toLocal.apply(dragStart).y;
    } else {
        // Both points are converted to local space before subtracting, so the list keeps up with
        // the finger when the view is scaled. In a view at half scale, 5 points of finger travel
        // move the content by 10.
        dy = toLocal.apply(touch->getLocation()).y - toLocal.apply(touch->getPreviousLocation()).y;
    }
    applyOffsetY(getContentOffset().y + dy);
    // The clamped offset is recorded, so a finger pulling past an end adds samples that do not
    // move.
    m_samples.push_back({m_clock, getContentOffset().y});
    // A tenth of a second of history is all the release speed needs.
    while (m_samples.size() > 2 && m_samples[1].time < m_clock - 0.1f) {
        m_samples.erase(m_samples.begin());
    }
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (m_tracking && touch->getId() == m_touchId) {
        const bool wasDragging = m_dragging;
        // The order counts: wasDragging is saved before endTouch() clears it, startGlide() reads
        // the samples before they go, and the idle check comes last so that a new glide keeps the
        // clock.
        endTouch();
        if (wasDragging) {
            startGlide();
        }
        m_samples.clear();
        stopClockWhenIdle();
    }
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (m_tracking && touch->getId() == m_touchId) {
        endTouch();
        m_samples.clear();
        stopClockWhenIdle();
    }
}

void ScrollView::startGlide() {
    if (m_samples.size() < 2) {
        return;
    }
    // Speed over about the last tenth of a second; a finger that rested before lifting gives none.
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    const float elapsed = last.time - first.time;
    // The clock advances only in update(), so samples taken within one frame have no time between
    // them; this also prevents a division by zero.
    if (elapsed <= 0.0f || last.time < m_clock - 0.1f) {
        return;
    }
    // An offset that went from 0 to 60 in 0.1 seconds gives 600 points a second; below kFlickSpeed
    // the list simply stays put.
    const float speed = (last.offsetY - first.offsetY) / elapsed;
    if (std::fabs(speed) < kFlickSpeed) {
        return;
    }
    m_gliding = true;
    m_homing = false;
    m_glideSpeed = speed;
}

void ScrollView::stopGlide() {
    if (!m_gliding) {
        return;
    }
    m_gliding = false;
    m_homing = false;
    m_glideSpeed = 0.0f;
    stopClockWhenIdle();
}

void ScrollView::stopClockWhenIdle() {
    // A list at rest needs no frame of its own.
    if (!m_tracking && !m_gliding) {
        unscheduleUpdate();
    }
}

void ScrollView::update(float dt) {
    // This is the clock that stamps the drag samples, so it must advance during a drag as well as
    // a glide.
    m_clock += dt;
    if (m_gliding) {
        glide(dt);
    }
}

// Speed decays exponentially with time constant kGlideSeconds, so a free glide covers about speed
// times kGlideSeconds in total. If that exceeds the room ahead, the glide homes in on the end: its
// speed is recomputed each frame from the room left, and so falls as the end nears. Were the
// constant 0.5, a speed of 600 would need 300 points; with 200 left it drops to 400.
void ScrollView::glide(float dt) {
    if (!m_container || dt <= 0.0f) {
        return;
    }
    float lowest = 0.0f;
    float highest = 0.0f;
    offsetRangeY(lowest, highest);
    const float y = getContentOffset().y;
    const float direction = m_glideSpeed > 0.0f ? 1.0f : -1.0f;
    const float room = std::max(direction > 0.0f ? highest - y : y - lowest, 0.0f);  // points to the end ahead
    // When the glide would run past the end, it is slowed to land on the end instead of hitting it.
    if (m_homing || std::fabs(m_glideSpeed) * kGlideSeconds > room) {
        m_homing = true;
        // The floor of kHomingSpeed makes the list arrive; speed in proportion to the room alone
        // would shrink without ever reaching the end.
        m_glideSpeed = direction * std::max(room / kGlideSeconds, kHomingSpeed);
    }
    float step = m_glideSpeed * dt;
    const bool arrives = std::fabs(step) >= room;
    // The final step is cut to the room left, so the list lands on the end exactly. With no room
    // at all the step is zero and the glide stops in this frame.
    if (arrives) {
        step = direction * room;
    }
    applyOffsetY(y + step);
    if (!m_homing) {
        m_glideSpeed *= std::exp(-dt / kGlideSeconds);
    }
    if (arrives || (!m_homing && std::fabs(m_glideSpeed) < kGlideStopSpeed)) {
        stopGlide();
    }
}
// Leaves m_samples alone, because onTouchEnded() still needs them for the glide.
void ScrollView::endTouch() {
    m_tracking = false;
    m_dragging = false;
    m_touchId = -1;
}

// Searches the whole tree under the container with an explicit stack, as menus may sit at any
// depth. Only a menu holding this very finger is cancelled; presses by other fingers go on.
void ScrollView::cancelMenusInside(int touchId) {
    std::vector<Node*> pending{m_container.get()};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (auto* menu = dynamic_cast<Menu*>(node); menu != nullptr && menu->isTrackingTouch(touchId)) {
            menu->cancelTouch();
        }
        for (Node* child : node->getChildren()) {
            pending.push_back(child);
        }
    }
}

void ScrollView::visit(VisitContext& context, const AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    // The scope has to be a named local: it lasts until the function returns and so covers the
    // drawing of the view and its children in Layer::visit().
    const ClipScope clip(context, *this, parentTransform, m_viewSize);
    Layer::visit(context, parentTransform);
}

}  // namespace engine
