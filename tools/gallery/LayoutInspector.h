// Checks every label of one drawn frame at one window scale and reports those that cannot be read
// whole: cut by their own box or the screen's edge, running past the sprite they are drawn on,
// partly hidden by an opaque sprite drawn later, or with lines shorter than kReadablePixels. It
// reads the frame's draw list; the caller measures texts at that scale and knows sprites' opacity.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

namespace gallery {

struct LayoutFinding {
    std::string kind;  // "box", "screen", "frame", "covered", "on-button", "small"
    std::string text;
    engine::Rect label;  // layout points, where the text is drawn
    engine::Rect other;  // its box, the screen, the frame or the cover
    std::string detail;
};

class LayoutInspector {
public:
    // Points a text takes when drawn at `pixelsPerPoint` (whole pixel font sizes round it).
    using Measure =
        std::function<engine::Size(const std::string& text, const engine::TextStyle& style, float pixelsPerPoint)>;
    // Opacity 0..255 of a picture's own pixel at node point `at` (tint and opacity aside).
    using Opacity = std::function<int(const engine::DrawCommand& picture, engine::Vec2 at)>;

    // The shortest line of text, in window points, that still reads (a 16-point font at 0.77).
    static constexpr float kReadablePixels = 12.0f;

    LayoutInspector(Measure measure, Opacity opacity) : m_measure(std::move(measure)), m_opacity(std::move(opacity)) {}

    // `scale`: window points per layout point.
    std::vector<LayoutFinding> inspect(const engine::DrawList& frame, const engine::Size& screen, float scale) const;

private:
    // The share of the text's letters an opaque picture hides.
    float shareHidden(const engine::DrawCommand& cover, const engine::Rect& coverRect, const engine::Rect& ink) const;

    Measure m_measure;
    Opacity m_opacity;
};

}  // namespace gallery
