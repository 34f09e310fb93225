// The typed story both story scenes share: a slowly scrolling starfield, a message typed letter by
// letter and one button that leads back to the game. What differs is a row of data (picture, text,
// speed, colours, the button and when it comes) and two hooks: what is set on stage before the
// text, and what the button does. C_INTRO and C_ENDING are the two instances.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Geometry.h"
#include "scenes/LetterWriter.h"
#include "scenes/SceneLayer.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

namespace hullcraft {

class ScrollingBackground;

class StoryScene : public SceneLayer {
public:
    static constexpr float kBackgroundSecondsPerScreen = 90.0f;
    static constexpr const char* kTextShadowName = "story_text_shadow";
    static constexpr const char* kTextPlateName = "story_text_plate";

    // One typing step; the elapsed time is not used.
    void writeLetter(float dt);
    static std::size_t getNthChar_UTF8(const std::string& text, int n);
    // The button; acts once, a second press during the fade changes nothing.
    void gotoGame();

    const LetterWriter& getWriter() const { return m_writer; }
    engine::Label* getTextLabel() const { return m_pTextLabel; }
    engine::Menu* getButtonMenu() const { return m_pButtonMenu; }

protected:
    // What differs between the two story scenes.
    struct Story {
        std::string background;      // the starfield picture
        std::string text;            // typed letter by letter
        float letterSeconds = 0.1f;  // between two letters
        float textSize = 20.0f;      // points
        engine::Color3B textColor{255, 255, 255};
        std::string buttonText;
        float buttonTextSize = 24.0f;  // points
        bool buttonAfterText = false;  // false: from the start; true: once the whole text is shown
        // A dark copy two points down and right and a plate under the lines, for text near bright art.
        bool textShadow = false;
        unsigned char plateOpacity = 120;  // of 255
    };

    StoryScene() = default;
    void build(const Story& story);

    // What the scene adds once the starfield is up, under the text (music, logs, an animation).
    virtual void setStage() {}
    // What the button does, the first time it is pressed.
    virtual void leave() = 0;

    // The text, its shadow and its plate moved together so the text box is centred at `centreY`.
    void moveText(float centreY);
    // The plate's height (0 without a plate): the text box the writer fixed plus the padding.
    float textPlateHeight() const;

private:
    void showButton();

    ScrollingBackground* m_pBackground = nullptr;  // child: the two background copies
    LetterWriter m_writer;                         // full text, shown text, letter counter
    engine::Label* m_pTextLabel = nullptr;         // child
    engine::Label* m_pTextShadow = nullptr;        // child, with the shadow
    engine::Node* m_pTextPlate = nullptr;          // child, with the shadow
    engine::Menu* m_pButtonMenu = nullptr;         // child, from the start or once the text is complete
    std::string m_strButtonText;
    float m_fButtonTextSize = 24.0f;  // points
    bool m_bLeaving = false;          // the button was pressed
};

}  // namespace hullcraft
