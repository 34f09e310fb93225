// The ending: the ending music, the closing animation over a slow starfield and the last message
// typed letter by letter; once it is complete "The End" takes the player back to the game, which
// goes on in the last section.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Layer.h"
#include "scenes/LetterWriter.h"

namespace engine {
class Label;
class Menu;
class Scene;
}  // namespace engine

namespace hullcraft {

class ScrollingBackground;

class C_ENDING : public engine::Layer {
public:
    static constexpr float kLetterSeconds = 0.2f;
    static constexpr float kBackgroundSecondsPerScreen = 90.0f;

    static engine::Scene* scene();
    static C_ENDING* create();

    // One typing step (the elapsed time is not used); the last one brings the button.
    void writeLetter(float dt);
    static std::size_t getNthChar_UTF8(const std::string& text, int n);
    // "The End".
    void gotoGame();

    const LetterWriter& getWriter() const { return m_writer; }
    engine::Label* getTextLabel() const { return m_pTextLabel; }
    engine::Menu* getButtonMenu() const { return m_pButtonMenu; }

protected:
    C_ENDING() = default;
    void build();

private:
    void showButton();

    engine::Size m_winSize;
    ScrollingBackground* m_pBackground = nullptr;  // child: the two background copies
    LetterWriter m_writer;                         // full text, shown text, letter counter
    engine::Label* m_pTextLabel = nullptr;         // child
    engine::Menu* m_pButtonMenu = nullptr;         // child, once the text is complete
    bool m_bLeaving = false;
};

}  // namespace hullcraft
