// A vertical window onto a taller container: a finger dragged inside the view scrolls the
// container between its ends, and whatever lies outside the view is clipped from drawing and
// from touches. It shares the finger with the buttons inside it (it never swallows) and, once the
// finger has travelled past the drag threshold, cancels their press so a drag never fires one.
// A list let go while moving fast keeps gliding, slows down, and eases to a stop at its ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Menu.h"

namespace engine {

class ScrollView : public Layer {
public:
    // Asked before the menus inside it, which swallow what they take.
    static constexpr int kDefaultTouchPriority = Menu::kDefaultTouchPriority - 1;
    static constexpr float kDefaultDragThreshold = 10.0f;  // points the finger travels before a drag
    // A list let go faster than this (points per second, over the last tenth of a second) glides on.
    static constexpr float kFlickSpeed = 800.0f;
    // The glide loses speed as exp(-t / kGlideSeconds); it covers speed × kGlideSeconds points at most.
    static constexpr float kGlideSeconds = 0.35f;
    static constexpr float kGlideStopSpeed = 20.0f;  // points per second: slower than this, it stops
    static constexpr float kHomingSpeed = 60.0f;     // points per second: the slowest approach to an end

    // The view's bottom-left corner is the node's position. Without a container an empty node is
    // made. A container keeps its position (brought within the ends); an empty one starts at the top.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    const Size& getViewSize() const { return m_viewSize; }

    void setContainer(Node* container);
    Node* getContainer() const { return m_container.get(); }
    // The scrollable area: the container's size. What is shown stays shown when it changes.
    void setContentSize(const Size& size) override;

    // The container's position. Kept between the ends: the content's top never drops below the
    // view's top and its bottom never rises above the view's bottom; content shorter than the view
    // sits at the top. The list never scrolls sideways: x is only what the caller sets.
    void setContentOffset(const Vec2& offset);
    Vec2 getContentOffset() const;
    // The y offsets that show the top of the content and its bottom (x is 0).
    Vec2 getTopOffset() const;
    Vec2 getBottomOffset() const;

    void setTouchPriority(int priority);
    // A finger counts as dragging once it is more than this many points above or below where it
    // went down; until then the list holds still and the buttons under it stay pressed.
    void setDragThreshold(float points);
    bool isDragging() const { return m_dragging; }
    // True while the list glides on after a flick; a finger on the list or setContentOffset stops it.
    bool isGliding() const { return m_gliding; }
    // Hears every change of the content offset made by a drag or by setContentOffset.
    void setScrollCallback(std::function<void(ScrollView*)> callback) { m_onScroll = std::move(callback); }

    // The view in design points (axis-aligned around the view's transformed rectangle).
    Rect getViewRectInWorld() const;
    // True when a scroll view around `node` hides `worldPoint` (edges of a view count as inside).
    static bool clipsPoint(const Node* node, const Vec2& worldPoint);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onEnter() override;
    void onExit() override;
    void visit(VisitContext& context, const AffineTransform& parentTransform) override;
    void update(float dt) override;

protected:
    ScrollView();

private:
    // The range of the container's y position that keeps the content within its ends.
    void offsetRangeY(float& lowest, float& highest) const;
    float clampOffsetY(float y) const;
    void applyOffset(float x, float y);
    void applyOffsetY(float y);
    void cancelMenusInside(int touchId);
    void endTouch();
    void startGlide();
    void stopGlide();
    void stopClockWhenIdle();
    void glide(float dt);

    Size m_viewSize;
    RefPtr<Node> m_container;  // also a child
    int m_priority = kDefaultTouchPriority;
    float m_dragThreshold = kDefaultDragThreshold;
    bool m_tracking = false;
    bool m_dragging = false;
    int m_touchId = -1;
    std::function<void(ScrollView*)> m_onScroll;

    struct Sample {
        float time;     // seconds on the view's own clock
        float offsetY;  // container position
    };
    std::vector<Sample> m_samples;  // the drag's recent positions, oldest first
    float m_clock = 0.0f;           // seconds it has been held or gliding
    bool m_gliding = false;
    bool m_homing = false;      // slowing down onto an end
    float m_glideSpeed = 0.0f;  // points per second, container units; + scrolls the content up
};

}  // namespace engine
