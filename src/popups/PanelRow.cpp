#include "popups/PanelRow.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace hullcraft {

PanelRow PanelRow::add(engine::Node* container, float y) {
    PanelRow row;
    const float middle = container->getContentSize().width / 2.0f;
    row.left = engine::Sprite::createWithSpriteFrameName(kLeftImage);
    row.left->setPosition(middle + kLeftOffset, y);
    container->addChild(row.left);
    row.right = engine::Sprite::createWithSpriteFrameName(kRightImage);
    row.right->setPosition(middle + kRightOffset, y);
    container->addChild(row.right);
    return row;
}

engine::Sprite* PanelRow::labelledPicture(const char* frame, const std::string& text, float fontSize) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    const engine::Size size = picture->getContentSize();
    engine::Label* label = engine::Label::create(text, C_STATIC_CLASS::fontList[1], fontSize);
    label->setPosition(size.width / 2.0f, size.height / 2.0f);
    label->setName("button_label");
    picture->addChild(label);
    return picture;
}

}  // namespace hullcraft
