/*
 * Sets up the closing story with its own music and animation, then shares the screen's height
 * between the two. create() fills a Story, hands it to build() and afterwards places the letter
 * and the picture. setStage() supplies the music and the animation, and leave() hands over to the
 * scene flow.
 */
#include "scenes/C_ENDING.h"

#include <algorithm>

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/assets/ArmatureLibrary.h"
#include "engine/nodes/Armature.h"
#include "platform/C_SOUND_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace hullcraft {

engine::Scene* C_ENDING::scene() { return sceneHolding(create()); }

C_ENDING* C_ENDING::create() {
    auto* layer = new C_ENDING();
    layer->autorelease();
    Story story;
    story.background = "images/bg/bg_17.jpg";
    story.text = C_STATIC_CLASS::getInstance()->endingData().text[0];
    story.letterSeconds = kLetterSeconds;
    story.textSize = 24;
    story.textColor = {225, 0, 180};
    story.buttonText = "The End";
    story.buttonTextSize = 20;
    story.buttonAfterText = true;
    story.textShadow = true;
    story.plateOpacity = kPlateOpacity;
    layer->build(story);
    // Has to follow build(), because it measures the finished text plate and moves what is already
    // there.
    layer->separateLetterFromPlanet();
    return layer;
}

void C_ENDING::separateLetterFromPlanet() {
    // The letter sits on its plate just above the button; the planet takes the sky above it,
    // smaller when a tall letter or a short screen leaves it less room.
    const float plate = textPlateHeight();
    const float letterCentre = kLetterBottom + plate / 2;
    moveText(letterCentre);
    if (m_pAnimation == nullptr) {
        return;
    }
    const float letterTop = kLetterBottom + plate;
    const float room = m_winSize.height - letterTop - 2 * kPlanetGap;
    // With a height of 800 and a plate of 300, the letter ends at 440, room is 344 and the scale
    // 344 / 400 = 0.86. The centre at 620 then leaves 620 - 172 - 440 = 8 points, the gap wanted.
    // The clamp keeps the picture from growing past full size or shrinking below the minimum.
    m_pAnimation->setScale(std::clamp(room / (2 * kPlanetReach), kPlanetMinScale, 1.0f));
    m_pAnimation->setPosition(m_winSize.width / 2, (letterTop + m_winSize.height) / 2);
}

void C_ENDING::setStage() {
    C_SOUND_MGR::init();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopBgsound();
    sound->preloadBgsound("sounds/ending.mp3");
    sound->playBgsound("sounds/ending.mp3", true);

    C_DATA_MANAGER::init();
    C_DATA_MANAGER::getInstance()->AdbrixFirstTimeExperienceLog("Ending_Complete");

    engine::ArmatureLibrary::getInstance().addArmatureFileInfo("images/armature/ending_01/ending_010.png",
                                                               "images/armature/ending_01/ending_010.plist",
                                                               "images/armature/ending_01/ending_01.ExportJson");
    engine::Armature* animation = engine::Armature::create("ending_01");
    animation->setScale(1.0f);
    animation->setOpacity(150);
    // A starting place only; separateLetterFromPlanet() sets scale and position anew.
    animation->setPosition(m_winSize.width / 2, m_winSize.height / 2 - 50);
    animation->play(0);
    addChild(animation);
    m_pAnimation = animation;
}

// The ending music is stopped and the main music preloaded before the scene change, which starts
// it.
void C_ENDING::leave() {
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopBgsound();
    sound->preloadBgsound("sounds/mainbgsound.mp3");
    // The scene flow starts the main music again with the new game scene.
    SceneFlow::go(FlowEvent::EndingFinished);
    C_SOUND_MGR::playEfsoundIfReady("sounds/button2.wav");
}

}  // namespace hullcraft
