/*
 * Animates a menu button's scale on press and release. Both handlers go through scaleTo(), which
 * keeps one tagged action running at a time.
 */
#include "popups/CustomMenuSprite.h"

#include "engine/actions/EaseAction.h"
#include "engine/actions/ScaleTo.h"
#include "platform/C_SOUND_MGR.h"

namespace hullcraft {

CustomMenuSprite* CustomMenuSprite::create(engine::Node* normal, Callback callback) {
    auto* item = new CustomMenuSprite();
    item->autorelease();
    item->setNormalImage(normal);
    item->setCallback(std::move(callback));
    return item;
}

void CustomMenuSprite::scaleTo(float scale) {
    // A quick release arrives while the press bounce still runs; left alone, both actions would
    // set the scale.
    stopActionByTag(kPressActionTag);
    engine::Action* action =
        engine::EaseElasticOut::create(engine::ScaleTo::create(kPressSeconds, scale), kElasticPeriod);
    action->setTag(kPressActionTag);
    runAction(action);
}

void CustomMenuSprite::selected() {
    engine::MenuItemSprite::selected();
    if (getNormalImage() == nullptr) {
        return;
    }
    // Read once, because a later press may come in mid-bounce. A button resting at 0.8 swells to
    // 0.88 and returns to 0.8.
    if (!m_bPressedOnce) {
        m_bPressedOnce = true;
        m_fRestScale = getScale();
    }
    scaleTo(m_fRestScale * kPressScale);
    C_SOUND_MGR::playEfsoundIfReady(kClickSound);
}

void CustomMenuSprite::unselected() {
    engine::MenuItemSprite::unselected();
    // Before a first press m_fRestScale is still its default 1, not this button's scale.
    if (getNormalImage() == nullptr || !m_bPressedOnce) {
        return;
    }
    scaleTo(m_fRestScale);
}

}  // namespace hullcraft
