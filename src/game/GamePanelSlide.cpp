/*
 * Toggles two side panels between an open and a closed x. Each toggle picks the target from the
 * panel's width and its closed flag, hands the move to slide(), flips the flag and shows a
 * matching notice. The flag changes when the slide starts, not when it ends, so it tells where the
 * panel is heading.
 */
#include "game/GamePanelSlide.h"

#include "engine/actions/EaseAction.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "game/GameNotices.h"
#include "game/GameText.h"

namespace hullcraft {

namespace {
void noticeAtGuide(GameNotices& notices, int row) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    notices.autoDeleteTextbox(gameText(row), static_cast<int>(win.width / 2.0f + 60.0f), 230, 1.5f, 16.0f,
                              {255, 255, 255});
}
}  // namespace

GamePanelSlide::GamePanelSlide(engine::Node* cargoPanel, engine::Node* resourcePanel, GameNotices& notices)
    : m_pCargoPanel(cargoPanel),
      m_pResourcePanel(resourcePanel),
      m_notices(notices),
      m_fWinWidth(engine::Director::getInstance()->getWinSize().width) {}

void GamePanelSlide::slide(engine::Node* panel, float x) {
    // Without this a second press would leave two moves pulling the same panel. MoveTo starts from
    // the current position, so the new slide carries on from where the old one stopped.
    panel->stopActionByTag(kSlideActionTag);
    engine::Action* move =
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, {x, panel->getPositionY()}));
    move->setTag(kSlideActionTag);
    panel->runAction(move);
}

void GamePanelSlide::openCloseWare() {
    // For a width of 200 the open x is 100 and the closed x is -100, a travel of one full width.
    const float w = m_pCargoPanel->getContentSize().width;
    if (m_bCargoClosed) {
        slide(m_pCargoPanel, w / 2.0f);
        m_bCargoClosed = false;
        noticeAtGuide(m_notices, 20);
    } else {
        slide(m_pCargoPanel, -w / 2.0f);
        m_bCargoClosed = true;
        noticeAtGuide(m_notices, 21);
    }
}

void GamePanelSlide::openCloseRes() {
    // Mirrors the cargo panel at the right edge: with a window 640 wide and a panel 200 wide, open
    // is 540 and closed is 740.
    const float w = m_pResourcePanel->getContentSize().width;
    if (m_bResourceClosed) {
        slide(m_pResourcePanel, m_fWinWidth - w / 2.0f);
        m_bResourceClosed = false;
        noticeAtGuide(m_notices, 22);
    } else {
        slide(m_pResourcePanel, m_fWinWidth + w / 2.0f);
        m_bResourceClosed = true;
        noticeAtGuide(m_notices, 23);
    }
}

}  // namespace hullcraft
