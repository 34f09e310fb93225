// The invisible layer every game scene carries: it asks before the back key quits (saving on the
// way out), and times two one-off prompts from the game's first start: the KakaoTalk invitation
// (Korean devices, 100 antimatter) and the request to rate the game once the player is rich.
#pragma once

#include <array>
#include <string>

#include "engine/core/Layer.h"
#include "popups/CustomPopupDelegate.h"

namespace hullcraft {

class C_SYSTEM : public engine::Layer, public CustomPopupDelegate {
public:
    static constexpr int kInviteAfterSeconds = 1800;  // the invitation waits half an hour
    static constexpr float kPromptDelaySeconds = 3.0f;
    static constexpr double kRichMoney = 10000000.0;  // money above this asks for a rating
    static constexpr int kInviteReward = 100;         // antimatter
    static constexpr int kTypeQuit = 0;
    static constexpr int kTypeInvite = 1;
    static constexpr int kTypeRating = 2;
    static constexpr const char* kNodeName = "system_layer";

    static C_SYSTEM* getLayer();

    // The back key: the quit dialog, unless it is open already.
    void gameCloseCallBack();
    void snsInvite();
    void checkComment();

    bool onBackKey() override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;

    // The KakaoTalk send link with its parts joined by "&" (the message and the store page
    // percent-encoded; the addresses and ids come from GameLinks).
    static std::string kakaoLink();

protected:
    C_SYSTEM();
    bool init();

private:
    void showDialog(const std::string& title, const std::string& message, int type);
    // A dialog of this layer sets the popup-open flag; its answer puts back what was there before.
    void closeDialog(CustomPopup* popup);

    bool m_bExitDialogOpen = false;
    // The popup-open flag as it was before each kind of dialog opened (the invitation and the
    // rating request can open in the same frame, one over the other).
    std::array<bool, 3> m_bPopupBefore{};
};

}  // namespace hullcraft
