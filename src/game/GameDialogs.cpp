/*
 * Shows the scene's message dialogs and acts on their answers. Each dialog goes through show,
 * which notes whether the shared popup flag was already set, sets it and makes the scene the
 * receiver of the answer. The index and type given there come back in onClickPositiveButton and
 * decide what happens: a plain close, the arrival at a planet or a warp. Both answer handlers put
 * the noted flag back through takeFlagFound.
 */
#include "game/GameDialogs.h"

#include <algorithm>

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "game/C_GAME.h"
#include "game/GameText.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/CustomPopup.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {

void setPopupFlag(bool open) { C_DATA_MANAGER::getInstance()->setPopup(open); }

}  // namespace

GameDialogs::GameDialogs(C_GAME& game) : m_game(game) {}

CustomPopup* GameDialogs::show(const std::string& title, const std::string& message, int index, int type,
                               const char* sound) {
    // Read before the flag is set; afterwards it would be true for every dialog and the answer
    // could never clear it.
    const bool found = C_DATA_MANAGER::getInstance()->getPopup();
    setPopupFlag(true);
    CustomPopup* popup = CustomPopup::showMessage(title, message, index, type, &m_game);
    std::erase_if(m_flagsFound, [popup](const auto& entry) { return entry.first == popup; });  // a stale address
    m_flagsFound.emplace_back(popup, found);
    C_SOUND_MGR::playEfsoundIfReady(sound);
    return popup;
}

bool GameDialogs::takeFlagFound(const CustomPopup* popup) {
    const auto it = std::find_if(m_flagsFound.begin(), m_flagsFound.end(),
                                 [popup](const auto& entry) { return entry.first == popup; });
    // A popup that show did not record counts as having found nothing open, so its answer clears
    // the flag.
    if (it == m_flagsFound.end()) {
        return false;
    }
    const bool found = it->second;
    m_flagsFound.erase(it);
    return found;
}

void GameDialogs::popupWarf(int currentSection) {
    // Sections up to 4 get the refusal whatever the warp count; from section 5 a count of 0 gets
    // the second message. Only the last dialog carries index 1, which makes its positive answer
    // start the warp.
    if (currentSection <= kLastSectionBeforeWarp) {
        show(gameText(14), gameText(15), 0, 0, "sounds/miracle.mp3");
    } else if (C_DATA_MANAGER::getInstance()->getWarfEa() < 1) {
        show(gameText(18), gameText(19), 0, 0, "sounds/miracle.mp3");
    } else {
        show(gameText(16), gameText(17), 1, 0, "sounds/success.mp3");
    }
}

void GameDialogs::popupSave() {
    show(gameText(12), gameText(13), 0, 0, "sounds/success.mp3");
    C_DATA_MANAGER::getInstance()->saveDataAll();
}

void GameDialogs::warehouseFull() { show(gameText(37), gameText(38), 0, 0, "sounds/fail.mp3"); }

void GameDialogs::setExplain(int currentSection) {
    // Unscheduled before the flag is looked at, so an explanation that meets an open popup is
    // dropped and not tried again.
    m_game.unschedule(kExplainTimer);
    if (C_DATA_MANAGER::getInstance()->getPopup()) {
        return;
    }
    const SECTION_DATA& sections = C_STATIC_CLASS::getInstance()->sectionData();
    const auto s = static_cast<std::size_t>(std::clamp(currentSection, 0, SECTION_DATA::kCapacity - 1));
    show(sections.name[s], sections.explanation1[s], 0, 0, "sounds/success.mp3");
}

void GameDialogs::showArrival() { show(gameText(10), gameText(11), 0, kTypeArrival, "sounds/success.mp3"); }

void GameDialogs::showSecret(int titleRow, int messageRow) {
    show(gameText(titleRow), gameText(messageRow), 0, 0, "sounds/success.mp3");
}

void GameDialogs::showSaveRestored() {
    const GAME_TEXT& texts = C_STATIC_CLASS::getInstance()->gameText();
    show(texts.datamanager[0], texts.datamanager[1], 0, 0, "sounds/success.mp3");
}

void GameDialogs::showSaveLost() {
    const GAME_TEXT& texts = C_STATIC_CLASS::getInstance()->gameText();
    show(texts.datamanager[4], texts.datamanager[5], 0, 0, "sounds/miracle.mp3");
}

void GameDialogs::onClickPositiveButton(CustomPopup* popup, int index) {
    if (index != 0 && index != 1) {
        return;
    }
    m_game.unschedule(kExplainTimer);
    // The type is read while the popup is still up. After dismiss the pointer serves only as a key
    // for takeFlagFound and is not followed.
    const int type = popup->getType();
    popup->dismiss();
    setPopupFlag(takeFlagFound(popup));
    if (index == 0 && type == kTypeArrival) {
        C_DATA_MANAGER::getInstance()->saveDataAll();
        SceneFlow::go(FlowEvent::PlanetNoticeAcknowledged);
    } else if (index == 1 && type == 0) {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        dm->minWarfEa(1);
        dm->saveDataAll();
        PrefsStore::getInstance()->setBoolForKey(FixedKeys::kIsTurbo, false);
        SceneFlow::go(FlowEvent::WarpConfirmed);
        C_SOUND_MGR::playEfsoundIfReady("sounds/warf.mp3");
        // The warp leaves this scene, so the flag is cleared even when the dialog had found it
        // set.
        setPopupFlag(false);
    }
}

void GameDialogs::onClickNegativeButton(CustomPopup* popup, int /*index*/) {
    setPopupFlag(takeFlagFound(popup));
    popup->dismiss();
}

}  // namespace hullcraft
