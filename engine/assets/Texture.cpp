/*
 * Ties a backend texture id to a reference-counted object, so the id is given back when the object
 * dies.
 */
#include "engine/assets/Texture.h"

#include "engine/backend/Backend.h"
#include "engine/core/Director.h"

namespace engine {

Texture* Texture::create(const std::string& path, uint32_t backendId, int width, int height, bool placeholder) {
    auto* texture = new Texture(path, backendId, width, height, placeholder);
    texture->autorelease();
    return texture;
}

Texture::Texture(const std::string& path, uint32_t backendId, int width, int height, bool placeholder)
    : m_path(path), m_backendId(backendId), m_width(width), m_height(height), m_placeholder(placeholder) {}

Texture::~Texture() {
    // Id 0 means the backend holds nothing for this texture. The backend can also be gone already
    // at shutdown, hence the second check.
    if (m_backendId != 0) {
        if (Backend* backend = Director::getInstance()->getBackend()) {
            backend->destroyTexture(m_backendId);
        }
    }
}

}  // namespace engine
