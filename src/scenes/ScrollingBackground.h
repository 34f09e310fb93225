// The endless starfield behind the story scenes: two copies of one picture stacked on top of each
// other (overlapping by 2 points so no seam shows), both drifting down, and whichever copy has left
// the bottom of the screen put back on top. Owns the two sprites; whatever is added to a copy
// scrolls and wraps with it.
#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}

namespace hullcraft {

class ScrollingBackground : public engine::Node {
public:
    static constexpr float kOverlap = 2.0f;  // points the two copies share

    // The copies stand still until startScrolling.
    static ScrollingBackground* create(const std::string& picture);

    // Each copy moves down by one screen height every `secondsPerScreen`, for ever.
    void startScrolling(float secondsPerScreen);

    engine::Sprite* first() const { return m_first; }
    engine::Sprite* second() const { return m_second; }

    // The resting place of the copy on top.
    engine::Vec2 topPosition() const;
    // A copy whose centre is below -H/2 has left the screen and goes back on top of the other.
    void wrap();

    void update(float dt) override;

protected:
    ScrollingBackground() = default;
    void build(const std::string& picture);

private:
    engine::Sprite* m_first = nullptr;   // child, starts on screen
    engine::Sprite* m_second = nullptr;  // child, starts on top
    engine::Size m_window;
    bool m_scrolling = false;
    float m_speed = 0.0f;  // points per second, downwards
};

}  // namespace hullcraft
