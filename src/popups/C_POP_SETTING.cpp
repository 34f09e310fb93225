/*
 * Shows stored on/off preferences as rows of switches, with a further row that opens the captain's
 * log in place of this board. A switch is a pair of buttons in one spot, and refresh shows the one
 * that matches the stored flag. A tap stores the new flag first, then applies its effect on sound,
 * vibration, push or screen, then refreshes. The row index ties everything together: it is the
 * button's tag, the place in the list, the key looked up through rowAt and the case chosen in the
 * handlers.
 */
#include "popups/C_POP_SETTING.h"

#include <algorithm>

#include "content/C_STATIC_CLASS.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/CatalogueRow.h"
#include "popups/CustomMenuSprite.h"
#include "popups/ManagementPopups.h"
#include "popups/PopupWidgets.h"
#include "popups/ScrollMenu.h"
#include "state/C_DATA_MANAGER.h"
#include "state/CaptainsLogText.h"
#include "state/FixedKeys.h"
#include "state/NumberStyle.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {
// The five rows keep their places under the list's top edge; the numbers and log rows add two below.
constexpr float kListHeight = 808.0f + 2 * 160.0f;
// Row centres go down from here in steps of 160: seven rows run from 1040 to 80, inside a list
// 1128 high.
constexpr float kFirstRowY = 720.0f + 2 * 160.0f;
constexpr float kRowStep = 160.0f;
constexpr float kSwitchHalfWidth = 55.0f;  // "btn_03.png" and "btn_04.png" are 110 wide
constexpr float kLeastLineScale = 0.88f;   // a line needing more shrinking than this wraps instead
constexpr float kTwoLineHeight = 50.0f;    // two lines of 18 points, drawn at any window scale
}  // namespace

// The order is fixed by the switch statements in setOn and setOff, which act on the row index.
// Moving an entry here without moving its case would store one preference and apply another.
const std::array<C_POP_SETTING::Row, C_POP_SETTING::kRowCount>& C_POP_SETTING::rows() {
    static const std::array<Row, kRowCount> table{{
        {"B", FixedKeys::kBgSound, 3, "Background sound setting"},
        {"E", FixedKeys::kEffectSound, 4, "Effect sound setting :"},
        {"V", FixedKeys::kVibrate, 5, "Vibration setting"},
        {"P", FixedKeys::kPush, 6, "Push setting :"},
        {"S", FixedKeys::kScreenKeepOn, 7, "Screen setting :"},
    }};
    return table;
}

// Kept apart from the table, so rowAt has to pick it out by index. Its line is a sample of the two
// number styles rather than a description.
const C_POP_SETTING::Row& C_POP_SETTING::numberRow() {
    static const Row row{"N", NumberStyle::kKey, 12, "1,234,567 = 1.23M"};
    return row;
}

const C_POP_SETTING::Row& C_POP_SETTING::rowAt(int i) {
    // The number row is tested first because it is not in the table. Any other index is clamped:
    // -1 gives the first row, 99 the last one of the table.
    return i == kNumberRow ? numberRow() : rows()[static_cast<std::size_t>(std::clamp(i, 0, kRowCount - 1))];
}

C_POP_SETTING* C_POP_SETTING::create() {
    auto* popup = new C_POP_SETTING();
    popup->autorelease();
    popup->initPopup();
    return popup;
}

void C_POP_SETTING::scrollmenu() {
    engine::LayerColor* list = makeList(kListHeight);
    if (list == nullptr) {
        return;
    }
    for (int i = 0; i < kSwitchCount; ++i) {
        addSwitchRow(list, i);
    }
    addLogRow(list);
    // Every switch row has just been given both its buttons, one over the other; this hides the
    // wrong one before the list is seen.
    refresh(0.0f);
}

void C_POP_SETTING::addSwitchRow(engine::Node* list, int i) {
    const std::string& displayFont = C_STATIC_CLASS::fontList[0];
    const std::string& textFont = C_STATIC_CLASS::fontList[1];
    const Row& row = rowAt(i);
    const CatalogueRow panels = CatalogueRow::add(list, kFirstRowY - kRowStep * static_cast<float>(i));

    const engine::Size left = panels.left->getContentSize();
    engine::Label* letter = engine::Label::create(row.letter, displayFont, 70.0f);
    letter->setColor({0, 255, 218});
    letter->setPosition(left.width / 2.0f, left.height / 2.0f);
    panels.left->addChild(letter);

    const engine::Size right = panels.right->getContentSize();
    engine::Label* caption = engine::Label::create(text(row.captionRow), textFont, 24.0f);
    caption->setColor({156, 255, 0});
    caption->setAnchorPoint({0.0f, 0.5f});
    caption->setPosition(30.0f, right.height / 2.0f + 50.0f);
    panels.right->addChild(caption);

    engine::Label* line = engine::Label::create(row.line, textFont, 18.0f);
    line->setAnchorPoint({0.0f, 0.5f});
    line->setPosition(30.0f, right.height / 2.0f + 12.0f);
    // Kept clear of the switch, which shares its height: shrunk a little, or in a font whose
    // letters are wider (Japanese) wrapped onto two lines rather than shrunk out of reading.
    const float room = right.width / 2.0f + 110.0f - kSwitchHalfWidth - 30.0f - 8.0f;
    // Room is half the panel's width plus 17. For a panel 400 wide that is 217: a line of 240
    // needs 211.2 at the least scale and is shrunk, while one of 250 needs 220 and is wrapped.
    if (line->getContentSize().width * kLeastLineScale > room) {
        line->setDimensions({room, kTwoLineHeight});
        line->setVerticalAlignment(engine::TextVAlign::Center);
    } else {
        CatalogueRow::fitToWidth(line, room);
    }
    panels.right->addChild(line);

    const engine::Vec2 at{right.width / 2.0f + 110.0f, right.height / 2.0f};
    // The caption names the current state and the tap leaves it, so the ON button calls setOff and
    // the OFF button calls setOn.
    ScrollMenu* on = addRowButton(
        panels.right, PopupWidgets::captioned("btn_03.png", "ON", PopupWidgets::textFont(), 24.0f),
        [this](CustomMenuSprite* sender) { setOff(sender); }, at);
    // The tag is set on the button inside the menu, because the handlers read the row from the
    // sender they are given.
    on->getChildren().front()->setTag(i);
    on->getChildren().front()->setName("setting_on_" + std::to_string(i));
    ScrollMenu* off = addRowButton(
        panels.right, PopupWidgets::captioned("btn_04.png", "OFF", PopupWidgets::textFont(), 24.0f),
        [this](CustomMenuSprite* sender) { setOn(sender); }, at);
    off->getChildren().front()->setTag(i);
    off->getChildren().front()->setName("setting_off_" + std::to_string(i));
    // The buttons are remembered, not the menus around them, so refresh switches the visibility of
    // the buttons themselves.
    m_onButtons[static_cast<std::size_t>(i)] = on->getChildren().front();
    m_offButtons[static_cast<std::size_t>(i)] = off->getChildren().front();
}

void C_POP_SETTING::addLogRow(engine::Node* list) {
    // Takes the place straight after the last switch, so another switch moves it down one step and
    // the list height must grow to match.
    const CatalogueRow panels = CatalogueRow::add(list, kFirstRowY - kRowStep * static_cast<float>(kSwitchCount));
    const engine::Size left = panels.left->getContentSize();
    PopupWidgets::addLabel(panels.left, "L", PopupWidgets::displayFont(), 70.0f,
                           {left.width / 2.0f, left.height / 2.0f}, {0.5f, 0.5f}, {0, 255, 218});
    const engine::Size right = panels.right->getContentSize();
    engine::Label* caption =
        PopupWidgets::addLabel(panels.right, CaptainsLogText::text(CaptainsLogText::kSettingsCaption),
                               PopupWidgets::textFont(), 24.0f, {30.0f, right.height / 2.0f + 50.0f}, {0.0f, 0.5f},
                               {156, 255, 0});
    CatalogueRow::fitToWidth(caption, right.width - 60.0f);
    engine::Label* line =
        PopupWidgets::addLabel(panels.right, CaptainsLogText::text(CaptainsLogText::kSettingsLine),
                               PopupWidgets::textFont(), 18.0f, {30.0f, right.height / 2.0f + 12.0f}, {0.0f, 0.5f});
    // The same room as the lines of the switch rows have, since a button of the same width stands
    // at the same spot; here the line is fitted and not wrapped.
    CatalogueRow::fitToWidth(line, right.width / 2.0f + 110.0f - kSwitchHalfWidth - 30.0f - 8.0f);
    ScrollMenu* open =
        addRowButton(panels.right,
                     PopupWidgets::captioned("btn_03.png", CaptainsLogText::text(CaptainsLogText::kOpen),
                                             PopupWidgets::textFont(), 22.0f),
                     [this](CustomMenuSprite*) { openLog(); }, {right.width / 2.0f + 110.0f, right.height / 2.0f});
    // No tag and no remembered pointer: this button has no stored state, and refresh leaves it
    // alone.
    open->getChildren().front()->setName("setting_log");
}

// Swaps this board for the log within the same scene. The log is created before anything is
// closed, so if it cannot be made, or this board is not in a scene, the settings stay open.
void C_POP_SETTING::openLog() {
    engine::Node* holder = getParent();
    engine::Node* scene = holder != nullptr ? holder->getParent() : nullptr;
    engine::Node* log = createManagementPopup(ManagementPopupId::Log);
    if (scene == nullptr || log == nullptr) {
        return;
    }
    // Depth and tag are read before closing, while the holder is sure to be there, and given to
    // the log so that it takes the same place in the scene.
    const int z = holder->getLocalZOrder();
    const int tag = holder->getTag();
    doClose(this);
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        // Set after doClose, so that whatever closing does to this flag, it is true while the log
        // is up.
        dm->setPopup(true);
    }
    scene->addChild(log, z, tag);
}

void C_POP_SETTING::refresh(float /*dt*/) {
    PrefsStore* store = PrefsStore::getInstance();
    if (store == nullptr) {
        return;
    }
    for (int i = 0; i < kSwitchCount; ++i) {
        const bool on = store->getBoolForKey(rowAt(i).key);
        // Both buttons of a row are stored together, so testing one is enough; a row not built yet
        // is skipped.
        if (m_onButtons[static_cast<std::size_t>(i)] != nullptr) {
            m_onButtons[static_cast<std::size_t>(i)]->setVisible(on);
            m_offButtons[static_cast<std::size_t>(i)]->setVisible(!on);
        }
    }
}

void C_POP_SETTING::setOn(engine::Node* sender) {
    // A null sender becomes -1 and is turned away by the range check below.
    const int i = sender != nullptr ? sender->getTag() : -1;
    if (i < 0 || i >= kSwitchCount) {
        return;
    }
    // Stored before the effects, so that any of them that looks at the preference finds the new
    // value.
    PrefsStore::getInstance()->setBoolForKey(rowAt(i).key, true);
    C_SOUND_MGR::init();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Sound and vibration answer at once, so the player hears or feels what was switched on. The
    // number style has no case: storing its flag is all that is done here.
    switch (i) {
        case 0: sound->playBgsound(kMusic, true); break;
        case 1: C_SOUND_MGR::playEfsoundIfReady(kEffectSample); break;
        case 2: sound->vibrate(kVibrateMs); break;
        case 3: dm->setPush(1); break;
        case 4: dm->setScreenKeepOn(0); break;  // the host's value is inverted: 0 keeps it awake
        default: break;
    }
    // Swaps the two buttons now instead of at the next timed refresh.
    refresh(0.0f);
}

void C_POP_SETTING::setOff(engine::Node* sender) {
    const int i = sender != nullptr ? sender->getTag() : -1;
    if (i < 0 || i >= kSwitchCount) {
        return;
    }
    PrefsStore::getInstance()->setBoolForKey(rowAt(i).key, false);
    C_SOUND_MGR::init();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Mirrors setOn case by case. Vibration has nothing running to stop, so its stored flag is
    // enough, and the screen value is inverted here as well: 1 stands for off.
    switch (i) {
        case 0: sound->stopBgsound(); break;
        case 1: sound->stopAllEfsound(); break;
        case 2: break;
        case 3: dm->setPush(0); break;
        case 4: dm->setScreenKeepOn(1); break;
        default: break;
    }
    refresh(0.0f);
}

}  // namespace hullcraft
