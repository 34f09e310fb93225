// The scene-graph node: a transform (position, anchor, size, scale, rotation), colour and opacity,
// z-ordered children it owns, and the actions and timers that run on it while it is in the
// running scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class ActionManager;
class Scheduler;

// What a visit carries down the tree.
struct VisitContext {
    DrawList* drawList = nullptr;
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();

    // -- tree --------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // With clean-up the child's actions and timers stop (and those of its children).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);

    Node* getParent() const { return m_parent; }
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    // -- transform ---------------------------------------------------------------------------
    // Inline: actions call these for every node they move, every frame.
    void setPosition(float x, float y) {
        if (m_position.x != x || m_position.y != y) {
            m_position = {x, y};
            m_transformDirty = true;
        }
    }
    void setPosition(const Vec2& position) { setPosition(position.x, position.y); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(x, m_position.y); }
    void setPositionY(float y) { setPosition(m_position.x, y); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    // Anchor as a fraction of the content size: (0,0) bottom-left, (0.5,0.5) centre.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY) {
        if (m_scaleX != scaleX || m_scaleY != scaleY) {
            m_scaleX = scaleX;
            m_scaleY = scaleY;
            m_transformDirty = true;
            updateCulled();
        }
    }
    void setScaleX(float scaleX);
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Degrees, clockwise.
    void setRotation(float degrees) {
        if (m_rotation != degrees) {
            m_rotation = degrees;
            m_transformDirty = true;
        }
    }
    float getRotation() const { return m_rotation; }

    // Layers and scenes place their bottom-left corner at the position whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);

    // Cached: recomputed only after the position, anchor, size, scale or rotation changed.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The axis-aligned box around the transformed content rectangle, in the parent's space.
    Rect getBoundingBox() const;
    // The same in world (design) points.
    Rect getWorldBoundingBox() const;

    // -- look --------------------------------------------------------------------------------
    virtual void setVisible(bool visible) {
        m_visible = visible;
        updateCulled();
    }
    bool isVisible() const { return m_visible; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    // The opacity drawn: own opacity times the parent's displayed opacity when the parent cascades.
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    void setCascadeOpacityEnabled(bool enabled);

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    void setCascadeColorEnabled(bool enabled);

    // -- identity ----------------------------------------------------------------------------
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // -- actions -----------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // -- timers ------------------------------------------------------------------------------
    // Calls update(dt) every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Repeats every `interval` seconds; the first call comes one interval after this call.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Runs `repeat` + 1 times, the first after `delay` seconds.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Holds this node's timers and actions (not its children's) until resume().
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // -- life cycle --------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers, here and in every child.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // -- drawing -----------------------------------------------------------------------------
    // Nodes that cannot be seen (invisible, or at zero scale, where the subtree collapses to a
    // point) are skipped with their subtrees: neither transformed nor listed.
    virtual void visit(VisitContext& context, const AffineTransform& parentTransform);
    bool isCulled() const { return m_culled; }
    // Appends this node's own commands; children are drawn by visit.
    virtual void draw(VisitContext& context, const AffineTransform& transform) {}

protected:
    Node();
    ~Node() override;

    // Appends a command that covers this node's box, (0,0) to its content size, in its displayed
    // colour and opacity; the caller adds what its kind needs.
    // Inline: every picture and text on screen adds one every frame.
    DrawCommand& addBoxCommand(DrawList& list, DrawKind kind, const AffineTransform& transform) const {
        DrawCommand& command = list.add(kind);
        command.transform = transform;
        command.size = m_contentSize;
        command.color = {m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity};
        command.node = this;
        return command;
    }

    // Recomputes displayed colour and opacity here and below.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    void sortChildrenIfNeeded();
    // Puts every child list of this subtree that is out of drawing order back in order; visits
    // only the branches that have one.
    void sortPendingChildren();
    Scheduler& scheduler() const;
    ActionManager& actionManager() const;

private:
    // Kept with every change of visibility or scale: the walk asks every node every frame.
    void updateCulled() { m_culled = !m_visible || m_scaleX == 0.0f || m_scaleY == 0.0f; }
    // parentTransform ∘ this node's transform, kept from the last walk while neither changed.
    const AffineTransform& worldTransformFor(const AffineTransform& parentTransform);
    void insertChild(Node* child, int localZOrder);
    AffineTransform computeNodeToParentTransform() const;
    // This node has a child list out of order, here or further down: so have its ancestors.
    void markSortPending();
    // Touch and back-key handlers and notification observers owned by this node.
    void dropInputAndObservers();
    void detachChild(size_t index, bool cleanup);
    // New timers and actions wait while the node is held or not in the running scene.
    bool startsPaused() const { return m_paused || !m_running; }
    void visitChild(size_t index, VisitContext& context, const AffineTransform& transform);
    // Asks for the children a few places after `index`, and their children, to be brought into
    // the cache (nothing past the last child).
    void prefetchChild(size_t index) const;

    // What every frame's walk and the actions' steps read comes first, close together: a node's
    // walk touches two or three cache lines, not five. The tag first fills the gap the reference
    // count leaves, and the small fields fill the gaps between: a node takes 232 bytes.
    int m_tag = kInvalidTag;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // retained
    bool m_childrenNeedSort = false;
    bool m_sortPending = false;  // a child list here or below is out of order
    bool m_visible = true;
    bool m_culled = false;  // what isCulled says
    mutable bool m_transformDirty = true;
    mutable bool m_worldTransformValid = false;
    bool m_ignoreAnchorPointForPosition = false;
    uint8_t m_opacity = 255;
    int m_localZOrder = 0;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;  // degrees, clockwise
    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    // Side by side in a draw command's order: listing them is one four-byte copy.
    Color3B m_displayedColor;
    uint8_t m_displayedOpacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_running = false;
    bool m_paused = false;
    // The rotation the sine and cosine below belong to: a node that moves without turning does
    // not compute them again.
    mutable float m_trigRotation = 0.0f;
    mutable float m_cosRotation = 1.0f;
    mutable float m_sinRotation = 0.0f;
    mutable AffineTransform m_localTransform;
    AffineTransform m_worldTransform;
    AffineTransform m_worldParentTransform;
    uint64_t m_orderOfArrival = 0;

    std::string m_name;
};

}  // namespace engine
