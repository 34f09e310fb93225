#include "scenes/SceneButton.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"

namespace hullcraft {

engine::Menu* SceneButton::create(const SceneButtonStyle& style, std::function<void()> onPress,
                                  const engine::Vec2& position, int priority) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(style.frame);
    engine::Label* label = engine::Label::create(style.text, style.font, style.fontSize);
    const engine::Size size = picture->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    picture->addChild(label);
    return createPicture(picture, std::move(onPress), position, priority);
}

engine::Menu* SceneButton::createPicture(engine::Node* picture, std::function<void()> onPress,
                                         const engine::Vec2& position, int priority) {
    auto* item = engine::MenuItemSprite::create(picture, [press = std::move(onPress)](engine::MenuItemSprite*) {
        if (press) {
            press();
        }
    });
    engine::Menu* menu = engine::Menu::createWithItems({item});
    menu->setPosition(position);
    menu->setTouchPriority(priority);
    return menu;
}

}  // namespace hullcraft
