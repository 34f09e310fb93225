// What the desktop shows until the game's own scenes exist: the starfield, some of the game's
// pictures in motion, a title and a line in the player's language, a button that clicks and
// counts, a text field, sparks where the mouse goes down and the guide girl's armature. The back
// key (Escape) ends the program.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scene.h"

namespace engine {
class Label;
class TextField;
class Touch;
}  // namespace engine

class DemoScene : public engine::Scene {
public:
    static DemoScene* create();

    // The title's panel in design points; the screenshot test looks for the title's pixels in its
    // upper part and the line of text in its lower part.
    static engine::Rect titlePanel(const engine::Size& winSize);
    static constexpr float kTitleBand = 85.0f;     // points at the panel's top holding the title
    static constexpr float kSubtitleBand = 55.0f;  // points at the panel's bottom holding the line

    void onEnter() override;

protected:
    DemoScene();

private:
    void build();
    void addBackground(const engine::Size& win);
    void addUnits(const engine::Size& win);
    void addTitle(const engine::Size& win);
    void addButton(const engine::Size& win);
    void addTextField(const engine::Size& win);
    void addEffects(const engine::Size& win);
    void addGuide(const engine::Size& win);
    bool onTouch(engine::Touch* touch);
    void spark(const engine::Vec2& at, const char* description);

    engine::Label* m_counter = nullptr;  // child
    engine::TextField* m_field = nullptr;  // child
    int m_taps = 0;
};
