/*
 * Makes an autoreleased node that holds a reference to the picture the texture cache returned for
 * a file; the capacity is stored and handed back, and limits nothing here.
 */
#include "engine/nodes/SpriteBatchNode.h"

#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"

namespace engine {

SpriteBatchNode::SpriteBatchNode(Texture* texture, size_t capacity) : m_texture(texture), m_capacity(capacity) {}

SpriteBatchNode::~SpriteBatchNode() = default;

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, size_t capacity) {
    Texture* texture = Director::getInstance()->getTextureCache().addImage(file);
    auto* batch = new SpriteBatchNode(texture, capacity);
    batch->autorelease();
    return batch;
}

}  // namespace engine
