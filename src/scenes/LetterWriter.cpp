#include "scenes/LetterWriter.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/backend/Backend.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/text/TextMetrics.h"

namespace hullcraft {
namespace {

constexpr float kHeightSpare = 1.08f;

// The size the whole text will take, so the label's box can be fixed before typing begins.
engine::Size finalSize(const std::string& text, const engine::TextStyle& style) {
    engine::TextStyle own = style;
    own.dimensions = {};
    engine::Backend* backend = engine::Director::getInstance()->getBackend();
    const engine::Size size =
        backend != nullptr ? backend->measureText(text, own) : engine::TextMetrics::estimate(text, own);
    // A little room to spare, so rounding never wraps the widest line and pushes the last one out,
    // and for lines drawn taller in a small or large window (fonts come in whole pixel sizes).
    return {size.width + style.fontSize, size.height * kHeightSpare};
}

}  // namespace

void LetterWriter::start(engine::Node* owner, engine::Label* label, const std::string& text, float interval,
                         std::function<void()> onFinished) {
    m_owner = owner;
    m_label = label;
    m_fullText = text;
    m_shownText.clear();
    m_counter = 0;
    m_onFinished = std::move(onFinished);
    m_writing = true;
    if (m_label != nullptr && !text.empty()) {
        m_label->setDimensions(finalSize(text, m_label->getStyle()));
        m_label->setHorizontalAlignment(engine::TextHAlign::Left);
        m_label->setVerticalAlignment(engine::TextVAlign::Top);
    }
    if (m_owner != nullptr) {
        m_owner->schedule([this](float) { writeLetter(); }, interval, kTimerKey);
    }
}

void LetterWriter::writeLetter() {
    if (!m_writing) {
        return;
    }
    // These are byte offsets of two neighbouring characters. In "aé" the second step gets 1 and 3,
    // so both bytes of "é" go in together.
    const std::size_t from = C_STATIC_CLASS::getNthChar_UTF8(m_fullText, m_counter);
    const std::size_t to = C_STATIC_CLASS::getNthChar_UTF8(m_fullText, m_counter + 1);
    if (to > from) {
        m_shownText.append(m_fullText, from, to - from);
    }
    if (m_label != nullptr) {
        m_label->setString(m_shownText);
    }
    ++m_counter;
    if (m_shownText != m_fullText) {
        return;
    }
    m_writing = false;
    if (m_owner != nullptr) {
        m_owner->unschedule(kTimerKey);
    }
    m_counter = 0;
    m_shownText.clear();
    m_fullText.clear();
    if (m_onFinished) {
        // Moved out and cleared before the call, so a callback that starts this writer again does
        // not lose its new callback.
        auto finished = std::move(m_onFinished);
        m_onFinished = nullptr;
        finished();
    }
}

}  // namespace hullcraft
