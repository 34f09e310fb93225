// The player's finger: gestures laid out frame by frame (a tap is a press, a frame, a lift), played
// one step before each frame so that the game sees them the way a touch screen delivers them.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace session {
class HeadlessSession;
}  // namespace session

namespace autoplay {

class Hand {
public:
    explicit Hand(session::HeadlessSession& game) : m_game(game) {}

    void tap(const engine::Vec2& at);
    // Down at the first point, through the others one frame each, held a frame, up at the last.
    void rub(const std::vector<engine::Vec2>& path);
    // A slow vertical drag of `dy` points starting at `from` (lists scroll without a flick).
    void drag(const engine::Vec2& from, float dy);
    void type(const std::string& utf8);
    // Nothing for `frames` frames.
    void wait(int frames);

    bool isIdle() const { return m_steps.empty(); }
    // Plays the next step; call once before every frame.
    void beforeFrame();
    int taps() const { return m_taps; }

private:
    session::HeadlessSession& m_game;
    std::deque<std::function<void()>> m_steps;
    int m_taps = 0;
};

}  // namespace autoplay
