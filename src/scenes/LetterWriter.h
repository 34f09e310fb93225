// Types a story text into a label one character at a time, on a repeating timer of the scene
// that owns it (the intro and the ending). Whole UTF-8 characters are added per step, so Korean
// and Japanese letters never show half-written. The label's box is sized for the whole text at the
// start, so the lines already typed stay where they are while the rest comes in.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace hullcraft {

class LetterWriter {
public:
    static constexpr const char* kTimerKey = "writeLetter";

    // Starts typing `text` into `label`, one character every `interval` seconds on `owner`'s timers.
    // `onFinished` runs once, in the step that shows the last character (for an empty text, in the
    // first step).
    void start(engine::Node* owner, engine::Label* label, const std::string& text, float interval,
               std::function<void()> onFinished = {});

    // One step: adds the next character to the label. When the whole text is shown the timer stops
    // and the texts are emptied (the label keeps showing the text).
    void writeLetter();

    bool isWriting() const { return m_writing; }
    int getCounter() const { return m_counter; }
    const std::string& getShownText() const { return m_shownText; }

private:
    engine::Node* m_owner = nullptr;   // not owned: the scene layer whose timer runs the steps
    engine::Label* m_label = nullptr;  // not owned: a child of the owner
    std::string m_fullText;
    std::string m_shownText;
    int m_counter = 0;  // characters shown so far
    bool m_writing = false;
    std::function<void()> m_onFinished;
};

}  // namespace hullcraft
