// The modal message dialog: a title, a message, OK alone (index 0) or OK and Cancel, over a dimmed
// screen. It reports the pressed button to its delegate and never closes itself. Owned by the scene
// that was running when it was created, from show() until dismiss().
#pragma once

#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Menu;
class Scene;
class Sprite;
}  // namespace engine

namespace hullcraft {

class CustomMenuSprite;
class CustomPopupDelegate;

class CustomPopup : public engine::Layer {
public:
    static constexpr int kZOrder = 2147483647;  // above everything
    static constexpr std::size_t kMessageBufferBytes = 16384;
    static constexpr float kAppearSeconds = 0.2f;
    static constexpr const char* kNodeName = "custom_popup";

    // Sets the player state's popup-open flag and remembers the running scene as its host.
    static CustomPopup* create();
    // The usual dialog in one call: created, given its texts, index, type and delegate, and shown
    // without pausing the game.
    static CustomPopup* showMessage(const std::string& title, const std::string& message, int index, int type,
                                    CustomPopupDelegate* delegate);

    void setTitle(const std::string& text);
    void setMesasge(const std::string& text);
    // printf-style; output longer than the buffer is cut.
    void setMesasge1(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void setIndex(int index) { m_nIndex = index; }
    int getIndex() const { return m_nIndex; }
    void setType(int type) { m_nType = type; }
    int getType() const { return m_nType; }
    void setPause(bool pause) { m_bPause = pause; }
    void setDelegate(CustomPopupDelegate* delegate) { m_pDelegate = delegate; }

    const std::string& getTitle() const { return m_strTitle; }
    const std::string& getMessage() const { return m_strMessage; }

    // Builds the dialog and attaches it to the host scene, modal. While a finger is down it waits
    // unseen and takes no touch; it appears at the first frame after the last finger lifts.
    void show();
    // Built and attached, but held back until the fingers on the screen lift.
    bool isWaitingForLift() const { return m_bWaitingForLift; }
    // Closes it; the popup-open flag is left to whoever opened the dialog.
    void dismiss();

    void onClickPositive(engine::Node* sender);
    void onClickNegative(engine::Node* sender);
    void doPause();

    CustomMenuSprite* getOkButton() const { return m_pOkButton.get(); }
    CustomMenuSprite* getCancelButton() const { return m_pCancelButton.get(); }

    // Dialogs stack: only the front one's buttons answer, the ones under it wait their turn.
    bool isFrontDialog() const;

    bool onTouchBegan(engine::Touch* touch) override;
    void update(float dt) override;
    // A dialog wants an answer: it holds the back key so nothing behind it reacts.
    bool onBackKey() override { return true; }

protected:
    CustomPopup();
    ~CustomPopup() override;

private:
    void build();
    // Shows the built dialog: takes the touches and the back key, joins the stack, scales in.
    void appear();
    void leaveStack();

    int m_nIndex = 0;
    int m_nType = 0;
    bool m_bPause = false;
    engine::Sprite* m_pBackground = nullptr;  // child
    std::string m_strTitle;
    bool m_bHasTitle = false;
    engine::Label* m_pTitleLabel = nullptr;  // child of the background
    std::string m_strMessage;
    bool m_bHasMessage = false;
    engine::Label* m_pMessageLabel = nullptr;  // child of the background
    engine::RefPtr<CustomMenuSprite> m_pOkButton;
    engine::RefPtr<CustomMenuSprite> m_pCancelButton;
    CustomPopupDelegate* m_pDelegate = nullptr;  // not owned
    engine::Scene* m_pHostScene = nullptr;       // not owned
    engine::Menu* m_pButtons = nullptr;          // child of the background
    bool m_bShown = false;
    bool m_bWaitingForLift = false;
    bool m_bPausedGame = false;
};

}  // namespace hullcraft
