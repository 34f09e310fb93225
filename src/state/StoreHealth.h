// What the player should be told about the saved game. The game scene reads it from
// PrefsStore::getHealth() when it is built and each frame (three flags, no allocation), and shows:
//  - `recovered` (once, then PrefsStore::acknowledgeRecovery()): the save was damaged or lost at
//    start-up and was put back from its backups and what could still be read;
//    PrefsStore::getRecoveryNote() says what came back from where (English, for a details line);
//  - `lost` (once, then PrefsStore::acknowledgeRecovery()): a saved game was there and nothing of
//    it or its backups could be read; the game starts over and the damaged files are kept;
//  - `progressNotKept` (for the whole run): the store cannot be written, so nothing of this
//    run will be kept;
//  - `savingFails` (while true): the latest save did not reach the disk; it is retried with the
//    next save and the notice goes away when saving works again.
#pragma once

namespace hullcraft {

struct StoreHealth {
    bool recovered = false;
    bool lost = false;
    bool progressNotKept = false;
    bool savingFails = false;

    bool needsNotice() const { return recovered || lost || progressNotKept || savingFails; }
};

}  // namespace hullcraft
