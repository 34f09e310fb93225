// The tutorial over a new player's first game scene: the guide explains the screen in seventeen
// pages, one per tap, while an arrow points at what she talks about. It takes every touch; the
// tap after the last page stores "tutorial" and starts a fresh game scene with its timers.
#pragma once

#include "engine/core/LayerColor.h"
#include "popups/CustomPopupDelegate.h"

namespace engine {
class Armature;
class Label;
class Sprite;
}  // namespace engine

namespace hullcraft {

class C_TUTORIAL : public engine::LayerColor, public CustomPopupDelegate {
public:
    static constexpr int kPageCount = 17;
    static constexpr const char* kNodeName = "tutorial";
    static constexpr int kBobTag = 0x7b0b;

    static C_TUTORIAL* create();

    void setTutorial(int page);
    void nextTutorial();
    void doClose();

    int getPage() const { return m_nPage; }
    engine::Sprite* getArrow() const { return m_pArrow; }
    engine::Label* getLabel() const { return m_pLabel; }

    // Where the arrow points on `page`: false on the pages without an arrow.
    struct ArrowPlace {
        float rotation;  // degrees
        engine::Vec2 at;
    };
    static bool arrowFor(int page, const engine::Size& win, ArrowPlace& place);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onClickPositiveButton(CustomPopup* /*popup*/, int /*index*/) override {}
    void onClickNegativeButton(CustomPopup* /*popup*/, int /*index*/) override {}

protected:
    C_TUTORIAL();
    bool init();

private:
    engine::Size m_winSize;
    engine::LayerColor* m_pDim = nullptr;
    engine::Armature* m_pGuide = nullptr;
    engine::Sprite* m_pTextBox = nullptr;
    engine::Sprite* m_pArrow = nullptr;
    engine::Label* m_pLabel = nullptr;
    int m_nPage = 0;
    bool m_bClosed = false;
};

}  // namespace hullcraft
