// The endlessly scrolling star field: two copies of the band's picture, one screen apart, on a
// layer that slides down at the scroll rate and jumps back up by a screen when it has slid one.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace hullcraft {

class GameBackground {
public:
    static constexpr float kPointsPerRateUnit = 60.0f;  // points per second at rate 1.0
    static constexpr int kMoveActionTag = 0x6b67;

    explicit GameBackground(engine::Node* backgroundLayer);  // not owned

    // Picks the band from the stored "now_distance", builds the two copies and starts the scroll.
    void setBackground();
    // (Re)starts the slide down to -H at `rate` × 60 points per second from wherever the layer is.
    void setBgMove(float rate);
    // Every frame: once the layer has slid a whole screen, put it back and carry on.
    void wrapIfDone();

    int getBand() const { return m_nBand; }
    float getScrollRate() const { return m_fScrollRate; }
    float getSectionScrollRate() const { return m_fSectionScrollRate; }

private:
    engine::Node* m_pLayer;  // not owned
    engine::Size m_winSize;
    int m_nBand = 0;
    float m_fScrollRate = 1.0f;                // the rate the scroll runs at now
    float m_fSectionScrollRate = 1.0f;         // the band's own rate
    engine::Sprite* m_pBackgroundA = nullptr;  // children of the layer
    engine::Sprite* m_pBackgroundB = nullptr;
};

}  // namespace hullcraft
