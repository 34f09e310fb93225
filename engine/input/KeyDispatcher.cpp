#include "engine/input/KeyDispatcher.h"

#include <algorithm>

#include "engine/backend/Backend.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace engine {

void KeyDispatcher::addBackKeyHandler(Node* owner, std::function<void()> handler) {
    m_backHandlers.push_back({owner, std::move(handler), m_nextId++});
}

void KeyDispatcher::removeBackKeyHandlers(const Node* owner) {
    std::erase_if(m_backHandlers, [owner](const BackHandler& h) { return h.owner == owner; });
}

bool KeyDispatcher::backKey() {
    // Handlers may add or remove handlers (a dialog opening); walk a snapshot and re-check.
    std::vector<uint64_t> ids;
    for (const BackHandler& h : m_backHandlers) {
        ids.push_back(h.id);
    }
    bool heard = false;
    for (uint64_t id : ids) {
        auto it = std::find_if(m_backHandlers.begin(), m_backHandlers.end(),
                               [id](const BackHandler& h) { return h.id == id; });
        if (it == m_backHandlers.end() || it->owner == nullptr || !it->owner->isRunning() ||
            Director::getInstance()->getScheduler().isTargetPaused(it->owner)) {
            continue;
        }
        RefPtr<Node> keep(it->owner);
        auto handler = it->handler;
        heard = true;
        handler();
    }
    return heard;
}

void KeyDispatcher::attach(TextInputTarget* target) {
    if (m_attached == target) {
        return;
    }
    if (m_attached != nullptr) {
        TextInputTarget* previous = m_attached;
        m_attached = nullptr;
        previous->didDetachWithKeyboard();
    }
    m_attached = target;
    if (Backend* backend = Director::getInstance()->getBackend()) {
        backend->setTextInputActive(target != nullptr);
    }
}

void KeyDispatcher::detach(const TextInputTarget* target) {
    if (m_attached != target || target == nullptr) {
        return;
    }
    m_attached = nullptr;
    if (Backend* backend = Director::getInstance()->getBackend()) {
        backend->setTextInputActive(false);
    }
}

bool KeyDispatcher::typeText(const std::string& utf8) {
    if (m_attached == nullptr) {
        return false;
    }
    m_attached->insertText(utf8);
    return true;
}

bool KeyDispatcher::deleteBackward() {
    if (m_attached == nullptr) {
        return false;
    }
    m_attached->deleteBackward();
    return true;
}

}  // namespace engine
