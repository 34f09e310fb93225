// The back key and typed text. The back key goes to one handler: the running handlers are asked
// front-most first (the node drawn last on screen; for one node, the newest handler first) until
// one takes it. Typed text goes to the one attached text target (a text field).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class Node;

// Something that takes typed text: a text field attaches itself while it has the keyboard.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // The keyboard was closed from outside (the player pressed done or tapped elsewhere).
    virtual void didDetachWithKeyboard() {}
};

class KeyDispatcher {
public:
    // The handler returns true when it takes the key; false passes it to the next one behind.
    void addBackKeyHandler(Node* owner, std::function<bool()> handler);
    void removeBackKeyHandlers(const Node* owner);
    // Returns true when some handler took it.
    bool backKey();

    void attach(TextInputTarget* target);
    void detach(const TextInputTarget* target);
    TextInputTarget* attached() const { return m_attached; }
    // Returns false when no field has the keyboard.
    bool typeText(const std::string& utf8);
    bool deleteBackward();
    // The player closed the keyboard (done): the field lets go and hears it was closed from outside.
    // Returns false when no field has the keyboard.
    bool keyboardDone();

    // Hears the back key and typed text (a recorder); not owned, nullptr for none.
    void setObserver(InputObserver* observer) { m_observer = observer; }

private:
    struct BackHandler {
        Node* owner;
        std::function<bool()> handler;
        uint64_t id;
    };
    std::vector<BackHandler> m_backHandlers;
    uint64_t m_nextId = 1;
    TextInputTarget* m_attached = nullptr;
    InputObserver* m_observer = nullptr;

    void report(InputEvent::Kind kind, const std::string& text = {});
};

}  // namespace engine
