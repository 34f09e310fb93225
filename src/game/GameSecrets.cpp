/*
 * Opens secrets once counters kept in the data manager reach their limits. Each check asks
 * SecretFlags whether its record is open, then compares the counter and goes through open(), which
 * marks the record and shows the dialog. That mark keeps a later check from showing the dialog
 * again.
 */
#include "game/GameSecrets.h"

#include "game/GameDialogs.h"
#include "state/C_DATA_MANAGER.h"
#include "state/SecretFlags.h"

namespace hullcraft {

namespace {

// Records count from 0 and the method names from 1: record 3 belongs to openSecret04().
enum SecretRecord { kGuide = 3, kFire = 4, kDark = 5, kUFO = 7, kBlackHole = 8, kWarp = 9 };

}  // namespace

GameSecrets::GameSecrets(GameDialogs& dialogs) : m_dialogs(dialogs) {}

void GameSecrets::open(int record, int titleRow, int messageRow) {
    // There is no test for an open record here, so a direct call shows the dialog again; the
    // checks below test first.
    SecretFlags::markOpen(record);
    m_dialogs.showSecret(titleRow, messageRow);
}

void GameSecrets::openSecret04() { open(kGuide, 24, 25); }
void GameSecrets::openSecret05() { open(kFire, 26, 27); }
void GameSecrets::openSecret06() { open(kDark, 28, 29); }
void GameSecrets::openSecret08() { open(kUFO, 30, 31); }
void GameSecrets::openSecret09() { open(kBlackHole, 32, 33); }
void GameSecrets::openSecret10() { open(kWarp, 34, 35); }

void GameSecrets::checkTouchCounters() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!SecretFlags::isOpen(kFire) && dm->getFireCount() >= kKillsNeeded) {
        openSecret05();
    }
    if (!SecretFlags::isOpen(kUFO) && dm->getUFOCount() >= kKillsNeeded) {
        openSecret08();
    }
    if (!SecretFlags::isOpen(kBlackHole) && dm->getBlackHoleCount() >= kKillsNeeded) {
        openSecret09();
    }
}

void GameSecrets::countGuideTap() {
    if (SecretFlags::isOpen(kGuide)) {
        return;
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->addGirlCount(1);
    // A count of 227 is not enough and 228 opens it, unlike the kill counters, which open at
    // exactly 1000.
    if (dm->getGirlCount() > kGuideTapsNeeded) {
        openSecret04();
    }
}

bool GameSecrets::checkDark() {
    if (SecretFlags::isOpen(kDark)) {
        return true;
    }
    if (C_DATA_MANAGER::getInstance()->getDarkSum() > kDarkSumNeeded) {
        openSecret06();
        return true;
    }
    return false;
}

bool GameSecrets::checkWarfCout() {
    if (SecretFlags::isOpen(kWarp)) {
        return true;
    }
    if (C_DATA_MANAGER::getInstance()->getWarfCount() > kWarpsNeeded) {
        openSecret10();
        return true;
    }
    return false;
}

}  // namespace hullcraft
