/*
 * Opens secrets when counters held by the data manager reach their limits. The check methods first
 * ask isOpen(), then compare a counter, and on success go through open(), which stores the secret
 * and shows its dialog. The stored flag is what keeps later checks from announcing the same secret
 * again.
 */
#include "game/GameSecrets.h"

#include "content/C_STATIC_CLASS.h"
#include "game/GameDialogs.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {

// Records count from 0 but the method names count from 1, so openSecret04() opens record 3 and
// openSecret10() record 9.
enum SecretRecord { kGuide = 3, kFire = 4, kDark = 5, kUFO = 7, kBlackHole = 8, kWarp = 9 };

// Does no range check: isOpen() tests the record beforehand, and markOpen() relies on its caller
// to pass a valid one.
const std::string& openKey(int record) {
    return C_STATIC_CLASS::getInstance()->secretData().is_open[static_cast<std::size_t>(record)];
}

}  // namespace

GameSecrets::GameSecrets(GameDialogs& dialogs) : m_dialogs(dialogs) {}

bool GameSecrets::isOpen(int record) {
    if (record < 0 || record >= SECRET_DATA::kCapacity) {
        return false;
    }
    const std::string& key = openKey(record);
    // A record without a key has nowhere to be stored, so it reads as closed.
    return !key.empty() && PrefsStore::getInstance()->getBoolForKey(key.c_str());
}

void GameSecrets::markOpen(int record) {
    PrefsStore& prefs = PrefsStore::init();
    const std::string& key = openKey(record);
    if (!key.empty()) {
        prefs.setBoolForKey(key.c_str(), true);
    }
    // The quest flag lives under a key of its own, so either one is written even if the other key
    // is empty.
    const std::string& present =
        C_STATIC_CLASS::getInstance()->quest4Data().is_present[static_cast<std::size_t>(record)];
    if (!present.empty()) {
        prefs.setBoolForKey(present.c_str(), true);
    }
}

void GameSecrets::open(int record, int titleRow, int messageRow) {
    markOpen(record);
    m_dialogs.showSecret(titleRow, messageRow);
}

void GameSecrets::openSecret04() {
    open(kGuide, 24, 25);
}
void GameSecrets::openSecret05() {
    open(kFire, 26, 27);
}
void GameSecrets::openSecret06() {
    open(kDark, 28, 29);
}
void GameSecrets::openSecret08() {
    open(kUFO, 30, 31);
}
void GameSecrets::openSecret09() {
    open(kBlackHole, 32, 33);
}
void GameSecrets::openSecret10() {
    open(kWarp, 34, 35);
}

void GameSecrets::checkTouchCounters() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Kill counts open at the limit itself, so 1000 is enough, whereas the guide, dark and warp
    // checks need a count above theirs.
    if (!isOpen(kFire) && dm->getFireCount() >= kKillsNeeded) {
        openSecret05();
    }
    if (!isOpen(kUFO) && dm->getUFOCount() >= kKillsNeeded) {
        openSecret08();
    }
    if (!isOpen(kBlackHole) && dm->getBlackHoleCount() >= kKillsNeeded) {
        openSecret09();
    }
}

void GameSecrets::countGuideTap() {
    if (isOpen(kGuide)) {
        return;
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->addGirlCount(1);
    // The tap is added before the test, so a count that was 227 becomes 228 and opens the secret.
    if (dm->getGirlCount() > kGuideTapsNeeded) {
        openSecret04();
    }
}

bool GameSecrets::checkDark() {
    if (isOpen(kDark)) {
        return true;
    }
    // Exactly 10000 is not enough, and false lets the timer try again later.
    if (C_DATA_MANAGER::getInstance()->getDarkSum() > kDarkSumNeeded) {
        openSecret06();
        return true;
    }
    return false;
}

bool GameSecrets::checkWarfCout() {
    if (isOpen(kWarp)) {
        return true;
    }
    if (C_DATA_MANAGER::getInstance()->getWarfCount() > kWarpsNeeded) {
        openSecret10();
        return true;
    }
    return false;
}

}  // namespace hullcraft
