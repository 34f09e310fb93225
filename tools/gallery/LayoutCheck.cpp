/*
 * Turns a drawn scene into a list of layout findings. look() has the scene record its draw
 * commands once, then hands that same list to the inspector for each window scale, and the
 * findings gather in m_entries with their screen, language, design size and window. The inspector
 * reaches fonts and textures through two callbacks into the SDL backend, set up in the
 * constructor. json() and line() format what has been gathered.
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/DesignResolution.h"
#include "engine/backend/sdl/LabelCache.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/TextureTable.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace gallery {
namespace {

// Alpha, 0 to 255, of the picture's own pixel under a node point. Where no pixel can be read the
// answer is 255, so the inspector treats the cover as solid.
int pictureOpacity(engine::SdlBackend& backend, const engine::DrawCommand& c, engine::Vec2 at) {
    if (c.kind != engine::DrawKind::Quad || c.placeholder || c.texture == 0) {
        return 255;
    }
    const engine::TextureTable::Entry* entry = backend.textures()->find(c.texture);
    if (entry == nullptr) {
        return 255;  // drawn as the placeholder checker
    }
    if (entry->opaque) {
        return 255;
    }
    const auto* pixels = backend.textures()->pixelsOf(entry->texture);
    if (pixels == nullptr || pixels->width <= 0 || pixels->height <= 0 || c.size.width <= 0 || c.size.height <= 0) {
        return 255;
    }
    // The point becomes a fraction of the node, then a pixel of the source rectangle. At (25,
    // 12.5) in a 100 x 50 node, fx is 0.25 and fy is 0.75; a 200 x 100 source starting at (10, 0)
    // gives pixel (60, 75).
    float fx = at.x / c.size.width;
    float fy = 1.0f - at.y / c.size.height;  // node points are y up, pictures y down
    if (c.flipX) fx = 1.0f - fx;
    if (c.flipY) fy = 1.0f - fy;
    // A point on the far edge has a fraction of 1, which can land one past the last pixel; the
    // clamp keeps the read inside the picture.
    const int x = std::clamp(static_cast<int>(c.source.getMinX() + fx * c.source.size.width), 0, pixels->width - 1);
    const int y = std::clamp(static_cast<int>(c.source.getMinY() + fy * c.source.size.height), 0, pixels->height - 1);
    return static_cast<int>(pixels->pixels[static_cast<ptrdiff_t>(y) * pixels->pitch + x] >> 24);
}

std::string formatted(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The first words of a text on one line, cut between whole characters.
std::string shortened(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size() && out.size() < 60; ++i) {
        out += text[i] == '\n' ? '/' : text[i];
    }
    // If the next byte of the text is a UTF-8 continuation byte, the cut fell inside a character.
    // With a three-byte character at bytes 59 to 61, one byte is dropped and 59 remain. Replacing
    // a newline by a single byte keeps both strings' positions equal.
    while (out.size() < text.size() && !out.empty() && (static_cast<unsigned char>(text[out.size()]) & 0xC0) == 0x80) {
        out.pop_back();
    }
    return out;
}

nlohmann::json rectJson(const engine::Rect& r) { return {r.getMinX(), r.getMinY(), r.size.width, r.size.height}; }

}  // namespace

// Both callbacks hold a reference to the backend, so it must outlive this object.
LayoutCheck::LayoutCheck(engine::SdlBackend& backend)
    : m_backend(backend),
      m_inspector([&backend](const std::string& text, const engine::TextStyle& style,
                             float pixels) { return backend.labels()->measureDrawn(text, style, pixels); },
                  [&backend](const engine::DrawCommand& c, engine::Vec2 at) {
                      return pictureOpacity(backend, c, at);
                  }) {}

std::vector<WindowScale> LayoutCheck::scalesFor(const engine::Size& design) {
    std::vector<WindowScale> scales;
    // The default window lays out the design screen it picks; the others are seen 1:1 and larger.
    const hullcraft::DesignResolution picked =
        hullcraft::DesignResolution::forFrame(kDefaultWindowWidth, kDefaultWindowHeight);
    if (picked.width == design.width && picked.height == design.height) {
        // The smaller ratio makes the whole design fit the window: for 640 x 1136 it is
        // min(0.7656, 0.7658).
        const float window = std::min(kDefaultWindowWidth / design.width, kDefaultWindowHeight / design.height);
        scales.push_back({"490x870", window});
    }
    scales.push_back({"1:1", 1.0f});
    scales.push_back({"2x", 2.0f});
    return scales;
}

std::string LayoutCheck::sizeName(const engine::Size& size) {
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

void LayoutCheck::look(engine::Scene* scene, const std::string& screen, const std::string& language) {
    if (scene == nullptr) {
        return;
    }
    engine::DrawList frame;
    engine::VisitContext context;
    context.drawList = &frame;
    scene->visit(context, engine::AffineTransform::identity());
    const engine::Size design = engine::Director::getInstance()->getWinSize();
    for (const WindowScale& window : scalesFor(design)) {
        for (LayoutFinding& finding : m_inspector.inspect(frame, design, window.scale)) {
            m_entries.push_back({screen, language, sizeName(design), window.name, std::move(finding)});
        }
    }
}

std::string LayoutCheck::json() const {
    nlohmann::json findings = nlohmann::json::array();
    for (const LayoutEntry& e : m_entries) {
        findings.push_back({{"screen", e.screen},
                            {"language", e.language},
                            {"design", e.design},
                            {"window", e.window},
                            {"kind", e.finding.kind},
                            {"text", e.finding.text},
                            {"label", rectJson(e.finding.label)},
                            {"other", rectJson(e.finding.other)},
                            {"detail", e.finding.detail}});
    }
    // With no findings this still gives an object with an empty array. Texts go in whole here,
    // while line() shortens them.
    return nlohmann::json{{"findings", findings}}.dump(2) + "\n";
}

std::string LayoutCheck::line(const LayoutEntry& e) {
    const engine::Rect& r = e.finding.label;
    return e.language + " " + e.design + " @" + e.window + " " + e.screen + ": " + e.finding.kind + " \"" +
           shortened(e.finding.text) + "\" at (" + formatted(r.getMinX()) + ", " + formatted(r.getMinY()) + ", " +
           formatted(r.size.width) + " x " + formatted(r.size.height) + "): " + e.finding.detail;
}

}  // namespace gallery
