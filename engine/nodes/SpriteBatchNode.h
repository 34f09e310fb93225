// A parent for many sprites of one picture. The backend batches consecutive quads of the same
// texture whatever their parent, so this only keeps the picture loaded and groups the sprites.
#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {

class Texture;

class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file, size_t capacity = 29);

    size_t getCapacity() const { return m_capacity; }

protected:
    SpriteBatchNode(Texture* texture, size_t capacity);
    ~SpriteBatchNode() override;

private:
    RefPtr<Texture> m_texture;
    size_t m_capacity;
};

}  // namespace engine
