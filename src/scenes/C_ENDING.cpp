#include "scenes/C_ENDING.h"

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/assets/ArmatureLibrary.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"
#include "platform/C_SOUND_MGR.h"
#include "scenes/SceneButton.h"
#include "scenes/ScrollingBackground.h"
#include "state/C_DATA_MANAGER.h"

namespace hullcraft {

engine::Scene* C_ENDING::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

C_ENDING* C_ENDING::create() {
    auto* layer = new C_ENDING();
    layer->autorelease();
    layer->build();
    return layer;
}

void C_ENDING::build() {
    engine::Random::seed(static_cast<uint32_t>(engine::Clock::nowSeconds()));
    // Touches are taken so nothing under the story reacts; the story itself ignores them.
    enableMultiTouch();
    m_winSize = engine::Director::getInstance()->getWinSize();
    const float w = m_winSize.width;
    const float h = m_winSize.height;

    C_SOUND_MGR::init();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopBgsound();
    sound->preloadBgsound("sounds/ending.mp3");
    sound->playBgsound("sounds/ending.mp3", true);

    C_DATA_MANAGER::init();
    C_DATA_MANAGER::getInstance()->AdbrixFirstTimeExperienceLog("Ending_Complete");

    m_pBackground = ScrollingBackground::create("images/bg/bg_17.jpg");
    m_pBackground->startScrolling(kBackgroundSecondsPerScreen);
    addChild(m_pBackground);

    engine::ArmatureLibrary::getInstance().addArmatureFileInfo("images/armature/ending_01/ending_010.png",
                                                               "images/armature/ending_01/ending_010.plist",
                                                               "images/armature/ending_01/ending_01.ExportJson");
    engine::Armature* animation = engine::Armature::create("ending_01");
    animation->setScale(1.0f);
    animation->setOpacity(150);
    animation->setPosition(w / 2, h / 2 - 50);
    animation->play(0);
    addChild(animation);

    m_pTextLabel = engine::Label::create("", C_STATIC_CLASS::fontList[1], 24);
    m_pTextLabel->setColor({225, 0, 180});
    m_pTextLabel->setPosition(w / 2, h / 2);
    m_pTextLabel->setHorizontalAlignment(engine::TextHAlign::Left);
    addChild(m_pTextLabel);

    const ENDING_DATA& ending = C_STATIC_CLASS::getInstance()->endingData();
    m_writer.start(this, m_pTextLabel, ending.text[0], kLetterSeconds, [this] { showButton(); });
}

void C_ENDING::writeLetter(float) {
    m_writer.writeLetter();
}

std::size_t C_ENDING::getNthChar_UTF8(const std::string& text, int n) {
    return C_STATIC_CLASS::getNthChar_UTF8(text, n);
}

void C_ENDING::showButton() {
    if (m_pButtonMenu != nullptr) {
        return;
    }
    SceneButtonStyle style;
    style.text = "The End";
    style.font = C_STATIC_CLASS::fontList[1];
    style.fontSize = 20;
    m_pButtonMenu = SceneButton::create(style, [this] { gotoGame(); }, {m_winSize.width / 2, 90});
    addChild(m_pButtonMenu);
}

void C_ENDING::gotoGame() {
    if (m_bLeaving) {
        return;
    }
    m_bLeaving = true;
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopBgsound();
    sound->preloadBgsound("sounds/mainbgsound.mp3");
    // The scene flow starts the main music again with the new game scene.
    SceneFlow::go(FlowEvent::EndingFinished);
    sound->playEfsound("sounds/button2.wav");
}

}  // namespace hullcraft
