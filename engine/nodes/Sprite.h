// A picture on screen: a whole file, a rectangle of it, or an atlas frame. A missing picture or
// frame is logged once and drawn as a visible placeholder of a sensible size.
#pragma once

#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Node.h"

namespace engine {

class SpriteFrame;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    // `rect` in pixels of the picture, origin top-left.
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture.get(); }
    // Shows `rect` of the texture; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);

    void setFlippedX(bool flipped) { m_flipX = flipped; }
    bool isPlaceholder() const { return m_missingFrame || (m_texture && m_texture->isPlaceholder()); }

    void draw(VisitContext& context, const AffineTransform& transform) override;

protected:
    Sprite();
    ~Sprite() override;

private:
    RefPtr<Texture> m_texture;
    Rect m_textureRect;
    bool m_flipX = false;
    bool m_missingFrame = false;
};

}  // namespace engine
