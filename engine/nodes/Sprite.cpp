/*
 * Turns a picture file, a rectangle of one or an atlas frame into a texture plus a source
 * rectangle, and queues one quad from them in draw(). The setters end in setTextureRect, so the
 * content size follows the rectangle shown. A frame that was not found leaves no texture but sets
 * m_missingFrame, which is how draw() tells a placeholder from a sprite left empty on purpose.
 */
#include "engine/nodes/Sprite.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
constexpr float kPlaceholder = static_cast<float>(Texture::kPlaceholderSize);
}  // namespace

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setTexture(Director::getInstance()->getTextureCache().addImage(file));
    return sprite;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = create();
    Texture* texture = Director::getInstance()->getTextureCache().addImage(file);
    // Stored directly because setTexture would first size the sprite to the whole picture; a new
    // sprite's m_missingFrame is already false.
    sprite->m_texture = texture;
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

Sprite::~Sprite() = default;

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    m_missingFrame = false;
    if (texture != nullptr) {
        setTextureRect(
            {0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())});
    } else {
        setTextureRect({0, 0, 0, 0});
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    m_textureRect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        // Without this reset, draw() would send the previous texture's id along with the
        // placeholder flag.
        m_texture.reset();
        m_missingFrame = true;
        setTextureRect({0, 0, kPlaceholder, kPlaceholder});
        return;
    }
    m_texture = frame->getTexture();
    m_missingFrame = false;
    setTextureRect(frame->getRect());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = Director::getInstance()->getSpriteFrameCache().getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        Log::warningOnce("frame:" + frameName, "atlas frame %s is not loaded; drawing a placeholder",
                         frameName.c_str());
    }
    setSpriteFrame(frame);
}

void Sprite::draw(VisitContext& context, const AffineTransform& transform) {
    if (context.drawList == nullptr || getDisplayedOpacity() == 0) {
        return;
    }
    // A missing frame has no texture either, so both conditions are needed to let its placeholder
    // through.
    if (!m_texture && !m_missingFrame) {
        return;  // an empty sprite draws nothing
    }
    DrawCommand& command = addBoxCommand(*context.drawList, DrawKind::Quad, transform);
    // Id 0 goes out for a missing frame; the placeholder flag set below also covers a texture that
    // is itself a placeholder.
    command.texture = m_texture ? m_texture->getBackendId() : 0;
    command.source = m_textureRect;
    command.flipX = m_flipX;
    command.placeholder = isPlaceholder();
}

}  // namespace engine
