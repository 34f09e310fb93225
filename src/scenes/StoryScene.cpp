/*
 * Puts a typed story on screen: a drifting starfield, whatever the derived scene stages, then text
 * that a LetterWriter types into a label, with an optional shadow and plate, and one button.
 * build() sets all this up, and showButton() runs either straight away or from the writer's
 * callback. A press goes through gotoGame() to the derived scene's leave(), guarded so that it
 * acts once.
 */
#include "scenes/StoryScene.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "scenes/SceneButton.h"
#include "scenes/ScrollingBackground.h"

namespace hullcraft {

namespace {
constexpr float kPlatePadding = 18.0f;
constexpr int kTextZ = 1;  // over the stage's pictures and the plate
}  // namespace

void StoryScene::build(const Story& story) {
    // Touches are taken so nothing under the story reacts; the story itself ignores them.
    openScene();
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    m_strButtonText = story.buttonText;
    m_fButtonTextSize = story.buttonTextSize;

    m_pBackground = ScrollingBackground::create(story.background);
    m_pBackground->startScrolling(kBackgroundSecondsPerScreen);
    addChild(m_pBackground);

    // The text label is still null here, so an override must not call moveText() or otherwise rely
    // on the text or its plate.
    setStage();

    engine::Label* shadow = nullptr;
    if (story.textShadow) {
        shadow = engine::Label::create("", C_STATIC_CLASS::fontList[1], story.textSize);
        shadow->setName(kTextShadowName);
        shadow->setColor({20, 0, 24});
        shadow->setOpacity(220);
        shadow->setPosition(w / 2 + 2, h / 2 - 2);
        shadow->setHorizontalAlignment(engine::TextHAlign::Left);
        addChild(shadow, kTextZ);
    }
    m_pTextLabel = engine::Label::create("", C_STATIC_CLASS::fontList[1], story.textSize);
    m_pTextLabel->setColor(story.textColor);
    m_pTextLabel->setPosition(w / 2, h / 2);
    m_pTextLabel->setHorizontalAlignment(engine::TextHAlign::Left);
    addChild(m_pTextLabel, kTextZ);

    if (story.buttonAfterText) {
        m_writer.start(this, m_pTextLabel, story.text, story.letterSeconds, [this] { showButton(); });
    } else {
        m_writer.start(this, m_pTextLabel, story.text, story.letterSeconds);
        showButton();
    }
    if (shadow != nullptr) {
        // Read only after the writer has started, because start() is what gives the label its box.
        // A box of 300 x 200 yields a plate of 336 x 236.
        const engine::Size box = m_pTextLabel->getDimensions();  // the box the writer fixed for the whole story
        // A dim plate under the lines, so that they stay readable where they cross the bright planet.
        engine::LayerColor* plate =
            engine::LayerColor::create({8, 0, 16, story.plateOpacity}, box.width + 2 * kPlatePadding,
                                       box.height + 2 * kPlatePadding);
        plate->setName(kTextPlateName);
        plate->setPosition(w / 2 - box.width / 2 - kPlatePadding, h / 2 - box.height / 2 - kPlatePadding);
        addChild(plate, kTextZ - 1);
        m_pTextPlate = plate;
        m_pTextShadow = shadow;
        shadow->setDimensions(box);
        shadow->setVerticalAlignment(engine::TextVAlign::Top);
        // The repeated copy of the label's string lets the shadow follow the typing; the writer
        // itself is given only the main label.
        schedule([this, shadow](float) { shadow->setString(m_pTextLabel->getString()); }, 0.0f, "textShadow");
    }
}

void StoryScene::moveText(float centreY) {
    const float x = m_winSize.width / 2;
    m_pTextLabel->setPosition(x, centreY);
    if (m_pTextShadow != nullptr) {
        m_pTextShadow->setPosition(x + 2, centreY - 2);
    }
    if (m_pTextPlate != nullptr) {
        const engine::Size plate = m_pTextPlate->getContentSize();
        // The plate is placed by its lower left corner, unlike the labels: a plate 236 high
        // centred on y 400 has its bottom at 282.
        m_pTextPlate->setPosition(x - plate.width / 2, centreY - plate.height / 2);
    }
}

float StoryScene::textPlateHeight() const {
    return m_pTextPlate != nullptr ? m_pTextPlate->getContentSize().height : 0.0f;
}

void StoryScene::writeLetter(float) { m_writer.writeLetter(); }

std::size_t StoryScene::getNthChar_UTF8(const std::string& text, int n) {
    return C_STATIC_CLASS::getNthChar_UTF8(text, n);
}

void StoryScene::showButton() {
    if (m_pButtonMenu != nullptr) {
        return;
    }
    SceneButtonStyle style;
    style.text = m_strButtonText;
    style.font = C_STATIC_CLASS::fontList[1];
    style.fontSize = m_fButtonTextSize;
    m_pButtonMenu = SceneButton::create(style, [this] { gotoGame(); }, {m_winSize.width / 2, 90});
    addChild(m_pButtonMenu);
}

void StoryScene::gotoGame() {
    // A second press during the fade would build a second game scene.
    if (m_bLeaving) {
        return;
    }
    // Set before leave() so that a press arriving while it runs is already ignored; nothing here
    // clears the flag again.
    m_bLeaving = true;
    leave();
}

}  // namespace hullcraft
