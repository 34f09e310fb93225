// A line or block of text in a TrueType font. With dimensions set the text wraps to the box's
// width and aligns inside it; without, the label is as large as its text. Changing the text
// re-measures it; setting the same text again costs nothing.
#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {

class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& font, float fontSize);
    static Label* create(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                         TextHAlign hAlign = TextHAlign::Left, TextVAlign vAlign = TextVAlign::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontSize(float size);
    float getFontSize() const { return m_style.fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_style.dimensions; }
    void setHorizontalAlignment(TextHAlign align);
    void setVerticalAlignment(TextVAlign align);
    const TextStyle& getStyle() const { return m_style; }
    // How many times the text was measured (tests check that unchanged text is not re-measured).
    uint64_t getMeasureCount() const { return m_measureCount; }

    void draw(VisitContext& context, const AffineTransform& transform) override;

protected:
    Label();

private:
    void measure();

    std::string m_text;
    TextStyle m_style;
    uint64_t m_measureCount = 0;
};

}  // namespace engine
