// The labelled picture button the story scenes share (START, ">>", "The End", the planet's return
// and code buttons, the secret star): a CustomMenuSprite alone in its own menu. Most sit in a
// ScrollMenu, which never swallows; the planet's code controls sit in a plain menu.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Menu;
class Node;
}  // namespace engine

namespace hullcraft {

struct SceneButtonStyle {
    std::string frame = "btn_04.png";  // atlas frame of the button picture
    std::string text;
    std::string font;
    float fontSize = 24.0f;
};

class SceneButton {
public:
    enum class Holder { ScrollMenu, PlainMenu };

    // The menu holding the one button, placed at `position`.
    static engine::Menu* create(const SceneButtonStyle& style, std::function<void()> onPress,
                                const engine::Vec2& position, Holder holder = Holder::ScrollMenu);
    // The same for a button that is a picture alone (`picture` becomes the button's image).
    static engine::Menu* createPicture(engine::Node* picture, std::function<void()> onPress,
                                       const engine::Vec2& position, Holder holder = Holder::ScrollMenu);
};

}  // namespace hullcraft
