/*
 * Builds a modal panel for typing a number and reports the result through callbacks. create()
 * stores the configuration and callbacks before build() lays out the children from them; entering
 * the scene then turns on touch, the back key and the keyboard. Confirming reads the field through
 * parseAmount and leaves the panel open, so closing it is up to the callback. The close button and
 * the back key both run close(), which m_bClosed limits to one pass.
 */
#include "popups/AmountPanel.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextField.h"
#include "popups/CustomMenuSprite.h"
#include "popups/PopupWidgets.h"
#include "popups/TouchBands.h"

namespace hullcraft {

namespace {

constexpr float kKeyboardScale = 1.4f;
constexpr float kFieldInset = 18.0f;         // from the keyboard button's edge to the field's text
constexpr float kSmallestFieldFont = 16.0f;  // still readable in the smallest window

// The touch priority is set on the menu, not on the item, so each button gets a menu of its own in
// the button band and can be placed separately.
engine::Menu* menuFor(CustomMenuSprite* item, const engine::Vec2& position) {
    engine::Menu* menu = engine::Menu::createWithItems({item});
    menu->setTouchPriority(TouchBand::kPanelButtons);
    menu->setPosition(position);
    return menu;
}

}  // namespace

AmountPanel::AmountPanel() : engine::LayerColor({0, 0, 0, 180}) { setName(kNodeName); }

AmountPanel* AmountPanel::create(const Config& config, ConfirmCallback onConfirm, ClosedCallback onClosed) {
    auto* panel = new AmountPanel();
    panel->autorelease();
    panel->m_config = config;
    panel->m_onConfirm = std::move(onConfirm);
    panel->m_onClosed = std::move(onClosed);
    panel->build();
    return panel;
}

int32_t AmountPanel::parseAmount(const std::string& text) {
    std::size_t at = 0;
    // The cast matters: isspace and isdigit are undefined for negative values other than EOF,
    // which bytes of non-ASCII text can be where char is signed.
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        value = value * 10 + (text[at] - '0');
        // Checked after each digit, so value is at most INT32_MAX before the next multiplication
        // and int64_t cannot overflow. "2147483648" leaves here as INT32_MAX, and "-2147483648" as
        // INT32_MIN.
        if (value > INT32_MAX) {
            return negative ? INT32_MIN : INT32_MAX;
        }
    }
    return static_cast<int32_t>(negative ? -value : value);
}

void AmountPanel::build() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setContentSize(win);
    setAnchorPoint({0.0f, 0.0f});
    setPosition(0.0f, 0.0f);
    const engine::Vec2 centre{win.width / 2.0f, win.height / 2.0f};
    const std::string& captionFont = m_config.captionFont.empty() ? PopupWidgets::textFont() : m_config.captionFont;

    // A board behind the panel's texts keeps them clear of the list rows under the backdrop.
    engine::Sprite* board = PopupWidgets::dialogBoard();
    board->setPosition(centre + engine::Vec2{0.0f, 10.0f});
    board->setName("amount_board");
    addChild(board);

    for (std::size_t i = 0; i < m_config.lines.size(); ++i) {
        const Line& line = m_config.lines[i];
        PopupWidgets::addLabel(this, line.text, line.font.empty() ? captionFont : line.font, line.fontSize,
                               centre + line.offset)
            ->setName("amount_line_" + std::to_string(i));
    }

    engine::Sprite* keyboardFace = engine::Sprite::createWithSpriteFrameName("btn_mode.png");
    CustomMenuSprite* keyboard =
        CustomMenuSprite::create(keyboardFace, [this](engine::MenuItemSprite*) { insertChangeResEa(); });
    keyboard->setScale(kKeyboardScale);
    keyboard->setName("amount_keyboard");
    addChild(menuFor(keyboard, centre + engine::Vec2{-60.0f, 5.0f}));

    // The field is drawn on the keyboard button, inside its rim: a placeholder too wide for it
    // takes a smaller font rather than running past the button's edge.
    const engine::Size face = keyboardFace->getContentSize();
    // The face is measured unscaled, so its width is scaled up first. A face 150 wide leaves 150 *
    // 1.4 - 2 * 18 = 174, which then wins over the default box width of 200.
    const float room = face.width * kKeyboardScale - 2.0f * kFieldInset;
    const float width = std::min(m_config.fieldBox.width, room);
    const std::string& fieldFont = m_config.fieldFont.empty() ? PopupWidgets::displayFont() : m_config.fieldFont;
    float fontSize = m_config.fieldFontSize;
    const float natural = engine::Label::create(m_config.placeholder, fieldFont, fontSize)->getContentSize().width;
    if (natural > width && natural > 0.0f) {
        // Takes text width to shrink in step with the font size. At size 28 in a field 174 wide, a
        // placeholder 280 wide gets 28 * 174 / 280 = 17.4; one 400 wide would get 12.18 and is
        // held at 16.
        fontSize = std::max(kSmallestFieldFont, fontSize * width / natural);
    }
    m_pField = engine::TextField::create(m_config.placeholder, fieldFont, fontSize, {width, m_config.fieldBox.height},
                                         engine::TextHAlign::Left);
    m_pField->setPlaceholderColor({255, 255, 255});
    m_pField->setMaxLength(kMaxCharacters);
    m_pField->setAnchorPoint({0.0f, 0.5f});
    // The field is a child of the enlarged button, so the inverse scale brings its text back to
    // the size measured above. The inset is divided for the same reason and stays 18 units in the
    // panel.
    m_pField->setScale(1.0f / kKeyboardScale);
    m_pField->setPosition(kFieldInset / kKeyboardScale, face.height / 2.0f);
    m_pField->setName("amount_field");
    keyboard->addChild(m_pField);

    CustomMenuSprite* confirm =
        CustomMenuSprite::create(PopupWidgets::captioned("btn_03.png", m_config.confirmCaption, captionFont, 24.0f),
                                 [this](engine::MenuItemSprite*) { checkChangeResEa(); });
    confirm->setTag(m_config.tag);
    confirm->setName("amount_confirm");
    addChild(menuFor(confirm, centre + engine::Vec2{120.0f, 5.0f}));

    m_pCloseButton = CustomMenuSprite::create(engine::Sprite::createWithSpriteFrameName("btn_close.png"),
                                              [this](engine::MenuItemSprite*) { close(); });
    m_pCloseButton->setName("amount_close");
    addChild(menuFor(m_pCloseButton, centre + engine::Vec2{210.0f, 5.0f}));
}

void AmountPanel::onEnter() {
    engine::LayerColor::onEnter();
    // The buttons registered as the children entered; the backdrop comes after them in its band.
    enableSingleTouch(TouchBand::kPanel, true);
    setBackKeyEnabled(true);
    if (!m_bClosed && m_pField != nullptr) {
        m_pField->attachWithKeyboard();
    }
}

int32_t AmountPanel::getTypedAmount() const { return m_pField != nullptr ? parseAmount(m_pField->getString()) : 0; }

void AmountPanel::insertChangeResEa() {
    if (!m_bClosed && m_pField != nullptr) {
        m_pField->attachWithKeyboard();
    }
}

void AmountPanel::checkChangeResEa() {
    if (m_bClosed) {
        return;
    }
    // The callback may call close(), which takes the panel off its parent; this reference keeps
    // the panel and the running m_onConfirm alive until the callback returns.
    engine::RefPtr<AmountPanel> keep(this);
    if (m_onConfirm) {
        m_onConfirm(this, getTypedAmount());
    }
}

void AmountPanel::close() {
    if (m_bClosed) {
        return;
    }
    // Set before anything else runs, so a callback that calls close() again returns at once.
    m_bClosed = true;
    engine::RefPtr<AmountPanel> keep(this);
    if (m_pField != nullptr) {
        m_pField->detachWithKeyboard();
    }
    disableTouch();
    setBackKeyEnabled(false);
    // Runs while the field still exists, so the owner can read the typed amount here before it
    // drops its pointer.
    if (m_onClosed) {
        m_onClosed(this);
    }
    removeAllChildrenWithCleanup(true);
    // The panel can outlive its children when someone else holds a reference; with the field
    // pointer cleared, getTypedAmount() answers 0 instead of reading a removed node.
    m_pField = nullptr;
    m_pCloseButton = nullptr;
    removeFromParentAndCleanup(true);
}

// No position test is needed: the backdrop fills the window, so a touch that reaches it is claimed
// wherever it lands.
bool AmountPanel::onTouchBegan(engine::Touch* /*touch*/) { return true; }

bool AmountPanel::onBackKey() {
    close();
    return true;
}

}  // namespace hullcraft
