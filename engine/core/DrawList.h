// What one frame draws: a flat list of commands in drawing order, made by visiting the running
// scene. Backends turn it into pixels; the headless backend keeps it for tests.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

enum class DrawKind {
    Quad,       // a textured rectangle (texture 0: a placeholder or a plain colour rectangle)
    SolidRect,  // a plain colour rectangle (colour layers, fades)
    Text,       // a label, rasterised by the backend and cached by text and style
    ClipPush,   // clip what follows to `clip` (design points) until the matching ClipPop
    ClipPop,
};

enum class BlendMode { Alpha, Additive };

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;        // font file as the game names it ("fonts/Expansivabold.ttf"), or empty
    float fontSize = 12.0f;  // points
    Size dimensions;         // zero: the text's own size; otherwise the box it wraps and aligns in
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    bool operator==(const TextStyle&) const = default;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    AffineTransform transform;  // node space to design points
    Size size;                  // the rectangle drawn, from (0,0) to size in node space
    uint32_t texture = 0;       // backend texture id
    Rect source;                // pixels of the texture (origin top-left)
    Color4B color;              // tint; `a` is the final opacity
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;
    bool placeholder = false;  // the picture was missing: draw something visible in its place
    Rect clip;                 // ClipPush only
    // Text only: the label's own text and style, not copies, so listing a label costs the same
    // whatever its text. Valid while the label lives and keeps them, or while the list owns them
    // (addText, and every copy of a list).
    const std::string* text = nullptr;
    const TextStyle* style = nullptr;
    const Node* node = nullptr;  // who drew it; valid only while that node lives
};

// The storage is kept from frame to frame: a frame as large as the last one allocates nothing.
class DrawList {
public:
    DrawList() = default;
    // A copy owns the texts of its commands, so it stays readable after the labels change or go.
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);
    DrawList(DrawList&&) noexcept = default;
    DrawList& operator=(DrawList&&) noexcept = default;
    ~DrawList() = default;

    void clear() {
        m_commands.clear();
        m_ownedTexts.clear();
        m_ownedStyles.clear();
    }
    DrawCommand& add(DrawKind kind) {
        // Copied from a blank one: a few wide stores, where building it in place clears it with
        // a slow string instruction first.
        DrawCommand& command = m_commands.emplace_back(kBlank);
        command.kind = kind;
        return command;
    }
    // A text command whose text and style the list keeps itself.
    DrawCommand& addText(std::string text, const TextStyle& style);
    const std::vector<DrawCommand>& commands() const { return m_commands; }
    size_t size() const { return m_commands.size(); }

private:
    static constexpr DrawCommand kBlank{};

    void ownTexts();

    std::vector<DrawCommand> m_commands;
    std::deque<std::string> m_ownedTexts;  // a deque: what commands point at never moves
    std::deque<TextStyle> m_ownedStyles;
};

}  // namespace engine
