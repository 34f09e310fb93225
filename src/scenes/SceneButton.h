// The labelled picture button the story scenes share (START, ">>", "The End", the planet's return
// and code buttons): a button with a centred label, alone in its own menu.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Menu;
class Node;
}

namespace hullcraft {

struct SceneButtonStyle {
    std::string frame = "btn_04.png";  // atlas frame of the button picture
    std::string text;
    std::string font;
    float fontSize = 24.0f;
};

class SceneButton {
public:
    // Scene buttons are asked before anything else on their screen.
    static constexpr int kFirstPriority = -2147483647 - 1;
    // The planet's secret star and code controls, right after them.
    static constexpr int kSecondPriority = -2147483647;

    // The menu holding the one button, placed at `position`, asked for touches at `priority`.
    static engine::Menu* create(const SceneButtonStyle& style, std::function<void()> onPress,
                                const engine::Vec2& position, int priority);
    // The same for a button that is a picture alone (`picture` becomes the button's image).
    static engine::Menu* createPicture(engine::Node* picture, std::function<void()> onPress,
                                       const engine::Vec2& position, int priority);
};

}  // namespace hullcraft
