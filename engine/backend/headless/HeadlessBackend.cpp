/*
 * Stands in for a real drawing backend: it reads only a picture's size, estimates text and counts
 * the frames presented.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/assets/ImageInfo.h"
#include "engine/text/TextMetrics.h"

namespace engine {

TextureHandle HeadlessBackend::createTexture(const std::string& path, const std::string& bytes) {
    auto size = ImageInfo::read(bytes);
    if (!size) {
        return {};
    }
    // Ids start at 1, which leaves 0 for the failed read above.
    const uint32_t id = m_nextTexture++;
    m_textures[id] = path;
    return {id, size->width, size->height};
}

void HeadlessBackend::destroyTexture(uint32_t id) { m_textures.erase(id); }

Size HeadlessBackend::measureText(const std::string& text, const TextStyle& style) {
    return TextMetrics::estimate(text, style);
}

void HeadlessBackend::present(const DrawList& drawList, const Viewport& /*viewport*/) {
    // The copy is optional, but the frame is counted either way.
    if (m_keepFrames) {
        m_lastFrame = drawList;
    }
    ++m_frames;
}

}  // namespace engine
