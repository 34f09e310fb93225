/*
 * Keeps a text with its style and queues them as one text command per draw. Setters for the text,
 * font size and dimensions call measure on a change, which sets the content size; fixed dimensions
 * win over measured text. The alignment setters skip that, and the next draw picks up the new
 * style.
 */
#include "engine/nodes/Label.h"

#include "engine/backend/Backend.h"
#include "engine/core/Director.h"
#include "engine/text/TextMetrics.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& font, float fontSize) {
    // A zero size means no fixed box, so measure fits the content size to the text.
    return create(text, font, fontSize, Size(), TextHAlign::Left, TextVAlign::Top);
}

Label* Label::create(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                     TextHAlign hAlign, TextVAlign vAlign) {
    auto* label = new Label();
    label->autorelease();
    label->m_text = text;
    label->m_style.font = font;
    // A size of zero or less becomes 12 here, whereas setFontSize ignores such a value.
    label->m_style.fontSize = fontSize > 0.0f ? fontSize : 12.0f;
    label->m_style.dimensions = dimensions;
    label->m_style.hAlign = hAlign;
    label->m_style.vAlign = vAlign;
    label->measure();
    return label;
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

void Label::setString(const std::string& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    measure();
}

void Label::setFontSize(float size) {
    if (size > 0.0f && size != m_style.fontSize) {
        m_style.fontSize = size;
        measure();
    }
}

void Label::setDimensions(const Size& dimensions) {
    if (!(dimensions == m_style.dimensions)) {
        m_style.dimensions = dimensions;
        measure();
    }
}

void Label::setHorizontalAlignment(TextHAlign align) { m_style.hAlign = align; }

void Label::setVerticalAlignment(TextVAlign align) { m_style.vAlign = align; }

void Label::measure() {
    ++m_measureCount;
    if (!m_style.dimensions.isZero()) {
        setContentSize(m_style.dimensions);
        return;
    }
    Backend* backend = Director::getInstance()->getBackend();
    // Without a backend the size is an estimate, and it stays so until measure runs again.
    setContentSize(backend != nullptr ? backend->measureText(m_text, m_style) : TextMetrics::estimate(m_text, m_style));
}

void Label::draw(VisitContext& context, const AffineTransform& transform) {
    if (context.drawList == nullptr || m_text.empty() || getDisplayedOpacity() == 0) {
        return;
    }
    DrawCommand& command = addBoxCommand(*context.drawList, DrawKind::Text, transform);
    // The command points into this label, so the label must outlive the draw list's use of it, and
    // a text change before then would show.
    command.text = &m_text;
    command.style = &m_style;
}

}  // namespace engine
