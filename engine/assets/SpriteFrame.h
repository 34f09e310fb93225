// A named rectangle of a texture (an atlas frame). Frames are never rotated in our atlases.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

class SpriteFrame : public Ref {
public:
    // `rect` in pixels of the texture, origin top-left.
    static SpriteFrame* create(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    Size getOriginalSize() const { return m_rect.size; }

protected:
    SpriteFrame(Texture* texture, const Rect& rect);
    ~SpriteFrame() override;

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
};

}  // namespace engine
