/*
 * Runs the game's system dialogs: a one-time invitation, a one-time rating request and the
 * question before quitting. init schedules the first two, and the back key leads to the third. All
 * of them open through showDialog with a type, and the button handlers use that type to tell the
 * answers apart. showDialog also notes the data manager's popup flag, which closeDialog puts back,
 * so each answer has to end in closeDialog.
 */
#include "popups/C_SYSTEM.h"

#include <cstdint>
#include <string>

#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/SystemServices.h"
#include "platform/C_SOUND_MGR.h"
#include "platform/GameLinks.h"
#include "popups/CustomPopup.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {

constexpr const char* kInviteTitle = "게임알리기";
constexpr const char* kInviteMessage =
    "친구들에게\n게임을 알려주세요~!\n정보를 공유하면 1시간뒤 반물질 100개를 드려요!\n(1회제공)";
constexpr const char* kInviteText = "우주로 떠나는 방치형 탭 게임 헐크래프트! 지금 함께 떠나요!";

PrefsStore& prefs() { return *PrefsStore::getInstance(); }

// "snstime" keeps Unix seconds in a 32-bit int, which wraps in 2038: it is stored as the low 32
// bits of the time and read as the time since, modulo 2^32, right for any span under 68 years.
int32_t storedSeconds(int64_t now) { return static_cast<int32_t>(static_cast<uint32_t>(now)); }
// The unsigned subtraction wraps and the cast restores the sign: stored 2147483647 and now
// 2147483657 give 10, although the later time no longer fits a signed 32-bit int.
int64_t secondsSince(int32_t stored, int64_t now) {
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(stored));
}

const std::string& settingText(int row) {
    return C_STATIC_CLASS::getInstance()->gameText().setting[static_cast<std::size_t>(row)];
}

}  // namespace

C_SYSTEM* C_SYSTEM::getLayer() {
    auto* layer = new C_SYSTEM();
    layer->init();
    layer->autorelease();
    return layer;
}

C_SYSTEM::C_SYSTEM() { setName(kNodeName); }

bool C_SYSTEM::init() {
    m_bExitDialogOpen = false;
    setBackKeyEnabled(true);
    C_STATIC_CLASS::init();
    PrefsStore::init();
    const int64_t now = engine::Clock::nowSeconds();

    // On the first run this starts the waiting time, so the test below reads an elapsed time of 0.
    if (!prefs().getBoolForKey(FixedKeys::kIsSns)) {
        prefs().setBoolForKey(FixedKeys::kIsSns, true);
        prefs().setIntegerForKey(FixedKeys::kSnsTime, storedSeconds(now));
    }
    // The flag is written when the invitation is scheduled, not when it is answered, so it is
    // scheduled only once for the stored settings.
    if (secondsSince(prefs().getIntegerForKey(FixedKeys::kSnsTime), now) > kInviteAfterSeconds &&
        !prefs().getBoolForKey(FixedKeys::kIsFirstSns)) {
        prefs().setBoolForKey(FixedKeys::kIsFirstSns, true);
        prefs().setIntegerForKey(FixedKeys::kSnsTime, storedSeconds(now));
        scheduleOnce([this](float) { snsInvite(); }, kPromptDelaySeconds, "snsInvite");
    }
    scheduleOnce([this](float) { checkComment(); }, kPromptDelaySeconds, "checkComment");
    return true;
}

// The question is opened from the scheduler instead of inside the key handler; returning true
// reports the key as handled.
bool C_SYSTEM::onBackKey() {
    scheduleOnce([this](float) { gameCloseCallBack(); }, 0.0f, "gameCloseCallBack");
    return true;
}

// The type is used as an array index without a check, so it must be one of the kType values. The
// flag is noted before the message opens, in a slot per type, so two dialogs open together do not
// overwrite each other's value.
void C_SYSTEM::showDialog(const std::string& title, const std::string& message, int type) {
    C_DATA_MANAGER::init();
    m_bPopupBefore[static_cast<std::size_t>(type)] = C_DATA_MANAGER::getInstance()->getPopup();
    CustomPopup::showMessage(title, message, 1, type, this);
}

void C_SYSTEM::closeDialog(CustomPopup* popup) {
    // Read before dismiss, since the popup is not used afterwards. The type is range-checked here
    // before it selects a slot.
    const int type = popup->getType();
    popup->dismiss();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm != nullptr && type >= 0 && type < static_cast<int>(m_bPopupBefore.size())) {
        dm->setPopup(m_bPopupBefore[static_cast<std::size_t>(type)]);
    }
}

void C_SYSTEM::snsInvite() {
    if (engine::DeviceLanguage::code() != engine::DeviceLanguage::Korean) {
        return;
    }
    showDialog(kInviteTitle, kInviteMessage, kTypeInvite);
}

void C_SYSTEM::checkComment() {
    // Written as a negated comparison, so a stored value that is not a number also counts as not
    // rich enough.
    if (prefs().getBoolForKey(FixedKeys::kComment) || !(prefs().getDoubleForKey(FixedKeys::kMoney) > kRichMoney)) {
        return;
    }
    C_SOUND_MGR::playEfsoundIfReady("sounds/success.mp3");
    // Stored before the dialog opens, so the request is not repeated whatever the player answers.
    prefs().setBoolForKey(FixedKeys::kComment, true);
    showDialog(settingText(10), settingText(11), kTypeRating);
}

// Pressing back again while the question is open does nothing. Music and session are halted as
// soon as it appears, and onClickNegativeButton reverses both.
void C_SYSTEM::gameCloseCallBack() {
    if (m_bExitDialogOpen) {
        return;
    }
    showDialog(settingText(8), settingText(9), kTypeQuit);
    engine::audio().pauseMusic();
    m_bExitDialogOpen = true;
    C_SOUND_MGR::playEfsoundIfReady("sounds/fail.mp3");
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        dm->setEndSession();
    }
}

// The message and the page address are encoded because a line break, & or = inside them would
// otherwise break up the query.
std::string C_SYSTEM::kakaoLink() {
    return std::string("kakaolink://sendurl?") + "msg=" + GameLinks::encodeQueryValue(kInviteText) +
           "&url=" + GameLinks::encodeQueryValue(GameLinks::storePage()) + "&appid=" + GameLinks::kKakaoAppId +
           "&appver=0.1" + "&type=0" + "&appname" + "&" + GameLinks::kGameName + "&apiver=1.0";
}

void C_SYSTEM::onClickPositiveButton(CustomPopup* popup, int index) {
    if (index != 1) {
        return;
    }
    switch (popup->getType()) {
        case kTypeInvite: {
            {
                // The flag and the reward are stored in one batch, which ends before the dialog
                // closes and the link opens.
                const auto batch = prefs().batch();
                prefs().setBoolForKey(FixedKeys::kIsKakaoTalk, true);
                C_DATA_MANAGER::getInstance()->addResource(NAMEINFO::RES_ANTIMATTER, kInviteReward, true);
            }
            C_SOUND_MGR::playEfsoundIfReady("sounds/success.mp3");
            closeDialog(popup);
            engine::systemServices().openUrl(kakaoLink());
            break;
        }
        case kTypeRating:
            closeDialog(popup);
            engine::systemServices().openUrl(GameLinks::storeAppPage());
            break;
        // Everything is saved and the music stopped before the director ends. The client push is
        // set only if the player has notifications switched on.
        case kTypeQuit: {
            C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
            dm->saveDataAll();
            if (prefs().getBoolForKey(FixedKeys::kPush)) {
                dm->setClientPush();
            }
            if (C_SOUND_MGR* sound = C_SOUND_MGR::getInstance()) {
                sound->stopBgsound();
            }
            closeDialog(popup);
            m_bExitDialogOpen = false;
            engine::Director::getInstance()->end();
            break;
        }
        default: break;
    }
}

// Declining to quit undoes gameCloseCallBack: music resumes, the question may open again and a new
// session starts. Declining the other two dialogs only closes them.
void C_SYSTEM::onClickNegativeButton(CustomPopup* popup, int index) {
    if (index != 1) {
        return;
    }
    if (popup->getType() == kTypeQuit) {
        engine::audio().resumeMusic();
        m_bExitDialogOpen = false;
        closeDialog(popup);
        if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
            dm->setStartSession();
        }
        return;
    }
    closeDialog(popup);
}

}  // namespace hullcraft
