/*
 * Keeps the scene tree: a parent holds a reference to each child, a child a plain pointer back.
 * Enter and exit calls, opacity and colour run down the tree, while sort marks run up to the root,
 * so that a visit without a draw list can skip subtrees already in order. Changes to the anchor or
 * size mark the local transform dirty, and it is rebuilt when next asked for or visited. Timers,
 * actions and listeners live in the director's services under the node's pointer, so cleanup and
 * the destructor must take them out there.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {
// Shared by all nodes and only ever counting up, so no two insertions get the same number and ties
// in z-order can be settled by it.
uint64_t g_nextOrderOfArrival = 1;
}  // namespace

Node* Node::create() {
    Node* node = new Node();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    // The callback made in scheduleUpdate captures a bare `this`, so the timers have to be gone
    // before the node's memory is.
    scheduler().unscheduleAllForTarget(this);
    actionManager().removeAllActionsFromTarget(this);
    dropInputAndObservers();
    for (Node* child : m_children) {
        // A child held by someone else outlives this node; clearing the link keeps it from
        // pointing at a dead parent and lets it be added elsewhere.
        child->m_parent = nullptr;
        child->release();
    }
}

Scheduler& Node::scheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager& Node::actionManager() const { return Director::getInstance()->getActionManager(); }

void Node::dropInputAndObservers() {
    Director* director = Director::getInstance();
    director->getTouchDispatcher().removeListenersForNode(this);
    director->getKeyDispatcher().removeBackKeyHandlers(this);
    director->getNotificationCenter().removeAllObservers(this);
}

// -- tree ------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child != nullptr ? child->m_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child != nullptr) {
        child->m_tag = tag;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child != nullptr) {
        child->m_name = name;
    }
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    // A child that already has a parent is left where it is, not moved: remove it from the old
    // parent first, without cleanup if its timers and actions should survive.
    if (child == nullptr || child == this || child->m_parent != nullptr) {
        return;
    }
    // The parent's own reference, given back in detachChild or in the destructor.
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = g_nextOrderOfArrival++;
    // The newest child at the highest z-order keeps the list in drawing order: no sort needed,
    // which is what a layer that gains a unit every frame does.
    if (!m_children.empty() && m_children.back()->m_localZOrder > localZOrder) {
        m_childrenNeedSort = true;
        markSortPending();
    }
    m_children.push_back(child);
    // Marks set inside the child's subtree stopped at the child while it had no parent; they are
    // carried on up to the root here.
    if (child->m_sortPending) {
        markSortPending();
    }
    // 255 and white are the neutral factors, used when this node does not pass its own look down.
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::white());
    // A child joining a running tree catches up on both enter calls at once. Otherwise it gets
    // them when this node enters.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = m_children[index];
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        // Done while the child is still linked to its parent, and after its exit calls.
        child->cleanup();
    }
    child->m_parent = nullptr;
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    // This may destroy the child, so nothing may use it afterwards.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        detachChild(static_cast<size_t>(it - m_children.begin()), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Taken from the back, where erasing has no later elements to shift.
    while (!m_children.empty()) {
        detachChild(m_children.size() - 1, cleanup);
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent != nullptr) {
        // The parent's reference may be the last one, so this node can be gone when the call
        // returns.
        m_parent->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->m_parent != this) {
        return;
    }
    child->m_localZOrder = localZOrder;
    // A fresh number puts the child last among its equals, even if its z-order stays the same.
    // With A, B and C all at 0, reorderChild(A, 0) gives B, C, A.
    child->m_orderOfArrival = g_nextOrderOfArrival++;
    m_childrenNeedSort = true;
    markSortPending();
}

void Node::setLocalZOrder(int z) {
    // Goes through the parent, whose list must be marked for sorting; without one there is no list
    // to put in order.
    if (m_parent != nullptr) {
        m_parent->reorderChild(this, z);
    } else {
        m_localZOrder = z;
    }
}

// Looks at direct children only and returns the first match in the list's present order, so with
// duplicate tags a sort can change the answer.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::markSortPending() {
    // Stops at the first marked node, because the ancestors of a marked node are marked already.
    // That keeps repeated changes in one layer cheap.
    for (Node* node = this; node != nullptr && !node->m_sortPending; node = node->m_parent) {
        node->m_sortPending = true;
    }
}

void Node::sortPendingChildren() {
    // No mark means no unsorted list anywhere below, so the whole subtree is skipped. A drawing
    // visit sorts lists without clearing these marks, so this walk may also come upon lists
    // already in order.
    if (!m_sortPending) {
        return;
    }
    m_sortPending = false;
    sortChildrenIfNeeded();
    for (Node* child : m_children) {
        child->sortPendingChildren();
    }
}

void Node::sortChildrenIfNeeded() {
    if (!m_childrenNeedSort) {
        return;
    }
    // std::sort does not keep equal elements in place, so the arrival number has to decide between
    // them. Children with z 0, -1, 0 that arrived as 1, 2, 3 end up as 2, 1, 3.
    std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_localZOrder != b->m_localZOrder) {
            return a->m_localZOrder < b->m_localZOrder;
        }
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_childrenNeedSort = false;
}

// -- transform -------------------------------------------------------------------------------

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    m_transformDirty = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the size: (0.5, 0.5) of 100x40 is the point (50, 20).
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_transformDirty = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    m_transformDirty = true;
}

AffineTransform Node::getNodeToParentTransform() const {
    if (m_transformDirty) {
        m_localTransform = computeNodeToParentTransform();
        m_transformDirty = false;
        // Clearing the dirty flag here hides the change from worldTransformFor, so the cached
        // world transform must be dropped too, or the next visit would draw the node at its old
        // place.
        m_worldTransformValid = false;
    }
    return m_localTransform;
}

AffineTransform Node::computeNodeToParentTransform() const {
    // Sine and cosine are kept until the angle changes, so a node that just moves or scales does
    // not pay for them again. An angle of 0 gets exactly 1 and 0.
    if (m_rotation != m_trigRotation) {
        m_trigRotation = m_rotation;
        m_cosRotation = 1.0f;
        m_sinRotation = 0.0f;
        if (m_rotation != 0.0f) {
            float radians = m_rotation * static_cast<float>(std::numbers::pi) / 180.0f;
            m_cosRotation = std::cos(radians);
            m_sinRotation = std::sin(radians);
        }
    }
    const float cosR = m_cosRotation;
    const float sinR = m_sinRotation;
    AffineTransform t;
    // A positive angle turns clockwise with y up: at 90 degrees and scale 1, a = 0 and b = -1, so
    // (1, 0) goes to (0, -1).
    t.a = cosR * m_scaleX;
    t.b = -sinR * m_scaleX;
    t.c = sinR * m_scaleY;
    t.d = cosR * m_scaleY;
    Vec2 anchor = m_ignoreAnchorPointForPosition ? Vec2() : getAnchorPointInPoints();
    // Chosen so that the anchor lands on m_position. For size 100x40, anchor (0.5, 0.5), scale 2
    // and position (200, 100), tx = 200 - 100 = 100 and ty = 100 - 40 = 60, and the point (50, 20)
    // maps to (200, 100).
    t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Climbs through the parents' local transforms rather than using the cached world transform,
    // which is refreshed during a drawing visit and may lag behind changes made since.
    for (const Node* p = m_parent; p != nullptr; p = p->m_parent) {
        t = p->getNodeToParentTransform().concat(t);
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, m_contentSize.width, m_contentSize.height});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect({0, 0, m_contentSize.width, m_contentSize.height});
}

// -- look ------------------------------------------------------------------------------------

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->m_parent) {
        if (!n->m_visible) {
            return false;
        }
    }
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    const bool parentCascades = m_parent != nullptr && m_parent->m_cascadeOpacity;
    updateDisplayedOpacity(parentCascades ? m_parent->m_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // under a parent at 128 gives 16384 / 255 = 64.
    m_displayedOpacity = static_cast<uint8_t>(m_opacity * parentOpacity / 255);
    if (m_cascadeOpacity) {
        for (Node* child : m_children) {
            child->updateDisplayedOpacity(m_displayedOpacity);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    m_cascadeOpacity = enabled;
    for (Node* child : m_children) {
        // Switching off hands the children the neutral 255, which restores their own values at
        // once. A child at 200 under a parent displayed at 128 goes from 100 back to 200.
        child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
    }
}

void Node::setColor(const Color3B& color) {
    m_color = color;
    const bool parentCascades = m_parent != nullptr && m_parent->m_cascadeColor;
    updateDisplayedColor(parentCascades ? m_parent->m_displayedColor : Color3B::white());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Multiplied channel by channel, so a black parent makes its children black, whatever their
    // own colour.
    m_displayedColor = {static_cast<uint8_t>(m_color.r * parentColor.r / 255),
                        static_cast<uint8_t>(m_color.g * parentColor.g / 255),
                        static_cast<uint8_t>(m_color.b * parentColor.b / 255)};
    if (m_cascadeColor) {
        for (Node* child : m_children) {
            child->updateDisplayedColor(m_displayedColor);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    m_cascadeColor = enabled;
    for (Node* child : m_children) {
        child->updateDisplayedColor(enabled ? m_displayedColor : Color3B::white());
    }
}

// -- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        return nullptr;
    }
    actionManager().addAction(action, this, startsPaused());
    return action;
}

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actionManager().getNumberOfRunningActionsInTarget(this); }

// -- timers ----------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(
        this, 0, [this](float dt) { update(dt); }, startsPaused());
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, Scheduler::kRepeatForever, 0.0f, startsPaused(), key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, startsPaused(), key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // Repeat 0 leaves a single firing, after `delay` seconds.
    scheduler().schedule(std::move(callback), this, 0.0f, 0, delay, startsPaused(), key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// Stops the timers and actions of this node alone; its children go on running.
void Node::pause() {
    m_paused = true;
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resume() {
    m_paused = false;
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// -- life cycle ------------------------------------------------------------------------------

void Node::onEnter() {
    m_running = true;
    // Timers and actions set up before the node entered start moving here. A pause() called
    // earlier is lifted as well.
    resume();
    // Children may be added or removed by a child's onEnter; walk a snapshot.
    std::vector<RefPtr<Node>> snapshot(m_children.begin(), m_children.end());
    for (const RefPtr<Node>& child : snapshot) {
        // Skips children that an earlier sibling's callback took out, and those that insertChild
        // has already entered because this node was marked running first.
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> snapshot(m_children.begin(), m_children.end());
    for (const RefPtr<Node>& child : snapshot) {
        if (child->m_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> snapshot(m_children.begin(), m_children.end());
    for (const RefPtr<Node>& child : snapshot) {
        if (child->m_parent == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    // Timers and actions are frozen, not removed, so a node taken out without cleanup carries on
    // where it stopped when it enters again.
    pause();
    m_running = false;
    std::vector<RefPtr<Node>> snapshot(m_children.begin(), m_children.end());
    for (const RefPtr<Node>& child : snapshot) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
}

// Unlike onExit this is final for the whole subtree: a node added again afterwards needs its
// timers, actions and listeners set up anew.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    dropInputAndObservers();
    for (Node* child : m_children) {
        child->cleanup();
    }
}

// -- drawing ---------------------------------------------------------------------------------

namespace {
// How many children ahead of the one being walked are asked for: the child itself first, then
// (once it has arrived) its list of children, then its first child.
constexpr size_t kPrefetchNodeAhead = 8;
constexpr size_t kPrefetchListAhead = 4;
constexpr size_t kPrefetchGrandchildAhead = 2;

// Compared bit for bit: cheaper than six float comparisons, and never takes a changed parent for
// the same one (at worst a zero of the other sign recomputes what it need not).
bool sameBits(const AffineTransform& a, const AffineTransform& b) {
    // The three words must cover all six floats; a field added to AffineTransform would otherwise
    // break the cast below.
    static_assert(sizeof(AffineTransform) == 3 * sizeof(uint64_t));
    using Bits = std::array<uint64_t, 3>;
    const Bits x = std::bit_cast<Bits>(a);
    const Bits y = std::bit_cast<Bits>(b);
    // XOR leaves zero where two words agree, and joining the results with OR needs one test
    // instead of three branches.
    return ((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2])) == 0;
}

// Inlined by force: as a call of its own the compiler takes it for one without effect and drops it.
[[gnu::always_inline]] inline void prefetchNode(const Node* node) {
    const char* bytes = reinterpret_cast<const char*>(node);
    // Covers the node's first 192 bytes in steps of 64, a common cache line size. A prefetch is a
    // hint and does not fault, even past the end of the object.
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
    __builtin_prefetch(bytes + 128);
}
}  // namespace

// Inlined into the walk: it runs for every node every frame.
[[gnu::always_inline]] inline const AffineTransform& Node::worldTransformFor(const AffineTransform& parentTransform) {
    if (m_transformDirty) {
        m_localTransform = computeNodeToParentTransform();
        m_transformDirty = false;
        m_worldTransformValid = false;
    }
    // A moved ancestor shows up as a different parentTransform, so no dirty marks need to be
    // pushed down the tree. A still node under a still parent costs one comparison.
    if (!m_worldTransformValid || !sameBits(m_worldParentTransform, parentTransform)) {
        m_worldTransform = parentTransform.concat(m_localTransform);
        m_worldParentTransform = parentTransform;
        m_worldTransformValid = true;
    }
    return m_worldTransform;
}

[[gnu::always_inline]] inline void Node::prefetchChild(size_t index) const {
    const size_t count = m_children.size();
    // The bound checks matter although prefetching is harmless, because picking the pointer out of
    // the list is a real read.
    if (index + kPrefetchNodeAhead < count) {
        prefetchNode(m_children[index + kPrefetchNodeAhead]);
    }
    if (index + kPrefetchListAhead < count) {
        // Reads the child itself, which was asked for four steps earlier. At index 10 this asks
        // for the list of child 14, whose node was requested at index 6.
        const std::vector<Node*>& list = m_children[index + kPrefetchListAhead]->m_children;
        if (!list.empty()) {
            __builtin_prefetch(list.data());
        }
    }
    if (index + kPrefetchGrandchildAhead < count) {
        const std::vector<Node*>& list = m_children[index + kPrefetchGrandchildAhead]->m_children;
        if (!list.empty()) {
            // Reads the list's first entry, requested two steps earlier. At index 10 that is the
            // list of child 12, asked for at index 8.
            prefetchNode(list.front());
        }
    }
}

[[gnu::always_inline]] inline void Node::visitChild(size_t index, VisitContext& context,
                                                    const AffineTransform& transform) {
    // A big layer's children lie all over memory: ask for those a few places on while this one
    // is walked, far enough ahead that they have arrived when their turn comes.
    prefetchChild(index);
    m_children[index]->visit(context, transform);
}

void Node::visit(VisitContext& context, const AffineTransform& parentTransform) {
    if (context.drawList == nullptr) {
        // Nothing is listed: only the drawing order of the children is kept up to date.
        sortPendingChildren();
        return;
    }
    // Leaves out the whole subtree, not just this node's own drawing.
    if (isCulled()) {
        return;
    }
    // Not a copy: drawing code that moves this node only marks it dirty, and the cached world
    // transform changes only in this node's own walk, next frame.
    const AffineTransform& transform = worldTransformFor(parentTransform);
    if (m_children.empty()) {
        draw(context, transform);
        return;
    }
    if (m_childrenNeedSort) {
        sortChildrenIfNeeded();
    }
    size_t i = 0;
    // The list is sorted, so the children below zero come first and are drawn behind the node.
    // With z-orders -1, 0 and 3 the order is -1, the node itself, 0, 3. The size is read again at
    // each step because drawing code may change the list.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        visitChild(i, context, transform);
    }
    draw(context, transform);
    for (; i < m_children.size(); ++i) {
        visitChild(i, context, transform);
    }
}

}  // namespace engine
