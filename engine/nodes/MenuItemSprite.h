// A button made of pictures: a normal image and optional selected and disabled images shown in
// its place. A menu presses it (selected), lets it go (unselected) and fires it (activate);
// subclasses extend those steps, and the callback hears which item fired.
#pragma once

#include <functional>

#include "engine/core/Node.h"

namespace engine {

class MenuItemSprite : public Node {
public:
    using Callback = std::function<void(MenuItemSprite* sender)>;

    static MenuItemSprite* create(Node* normal, Callback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback = {});

    // The item takes the normal image's size; every image is laid over the item's rectangle.
    void setNormalImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void setCallback(Callback callback) { m_callback = std::move(callback); }

    // The press steps a menu takes; overrides call the base to keep the images in step.
    virtual void selected();
    virtual void unselected();
    // Calls the callback when the item is enabled.
    virtual void activate();
    bool isSelected() const { return m_isSelected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // Whether `worldPoint` (design points) falls on the item's rectangle; edges count as inside.
    bool hitTest(const Vec2& worldPoint) const;

protected:
    MenuItemSprite();

private:
    void replaceImage(Node*& slot, Node* image);
    void showImages();

    Node* m_normal = nullptr;  // children of the item
    Node* m_selected = nullptr;
    Node* m_disabled = nullptr;
    Callback m_callback;
    bool m_isSelected = false;
    bool m_enabled = true;
};

}  // namespace engine
