#include "scenes/C_INTRO.h"

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"
#include "platform/C_SOUND_MGR.h"
#include "scenes/SceneButton.h"
#include "scenes/ScrollingBackground.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"

namespace hullcraft {

engine::Scene* C_INTRO::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

C_INTRO* C_INTRO::create() {
    auto* layer = new C_INTRO();
    layer->autorelease();
    layer->build();
    return layer;
}

void C_INTRO::build() {
    engine::Random::seed(static_cast<uint32_t>(engine::Clock::nowSeconds()));
    // Touches are taken so nothing under the story reacts; the story itself ignores them.
    enableMultiTouch();
    m_winSize = engine::Director::getInstance()->getWinSize();
    const float w = m_winSize.width;
    const float h = m_winSize.height;

    m_pBackground = ScrollingBackground::create("images/bg/bg_06.jpg");
    m_pBackground->startScrolling(kBackgroundSecondsPerScreen);
    addChild(m_pBackground);

    m_pTextLabel = engine::Label::create("", C_STATIC_CLASS::fontList[1], 20);
    m_pTextLabel->setColor({255, 255, 255});
    m_pTextLabel->setPosition(w / 2, h / 2);
    m_pTextLabel->setHorizontalAlignment(engine::TextHAlign::Left);
    addChild(m_pTextLabel);

    const INTRO_DATA& intro = C_STATIC_CLASS::getInstance()->introData();
    m_writer.start(this, m_pTextLabel, intro.text[0], kLetterSeconds);

    SceneButtonStyle style;
    style.text = ">>";
    style.font = C_STATIC_CLASS::fontList[1];
    style.fontSize = 24;
    m_pButtonMenu = SceneButton::create(style, [this] { gotoGame(); }, {w / 2, 90});
    addChild(m_pButtonMenu);
}

void C_INTRO::writeLetter(float) {
    m_writer.writeLetter();
}

std::size_t C_INTRO::getNthChar_UTF8(const std::string& text, int n) {
    return C_STATIC_CLASS::getNthChar_UTF8(text, n);
}

void C_INTRO::gotoGame() {
    // A second press during the fade would build a second game scene.
    if (m_bLeaving) {
        return;
    }
    m_bLeaving = true;
    C_DATA_MANAGER::init();
    C_DATA_MANAGER::getInstance()->AdbrixFirstTimeExperienceLog("Paid_IntroComplete");
    SceneFlow::go(FlowEvent::IntroFinished);
    C_SOUND_MGR::init();
    C_SOUND_MGR::getInstance()->playEfsound("sounds/button2.wav");
    PrefsStore::init();
    PrefsStore::getInstance()->setBoolForKey("intro", true);
}

}  // namespace hullcraft
