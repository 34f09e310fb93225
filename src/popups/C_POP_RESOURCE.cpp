/*
 * Lists the held resources with their worth and sells them, either a whole stock at once or an
 * amount typed into a panel. Stock figures are read from the data manager each time rather than
 * kept here, so the labels follow a sale at the next refresh. A typed sale runs from the row
 * button to the panel, whose confirm callback brings the resource back in its tag and the amount
 * as an argument. The one piece of state to guard is the pointer to the open panel: it is cleared
 * by the panel's closed callback, so closing must go through the panel itself.
 */
#include "popups/C_POP_RESOURCE.h"

#include <cstdio>
#include <string>

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/AmountPanel.h"
#include "popups/CatalogueRow.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "popups/PopupWidgets.h"
#include "popups/ScrollMenu.h"
#include "state/C_DATA_MANAGER.h"

namespace hullcraft {

namespace {

// Exactly kRows times kRowHeight (20 × 100). Adding a resource or changing the row height means
// changing this too, and the start offset with it.
constexpr float kContainerHeight = 2000.0f;
constexpr float kRowHeight = 100.0f;
constexpr float kListStartY = -1350.0f;  // the first rows in view when the popup opens
constexpr engine::Color3B kAmountColour{156, 255, 0};
constexpr engine::Color3B kUnitColour{80, 130, 0};
constexpr engine::Color3B kMoneyColour{255, 177, 74};

// The stock's worth: amount × price can pass the 32-bit range, so it is reckoned in double.
double worth(int amount, int price) { return static_cast<double>(amount) * static_cast<double>(price); }

}  // namespace

C_POP_RESOURCE* C_POP_RESOURCE::create() {
    auto* popup = new C_POP_RESOURCE();
    popup->autorelease();
    popup->initPopup();
    return popup;
}

void C_POP_RESOURCE::scrollmenu() {
    // The list comes first because addRow puts its bars into the container, and m_rows must have
    // its full size before addRow writes to it by index.
    makeList(kContainerHeight);
    m_rows.assign(kRows, RowWidgets{});
    for (int i = 0; i < kRows; ++i) {
        addRow(i);
    }
    getScrollView()->setContentOffset({0.0f, kListStartY});
    // The amount and value labels are created empty; this fills them without waiting for the first
    // timed refresh.
    refresh(0.0f);
}

void C_POP_RESOURCE::addRow(int i) {
    const RESOURCE_DATA& resources = C_STATIC_CLASS::getInstance()->resourceData();
    const auto n = static_cast<std::size_t>(i);
    const std::string& display = PopupWidgets::displayFont();
    const std::string& font = PopupWidgets::textFont();
    // Rows run downwards from the top: row 0 sits at 1955 and row 19 at 55.
    const float y = kContainerHeight - 45.0f - kRowHeight * static_cast<float>(i);
    engine::Sprite* right = CatalogueRow::addResourceBars(getListContainer(), y, resources.dir[n]).right;
    const float w = right->getContentSize().width;
    const float h = right->getContentSize().height;
    const std::string suffix = std::to_string(i);
    RowWidgets& widgets = m_rows[n];
    // Anchored at its right edge, so a longer number grows to the left and keeps its distance from
    // the fixed "kg".
    widgets.amount = PopupWidgets::addLabel(right, "", display, 18.0f, {w / 2.0f + 45.0f, h / 2.0f + 16.0f},
                                            {1.0f, 0.5f}, kAmountColour);
    widgets.amount->setName("amount_" + suffix);
    PopupWidgets::addLabel(right, "kg", display, 16.0f, {w / 2.0f + 70.0f, h / 2.0f + 16.0f}, {0.5f, 0.5f},
                           kUnitColour);
    PopupWidgets::addLabel(right, resources.name[n], font, 24.0f, {20.0f, h / 2.0f + 18.0f}, {0.0f, 0.5f});
    PopupWidgets::addLabel(right, "$ :", display, 18.0f, {20.0f, h / 2.0f - 20.0f}, {0.0f, 0.5f}, kMoneyColour);
    widgets.value = PopupWidgets::addLabel(right, "", display, 18.0f, {w / 2.0f + 85.0f, h / 2.0f - 20.0f},
                                           {1.0f, 0.5f}, kMoneyColour);
    widgets.value->setName("value_" + suffix);

    ScrollMenu* sellAll =
        addRowButton(right, PopupWidgets::captioned("btn_box_02.png", text(2), font, 18.0f),
                     [this](CustomMenuSprite* sender) { sellResource(sender); }, {w / 2.0f + 120.0f, h / 2.0f});
    // Both buttons of a row carry the same tag, the resource index; the handler each is bound to
    // tells the two actions apart.
    sellAll->getChildren().front()->setTag(i);
    sellAll->getChildren().front()->setName("sellall_" + suffix);
    ScrollMenu* change =
        addRowButton(right, PopupWidgets::captioned("btn_box_01.png", text(3), font, 18.0f),
                     [this](CustomMenuSprite* sender) { setChangeRes(sender); }, {w / 2.0f + 180.0f, h / 2.0f});
    change->getChildren().front()->setTag(i);
    change->getChildren().front()->setName("change_" + suffix);
}

void C_POP_RESOURCE::refresh(float /*dt*/) {
    const C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const RESOURCE_DATA& resources = C_STATIC_CLASS::getInstance()->resourceData();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const int held = dm->getResource(i);
        m_rows[static_cast<std::size_t>(i)].amount->setString(PopupWidgets::grouped(held));
        // Worth is computed from the current stock at every refresh, so there is no cached total
        // to keep in step.
        m_rows[static_cast<std::size_t>(i)].value->setString(
            PopupWidgets::groupedReal(worth(held, resources.price[static_cast<std::size_t>(i)])));
    }
}

void C_POP_RESOURCE::sellResource(engine::Node* sender) {
    if (sender != nullptr) {
        sellResource(sender->getTag());
    }
}

void C_POP_RESOURCE::sellResource(int i) {
    if (i < 0 || i >= kRows) {
        return;
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Checked before the antimatter question, so an empty antimatter stock gets the refusal and
    // not a confirmation.
    if (dm->getResource(i) <= 0) {
        showMessage(text(17), text(18));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    // Nothing is sold yet: the message carries the confirm index and type, and the sale happens in
    // onClickPositiveButton when they come back.
    if (i == kAntimatter) {
        showMessage(text(19), text(20), kConfirmIndex, kConfirmType);
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    dm->sellResourceAll(i);
    C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundMoney);
}

void C_POP_RESOURCE::onClickPositiveButton(CustomPopup* popup, int index) {
    // Both values must match, so that agreeing to another message does not sell antimatter. The
    // sale takes the stock held at the moment of the tap, not the one held when the question was
    // asked.
    if (index == kConfirmIndex && popup->getType() == kConfirmType) {
        C_DATA_MANAGER::getInstance()->sellResourceAll(kAntimatter);
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundMoney);
    }
    ManagementPopup::onClickPositiveButton(popup, index);
}

void C_POP_RESOURCE::setChangeRes(engine::Node* sender) {
    if (sender != nullptr) {
        setChangeRes(sender->getTag());
    }
}

void C_POP_RESOURCE::setChangeRes(int i) {
    if (i < 0 || i >= kRows) {
        return;
    }
    // A refusal returns before setChangeResBg, so a panel already open for another resource stays
    // as it is.
    if (C_DATA_MANAGER::getInstance()->getResource(i) <= 0) {
        showMessage(text(4), text(5));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    setChangeResBg();
    setChangeResEa(i);
}

void C_POP_RESOURCE::setChangeResBg() {
    // Opening a panel for another resource replaces the one open.
    deleteChangeResBg(nullptr);
}

// Expects the previous panel to be closed already, as setChangeRes does through setChangeResBg,
// because m_pPanel is overwritten here. The amount shown is a snapshot; sellAmount compares with
// the stock again on confirmation.
void C_POP_RESOURCE::setChangeResEa(int resource) {
    if (resource < 0 || resource >= kRows) {
        return;
    }
    C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundSuccess);
    const std::string& name = C_STATIC_CLASS::getInstance()->resourceData().name[static_cast<std::size_t>(resource)];
    const int held = C_DATA_MANAGER::getInstance()->getResource(resource);
    const std::string& font = PopupWidgets::textFont();

    AmountPanel::Config config;
    config.lines = {{name + " " + text(6), font, 38.0f, {0.0f, 130.0f}},
                    {text(7) + " : " + PopupWidgets::grouped(held) + " kg", font, 28.0f, {0.0f, 70.0f}}};
    config.placeholder = text(8);
    config.fieldBox = {200.0f, 35.0f};
    config.confirmCaption = text(9);
    // Carries the resource index to the confirm callback, which reads it back from the panel.
    config.tag = resource;
    m_pPanel = AmountPanel::create(
        config, [this](AmountPanel* panel, int amount) { sellAmount(panel->getTag(), amount); },
        [this](AmountPanel* panel) {
            // Compares first, so that a late notice from an older panel cannot clear the pointer
            // to a newer one.
            if (m_pPanel == panel) {
                m_pPanel = nullptr;
            }
        });
    addChild(m_pPanel, AmountPanel::kZOrder);
}

void C_POP_RESOURCE::insertChangeResEa(engine::Node* /*sender*/) {
    if (m_pPanel != nullptr) {
        m_pPanel->insertChangeResEa();
    }
}

void C_POP_RESOURCE::checkChangeResEa(engine::Node* /*sender*/) {
    if (m_pPanel != nullptr) {
        m_pPanel->checkChangeResEa();
    }
}

void C_POP_RESOURCE::deleteChangeResBg(engine::Node* /*sender*/) {
    if (m_pPanel != nullptr) {
        m_pPanel->close();  // forgets it through the closed callback
    }
}

// Called from the panel's confirm callback. The resource is used as an index without a check here;
// setChangeResEa has checked it before putting it in the tag. Each refusal returns with the panel
// still open, so another amount can be typed.
void C_POP_RESOURCE::sellAmount(int resource, int amount) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const std::string& name = C_STATIC_CLASS::getInstance()->resourceData().name[static_cast<std::size_t>(resource)];
    if (amount <= 0) {
        showMessage(text(10), text(11));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    // The whole stock may be sold this way: with 500 kg held, 500 passes and 501 is refused.
    if (amount > dm->getResource(resource)) {
        showMessage(text(12), name + " " + text(13));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    showMessage(text(14), name + " " + text(15) + "\n" + PopupWidgets::grouped(amount) + "kg\n" + text(16));
    C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundSuccess);
    dm->sellResource(resource, amount);
    // Closes the panel from inside its own callback, so this stays last; the calling lambda does
    // not touch the panel afterwards.
    deleteChangeResBg(nullptr);
}

void C_POP_RESOURCE::doClose(engine::Node* sender) {
    // The panel's callbacks capture this popup, so the panel is closed while the popup is still
    // there to receive them.
    deleteChangeResBg(nullptr);
    ManagementPopup::doClose(sender);
}

}  // namespace hullcraft
