// Slides the cargo panel off the left edge and the resource panel off the right edge and back,
// leaving each panel's tab on screen; a press during a slide turns it round from where it is.
#pragma once

namespace engine {
class Node;
}

namespace hullcraft {

class GameNotices;

class GamePanelSlide {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kSlideActionTag = 0x5e1d;

    // Neither node is owned.
    GamePanelSlide(engine::Node* cargoPanel, engine::Node* resourcePanel, GameNotices& notices);

    void openCloseWare();
    void openCloseRes();
    bool isCargoClosed() const { return m_bCargoClosed; }

private:
    void slide(engine::Node* panel, float x);

    engine::Node* m_pCargoPanel;
    engine::Node* m_pResourcePanel;
    GameNotices& m_notices;
    float m_fWinWidth;
    bool m_bCargoClosed = false;
    bool m_bResourceClosed = false;
};

}  // namespace hullcraft
