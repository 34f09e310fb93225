// The layout check over the screens of a gallery tour: at each screen it draws the frame's list
// (no pixels), measures every label with the SDL backend's fonts as it is drawn at each window
// scale players use for this design screen, and keeps what the inspector finds.
#pragma once

#include <string>
#include <vector>

#include "LayoutInspector.h"
#include "engine/core/Geometry.h"

namespace engine {
class SdlBackend;
class Scene;
}  // namespace engine

namespace gallery {

struct WindowScale {
    std::string name;  // "490x870", "1:1", "2x"
    float scale;       // window points per design point
};

struct LayoutEntry {
    std::string screen;
    std::string language;
    std::string design;  // "640x1136"
    std::string window;  // a WindowScale name
    LayoutFinding finding;
};

class LayoutCheck {
public:
    static constexpr float kDefaultWindowWidth = 490.0f;
    static constexpr float kDefaultWindowHeight = 870.0f;

    // The backend's fonts and pictures are used; it must be started.
    explicit LayoutCheck(engine::SdlBackend& backend);

    // The scales a design screen is seen at: in the default window (for the design screen that
    // window picks), 1:1 and twice its size.
    static std::vector<WindowScale> scalesFor(const engine::Size& design);
    static std::string sizeName(const engine::Size& size);

    // Looks at `scene` (the design screen the director runs) at every scale.
    void look(engine::Scene* scene, const std::string& screen, const std::string& language);

    const std::vector<LayoutEntry>& entries() const { return m_entries; }
    // The findings as JSON: {"findings": [{screen, language, design, window, kind, text, ...}]}.
    std::string json() const;
    // One line per finding, for a test's failure message or the console.
    static std::string line(const LayoutEntry& entry);

private:
    engine::SdlBackend& m_backend;
    LayoutInspector m_inspector;
    std::vector<LayoutEntry> m_entries;
};

}  // namespace gallery
