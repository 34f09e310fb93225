/*
 * Plays a timed warp whose result is settled before it is shown: build stores the jump first, then
 * starts the backgrounds, the shake, the sounds, the counter and the title side by side. One timer
 * runs warfDistance, which only advances the shown number, while update writes that number to the
 * label each frame. A separate timer calls endWarf after kSeconds, and that hands over to the next
 * scene. setDistance must run before the counter starts, since it sets both the target and the
 * step.
 */
#include "scenes/C_WARF.h"

#include <algorithm>
#include <string>

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/PopupWidgets.h"
#include "scenes/ShakeAction.h"
#include "scenes/WarpJump.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {
namespace {

constexpr const char* kBackground = "images/bg/bg_warf.jpg";

engine::Sprite* warpBackground(const engine::Size& win, bool mirrored) {
    engine::Sprite* sprite = engine::Sprite::create(kBackground);
    sprite->setPosition(win.width / 2, win.height / 2);
    sprite->setOpacity(0);
    sprite->setFlippedX(mirrored);
    return sprite;
}

}  // namespace

engine::Scene* C_WARF::scene() { return sceneHolding(create()); }

C_WARF* C_WARF::create() {
    auto* layer = new C_WARF();
    layer->autorelease();
    layer->build();
    return layer;
}

std::string C_WARF::distanceText(double kilometres) { return PopupWidgets::groupedReal(kilometres) + " km"; }

void C_WARF::build() {
    // Touches are taken and ignored: the warp cannot be skipped.
    openScene();
    const float w = m_winSize.width;
    const float h = m_winSize.height;

    C_SOUND_MGR::init();
    C_DATA_MANAGER::init();
    {
        // The batch object lives only to the closing brace, so it covers the warp count and the
        // new distance and nothing after them.
        const auto batch = PrefsStore::init().batch();
        C_DATA_MANAGER::getInstance()->addWarfCount(1);
        setDistance();
    }

    engine::Sprite* first = warpBackground(m_winSize, false);
    // Fades in until 3 seconds and is removed at 5. The second picture waits 2 seconds and fades
    // for 3, so it is fully visible just as this one goes and no gap shows.
    first->runAction(engine::Sequence::create(
        {engine::FadeIn::create(3.0f), engine::DelayTime::create(2.0f), engine::RemoveSelf::create()}));
    addChild(first);
    engine::Sprite* second = warpBackground(m_winSize, true);
    second->runAction(engine::Sequence::create({engine::DelayTime::create(2.0f), engine::FadeIn::create(3.0f)}));
    addChild(second);

    runAction(ShakeAction::actionWithDuration(kSeconds, 5.0f));
    scheduleOnce([this](float) { endWarf(); }, kSeconds, "endWarf");
    // The second sound is timed from the first, so it comes at 1.0 + 1.5 = 2.5 seconds; endWarf
    // plays the third.
    scheduleOnce(
        [this](float) {
            warfSound1();
            scheduleOnce([this](float) { warfSound2(); }, 1.5f, "warfSound2");
        },
        1.0f, "warfSound1");

    m_pDistanceLabel = engine::Label::create(distanceText(m_dShownDistance), C_STATIC_CLASS::fontList[0], 48);
    m_pDistanceLabel->setPosition(w / 2, h / 2);
    m_pDistanceLabel->setScale(0.0f);
    m_pDistanceLabel->setOpacity(0);
    // Fully opaque after 1.5 seconds but still growing until 4.5, half a second before the scene
    // ends.
    m_pDistanceLabel->runAction(
        engine::Spawn::create({engine::ScaleTo::create(4.5f, 1.0f), engine::FadeIn::create(1.5f)}));
    addChild(m_pDistanceLabel);

    // At the full rate the 100 steps take about 1.7 seconds, so the count is complete well before
    // endWarf.
    schedule([this](float dt) { warfDistance(dt); }, 1.0f / 60.0f, "warfDistance");

    engine::Label* title = engine::Label::create("WARF!", C_STATIC_CLASS::fontList[0], 100);
    title->setColor({0, 255, 218});
    title->setPosition(w / 2, h / 2 + 90);
    title->setScale(0.0f);
    title->setOpacity(0);
    // Waits 4 seconds and pops in within 0.3, which leaves it at full size for the last 0.7
    // seconds.
    title->runAction(engine::Sequence::create(
        {engine::DelayTime::create(4.0f),
         engine::Spawn::create({engine::ScaleTo::create(0.3f, 1.0f), engine::FadeIn::create(0.3f)})}));
    addChild(title);
    // update uses the distance label without a check, so updates start only once it exists.
    scheduleUpdate();
}

void C_WARF::setDistance() {
    const double base = WarpJump::rollBaseDistance();
    PrefsStore& store = PrefsStore::init();
    const int section = store.getIntegerForKey(FixedKeys::kNowSection);
    const int ship = store.getIntegerForKey(FixedKeys::kSelectedShip);
    const int engineGrade = store.getIntegerForKey(FixedKeys::kSelectedEngine);
    const float multiplier = C_DATA_MANAGER::getInstance()->getWarfDis();
    m_dWarfDistance = WarpJump::jumpDistance(base, section, ship, engineGrade, multiplier);
    // A jump of 5,000 km gives steps of 50 km. The counter shows this jump alone, not the stored
    // total.
    m_dCountStep = m_dWarfDistance / kCountSteps;
    // Stored at once: leaving the app during the animation loses nothing.
    store.setDoubleForKey(FixedKeys::kNowDistance, store.getDoubleForKey(FixedKeys::kNowDistance) + m_dWarfDistance);
    C_DATA_MANAGER::getInstance()->log().noteWarp(m_dWarfDistance);
}

// The tick that reaches the jump leaves the timer running; the next one finds nothing left to add
// and stops it. A jump of zero stops on the first tick.
void C_WARF::warfDistance(float) {
    if (m_dShownDistance < m_dWarfDistance) {
        // Never past the jump, whatever the rounding of the steps.
        m_dShownDistance = std::min(m_dShownDistance + m_dCountStep, m_dWarfDistance);
        return;
    }
    m_dShownDistance = m_dWarfDistance;
    unschedule("warfDistance");
}

void C_WARF::update(float) { m_pDistanceLabel->setString(distanceText(m_dShownDistance)); }

void C_WARF::warfSound1() {
    C_SOUND_MGR::getInstance()->vibrate(100);
    C_SOUND_MGR::playEfsoundIfReady("sounds/warf1.mp3");
}

void C_WARF::warfSound2() {
    C_SOUND_MGR::getInstance()->vibrate(200);
    C_SOUND_MGR::playEfsoundIfReady("sounds/warf2.mp3");
}

void C_WARF::warfSound3() {
    C_SOUND_MGR::getInstance()->vibrate(300);
    C_SOUND_MGR::playEfsoundIfReady("sounds/warf3.mp3");
}

// The flag lets the log entry, the scene change and the last sound happen once, even if this is
// called again.
void C_WARF::endWarf() {
    if (m_bEnded) {
        return;
    }
    m_bEnded = true;
    C_DATA_MANAGER::getInstance()->AdbrixRetentionLog("Warf_Success");
    SceneFlow::go(FlowEvent::WarpFinished);
    warfSound3();
}

}  // namespace hullcraft
