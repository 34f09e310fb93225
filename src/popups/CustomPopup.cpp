/*
 * Carries a modal dialog from creation to dismissal. The texts and the index must be set before
 * show(), because build() reads them once. The dialog then appears at once or, if a finger is
 * down, later from update(). Dialogs that have appeared share one list whose last entry is the
 * front one, and joining or leaving that list switches the buttons of the dialog underneath. A
 * press only goes to the delegate, which ends the dialog by calling dismiss().
 */
#include "popups/CustomPopup.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Log.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopupDelegate.h"
#include "popups/PopupWidgets.h"
#include "popups/TouchBands.h"
#include "state/C_DATA_MANAGER.h"

namespace hullcraft {

namespace {
// The dialogs on screen, oldest first.
std::vector<CustomPopup*>& openDialogs() {
    // The list holds plain pointers and keeps no dialog alive, so a dialog must leave it before it
    // is destroyed.
    static std::vector<CustomPopup*> dialogs;
    return dialogs;
}
}  // namespace

CustomPopup* CustomPopup::create() {
    auto* popup = new CustomPopup();
    popup->autorelease();
    return popup;
}

CustomPopup* CustomPopup::showMessage(const std::string& title, const std::string& message, int index, int type,
                                      CustomPopupDelegate* delegate) {
    CustomPopup* popup = create();
    popup->setTitle(title);
    popup->setMesasge(message);
    popup->setIndex(index);
    popup->setType(type);
    popup->setDelegate(delegate);
    popup->setPause(false);
    popup->show();
    return popup;
}

CustomPopup::CustomPopup() {
    setName(kNodeName);
    // Set at construction rather than in show(), so the flag is already up while the dialog waits
    // for a finger to lift.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        dm->setPopup(true);
    }
    // Both buttons exist whatever the index is. The RefPtr members hold them before build() puts
    // them in a menu and after dismiss() has removed that menu.
    m_pOkButton = CustomMenuSprite::create(engine::Sprite::createWithSpriteFrameName("pop_ok.png"),
                                           [this](engine::MenuItemSprite* sender) { onClickPositive(sender); });
    m_pOkButton->setName("popup_ok");
    m_pCancelButton = CustomMenuSprite::create(engine::Sprite::createWithSpriteFrameName("pop_cancel.png"),
                                               [this](engine::MenuItemSprite* sender) { onClickNegative(sender); });
    m_pCancelButton->setName("popup_cancel");
    m_pHostScene = engine::Director::getInstance()->getRunningScene();
}

// Covers a dialog destroyed without dismiss(), for instance along with its scene. After a
// dismiss() the list no longer holds it and this changes nothing.
CustomPopup::~CustomPopup() { leaveStack(); }

bool CustomPopup::isFrontDialog() const {
    const auto& dialogs = openDialogs();
    return !dialogs.empty() && dialogs.back() == this;
}

void CustomPopup::leaveStack() {
    auto& dialogs = openDialogs();
    // Must be read before the erase, which changes the last entry. With A, B and C open, removing
    // C wakes B's buttons, while removing B leaves C in front and wakes nothing.
    const bool wasFront = isFrontDialog();
    std::erase(dialogs, this);
    if (wasFront && !dialogs.empty() && dialogs.back()->m_pButtons != nullptr) {
        dialogs.back()->m_pButtons->setEnabled(true);
    }
}

void CustomPopup::setTitle(const std::string& text) {
    m_strTitle = text;
    m_bHasTitle = true;
}

void CustomPopup::setMesasge(const std::string& text) {
    m_strMessage = text;
    m_bHasMessage = true;
}

void CustomPopup::setMesasge1(const char* format, ...) {
    // The size includes the terminating zero, so at most 16383 bytes of text survive.
    std::vector<char> buffer(kMessageBufferBytes);
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    setMesasge(buffer.data());
}

void CustomPopup::show() {
    // dismiss() does not reset this flag, so each dialog object can be shown once; a further
    // showing needs a new object.
    if (m_bShown) {
        return;
    }
    if (m_pHostScene == nullptr) {
        m_pHostScene = engine::Director::getInstance()->getRunningScene();
    }
    // Leaves before m_bShown is set, so show() can be tried again once a scene is running.
    if (m_pHostScene == nullptr) {
        engine::Log::warning("CustomPopup: no running scene to show the dialog on");
        return;
    }
    m_bShown = true;
    build();
    m_pHostScene->addChild(this, kZOrder);
    // A finger already on the screen finishes its tap, rub or press first: the dialog waits,
    // unseen and deaf, until the first frame with no finger down.
    if (engine::Director::getInstance()->getTouchDispatcher().fingersDown() > 0) {
        // The dialog is attached by now but has not joined the list, so the one below stays in
        // front with its buttons working until appear() runs.
        m_bWaitingForLift = true;
        setVisible(false);
        scheduleUpdate();
        return;
    }
    appear();
}

void CustomPopup::update(float /*dt*/) {
    if (!m_bWaitingForLift || engine::Director::getInstance()->getTouchDispatcher().fingersDown() > 0) {
        return;
    }
    // Cleared first and the update unscheduled, so that appear() runs once and the dialog enters
    // the list a single time.
    m_bWaitingForLift = false;
    unscheduleUpdate();
    setVisible(true);
    appear();
}

void CustomPopup::build() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The dim goes under everything the dialog draws.
    addChild(engine::LayerColor::create({0, 0, 0, 153}, win.width, win.height), -1);

    m_pBackground = PopupWidgets::dialogBoard();
    m_pBackground->setPosition(win.width / 2.0f, win.height / 2.0f);
    // Lets the fade-in of the board reach its title, message and buttons. The dim is a child of
    // the dialog itself, so it neither fades nor scales with the board.
    m_pBackground->setCascadeOpacityEnabled(true);
    m_pBackground->setName("popup_background");
    addChild(m_pBackground);
    const engine::Size bg = m_pBackground->getContentSize();

    engine::Sprite* girl = engine::Sprite::createWithSpriteFrameName("girl.png");
    girl->setScale(0.65f);
    girl->setPosition(bg.width / 2.0f + 5.0f, bg.height / 2.0f + 86.0f);
    m_pBackground->addChild(girl, -10);  // she peeks over the box; its solid inside hides the rest

    const std::string& font = C_STATIC_CLASS::fontList[1];
    if (m_bHasTitle) {
        m_pTitleLabel = engine::Label::create(m_strTitle, font, 28.0f);
        m_pTitleLabel->setAnchorPoint({0.5f, 0.5f});
        m_pTitleLabel->setPosition(bg.width / 2.0f, bg.height / 2.0f + 120.0f);
        m_pTitleLabel->setName("popup_title");
        m_pBackground->addChild(m_pTitleLabel);
    }
    if (m_bHasMessage) {
        m_pMessageLabel = engine::Label::create(m_strMessage, font, 20.0f, {bg.width - 40.0f, bg.height - 110.0f},
                                                engine::TextHAlign::Center, engine::TextVAlign::Center);
        m_pMessageLabel->setColor({255, 255, 255});
        m_pMessageLabel->setAnchorPoint({0.5f, 0.5f});
        m_pMessageLabel->setPosition(bg.width / 2.0f, bg.height / 2.0f + 5.0f);
        m_pMessageLabel->setName("popup_message");
        m_pBackground->addChild(m_pMessageLabel);
    }

    // Index 0 gives OK alone; any other index adds Cancel. The index is also what the delegate
    // receives with the press.
    std::vector<engine::MenuItemSprite*> items{m_pOkButton.get()};
    if (m_nIndex != 0) {
        items.push_back(m_pCancelButton.get());
    }
    m_pButtons = engine::Menu::createWithItems(items);
    m_pButtons->setTouchPriority(TouchBand::kDialogButtons);
    m_pButtons->alignItemsHorizontally();
    m_pButtons->setPosition(bg.width / 2.0f, bg.height / 2.0f - 100.0f);
    m_pBackground->addChild(m_pButtons);
}

void CustomPopup::appear() {
    enableSingleTouch(TouchBand::kDialog, true);
    setBackKeyEnabled(true);
    // The dialog under this one keeps its buttons, but they wait until this one is answered.
    auto& dialogs = openDialogs();
    // Has to come before the push_back below, while the last entry is still the earlier dialog.
    if (!dialogs.empty() && dialogs.back()->m_pButtons != nullptr) {
        dialogs.back()->m_pButtons->setEnabled(false);
    }
    dialogs.push_back(this);

    // The starting state for the actions below: the board grows from nothing, overshoots its full
    // size slightly and settles at 1.
    m_pBackground->setScale(0.0f);
    m_pBackground->setOpacity(0);
    m_pBackground->runAction(
        engine::Spawn::create({engine::EaseBackOut::create(engine::ScaleTo::create(kAppearSeconds, 1.0f)),
                               engine::FadeIn::create(kAppearSeconds)}));

    // The pause waits as long as the scale-in lasts, so that the animation has had its time before
    // the director stops.
    if (m_bPause) {
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kAppearSeconds), engine::CallFunc::create([this] { doPause(); })}));
    }
}

void CustomPopup::doPause() {
    m_bPausedGame = true;
    engine::Director::getInstance()->pause();
}

void CustomPopup::dismiss() {
    // Leaving the parent may drop the last reference, and members are still used after that, so
    // this one holds the object until the method returns.
    engine::RefPtr<CustomPopup> keep(this);
    leaveStack();
    // The child pointers are cleared because the children are removed below and may be freed with
    // them.
    m_pButtons = nullptr;
    disableTouch();
    setBackKeyEnabled(false);
    // Also cancels a pause still pending from appear(). Without this, an answer given within the
    // first 0.2 seconds could be followed by a pause with no dialog left to end it.
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    m_pBackground = nullptr;
    m_pTitleLabel = nullptr;
    m_pMessageLabel = nullptr;
    if (getParent() != nullptr) {
        removeFromParentAndCleanup(true);
    }
    // m_bPausedGame covers a direct call of doPause() on a dialog whose m_bPause is false.
    if (m_bPause || m_bPausedGame) {
        m_bPausedGame = false;
        engine::Director::getInstance()->resume();
    }
}

void CustomPopup::onClickPositive(engine::Node* /*sender*/) {
    // The delegate normally calls dismiss() from inside this call, which may release the dialog
    // while its own method is still running.
    engine::RefPtr<CustomPopup> keep(this);
    if (m_pDelegate != nullptr) {
        m_pDelegate->onClickPositiveButton(this, m_nIndex);
    }
}

void CustomPopup::onClickNegative(engine::Node* /*sender*/) {
    engine::RefPtr<CustomPopup> keep(this);
    if (m_pDelegate != nullptr) {
        m_pDelegate->onClickNegativeButton(this, m_nIndex);
    }
}

// Claims every touch offered to the dialog, so that taps beside the buttons are taken here.
bool CustomPopup::onTouchBegan(engine::Touch* /*touch*/) { return true; }

}  // namespace hullcraft
