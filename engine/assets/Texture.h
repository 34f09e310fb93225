// A picture the backend can draw, with the pixel size of its file. A texture whose file was
// missing or unreadable is a placeholder: it has a sensible size and draws as a visible marker.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture : public Ref {
public:
    static constexpr int kPlaceholderSize = 64;  // pixels, each side

    static Texture* create(const std::string& path, uint32_t backendId, int width, int height, bool placeholder);

    const std::string& getPath() const { return m_path; }
    uint32_t getBackendId() const { return m_backendId; }
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    bool isPlaceholder() const { return m_placeholder; }

    // The backend made the texture again (context restore).
    void setBackendId(uint32_t id) { m_backendId = id; }

protected:
    Texture(const std::string& path, uint32_t backendId, int width, int height, bool placeholder);
    ~Texture() override;

private:
    std::string m_path;
    uint32_t m_backendId;
    int m_width;
    int m_height;
    bool m_placeholder;
};

}  // namespace engine
