/*
 * Routes the back key to handlers and typed text to the one attached field. A back key is offered
 * to the handlers of running, unpaused owners, topmost drawn first, until one takes it. Text,
 * deletions and the keyboard's closing go to the attached target, and attach and detach keep the
 * backend's text input switched to match. Each input is reported to the observer before it is
 * acted on, so it is heard even when nobody takes it.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {

void KeyDispatcher::addBackKeyHandler(Node* owner, std::function<bool()> handler) {
    // The rising id breaks ties between handlers and lets backKey find an entry again after the
    // list has changed.
    m_backHandlers.push_back({owner, std::move(handler), m_nextId++});
}

void KeyDispatcher::removeBackKeyHandlers(const Node* owner) {
    std::erase_if(m_backHandlers, [owner](const BackHandler& h) { return h.owner == owner; });
}

namespace {

// Numbers the nodes in the order they are drawn: children below zero, the node, then the rest.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& order, size_t& next) {
    // A sorted copy leaves the node's own list alone, and the stable sort keeps equal z orders in
    // child order. Leaf children with z 0, -1 and 0 under a root give: the -1 child 1, the root 2,
    // the others 3 and 4.
    std::vector<const Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    auto it = children.begin();
    for (; it != children.end() && (*it)->getLocalZOrder() < 0; ++it) {
        numberInDrawOrder(*it, order, next);
    }
    order[node] = next++;
    for (; it != children.end(); ++it) {
        numberInDrawOrder(*it, order, next);
    }
}

}  // namespace

void KeyDispatcher::report(InputEvent::Kind kind, const std::string& text) {
    if (m_observer != nullptr) {
        // The frame stays zero here; the recorder stamps its own count on a copy.
        InputEvent event;
        event.kind = kind;
        event.text = text;
        m_observer->inputArrived(event);
    }
}

bool KeyDispatcher::backKey() {
    report(InputEvent::Kind::BackKey);
    Director* director = Director::getInstance();
    std::unordered_map<const Node*, size_t> drawOrder;
    // Numbering starts at 1 so that 0 is free for owners outside the running scene, which are
    // asked last.
    size_t next = 1;
    if (const Scene* scene = director->getRunningScene()) {
        numberInDrawOrder(scene, drawOrder, next);
    }
    struct Candidate {
        size_t depth;  // 0 = not on the running scene
        uint64_t id;
    };
    std::vector<Candidate> candidates;
    for (const BackHandler& h : m_backHandlers) {
        if (h.owner == nullptr || !h.owner->isRunning() || h.owner->isPaused()) {
            continue;
        }
        auto found = drawOrder.find(h.owner);
        candidates.push_back({found == drawOrder.end() ? 0 : found->second, h.id});
    }
    // Largest draw number first, then newest: depth and id pairs (5, 1), (0, 9) and (5, 4) are
    // asked as ids 4, 1, 9.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.id > b.id;
    });
    // Handlers may add or remove handlers (a dialog opening); each is looked up again before it is asked.
    for (const Candidate& candidate : candidates) {
        auto it = std::find_if(m_backHandlers.begin(), m_backHandlers.end(),
                               [&](const BackHandler& h) { return h.id == candidate.id; });
        // A handler asked earlier may have returned false and still removed this one or stopped
        // its owner.
        if (it == m_backHandlers.end() || it->owner == nullptr || !it->owner->isRunning()) {
            continue;
        }
        // The handler may remove itself or release its owner. The reference keeps the node alive
        // and the copy keeps the function alive until the call returns.
        RefPtr<Node> keep(it->owner);
        auto handler = it->handler;
        if (handler && handler()) {
            return true;
        }
    }
    return false;
}

void KeyDispatcher::attach(TextInputTarget* target) {
    if (m_attached == target) {
        return;
    }
    if (m_attached != nullptr) {
        TextInputTarget* previous = m_attached;
        // Cleared before the callback, so a detach made by the previous field from inside it finds
        // no match and does nothing.
        m_attached = nullptr;
        previous->didDetachWithKeyboard();
    }
    m_attached = target;
    if (Backend* backend = Director::getInstance()->getBackend()) {
        // A null target is allowed and turns text input off.
        backend->setTextInputActive(target != nullptr);
    }
}

void KeyDispatcher::detach(const TextInputTarget* target) {
    // A late call from a field that has already been replaced must not close the keyboard of the
    // current one. The field is not called back from here.
    if (m_attached != target || target == nullptr) {
        return;
    }
    m_attached = nullptr;
    if (Backend* backend = Director::getInstance()->getBackend()) {
        backend->setTextInputActive(false);
    }
}

bool KeyDispatcher::typeText(const std::string& utf8) {
    report(InputEvent::Kind::Text, utf8);
    if (m_attached == nullptr) {
        return false;
    }
    m_attached->insertText(utf8);
    return true;
}

bool KeyDispatcher::deleteBackward() {
    report(InputEvent::Kind::DeleteBackward);
    if (m_attached == nullptr) {
        return false;
    }
    m_attached->deleteBackward();
    return true;
}

bool KeyDispatcher::keyboardDone() {
    report(InputEvent::Kind::KeyboardDone);
    if (m_attached == nullptr) {
        return false;
    }
    // detach clears the member, so the pointer is kept for the callback. Calling back last means a
    // field that attaches again from there stays attached.
    TextInputTarget* field = m_attached;
    detach(field);
    field->didDetachWithKeyboard();
    return true;
}

}  // namespace engine
