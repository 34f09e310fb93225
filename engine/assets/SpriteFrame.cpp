/*
 * Builds frames through create, which calls autorelease before returning; constructor and
 * destructor sit here, where Texture is a complete type.
 */
#include "engine/assets/SpriteFrame.h"

#include "engine/assets/Texture.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {}

SpriteFrame::~SpriteFrame() = default;

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    auto* frame = new SpriteFrame(texture, rect);
    frame->autorelease();
    return frame;
}

}  // namespace engine
