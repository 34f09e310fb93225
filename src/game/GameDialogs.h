// The game scene's own message dialogs (warp, save, warehouse full, planet arrival, section
// explanation, secret found) and what their answers do.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hullcraft {

class C_GAME;
class CustomPopup;

class GameDialogs {
public:
    static constexpr int kLastSectionBeforeWarp = 4;  // warping needs section 5 or later
    static constexpr int kTypeArrival = 1;
    static constexpr const char* kExplainTimer = "setExplain";

    explicit GameDialogs(C_GAME& game);

    void popupWarf(int currentSection);
    void popupSave();
    void warehouseFull();
    // Once per scene: the current section's explanation, unless something is open at that moment.
    void setExplain(int currentSection);
    void showArrival();
    void showSecret(int titleRow, int messageRow);
    // The saved game was damaged or lost and has been put back from its backups.
    void showSaveRestored();
    // Nothing of the saved game or its backups could be read: the game starts over.
    void showSaveLost();

    void onClickPositiveButton(CustomPopup* popup, int index);
    void onClickNegativeButton(CustomPopup* popup, int index);

private:
    // Sets the popup-open flag, plays `sound` and shows an index/type dialog answered by the scene.
    CustomPopup* show(const std::string& title, const std::string& message, int index, int type, const char* sound);
    // The popup-open flag as `popup` found it, forgotten once read: an answer puts it back, so a
    // dialog shown over a management popup (the hold filling up behind it) leaves the popup's flag
    // standing and the arrivals still wait for the popup to close.
    bool takeFlagFound(const CustomPopup* popup);

    C_GAME& m_game;
    std::vector<std::pair<const CustomPopup*, bool>> m_flagsFound;  // one entry per open dialog
};

}  // namespace hullcraft
