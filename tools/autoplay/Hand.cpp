/*
 * Turns gestures into a queue of small steps and plays one step per frame. The gesture methods
 * only append, so several calls in a row play one after another in the order they were made;
 * nothing reaches the game until beforeFrame() runs a step.
 */
#include "Hand.h"

#include <algorithm>
#include <cmath>

#include "session/HeadlessSession.h"

namespace autoplay {
namespace {
constexpr float kDragStep = 20.0f;  // points a frame: slow enough that a list does not glide on
}

void Hand::tap(const engine::Vec2& at) {
    m_steps.push_back([this, at] {
        // Runs when the step is played, so a tap still waiting in the queue is not counted.
        m_game.press(at);
        ++m_taps;
    });
    m_steps.push_back([this, at] { m_game.lift(at); });
}

void Hand::rub(const std::vector<engine::Vec2>& path) {
    if (path.empty()) {
        return;
    }
    m_steps.push_back([this, at = path.front()] { m_game.press(at); });
    for (size_t i = 1; i < path.size(); ++i) {
        m_steps.push_back([this, at = path[i]] { m_game.move(at); });
    }
    // An empty step uses up one frame, which holds the finger at the last point.
    m_steps.push_back([] {});
    m_steps.push_back([this, at = path.back()] { m_game.lift(at); });
}

void Hand::drag(const engine::Vec2& from, float dy) {
    // A `dy` of -90 gives 4.5, rounded up to 5 moves of -18 points each; even a tiny drag gets two
    // moves.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(dy) / kDragStep)));
    m_steps.push_back([this, from] { m_game.press(from); });
    for (int i = 1; i <= steps; ++i) {
        const engine::Vec2 at{from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)};
        m_steps.push_back([this, at] { m_game.move(at); });
    }
    const engine::Vec2 end{from.x, from.y + dy};
    // Held still before the lift, so the list has no speed left to glide with.
    for (int i = 0; i < 3; ++i) {
        m_steps.push_back([this, end] { m_game.move(end); });
    }
    m_steps.push_back([this, end] { m_game.lift(end); });
}

void Hand::type(const std::string& utf8) {
    m_steps.push_back([this, utf8] { m_game.type(utf8); });
}

void Hand::wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_steps.push_back([] {});
    }
}

void Hand::beforeFrame() {
    if (m_steps.empty()) {
        return;
    }
    // Taken off the queue before it runs, so the queue is already in order if the step adds to it.
    auto step = std::move(m_steps.front());
    m_steps.pop_front();
    step();
}

}  // namespace autoplay
