#include "LayoutInspector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/ScrollView.h"

namespace gallery {
namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr float kSlack = 1.5f;      // points a text may pass its box by (antialiasing, rounding)
constexpr int kSamplesAcross = 64;  // samples over a text's width when looking for covers
constexpr int kSamplesDown = 4;
constexpr int kOpaque = 160;           // a sample this opaque hides the text under it
constexpr float kCoveredFrom = 0.01f;  // a share of the text hidden that shows (about a letter)
constexpr float kHiddenFrom = 0.9f;    // more than this: the whole text is under a layer, on purpose

struct Placed {
    Rect node;     // the text's picture in node points
    Rect world;    // ... and in layout points
    float scale;   // window pixels per node point
    Size drawn;    // the picture's size in node points
    bool cutWide;  // runs out of its box sideways
    bool cutTall;  // ... or at the bottom
};

float nodeScale(const engine::AffineTransform& t) { return std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d)); }

bool contains(const Rect& outer, const Rect& inner, float slack) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where the renderer puts a text's picture inside its node (the same alignment rules).
Placed place(const DrawCommand& text, const Size& drawn, float scale) {
    const Size box{text.size.width > 0.0f ? text.size.width : drawn.width,
                   text.size.height > 0.0f ? text.size.height : drawn.height};
    float x0 = 0.0f;
    if (text.style->hAlign == engine::TextHAlign::Center) x0 = (box.width - drawn.width) / 2.0f;
    if (text.style->hAlign == engine::TextHAlign::Right) x0 = box.width - drawn.width;
    float y0 = box.height - drawn.height;
    if (text.style->vAlign == engine::TextVAlign::Center) y0 = (box.height - drawn.height) / 2.0f;
    if (text.style->vAlign == engine::TextVAlign::Bottom) y0 = 0.0f;
    Placed p{};
    p.drawn = drawn;
    p.scale = scale;
    p.cutWide = text.style->dimensions.width > 0.0f && drawn.width > box.width + kSlack;
    p.cutTall = text.style->dimensions.height > 0.0f && drawn.height > box.height + kSlack;
    // What shows: a boxed text keeps to its box.
    float left = x0;
    float right = x0 + drawn.width;
    float bottom = y0;
    float top = y0 + drawn.height;
    if (text.style->dimensions.width > 0.0f) {
        left = std::max(left, 0.0f);
        right = std::min(right, box.width);
    }
    if (text.style->dimensions.height > 0.0f) {
        bottom = std::max(bottom, 0.0f);
        top = std::min(top, box.height);
    }
    p.node = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    p.world = text.transform.applyToRect(p.node);
    return p;
}

// The nearest layer holding a node (a popup, a dialog, the game's HUD layer); menus and lists
// are layers of their own but part of the screen they sit on.
const engine::Node* layerOf(const engine::Node* node) {
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (dynamic_cast<const engine::Layer*>(up) != nullptr && dynamic_cast<const engine::Menu*>(up) == nullptr &&
            dynamic_cast<const engine::ScrollView*>(up) == nullptr) {
            return up;
        }
    }
    return nullptr;
}

// The button (menu item) a node is part of, or nullptr.
const engine::Node* buttonOf(const engine::Node* node) {
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (dynamic_cast<const engine::MenuItemSprite*>(up) != nullptr) return up;
    }
    return nullptr;
}

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (up == ancestor) return true;
    }
    return false;
}

std::string describe(const char* format, float a, float b) {
    char line[160];
    std::snprintf(line, sizeof line, format, a, b);
    return line;
}

}  // namespace

float LayoutInspector::shareHidden(const DrawCommand& cover, const Rect& coverRect, const Rect& ink) const {
    const engine::AffineTransform back = cover.transform.inverse();
    int hidden = 0;
    for (int sy = 0; sy < kSamplesDown; ++sy) {
        for (int sx = 0; sx < kSamplesAcross; ++sx) {
            const Vec2 at{ink.getMinX() + ink.size.width * (static_cast<float>(sx) + 0.5f) / kSamplesAcross,
                          ink.getMinY() + ink.size.height * (static_cast<float>(sy) + 0.5f) / kSamplesDown};
            if (!coverRect.containsPoint(at)) continue;
            const Vec2 local = back.apply(at);
            if (local.x < 0 || local.y < 0 || local.x > cover.size.width || local.y > cover.size.height) continue;
            if (m_opacity(cover, local) * cover.color.a / 255 >= kOpaque) ++hidden;
        }
    }
    return static_cast<float>(hidden) / (kSamplesAcross * kSamplesDown);
}

std::vector<LayoutFinding> LayoutInspector::inspect(const engine::DrawList& frame, const engine::Size& screen,
                                                    float scale) const {
    const std::vector<DrawCommand>& commands = frame.commands();
    // The clip in force at each command, and where each node drew its picture.
    std::vector<Rect> clipOf(commands.size());
    std::vector<bool> clipped(commands.size(), false);
    std::unordered_map<const engine::Node*, Rect> pictureOf;
    std::vector<Rect> clips;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawKind::ClipPush) {
            clips.push_back(clips.empty() ? c.clip : intersection(clips.back(), c.clip));
        } else if (c.kind == DrawKind::ClipPop && !clips.empty()) {
            clips.pop_back();
        }
        clipped[i] = !clips.empty();
        if (clipped[i]) clipOf[i] = clips.back();
        if ((c.kind == DrawKind::Quad || c.kind == DrawKind::SolidRect) && c.color.a > 0 && c.node != nullptr) {
            pictureOf.emplace(c.node, c.transform.applyToRect({0, 0, c.size.width, c.size.height}));
        }
    }
    const Rect screenRect{0, 0, screen.width, screen.height};

    std::vector<LayoutFinding> findings;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& text = commands[i];
        if (text.kind != DrawKind::Text || text.text == nullptr || text.style == nullptr || text.text->empty() ||
            text.color.a == 0) {
            continue;
        }
        const float pixels = scale * nodeScale(text.transform);
        const Placed p = place(text, m_measure(*text.text, *text.style, pixels), pixels);
        if (p.world.size.width <= 0.0f || p.world.size.height <= 0.0f) {
            continue;
        }
        // A text cut by its own box is cut wherever its list is scrolled to.
        if (p.cutWide || p.cutTall) {
            findings.push_back({"box", *text.text, p.world,
                                text.transform.applyToRect({0, 0, text.size.width, text.size.height}),
                                describe("drawn %.0f x %.0f points", p.drawn.width, p.drawn.height) +
                                    describe(" in a box of %.0f x %.0f", text.size.width, text.size.height)});
        }
        // Out of sight (a list scrolled past it, a panel slid away): nothing more to read.
        if (clipped[i] && !overlaps(clipOf[i], p.world)) continue;
        if (!overlaps(screenRect, p.world)) continue;
        // A list shows part of a row as it scrolls; only whole rows are judged.
        if (clipped[i] && !contains(clipOf[i], p.world, kSlack)) continue;
        std::vector<LayoutFinding> kept;
        auto report = [&](const char* kind, const Rect& other, std::string detail) {
            kept.push_back({kind, *text.text, p.world, other, std::move(detail)});
        };

        if (!contains(screenRect, p.world, kSlack)) {
            report("screen", screenRect, "runs off the screen");
        }
        // The picture it sits on: the nearest ancestor that drew one, when the text's middle is on it.
        const Vec2 middle{p.world.getMidX(), p.world.getMidY()};
        for (const engine::Node* up = text.node != nullptr ? text.node->getParent() : nullptr; up != nullptr;
             up = up->getParent()) {
            auto found = pictureOf.find(up);
            if (found == pictureOf.end()) continue;
            const Rect& frameRect = found->second;
            if (frameRect.containsPoint(middle) && !contains(frameRect, p.world, kSlack)) {
                report("frame", frameRect, "runs out of the picture it sits on");
            }
            break;
        }
        // One line of the font as drawn, in window points.
        engine::TextStyle line = *text.style;
        line.dimensions = {};
        const float lineHeight = m_measure("Ag", line, pixels).height * pixels;
        if (lineHeight < kReadablePixels - 0.01f) {
            report("small", {},
                   describe("lines %.1f points high in the window (font %.0f)", lineHeight, text.style->fontSize));
        }
        // Opaque pictures drawn after it over part of it, and buttons of others it sits on. A text
        // wholly under a picture is behind a layer (a popup over the game): not on show, so not
        // judged. Only a picture of its own layer counts; a layer above covers on purpose.
        const engine::Node* ownLayer = layerOf(text.node);
        bool hiddenWhole = false;
        // The letters' band: a line's picture has room above and below them.
        const Rect ink{p.world.getMinX(), p.world.getMinY() + p.world.size.height * 0.15f, p.world.size.width,
                       p.world.size.height * 0.7f};
        for (size_t j = 0; j < commands.size() && !hiddenWhole; ++j) {
            const DrawCommand& cover = commands[j];
            if (j == i || (cover.kind != DrawKind::Quad && cover.kind != DrawKind::SolidRect) ||
                cover.color.a < kOpaque || cover.blend != engine::BlendMode::Alpha) {
                continue;
            }
            // Drawn before the text, only a button of another counts: the text sits on it.
            const engine::Node* button = buttonOf(cover.node);
            if (j < i && (button == nullptr || isWithin(text.node, button))) continue;
            Rect coverRect = cover.transform.applyToRect({0, 0, cover.size.width, cover.size.height});
            if (clipped[j]) coverRect = intersection(coverRect, clipOf[j]);
            if (!overlaps(coverRect, ink)) continue;
            const float share = shareHidden(cover, coverRect, ink);
            if (j > i && share > kHiddenFrom) {
                hiddenWhole = true;
            } else if (share >= kCoveredFrom && layerOf(cover.node) == ownLayer) {
                report(j > i ? "covered" : "on-button", coverRect,
                       describe(j > i ? "%.0f%% hidden under a picture drawn after it"
                                      : "%.0f%% on a button not its own",
                                share * 100.0f, 0));
            }
        }
        if (!hiddenWhole) {
            findings.insert(findings.end(), kept.begin(), kept.end());
        }
    }
    return findings;
}

}  // namespace gallery
