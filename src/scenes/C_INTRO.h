// The opening story: the guide's message typed letter by letter over a slowly scrolling starfield.
// ">>" works at any moment and leads to the first game; it also marks the intro as seen.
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

class C_INTRO : public engine::Layer {
public:
    static constexpr float kLetterSeconds = 0.07f;
    static constexpr float kBackgroundSecondsPerScreen = 90.0f;

    static engine::Scene* scene();
    static C_INTRO* create();

    // One typing step; the elapsed time is not used.
    void writeLetter(float dt);
    static std::size_t getNthChar_UTF8(const std::string& text, int n);
    // The ">>" button.
    void gotoGame();

    const LetterWriter& getWriter() const { return m_writer; }
    engine::Label* getTextLabel() const { return m_pTextLabel; }
    engine::Menu* getButtonMenu() const { return m_pButtonMenu; }

protected:
    C_INTRO() = default;
    void build();

private:
    engine::Size m_winSize;
    ScrollingBackground* m_pBackground = nullptr;  // child: the two background copies
    LetterWriter m_writer;                         // full text, shown text, letter counter
    engine::Label* m_pTextLabel = nullptr;         // child
    engine::Menu* m_pButtonMenu = nullptr;         // child
    bool m_bLeaving = false;                       // ">>" was pressed
};

}  // namespace hullcraft
