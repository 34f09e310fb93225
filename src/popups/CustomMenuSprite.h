// The image button used on every screen: a single picture that swells with an elastic bounce and
// clicks while pressed, and settles back to its size when let go.
#pragma once

#include "engine/nodes/MenuItemSprite.h"

namespace hullcraft {

class CustomMenuSprite : public engine::MenuItemSprite {
public:
    static constexpr int kPressActionTag = 1;
    static constexpr float kPressScale = 1.1f;  // times the rest scale while pressed
    static constexpr float kPressSeconds = 0.5f;
    static constexpr float kElasticPeriod = 0.3f;
    static constexpr const char* kClickSound = "sounds/button3.wav";

    static CustomMenuSprite* create(engine::Node* normal, Callback callback = {});

    void selected() override;
    void unselected() override;
    float getRestScale() const { return m_fRestScale; }

protected:
    CustomMenuSprite() = default;

private:
    void scaleTo(float scale);

    float m_fRestScale = 1.0f;  // the scale before the first press
    bool m_bPressedOnce = false;
};

}  // namespace hullcraft
