// A one-line text input: shows its text in a box (or, while empty, a placeholder in its own
// colour), takes typed text while it holds the keyboard, and counts, cuts and deletes whole
// characters so no typed byte sequence leaves a broken character behind. Owns the label it draws
// its text through.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/input/KeyDispatcher.h"

namespace engine {

class Label;

class TextField : public Node, public TextInputTarget {
public:
    using Callback = std::function<void(TextField* sender)>;

    static TextField* create(const std::string& placeholder, const std::string& font, float fontSize, const Size& box,
                             TextHAlign align = TextHAlign::Left);

    // Set from code: cleaned and cut like typed text, without calling the change callback.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    size_t getCharacterCount() const;
    void setPlaceholderColor(const Color3B& color);
    void setTextColor(const Color3B& color);
    // The box is the field's content size; text wider than the box shows its end, clipped.
    void setContentSize(const Size& size) override;
    // Most characters the field holds; 0 means no limit. Typing past it is cut at the limit.
    void setMaxLength(size_t characters);

    // Takes the keyboard (the backend shows it where there is one); another field loses it.
    void attachWithKeyboard();
    void detachWithKeyboard();
    bool isAttached() const;
    // Called after typing or deleting changed the text.
    void setTextChangedCallback(Callback callback) { m_onChanged = std::move(callback); }

    void insertText(const std::string& utf8) override;
    void deleteBackward() override;

    // The label showing the text or the placeholder.
    Label* getLabel() const { return m_label; }

    void onExit() override;
    void visit(VisitContext& context, const AffineTransform& parentTransform) override;
    void draw(VisitContext& context, const AffineTransform& transform) override;

protected:
    TextField();
    ~TextField() override;

private:
    void refresh();
    void changed();

    std::string m_text;
    std::string m_placeholder;
    Color3B m_placeholderColor{166, 166, 166};
    Color3B m_textColor = Color3B::white();
    TextHAlign m_align = TextHAlign::Left;
    size_t m_maxLength = 0;
    Label* m_label = nullptr;  // child
    Callback m_onChanged;
};

}  // namespace engine
