#include "engine/nodes/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Callback callback) {
    return create(normal, nullptr, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = new MenuItemSprite();
    item->autorelease();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(callback));
    return item;
}

MenuItemSprite::MenuItemSprite() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) {
        return;
    }
    if (slot != nullptr) {
        removeChild(slot, true);
    }
    slot = image;
    if (image != nullptr) {
        RefPtr<Node> keep(image);
        image->removeFromParentAndCleanup(false);  // an image moved over from elsewhere
        image->setAnchorPoint({0.0f, 0.0f});
        image->setPosition(0.0f, 0.0f);
        addChild(image);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    if (image != nullptr) {
        setContentSize(image->getContentSize());
    }
    showImages();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selected, image);
    showImages();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
    showImages();
}

// Only one image shows: the disabled one while disabled, the selected one while pressed, else
// the normal one (which also stands in for a missing selected or disabled image).
void MenuItemSprite::showImages() {
    Node* shown = m_normal;
    if (!m_enabled && m_disabled != nullptr) {
        shown = m_disabled;
    } else if (m_enabled && m_isSelected && m_selected != nullptr) {
        shown = m_selected;
    }
    for (Node* image : {m_normal, m_selected, m_disabled}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::selected() {
    m_isSelected = true;
    showImages();
}

void MenuItemSprite::unselected() {
    m_isSelected = false;
    showImages();
}

void MenuItemSprite::activate() {
    if (!m_enabled || !m_callback) {
        return;
    }
    // The callback may remove this item (a popup closing itself); both stay alive until it returns.
    RefPtr<Node> keep(this);
    Callback callback = m_callback;
    callback(this);
}

void MenuItemSprite::setEnabled(bool enabled) {
    m_enabled = enabled;
    showImages();
}

bool MenuItemSprite::hitTest(const Vec2& worldPoint) const {
    const AffineTransform toWorld = getNodeToWorldTransform();
    // An item squashed to nothing (scaled to 0 while a popup grows in) covers no point.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) {
        return false;
    }
    const Vec2 local = toWorld.inverse().apply(worldPoint);
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

}  // namespace engine
