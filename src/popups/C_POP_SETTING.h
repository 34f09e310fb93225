// The settings board: five on/off switches (music, sound effects, vibration, notifications, keep
// the screen on), each stored the moment it is tapped and applied at once, and below them a sixth
// for short numbers (30.7B instead of 30,718,334,690), which every screen reads as it draws, and
// last the way into the captain's log.
#pragma once

#include <array>

#include "popups/ManagementPopup.h"

namespace hullcraft {

class C_POP_SETTING : public ManagementPopup {
public:
    static constexpr int kRowCount = 5;
    static constexpr const char* kMusic = "sounds/mainbgsound.mp3";
    // The effects switch plays this once so the player hears what was turned on.
    static constexpr const char* kEffectSample = "sounds/fail.mp3";
    static constexpr int64_t kVibrateMs = 200;

    struct Row {
        const char* letter;
        const char* key;   // stored bool
        int captionRow;    // setting#
        const char* line;  // the English line under the caption
    };
    static const std::array<Row, kRowCount>& rows();
    // The short-numbers switch, after the five.
    static constexpr int kNumberRow = kRowCount;
    static const Row& numberRow();
    // Any of the six rows.
    static const Row& rowAt(int i);

    static C_POP_SETTING* create();
    static engine::Node* scene() { return holderFor(create()); }

    // The "OFF" button of row `sender->getTag()`: stores true and applies it.
    void setOn(engine::Node* sender);
    // The "ON" button: stores false and applies it.
    void setOff(engine::Node* sender);
    // The log row's button: this board gives its place to the captain's log.
    void openLog();

protected:
    C_POP_SETTING() : ManagementPopup("PopupSetting", &GAME_TEXT::setting) {}
    void scrollmenu() override;
    void refresh(float dt) override;

private:
    static constexpr int kSwitchCount = kRowCount + 1;
    void addSwitchRow(engine::Node* list, int i);
    void addLogRow(engine::Node* list);

    std::array<engine::Node*, kSwitchCount> m_onButtons{};   // shown while the switch is on
    std::array<engine::Node*, kSwitchCount> m_offButtons{};  // shown while it is off
};

}  // namespace hullcraft
