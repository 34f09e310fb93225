// The amount panel: a dimmed full-window backdrop over a popup with caption lines, a one-line
// text field for a number of kilograms, a keyboard button, a confirm button and a close button.
// It owns its labels, field and buttons; the popup that opens it owns the panel (as a child).
//
// How a popup uses it (the resource popup's sale, the shop's exchange):
//   AmountPanel::Config config;
//   config.lines = {{"Iron sell", textFont, 38, {0, 130}}, {"Held : 12 kg", textFont, 28, {0, 70}}};
//   config.placeholder = text(8);          // shown while the field is empty
//   config.fieldBox = {200, 35};           // at most as wide as the keyboard button inside its rim
//   config.confirmCaption = text(9);
//   config.tag = resource;                 // handed back with every confirm
//   m_pPanel = AmountPanel::create(config,
//       [this](AmountPanel* panel, int amount) { ... },   // confirm: check `amount`, maybe panel->close()
//       [this](AmountPanel*) { m_pPanel = nullptr; });    // the panel is going away: forget it
//   addChild(m_pPanel, AmountPanel::kZOrder);             // opens the keyboard at once
// Line offsets are from the window centre. The panel swallows every finger that misses its
// buttons and takes the back key (which closes it); a message dialog still shows above it.
// The typed text is read with parseAmount(): its leading decimal digits, so "12abc" is 12, letters
// alone are 0, and a number past the 32-bit range is the 32-bit limit, never an overflow.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/LayerColor.h"

namespace engine {
class TextField;
}  // namespace engine

namespace hullcraft {

class CustomMenuSprite;

class AmountPanel : public engine::LayerColor {
public:
    static constexpr int kZOrder = 1000;  // above everything else of the popup
    static constexpr const char* kNodeName = "amount_panel";
    static constexpr std::size_t kMaxCharacters = 18;  // more digits than any stock needs

    struct Line {
        std::string text;
        std::string font;
        float fontSize = 28.0f;
        engine::Vec2 offset;  // from the window centre
    };

    struct Config {
        std::vector<Line> lines;
        std::string placeholder;
        std::string fieldFont;        // the display font when empty
        float fieldFontSize = 28.0f;  // smaller when the placeholder would not fit the field
        engine::Size fieldBox{200.0f, 35.0f};
        std::string confirmCaption;
        std::string captionFont;  // the text font when empty
        int tag = 0;
    };

    using ConfirmCallback = std::function<void(AmountPanel* panel, int amount)>;
    using ClosedCallback = std::function<void(AmountPanel* panel)>;

    static AmountPanel* create(const Config& config, ConfirmCallback onConfirm, ClosedCallback onClosed = {});

    // Leading optional spaces and sign, then leading decimal digits; no digits gives 0; beyond the
    // 32-bit range the result is INT32_MAX (or INT32_MIN for a minus sign).
    static int32_t parseAmount(const std::string& text);

    // The keyboard button: gives the field the keyboard.
    void insertChangeResEa();
    // The confirm button: hands the typed amount and the tag to the confirm callback.
    void checkChangeResEa();
    // The close button and the back key: closes the keyboard and removes the panel.
    void close();

    int getTag() const { return m_config.tag; }
    int32_t getTypedAmount() const;
    engine::TextField* getTextField() const { return m_pField; }

    bool onTouchBegan(engine::Touch* touch) override;
    bool onBackKey() override;
    void onEnter() override;

protected:
    AmountPanel();

private:
    void build();

    Config m_config;
    ConfirmCallback m_onConfirm;
    ClosedCallback m_onClosed;
    engine::TextField* m_pField = nullptr;  // child
    CustomMenuSprite* m_pCloseButton = nullptr;
    bool m_bClosed = false;
};

}  // namespace hullcraft
