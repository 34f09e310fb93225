/*
 * Fills a Story with the opening text and lets the base class present it, with the button not
 * waiting for the text. leave() logs the step, asks the scene flow to move on and stores the seen
 * flag.
 */
#include "scenes/C_INTRO.h"

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "platform/C_SOUND_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {

engine::Scene* C_INTRO::scene() { return sceneHolding(create()); }

C_INTRO* C_INTRO::create() {
    auto* layer = new C_INTRO();
    layer->autorelease();
    Story story;
    story.background = "images/bg/bg_06.jpg";
    story.text = C_STATIC_CLASS::getInstance()->introData().text[0];
    story.letterSeconds = kLetterSeconds;
    story.textSize = 20;
    story.textColor = {255, 255, 255};
    story.buttonText = ">>";
    story.buttonTextSize = 24;
    story.buttonAfterText = false;
    layer->build(story);
    return layer;
}

void C_INTRO::leave() {
    C_DATA_MANAGER::init();
    C_DATA_MANAGER::getInstance()->AdbrixFirstTimeExperienceLog("Paid_IntroComplete");
    SceneFlow::go(FlowEvent::IntroFinished);
    C_SOUND_MGR::init();
    C_SOUND_MGR::playEfsoundIfReady("sounds/button2.wav");
    // Written only on leaving, so an intro broken off earlier still counts as unseen.
    PrefsStore::init().setBoolForKey(FixedKeys::kIntro, true);
}

}  // namespace hullcraft
