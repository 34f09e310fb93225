// What the game scene tells the player about the saved game: a dialog, once, when the save was
// damaged or lost and was put back from its backups, or when nothing of it could be kept; a red line under the play area for as long
// as progress cannot be kept on this device or the latest save did not reach the disk.
#pragma once

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace hullcraft {

class GameDialogs;

class GameSaveNotice {
public:
    static constexpr const char* kLineName = "save_notice";

    // The line is added to `topLayer` (not owned); the recovery dialog goes through `dialogs`.
    GameSaveNotice(engine::Node* topLayer, GameDialogs& dialogs);

    // Every frame: the line follows the store's state (no allocation while nothing changes). On
    // the scene's first frame, once it runs and can hold a dialog, the recovery dialog if due.
    void refresh();

private:
    void showRecovery();

    bool m_bRecoveryChecked = false;
    engine::Label* m_pLine;  // child of the top layer
    GameDialogs& m_dialogs;
};

}  // namespace hullcraft
