/*
 * Runs a layer of text pages over the game: each finished touch moves to the next page, which sets
 * the label and then places or hides the arrow. init has to build the nodes before the first
 * setTutorial, because that method uses the label and the arrow without checking them. Going past
 * the last page stores the finished flag, closes the layer and asks SceneFlow for the next scene.
 * Once doClose has cleared the child pointers, m_bClosed keeps the touch handlers from using them.
 */
#include "scenes/C_TUTORIAL.h"

#include <algorithm>

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/TouchBands.h"
#include "scenes/GuideFigure.h"
#include "scenes/StandingPlace.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {

C_TUTORIAL* C_TUTORIAL::create() {
    auto* layer = new C_TUTORIAL();
    layer->init();
    layer->autorelease();
    return layer;
}

C_TUTORIAL::C_TUTORIAL() : engine::LayerColor({0, 0, 0, 0}) { setName(kNodeName); }

bool C_TUTORIAL::init() {
    C_STATIC_CLASS::init();
    PrefsStore::init();
    enableSingleTouch(TouchBand::kTutorial, true);
    m_winSize = engine::Director::getInstance()->getWinSize();

    m_pDim = engine::LayerColor::create({0, 0, 0, 100}, m_winSize.width, m_winSize.height);
    m_pDim->setAnchorPoint({0.0f, 0.0f});
    m_pDim->setPosition(0.0f, 0.0f);

    m_pGuide = GuideFigure::create(0.5f);
    // She stands on the text box rather than hiding behind it.
    standAt(m_pGuide, {m_winSize.width / 2.0f, m_winSize.height / 2.0f + 100.0f});
    m_pGuide->play(0);

    m_pTextBox = engine::Sprite::createWithSpriteFrameName("textbox.png");
    m_pTextBox->setPosition(m_winSize.width / 2.0f, m_winSize.height / 2.0f);
    // The label is a child of the box, so it is placed in the box's own coordinates: the centre,
    // raised by 10.
    const engine::Size box = m_pTextBox->getContentSize();
    m_pLabel = engine::Label::create(" ", C_STATIC_CLASS::fontList[1], 20.0f);
    m_pLabel->setName("tutorial_text");
    m_pLabel->setPosition(box.width / 2.0f, box.height / 2.0f + 10.0f);
    m_pTextBox->addChild(m_pLabel);

    m_pArrow = engine::Sprite::createWithSpriteFrameName("position.png");
    m_pArrow->setName("tutorial_arrow");
    m_pArrow->setPosition(m_winSize.width / 2.0f, m_winSize.height / 2.0f);
    m_pArrow->setScale(2.0f);
    m_pArrow->setVisible(false);

    addChild(m_pDim);
    addChild(m_pGuide);
    addChild(m_pTextBox);
    addChild(m_pArrow);
    // Last, because it writes to the label and the arrow created above.
    setTutorial(0);
    return true;
}

// Places are offsets from the window's centre or edges, so they follow its size: in a 720 by 1280
// window page 3 gives {260, 1200} and page 8 gives {160, 220}. When the result is false, place is
// left as it was.
bool C_TUTORIAL::arrowFor(int page, const engine::Size& win, ArrowPlace& place) {
    const float w = win.width;
    const float h = win.height;
    switch (page) {
        case 3: place = {-90.0f, {w / 2.0f - 100.0f, h - 80.0f}}; return true;
        case 4: place = {-90.0f, {w / 2.0f - 220.0f, h - 300.0f}}; return true;
        case 5: place = {-90.0f, {w / 2.0f + 220.0f, h - 400.0f}}; return true;
        case 6: place = {90.0f, {w / 2.0f - 280.0f, h / 2.0f + 100.0f}}; return true;
        case 7: place = {90.0f, {w / 2.0f + 280.0f, h / 2.0f + 100.0f}}; return true;
        case 8: place = {90.0f, {w / 2.0f - 200.0f, 220.0f}}; return true;
        case 9: place = {90.0f, {w / 2.0f, 220.0f}}; return true;
        case 10: place = {90.0f, {w / 2.0f + 200.0f, 220.0f}}; return true;
        case 11: place = {90.0f, {w / 2.0f, 120.0f}}; return true;
        case 12:
        case 13: place = {-90.0f, {w / 2.0f, h - 120.0f}}; return true;
        default: return false;
    }
}

void C_TUTORIAL::setTutorial(int page) {
    // Pages run from 0 to 16, so 17 ends the tutorial. doClose sets the label and the arrow to
    // null, so nothing below may run after it.
    if (page > kPageCount - 1) {
        PrefsStore::getInstance()->setBoolForKey(FixedKeys::kTutorial, true);
        doClose();
        SceneFlow::go(FlowEvent::TutorialFinished);
        return;
    }
    m_nPage = page;
    const TUTORIAL_DATA& pages = C_STATIC_CLASS::getInstance()->tutorialData();
    // A negative page shows the first text; the upper end has already been cut off by the check
    // above.
    m_pLabel->setString(pages.tutorial_text[static_cast<std::size_t>(std::max(page, 0))]);
    ArrowPlace place{};
    if (arrowFor(page, m_winSize, place)) {
        m_pArrow->setRotation(place.rotation);
        m_pArrow->setVisible(true);
        // The bob starts again from the new place, so it swings around what this page points at.
        m_pArrow->stopActionByTag(kBobTag);
        m_pArrow->setPosition(place.at);
        // Up 20 and down 20 in 0.8 seconds: the two moves cancel out, so the arrow does not drift
        // however often they repeat.
        engine::Action* bob = engine::RepeatForever::create(engine::EaseBackInOut::create(engine::Sequence::create(
            {engine::MoveBy::create(0.4f, {0.0f, 20.0f}), engine::MoveBy::create(0.4f, {0.0f, -20.0f})})));
        bob->setTag(kBobTag);
        m_pArrow->runAction(bob);
    } else {
        // The bob is not stopped here; the next page with an arrow stops it by its tag before
        // starting a new one.
        m_pArrow->setVisible(false);
    }
}

void C_TUTORIAL::nextTutorial() { setTutorial(m_nPage + 1); }

void C_TUTORIAL::doClose() {
    if (m_bClosed) {
        return;
    }
    m_bClosed = true;
    // Leaving the parent can drop the last reference to this layer; this one keeps it alive until
    // the function returns.
    engine::RefPtr<C_TUTORIAL> keep(this);
    removeAllChildrenWithCleanup(true);
    m_pDim = nullptr;
    m_pGuide = nullptr;
    m_pTextBox = nullptr;
    m_pArrow = nullptr;
    m_pLabel = nullptr;
    disableTouch();
    removeFromParentAndCleanup(true);
    C_DATA_MANAGER::init();
    C_DATA_MANAGER::getInstance()->AdbrixFirstTimeExperienceLog("Tutorial_Complete");
}

bool C_TUTORIAL::onTouchBegan(engine::Touch* /*touch*/) { return !m_bClosed; }

void C_TUTORIAL::onTouchEnded(engine::Touch* /*touch*/) {
    if (m_bClosed) {
        return;
    }
    engine::RefPtr<C_TUTORIAL> keep(this);  // the last page closes the tutorial from inside this call
    C_SOUND_MGR::playEfsoundIfReady("sounds/button2.wav");
    nextTutorial();
}

}  // namespace hullcraft
