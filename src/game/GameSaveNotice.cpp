#include "game/GameSaveNotice.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/services/Log.h"
#include "game/GameDialogs.h"
#include "state/PrefsStore.h"

namespace hullcraft {
namespace {

// Rows of the save column of the game texts.
constexpr int kRowNotKept = 2;
constexpr int kRowSavingFails = 3;
constexpr float kLineY = 250.0f;      // points from the bottom: just above the bottom buttons
constexpr float kLineWidth = 420.0f;  // points: between the two columns of side buttons

const std::string& saveText(int row) {
    return C_STATIC_CLASS::getInstance()->gameText().datamanager[static_cast<std::size_t>(row)];
}

}  // namespace

GameSaveNotice::GameSaveNotice(engine::Node* topLayer, GameDialogs& dialogs) : m_dialogs(dialogs) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    m_pLine = engine::Label::create("", C_STATIC_CLASS::fontList[1], 18, {kLineWidth, 0}, engine::TextHAlign::Center,
                                    engine::TextVAlign::Center);
    m_pLine->setName(kLineName);
    m_pLine->setColor({255, 96, 96});
    m_pLine->setPosition(win.width / 2, kLineY);
    m_pLine->setVisible(false);
    topLayer->addChild(m_pLine);
}

void GameSaveNotice::showRecovery() {
    PrefsStore* store = PrefsStore::getInstance();
    const StoreHealth health = store != nullptr ? store->getHealth() : StoreHealth{};
    if (!health.recovered && !health.lost) {
        return;
    }
    engine::Log::info("saved game %s: %s", health.lost ? "lost" : "restored", store->getRecoveryNote().c_str());
    store->acknowledgeRecovery();
    if (health.lost) {
        m_dialogs.showSaveLost();
    } else {
        m_dialogs.showSaveRestored();
    }
}

void GameSaveNotice::refresh() {
    if (!m_bRecoveryChecked) {
        m_bRecoveryChecked = true;
        showRecovery();
    }
    const PrefsStore* store = PrefsStore::getInstance();
    const StoreHealth health = store != nullptr ? store->getHealth() : StoreHealth{};
    // Progress that cannot be kept at all says more than one save that failed.
    const int row = health.progressNotKept ? kRowNotKept : health.savingFails ? kRowSavingFails : -1;
    m_pLine->setVisible(row >= 0);
    if (row >= 0) {
        m_pLine->setString(saveText(row));
    }
}

}  // namespace hullcraft
