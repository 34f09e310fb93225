/*
 * Edits a line of UTF-8 text and shows it through a child label, with a caret while the field
 * holds the keyboard. Typing and deleting change m_text and go through changed(), which redraws
 * and then reports; setters called from code stop at refresh(), so they report nothing. refresh()
 * picks the text or the placeholder and places the label, and it needs m_label to exist.
 */
#include "engine/nodes/TextField.h"

#include <algorithm>

#include "engine/core/ClipScope.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
constexpr float kCaretWidth = 2.0f;  // points
}  // namespace

TextField* TextField::create(const std::string& placeholder, const std::string& font, float fontSize, const Size& box,
                             TextHAlign align) {
    auto* field = new TextField();
    field->autorelease();
    field->m_label = Label::create("", font, fontSize);
    // The label, placeholder and alignment have to be in place before setContentSize, whose
    // refresh() uses all three.
    field->addChild(field->m_label);
    field->m_placeholder = Utf8::sanitize(placeholder);
    field->m_align = align;
    field->setContentSize(box);
    return field;
}

TextField::TextField() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

TextField::~TextField() {
    // The dispatcher keeps a plain pointer to the field holding the keyboard.
    detachWithKeyboard();
}

void TextField::setString(const std::string& text) {
    std::string clean = Utf8::sanitize(text);
    if (m_maxLength > 0) {
        clean = Utf8::firstCharacters(clean, m_maxLength);
    }
    m_text = std::move(clean);
    refresh();
}

size_t TextField::getCharacterCount() const { return Utf8::characterCount(m_text); }

void TextField::setPlaceholderColor(const Color3B& color) {
    m_placeholderColor = color;
    refresh();
}

void TextField::setTextColor(const Color3B& color) {
    m_textColor = color;
    refresh();
}

void TextField::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // The label is still null until create() has made it, and refresh() would dereference it.
    if (m_label != nullptr) {
        refresh();
    }
}

void TextField::setMaxLength(size_t characters) {
    m_maxLength = characters;
    // Lowering the limit cuts text already held, without calling the change callback.
    if (m_maxLength > 0 && getCharacterCount() > m_maxLength) {
        m_text = Utf8::firstCharacters(m_text, m_maxLength);
        refresh();
    }
}

void TextField::attachWithKeyboard() { Director::getInstance()->getKeyDispatcher().attach(this); }

void TextField::detachWithKeyboard() { Director::getInstance()->getKeyDispatcher().detach(this); }

bool TextField::isAttached() const { return Director::getInstance()->getKeyDispatcher().attached() == this; }

void TextField::insertText(const std::string& utf8) {
    std::string typed = Utf8::sanitize(utf8);
    if (typed.empty()) {
        return;
    }
    std::string next = m_text + typed;
    if (m_maxLength > 0) {
        next = Utf8::firstCharacters(next, m_maxLength);
    }
    // At the limit the cut gives back the old text: with a limit of 5, "hello" plus "x" stays
    // "hello", and no change is reported.
    if (next == m_text) {
        return;
    }
    m_text = std::move(next);
    changed();
}

void TextField::deleteBackward() {
    if (m_text.empty()) {
        return;
    }
    m_text = Utf8::withoutLastCharacter(m_text);
    changed();
}

void TextField::changed() {
    refresh();
    if (m_onChanged) {
        // The callback may release the field or replace m_onChanged; the extra reference and the
        // copied function keep both alive until the call returns.
        RefPtr<Node> keep(this);
        auto callback = m_onChanged;
        callback(this);
    }
}

// Lays the label on the box's middle line at the alignment's edge; a text wider than the box is
// pinned by its end to the box's right edge, so the characters being typed stay in view.
void TextField::refresh() {
    const bool empty = m_text.empty();
    m_label->setString(empty ? m_placeholder : m_text);
    m_label->setColor(empty ? m_placeholderColor : m_textColor);
    const Size box = getContentSize();
    const float labelWidth = m_label->getContentSize().width;
    TextHAlign align = m_align;
    // Text 260 wide in a box of 200 then spans -60 to 200. A placeholder that is too wide keeps
    // its own alignment.
    if (!empty && labelWidth > box.width) {
        align = TextHAlign::Right;
    }
    // Position and anchor go together: centred in a box of 200, x is 100 with anchor 0.5, so the
    // label's middle sits on the box's middle.
    const float x = align == TextHAlign::Left ? 0.0f : align == TextHAlign::Center ? box.width / 2.0f : box.width;
    const float anchorX = align == TextHAlign::Left ? 0.0f : align == TextHAlign::Center ? 0.5f : 1.0f;
    m_label->setAnchorPoint({anchorX, 0.5f});
    m_label->setPosition(x, box.height / 2.0f);
}

void TextField::onExit() {
    // A field leaving the screen cannot keep typing.
    detachWithKeyboard();
    Node::onExit();
}

void TextField::visit(VisitContext& context, const AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    // Lives until visit() returns, so the clip covers the label and the caret alike.
    const ClipScope clip(context, *this, parentTransform, getContentSize());
    Node::visit(context, parentTransform);
}

// The caret: a bar at the end of the text while the field holds the keyboard.
void TextField::draw(VisitContext& context, const AffineTransform& transform) {
    if (context.drawList == nullptr || !isAttached() || getDisplayedOpacity() == 0) {
        return;
    }
    const Size box = getContentSize();
    float x = 0.0f;
    // The label shows the placeholder here, so its edge would put the caret after text nobody
    // typed; the alignment gives the place instead.
    if (m_text.empty()) {
        x = m_align == TextHAlign::Left ? 0.0f : m_align == TextHAlign::Center ? box.width / 2.0f : box.width;
    } else {
        const Rect label = m_label->getBoundingBox();
        x = label.getMaxX();
    }
    // Keeps the whole bar inside the clip: in a box of 200 the caret starts at 198 at the latest.
    x = std::min(x, box.width - kCaretWidth);
    const float height = m_label->getFontSize();
    DrawCommand& caret = context.drawList->add(DrawKind::SolidRect);
    // Offsets the bar within the field: a font size of 24 in a box 40 high puts its bottom at 8.
    caret.transform = transform.concat({1.0f, 0.0f, 0.0f, 1.0f, x, (box.height - height) / 2.0f});
    caret.size = {kCaretWidth, height};
    const Color3B& c = getDisplayedColor();
    // Tints the text colour by the inherited one, 255 leaving it unchanged: 200 × 128 / 255 gives
    // 100.
    caret.color = {static_cast<uint8_t>(m_textColor.r * c.r / 255), static_cast<uint8_t>(m_textColor.g * c.g / 255),
                   static_cast<uint8_t>(m_textColor.b * c.b / 255), getDisplayedOpacity()};
    caret.node = this;
}

}  // namespace engine
