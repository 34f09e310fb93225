// The game scene's short self-removing messages: the speech bubble beside the guide, the plain
// centred notice, and the big arrival title of a special object. Several may show at once.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace hullcraft {

class GameNotices {
public:
    static constexpr const char* kBubbleName = "notice_bubble";
    static constexpr const char* kCenterName = "notice_center";
    static constexpr const char* kTitleName = "unit_title";

    // `middleLayer` holds the bubbles and centred notices (hidden with it in the clear view);
    // `gameLayer` holds the arrival titles. Neither is owned.
    GameNotices(engine::Node* middleLayer, engine::Node* gameLayer);

    // A bubble "textbox_s.png" at (x, y) that pops up after 0.5 s, rises 10 points and leaves
    // `duration` seconds later; text in the text font.
    engine::Sprite* autoDeleteTextbox(const std::string& text, int x, int y, float duration, float size,
                                      const engine::Color3B& color);
    // A label in the display font that pops up at once, rises 10 points and leaves.
    engine::Label* autoDeleteTextboxCenter(const std::string& text, int x, int y, float duration, float size,
                                           const engine::Color3B& color);
    // The big title at the window centre: fades in rising 30 points, holds, fades out.
    engine::Label* setUnitTitle(const std::string& text);

private:
    engine::Node* m_pMiddleLayer;  // not owned
    engine::Node* m_pGameLayer;    // not owned
};

}  // namespace hullcraft
