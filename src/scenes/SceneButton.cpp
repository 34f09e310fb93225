/*
 * Builds a picture button and puts it in a menu of its own. The labelled version fits its text
 * onto the picture and then hands over to the picture-only version, so press handling, the kind of
 * menu and its position are settled in one place.
 */
#include "scenes/SceneButton.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "popups/CustomMenuSprite.h"
#include "popups/ScrollMenu.h"
#include "popups/TouchBands.h"

namespace hullcraft {

namespace {
constexpr float kTextMargin = 14.0f;
}  // namespace

engine::Menu* SceneButton::create(const SceneButtonStyle& style, std::function<void()> onPress,
                                  const engine::Vec2& position, Holder holder) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(style.frame);
    engine::Label* label = engine::Label::create(style.text, style.font, style.fontSize);
    const engine::Size size = picture->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    // A longer word ("先へ進む") keeps a margin inside the button's rim instead of touching it.
    const float room = size.width - 2.0f * kTextMargin;
    // Measured unscaled. A 200-point picture leaves 172 points of room, so a 215-point label is
    // scaled to 0.8. With a picture of 28 points or less the label keeps its size, since the
    // factor would be zero or negative.
    const float natural = label->getContentSize().width;
    if (natural > room && room > 0.0f) {
        label->setScale(room / natural);
    }
    // Lets the label fade together with the picture.
    picture->setCascadeOpacityEnabled(true);
    picture->addChild(label);
    return createPicture(picture, std::move(onPress), position, holder);
}

engine::Menu* SceneButton::createPicture(engine::Node* picture, std::function<void()> onPress,
                                         const engine::Vec2& position, Holder holder) {
    CustomMenuSprite* item = CustomMenuSprite::create(picture, [press = std::move(onPress)](engine::MenuItemSprite*) {
        // Calling an empty std::function would throw, so a button without an action ignores the
        // press.
        if (press) {
            press();
        }
    });
    engine::Menu* menu = nullptr;
    if (holder == Holder::ScrollMenu) {
        menu = ScrollMenu::create(item);
    } else {
        menu = engine::Menu::createWithItems({item});
        // Behind any dialog the scene opens, ahead of the scene's own touch layer.
        menu->setTouchPriority(TouchBand::kSceneMenus);
    }
    menu->setPosition(position);
    return menu;
}

}  // namespace hullcraft
