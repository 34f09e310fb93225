/*
 * Scrolls a star field without end by moving one layer that carries two copies of the same
 * picture, a screen height apart. setBackground chooses the picture and the rate from the stored
 * distance and starts the slide; wrapIfDone later lifts the layer back and restarts it at the rate
 * last given to setBgMove. setBackground adds two sprites and removes none, so it expects a layer
 * that does not hold them yet.
 */
#include "game/GameBackground.h"

#include <algorithm>

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "game/SectionBands.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {

GameBackground::GameBackground(engine::Node* backgroundLayer)
    : m_pLayer(backgroundLayer), m_winSize(engine::Director::getInstance()->getWinSize()) {}

void GameBackground::setBackground() {
    const double km = PrefsStore::getInstance()->getDoubleForKey(FixedKeys::kNowDistance);
    const int band = SectionBands::bandOf(km);
    // A negative distance keeps the rate it had and shows the first band.
    m_nBand = band < 0 ? 0 : band;
    if (band >= 0) {
        m_fSectionScrollRate = SectionBands::scrollRate(band);
    }
    const SECTION_DATA& sections = C_STATIC_CLASS::getInstance()->sectionData();
    const std::string& picture =
        sections.bg_dir[static_cast<std::size_t>(std::min(m_nBand, SECTION_DATA::kCapacity - 1))];
    m_pBackgroundA = engine::Sprite::create(picture);
    m_pBackgroundB = engine::Sprite::create(picture);
    m_pBackgroundA->setName("background_a");
    m_pBackgroundB->setName("background_b");
    m_pBackgroundA->setAnchorPoint({0.5f, 0.0f});
    m_pBackgroundB->setAnchorPoint({0.5f, 0.0f});
    m_pBackgroundA->setPosition(m_winSize.width / 2.0f, m_winSize.height);
    m_pBackgroundB->setPosition(m_winSize.width / 2.0f, 0.0f);
    m_pLayer->addChild(m_pBackgroundA);
    m_pLayer->addChild(m_pBackgroundB);
    setBgMove(m_fSectionScrollRate);
}

void GameBackground::setBgMove(float rate) {
    m_fScrollRate = rate;
    m_pLayer->stopAllActions();
    const float y = m_pLayer->getPositionY();
    const float speed = std::max(rate, 0.001f) * kPointsPerRateUnit;
    // The time comes from the distance still to go, so a restart on the way keeps the speed: with
    // a height of 960 and rate 1, a layer at 0 needs 16 seconds and one at -480 needs 8. The floor
    // on the rate keeps the divisor above zero.
    const float seconds = std::max(m_winSize.height + y, 0.0f) / speed;
    engine::Action* move = engine::MoveTo::create(seconds, {m_pLayer->getPositionX(), -m_winSize.height});
    move->setTag(kMoveActionTag);
    m_pLayer->runAction(move);
}

void GameBackground::wrapIfDone() {
    if (m_pLayer->getPositionY() <= -m_winSize.height) {
        m_pLayer->setPosition(0.0f, 0.0f);
        setBgMove(m_fScrollRate);
    }
}

}  // namespace hullcraft
