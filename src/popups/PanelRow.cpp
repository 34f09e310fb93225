/*
 * Places two panel sprites at one height around the container's middle and returns plain pointers
 * to them.
 */
#include "popups/PanelRow.h"

#include "engine/nodes/Sprite.h"

namespace hullcraft {

PanelRow PanelRow::add(engine::Node* container, float y) {
    PanelRow row;
    // A width of 570 gives 285, so the panels centre at 115 and 375.
    const float middle = container->getContentSize().width / 2.0f;
    row.left = engine::Sprite::createWithSpriteFrameName(kLeftImage);
    row.left->setPosition(middle + kLeftOffset, y);
    container->addChild(row.left);
    row.right = engine::Sprite::createWithSpriteFrameName(kRightImage);
    row.right->setPosition(middle + kRightOffset, y);
    container->addChild(row.right);
    return row;
}

}  // namespace hullcraft
