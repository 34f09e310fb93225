// Fingers on the game scene that no button or popup took: a tap hits the object under it at
// touch-down and again at lift-off, rubbing hits on first contact and then every sixth move, a
// lift on the guide (full view only) makes her react, and every touch checks the secret counters.
#pragma once

#include "engine/core/Geometry.h"

namespace hullcraft {

class C_GAME;

class GameTouch {
public:
    static constexpr float kDragStep = 0.2f;  // charge spent per move over an object
    static constexpr const char* kTouchEffect = "effect/touch.plist";
    static constexpr const char* kTrailName = "touch_trail";
    static constexpr const char* kTapEffectName = "touch_effect";
    static constexpr int kGuideReplyTag = 0x6a11;

    explicit GameTouch(C_GAME& game);

    void touchBegan(const engine::Vec2& at);
    void touchMoved(const engine::Vec2& at);
    void touchEnded(const engine::Vec2& at);

    float getDragCharge() const { return m_fDragCharge; }

    void setTouchParticle(const engine::Vec2& at);
    void setTouchShadow(const engine::Vec2& at);

private:
    // Hits the object under `at` once; false when there is none.
    bool hitUnitAt(const engine::Vec2& at);

    C_GAME& m_game;
    float m_fDragCharge = 0.0f;  // single precision on purpose: five steps of 0.2 stay above 0
};

}  // namespace hullcraft
