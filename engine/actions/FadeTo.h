// Changes the target's opacity to a value; FadeIn and FadeOut are FadeTo 255 and 0.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), m_to(opacity) {}

    // Placeholder until startWithTarget stores the target's real opacity.
    uint8_t m_from = 255;
    uint8_t m_to;
};

// Starts from the current opacity, not from 0, so a target already at 255 shows no change.
class FadeIn : public FadeTo {
public:
    // Hides the two-argument FadeTo::create, so a FadeIn cannot be given another end value.
    static FadeIn* create(float duration);

protected:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Changes opacity only; the target's visible flag is left alone.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

protected:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
