/*
 * Builds the shop board and carries out what is bought on it. The page builders run first and fill
 * m_pages, then the tab bar takes those pages and the first tab is selected. Each row's button
 * carries its row number as a tag, and that number travels through the handler to the popup or
 * panel that asks the player, and back to the code that pays. Balances are checked when the button
 * is tapped and again when antimatter is taken, since the count can change in between. Offerwall
 * answers come to the shop while it listens, and to OfferwallPayback once it closes.
 */
#include "popups/C_POP_SHOP.h"

#include <algorithm>
#include <limits>

#include "content/C_STATIC_CLASS.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Log.h"
#include "platform/C_SOUND_MGR.h"
#include "platform/HostActivity.h"
#include "platform/OfferwallKit.h"
#include "platform/OfferwallPayback.h"
#include "popups/AmountPanel.h"
#include "popups/CatalogueRow.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "popups/PopupWidgets.h"
#include "popups/ScrollMenu.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {

constexpr float kListWidth = 560.0f;
constexpr float kPackListHeight = 648.0f;
// The first row sits at 560 and each next one 160 lower, so the four packs stand at 560, 400, 240
// and 80, inside the 648 of the list.
constexpr float kPackFirstY = 560.0f;
constexpr float kPackStep = 160.0f;
// The row number doubles as the resource index, in the data tables and in the button tags alike.
constexpr int kExchangeRows = 19;  // the resources with weight, 0 to 18
constexpr float kExchangeRowHeight = 100.0f;
constexpr int kConfirmIndex = 1;  // the warp-pack confirmation: OK and Cancel
constexpr const char* kWarpSound = "sounds/warf.mp3";
constexpr engine::Color3B kCaptionColour{156, 255, 0};
constexpr engine::Color3B kNumberColour{0, 255, 218};

using PopupWidgets::addLabel;
using PopupWidgets::grouped;

// Reads the count anew on each call, so a check made after a dialog or panel sees what the player
// holds at that moment.
int antimatterHeld() { return C_DATA_MANAGER::getInstance()->getResource(NAMEINFO::RES_ANTIMATTER); }

const RESOURCE_DATA& resources() { return C_STATIC_CLASS::getInstance()->resourceData(); }

}  // namespace

// The position in this table is the row number, the button tag and the type of the confirmation
// popup, so reordering it also shifts the row texts chosen in setTap2. In each entry the pack size
// and the held limit add up to 99 (10 + 89, 30 + 69, 60 + 39, 99 + 0), so a sale never lifts the
// stock above 99. Refusal and confirmation texts take six consecutive entries, for example 48 to
// 53 for the first pack.
const std::array<C_POP_SHOP::WarpPack, 4>& C_POP_SHOP::warpPacks() {
    static const std::array<WarpPack, 4> table{{
        {10, 500, 89, "WarfBuy_10", 48, 93},
        {30, 1000, 69, "WarfBuy_30", 54, 95},
        {60, 1500, 39, "WarfBuy_60", 60, 97},
        {99, 2000, 0, "WarfBuy_99", 66, 99},
    }};
    return table;
}

// Two 32-bit factors cannot overflow the 64-bit product. Trading 50,000 at a rate of 60,000 gives
// 3,000,000,000, which is pinned to 2,147,483,647 instead of wrapping negative; a negative product
// becomes 0.
int32_t C_POP_SHOP::exchangeYield(int32_t n, int32_t change) {
    const int64_t yield = static_cast<int64_t>(n) * static_cast<int64_t>(change);
    return static_cast<int32_t>(std::clamp<int64_t>(yield, 0, std::numeric_limits<int32_t>::max()));
}

C_POP_SHOP* C_POP_SHOP::create() {
    auto* popup = new C_POP_SHOP();
    popup->autorelease();
    popup->initPopup();
    return popup;
}

// Covers a shop destroyed without doClose: the kit must not keep a pointer to a dead handler.
// After doClose the flag is already false and nothing is done here.
C_POP_SHOP::~C_POP_SHOP() {
    if (m_bListening) {
        OfferwallKit::get().setEventHandler(&OfferwallPayback::instance());
    }
}

// The order matters: the three setTap calls fill m_pages, which the loop below hands to the tab
// bar, and setScroll needs m_pTabs.
void C_POP_SHOP::scrollmenu() {
    addHeader();
    setTap2();
    setTap3();
    setTap4();

    engine::Sprite* board = getBackground();
    std::vector<TabBar::Tab> tabs{{WarpTab, text(4), text(8)},
                                  {ExchangeTab, text(5), text(9)},
                                  {FreeTab, text(6), text(10)}};
    // A tapped tab comes back through setOn, which reads the slot from the sender's tag.
    m_pTabs = TabBar::create(board->getContentSize().height, tabs, [this](CustomMenuSprite* sender) { setOn(sender); });
    board->addChild(m_pTabs);
    m_pTabs->setTitleLabel(getTitleLabel());
    // Tab slots count from 1 and m_pages from 0, hence k - 1: slot 3, the free rewards, shows
    // m_pages[2].
    for (int k = WarpTab; k <= FreeTab; ++k) {
        m_pTabs->setPage(k, {m_pages[static_cast<std::size_t>(k - 1)].view});
    }
    // Selecting comes after all pages are attached. The refresh then fills the antimatter label,
    // which addHeader created empty, without waiting for the next update.
    setScroll();
    refresh(0.0f);
}

void C_POP_SHOP::addHeader() {
    engine::Sprite* board = getBackground();
    const engine::Size bg = board->getContentSize();
    getTitleLabel()->setString(text(1));
    getSubtitleLabel()->setString(text(2));
    getSubtitleLabel()->setFontSize(22.0f);
    // Above the tabs, which sit on the board's top edge.
    addLabel(board, text(0), PopupWidgets::textFont(), 16.0f, {bg.width / 2.0f, bg.height + 108.0f});
    // The frame name comes from the resource table; if that entry is empty, the fixed frame stands
    // in so the sprite is still created with a name.
    const std::string& icon = resources().dir[NAMEINFO::RES_ANTIMATTER];
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(icon.empty() ? "r_20.png" : icon);
    sprite->setScale(0.5f);
    sprite->setPosition(bg.width / 2.0f - 80.0f, bg.height + 80.0f);
    board->addChild(sprite);
    // Anchored at its left edge, so a growing number extends to the right and never runs over the
    // icon.
    m_pAntimatter = addLabel(board, "", PopupWidgets::displayFont(), 22.0f,
                             {bg.width / 2.0f - 50.0f, bg.height + 80.0f}, {0.0f, 0.5f});
    m_pAntimatter->setName("antimatter_held");
}

// The null test lets this run before addHeader has made the label.
void C_POP_SHOP::refresh(float /*dt*/) {
    if (m_pAntimatter != nullptr) {
        m_pAntimatter->setString(grouped(antimatterHeld()) + " kg");
    }
}

// ---- Tabs ----

void C_POP_SHOP::setScroll() {
    // The title is written after the selection, so text(1) is what stands there when the board
    // opens, whatever select put on the label.
    m_pTabs->select(WarpTab);
    getTitleLabel()->setString(text(1));
}

// Passes the sender's tag on as the tab slot; a missing sender or tab bar leaves the selection as
// it is.
void C_POP_SHOP::setOn(engine::Node* sender) {
    if (sender != nullptr && m_pTabs != nullptr) {
        m_pTabs->select(sender->getTag());
    }
}

// ---- Warp packs ----

void C_POP_SHOP::setTap2() {
    // The warp page goes into m_pages[0], the place that getPage and scrollmenu expect for slot 1.
    // The rows only display the pack and offer the button; the rules of sale are in setBuyWarf.
    TabBar::Page page = TabBar::makePage(getBackground(), kListWidth, kPackListHeight);
    page.view->setName("shop_page_warp");
    m_pages[0] = page;
    for (int i = 0; i < static_cast<int>(warpPacks().size()); ++i) {
        const WarpPack& pack = warpPacks()[static_cast<std::size_t>(i)];
        const CatalogueRow row = CatalogueRow::add(page.container, kPackFirstY - kPackStep * static_cast<float>(i));

        const engine::Size left = row.left->getContentSize();
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("secret_icon_10.png");
        icon->setPosition(left.width / 2.0f, left.height / 2.0f + 4.0f);
        row.left->addChild(icon);
        addLabel(row.left, std::to_string(i + 1), PopupWidgets::displayFont(), 20.0f,
                 {left.width / 2.0f - 40.0f, left.height - 30.0f}, {0.5f, 0.5f}, kNumberColour);
        const std::string size = std::string("x").append(std::to_string(pack.items));
        addLabel(row.left, size, PopupWidgets::displayFont(), 20.0f, {left.width / 2.0f, 26.0f});

        const engine::Size right = row.right->getContentSize();
        // Three texts per pack, for title, price line and description: pack 0 uses 23, 24 and 25,
        // pack 3 uses 32, 33 and 34. Entry 35 is the button caption, so a fifth pack would run
        // into it.
        const int first = 23 + 3 * i;
        engine::Label* title = addLabel(row.right, text(first), PopupWidgets::textFont(), 22.0f,
                                        {30.0f, right.height / 2.0f + 45.0f}, {0.0f, 0.5f}, kCaptionColour);
        // A longer title (Japanese) would run under the buy button, whose left edge is 55 points left of its centre.
        CatalogueRow::fitToWidth(title, right.width / 2.0f + 110.0f - 55.0f - 30.0f - 6.0f);
        engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("r_20.png");
        coin->setScale(0.4f);
        coin->setPosition(44.0f, right.height / 2.0f);
        row.right->addChild(coin);
        addLabel(row.right, text(first + 1), PopupWidgets::textFont(), 18.0f, {64.0f, right.height / 2.0f},
                 {0.0f, 0.5f});
        addLabel(row.right, text(first + 2), PopupWidgets::textFont(), 16.0f, {30.0f, right.height / 2.0f - 45.0f},
                 {0.0f, 0.5f});

        // Beside the short title, so the price and the description have the panel's full width.
        ScrollMenu* menu =
            addRowButton(row.right, PopupWidgets::captioned("btn_03.png", text(35), PopupWidgets::textFont(), 22.0f),
                         [this](CustomMenuSprite* sender) { setBuyWarf(sender); },
                         {right.width / 2.0f + 110.0f, right.height / 2.0f + 40.0f});
        // The tag is all that tells setBuyWarf which pack was tapped, as every row shares the same
        // callback.
        menu->getChildren().front()->setTag(i);
        menu->getChildren().front()->setName("shop_buy_" + std::to_string(i));
    }
}

// Decides only which message to show; nothing is paid here. A missing sender becomes -1 and is
// dropped by the range test, like any tag outside the table.
void C_POP_SHOP::setBuyWarf(engine::Node* sender) {
    const int i = sender != nullptr ? sender->getTag() : -1;
    if (i < 0 || i >= static_cast<int>(warpPacks().size())) {
        return;
    }
    const WarpPack& pack = warpPacks()[static_cast<std::size_t>(i)];
    // The stock limit is tested before the price, so a player who fails both hears about the
    // stock. For the 10 pack with its limit of 89, holding 89 is still accepted and ends at 99,
    // while 90 is refused.
    if (C_DATA_MANAGER::getInstance()->getWarfEa() > pack.maxHeld) {
        showMessage(text(pack.firstText), text(pack.firstText + 1));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
    } else if (antimatterHeld() < pack.price) {
        showMessage(text(pack.firstText + 2), text(pack.firstText + 3));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
    } else {
        // The index marks this popup as a purchase question and the pack number goes along as its
        // type; onClickPositiveButton gets both back.
        showMessage(text(pack.firstText + 4), text(pack.firstText + 5), kConfirmIndex, i);
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundSuccess);
    }
}

// Completes a purchase when the answer belongs to the confirmation popup and leaves every other
// index to the base class.
void C_POP_SHOP::onClickPositiveButton(CustomPopup* popup, int index) {
    if (index == kConfirmIndex) {
        // The type is read before dismiss, after which the popup is not touched again.
        const int type = popup->getType();
        popup->dismiss();
        if (type < 0 || type >= static_cast<int>(warpPacks().size())) {
            return;
        }
        const WarpPack& pack = warpPacks()[static_cast<std::size_t>(type)];
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        // Checked again: the pack is paid for only if it can still be bought.
        if (dm->getWarfEa() > pack.maxHeld || antimatterHeld() < pack.price) {
            return;
        }
        {
            // The block keeps the batch open over the payment, the delivery and the save, so they
            // belong to one group of stored changes, and ends it before the message and sound.
            const auto batch = PrefsStore::init().batch();
            dm->minResource(NAMEINFO::RES_ANTIMATTER, pack.price);
            dm->addWarfEa(pack.items);
            dm->saveWarfEa();
        }
        showMessage(text(pack.doneText), text(pack.doneText + 1));
        C_SOUND_MGR::playEfsoundIfReady(kWarpSound);
        dm->AdbrixRetentionLog(pack.analytics);
        return;
    }
    ManagementPopup::onClickPositiveButton(popup, index);
}

// ---- Exchange ----

void C_POP_SHOP::setTap3() {
    // The list is as tall as its rows: 19 rows of 100 make 1900.
    const float height = kExchangeRowHeight * static_cast<float>(kExchangeRows);
    TabBar::Page page = TabBar::makePage(getBackground(), kListWidth, height);
    page.view->setName("shop_page_exchange");
    m_pages[1] = page;
    const RESOURCE_DATA& data = resources();
    for (int i = 0; i < kExchangeRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        // Counts down from the top to the middle of each row: 1850 for row 0 and 50 for row 18.
        const float y = height - kExchangeRowHeight / 2.0f - kExchangeRowHeight * static_cast<float>(i);
        engine::Sprite* right = CatalogueRow::addResourceBars(page.container, y, data.dir[r]).right;
        const engine::Size w = right->getContentSize();
        engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("r_20.png");
        coin->setScale(0.4f);
        coin->setPosition(34.0f, w.height / 2.0f + 18.0f);
        right->addChild(coin);
        addLabel(right, text(36), PopupWidgets::textFont(), 20.0f, {w.width / 2.0f, w.height / 2.0f + 18.0f},
                 {1.0f, 0.5f}, {255, 46, 180});
        addLabel(right, data.name[r] + " : ", PopupWidgets::textFont(), 20.0f, {20.0f, w.height / 2.0f - 20.0f},
                 {0.0f, 0.5f});
        addLabel(right, grouped(data.change[r]) + " kg", PopupWidgets::displayFont(), 18.0f,
                 {w.width / 2.0f + 85.0f, w.height / 2.0f - 20.0f}, {1.0f, 0.5f}, kCaptionColour);
        ScrollMenu* menu =
            addRowButton(right, PopupWidgets::captioned("btn_03.png", text(38), PopupWidgets::textFont(), 22.0f),
                         [this](CustomMenuSprite* sender) { setChangeRes(sender); },
                         {w.width / 2.0f + 150.0f, w.height / 2.0f});
        // The row number is the resource index, which setChangeRes uses to look up the rate and
        // passes to the amount panel.
        menu->getChildren().front()->setTag(i);
        menu->getChildren().front()->setName("shop_trade_" + std::to_string(i));
    }
}

// Decides whether the amount panel may open: rank first, then antimatter, then the rate. The first
// two refusals tell the player why; a missing rate is only logged.
void C_POP_SHOP::setChangeRes(engine::Node* sender) {
    const int i = sender != nullptr ? sender->getTag() : -1;
    if (i < 0 || i >= kExchangeRows) {
        return;
    }
    if (PrefsStore::getInstance()->getIntegerForKey(FixedKeys::kSelectedRank) < kExchangeRank) {
        showMessage(text(72), text(73));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    if (antimatterHeld() <= 0) {
        showMessage(text(74), text(75));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    if (resources().change[static_cast<std::size_t>(i)] <= 0) {
        // A rate of nothing would only take the player's antimatter.
        engine::Log::warning("shop: resource %d has no exchange rate", i);
        return;
    }
    // An open panel is closed first, because setChangeResEa overwrites m_pPanel and the old panel
    // could then no longer be reached through it.
    deleteChangeResBg(nullptr);
    setChangeResBg();
    setChangeResEa(i);
}

void C_POP_SHOP::setChangeResBg() {
    // The amount panel brings its own backdrop; it is built with its contents.
}

// Opens the panel for one resource. The amounts in its lines are text made once at opening and do
// not follow later changes, so exchange compares the entered number with the live count instead.
void C_POP_SHOP::setChangeResEa(int resource) {
    const auto r = static_cast<std::size_t>(resource);
    C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundSuccess);
    const std::string& name = resources().name[r];
    AmountPanel::Config config;
    config.lines = {
        {text(76) + " -> " + name + " " + text(77), PopupWidgets::textFont(), 28.0f, {0.0f, 120.0f}},
        {text(78) + " : " + grouped(antimatterHeld()) + " kg ", PopupWidgets::displayFont(), 22.0f, {0.0f, 80.0f}},
        {name + " " + text(79) + " :  " + grouped(C_DATA_MANAGER::getInstance()->getResource(resource)) + " kg",
         PopupWidgets::displayFont(),
         22.0f,
         {0.0f, 55.0f}},
    };
    config.placeholder = text(80);
    // Short of the confirm button, which sits 270 points right of the field's start, with a font
    // small enough for the whole placeholder to show.
    config.fieldBox = {205.0f, 35.0f};
    config.fieldFontSize = 17.0f;
    config.confirmCaption = text(81);
    // The panel carries the resource index as its tag, and the confirm callback below reads it
    // back for exchange.
    config.tag = resource;
    // The first callback trades the entered amount. The second clears m_pPanel, so later calls do
    // not reach a panel that is gone.
    m_pPanel = AmountPanel::create(
        config, [this](AmountPanel* panel, int amount) { exchange(panel->getTag(), amount); },
        [this](AmountPanel*) { m_pPanel = nullptr; });
    addChild(m_pPanel, AmountPanel::kZOrder);
}

// Forwards to the open panel and does nothing without one; checkChangeResEa works the same way.
void C_POP_SHOP::insertChangeResEa(engine::Node* /*sender*/) {
    if (m_pPanel != nullptr) {
        m_pPanel->insertChangeResEa();
    }
}

void C_POP_SHOP::checkChangeResEa(engine::Node* /*sender*/) {
    if (m_pPanel != nullptr) {
        m_pPanel->checkChangeResEa();
    }
}

// Does not reset m_pPanel itself; the close callback given in setChangeResEa does that. With no
// panel open it does nothing, so callers need not ask first.
void C_POP_SHOP::deleteChangeResBg(engine::Node* /*sender*/) {
    if (m_pPanel != nullptr) {
        m_pPanel->close();
    }
}

// Makes the trade once the player has entered an amount. Both refusals return before the end and
// so do not close the panel here. The rate is not tested again, because setChangeRes opens no
// panel for a rate of zero or less.
void C_POP_SHOP::exchange(int resource, int32_t n) {
    if (resource < 0 || resource >= kExchangeRows) {
        return;
    }
    // This must come before the balance test, which a negative amount would pass.
    if (n <= 0) {
        showMessage(text(82), text(83));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    if (antimatterHeld() < n) {
        showMessage(text(84), text(85));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    showMessage(text(86), text(87));
    C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundSuccess);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    {
        // Payment and yield share one batch. With 3 antimatter at a rate of 250, 3 are taken and
        // 750 kg added.
        const auto batch = PrefsStore::init().batch();
        dm->minResource(NAMEINFO::RES_ANTIMATTER, n);
        dm->addResource(resource, exchangeYield(n, resources().change[static_cast<std::size_t>(resource)]), true);
    }
    // Comes last because this code runs from the panel's own confirm callback; nothing after it
    // needs the panel.
    deleteChangeResBg(nullptr);
}

// ---- Free rewards ----

void C_POP_SHOP::setTap4() {
    TabBar::Page page = TabBar::makePage(getBackground(), kListWidth, kPackListHeight);
    page.view->setName("shop_page_free");
    m_pages[2] = page;
    struct FreeRow {
        const char* name;
        int firstText;
        int lines;
    };
    // The count includes the title, so the first row shows texts 39 to 42 and the second 43 to 45,
    // just ahead of the button captions 46 and 47.
    const FreeRow rows[] = {{"Tnk", 39, 4}, {"Ad\nPopcon", 43, 3}};
    for (int i = 0; i < 2; ++i) {
        const FreeRow& free = rows[i];
        const CatalogueRow row = CatalogueRow::add(page.container, kPackFirstY - kPackStep * static_cast<float>(i));
        const engine::Size left = row.left->getContentSize();
        addLabel(row.left, free.name, PopupWidgets::displayFont(), 30.0f, {left.width / 2.0f, left.height / 2.0f},
                 {0.5f, 0.5f}, kNumberColour);

        // Texts across the panel's full width, the buttons along its bottom.
        const engine::Size right = row.right->getContentSize();
        addLabel(row.right, text(free.firstText), PopupWidgets::textFont(), 22.0f, {30.0f, right.height / 2.0f + 58.0f},
                 {0.0f, 0.5f}, kCaptionColour);
        // Starts at 1 because the title is already placed. The lines sit at 34, 14 and -6 from the
        // panel's middle, clear of the buttons at -46.
        for (int line = 1; line < free.lines; ++line) {
            addLabel(row.right, text(free.firstText + line), PopupWidgets::textFont(), 16.0f,
                     {30.0f, right.height / 2.0f + 34.0f - 20.0f * static_cast<float>(line - 1)}, {0.0f, 0.5f});
        }
        const float buttonsY = right.height / 2.0f - 46.0f;
        const float rightX = right.width / 2.0f + 110.0f;
        // Only the first row has a second button, for collecting, so its open button moves 120 to
        // the left to make room.
        const float openX = i == 0 ? rightX - 120.0f : rightX;
        ScrollMenu* open =
            addRowButton(row.right, PopupWidgets::captioned("btn_04.png", text(46), PopupWidgets::textFont(), 22.0f),
                         [this](CustomMenuSprite* sender) { setFree(sender); }, {openX, buttonsY});
        open->getChildren().front()->setTag(i);
        open->getChildren().front()->setName("shop_free_open_" + std::to_string(i));
        if (i == 0) {
            ScrollMenu* collect =
                addRowButton(row.right,
                             PopupWidgets::captioned("btn_03.png", text(47), PopupWidgets::textFont(), 22.0f),
                             [this](CustomMenuSprite* sender) { getFree(sender); }, {rightX, buttonsY});
            collect->getChildren().front()->setTag(0);
            collect->getChildren().front()->setName("shop_free_collect");
        }
    }
}

// Runs before the shop uses the kit, both for opening the list and for asking the points. The flag
// has to be set together with the handler, since doClose and the destructor rely on it to hand the
// handler over.
void C_POP_SHOP::listenToOfferwall() {
    OfferwallKit& kit = OfferwallKit::get();
    kit.setEventHandler(this);
    m_bListening = true;
    kit.setUserName(C_DATA_MANAGER::getInstance()->getUUID());
}

// Row 0 opens the offerwall list and needs the shop registered as handler; row 1 goes through the
// host activity and registers nothing. A missing sender gives -1 and opens neither.
void C_POP_SHOP::setFree(engine::Node* sender) {
    const int i = sender != nullptr ? sender->getTag() : -1;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (i == 0) {
        listenToOfferwall();
        OfferwallKit::get().showAdList(text(88));
        dm->AdbrixRetentionLog("TNKAD_OPEN");
    } else if (i == 1) {
        HostActivity::get().igaworksPop();
        dm->AdbrixRetentionLog("IGAWORKS_OPEN");
    }
}

// Unlike the other handlers this one accepts a missing sender and goes on to the query; only a tag
// other than 0 is turned away.
void C_POP_SHOP::getFree(engine::Node* sender) {
    if (sender != nullptr && sender->getTag() != 0) {
        return;
    }
    listenToOfferwall();
    // The answer arrives later in onReturnQueryPoint, or directly in OfferwallPayback if the shop
    // has closed by then.
    OfferwallKit::get().queryPoint(OfferwallPayback::kRequestId);
}

// Both answers are passed straight on, so the payout follows the same code whether the shop is
// open or closed.
void C_POP_SHOP::onReturnQueryPoint(int requestId, int points) {
    OfferwallPayback::instance().onReturnQueryPoint(requestId, points);
}

void C_POP_SHOP::onReturnPurchaseItem(int requestId, int pointsLeft, int purchaseId) {
    OfferwallPayback::instance().onReturnPurchaseItem(requestId, pointsLeft, purchaseId);
}

void C_POP_SHOP::doClose(engine::Node* sender) {
    if (m_bListening) {
        // Answers that come in after the shop has gone still pay the player.
        OfferwallKit::get().setEventHandler(&OfferwallPayback::instance());
        // Keeps the destructor from handing the handler over a second time.
        m_bListening = false;
    }
    // The panel is closed while the shop is still whole, because its close callback writes to
    // m_pPanel; the base class closes the board last.
    deleteChangeResBg(nullptr);
    ManagementPopup::doClose(sender);
}

}  // namespace hullcraft
