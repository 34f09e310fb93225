/*
 * Shows four tabs of goals and pays out their rewards. On opening, the check methods bring the
 * stored "reached" flags up to date, the setQuest methods build one row per data record from those
 * flags, and the tab bar and share bar are added around them. A press on a row's button comes back
 * with the row index as the sender's tag, and the handler checks the stored state again before it
 * pays. In the tables, the name column holds the key of the "reached" flag and is_present the key
 * of the "already received" flag. The Row entries in m_rows keep the buttons that change after a
 * payment.
 */
#include "popups/C_POP_QUEST.h"

#include <algorithm>

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/CatalogueRow.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "popups/PopupWidgets.h"
#include "popups/QuestShareBar.h"
#include "popups/ScrollMenu.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {

constexpr float kListWidth = 560.0f;
constexpr float kCaptionSize = 22.0f;
constexpr float kButtonTextSize = 22.0f;

// A flag named by a data field; a record without a key has no flag.
using PopupWidgets::storedFlag;
// Writing to a record without a key does nothing, which matches storedFlag() reading such a record
// as not set.
void setFlag(const std::string& key, bool value) {
    if (!key.empty()) {
        PrefsStore::getInstance()->setBoolForKey(key.c_str(), value);
    }
}

const C_STATIC_CLASS& content() { return *C_STATIC_CLASS::getInstance(); }

using PopupWidgets::grouped;

void playSuccess() { C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundSuccess); }

// Keeps a count taken from the data inside the fixed arrays: 12 records with a capacity of 10 give
// 10 rows, and a negative count gives none.
int rowCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Raises the achieved flag of every milestone `progress` has reached; a raised flag stays up.
template <class Quests, class Goals>
void raiseReached(const Quests& quests, int capacity, const Goals& goals, double progress) {
    for (int i = 0; i < rowCount(quests.count, capacity); ++i) {
        const auto r = static_cast<std::size_t>(i);
        // Reaching the goal exactly is enough. The flag is tested as well so that the store is
        // written only when something changes.
        if (progress >= static_cast<double>(goals[r]) && !storedFlag(quests.name[r])) {
            setFlag(quests.name[r], true);
        }
    }
}

}  // namespace

// Indexed by the row on the fourth tab. Rows 0, 1, 2 and 6 have a route; {0, 0} means none, and
// checkSecret() then answers with a message. The table's size also limits the number of rows
// setQuest4() builds, so a longer list of secrets needs more entries here.
const std::array<C_POP_QUEST::SecretRoute, 10>& C_POP_QUEST::secretRoutes() {
    static const std::array<SecretRoute, 10> table{{
        {1, 2},
        {2, 3},
        {3, 4},
        {0, 0},
        {0, 0},
        {0, 0},
        {7, 8},
        {0, 0},
        {0, 0},
        {0, 0},
    }};
    return table;
}

C_POP_QUEST* C_POP_QUEST::create() {
    auto* popup = new C_POP_QUEST();
    popup->autorelease();
    popup->initPopup();
    return popup;
}

// The order matters. The rows read the flags once, while they are being built, so the three checks
// must run before them, and the pages must exist before the tab bar is given their views.
void C_POP_QUEST::scrollmenu() {
    checkDistance();
    checkTime();
    checkStone();
    setQuest1();
    setQuest2();
    setQuest3();
    setQuest4();

    engine::Sprite* board = getBackground();
    std::vector<TabBar::Tab> tabs;
    for (int t = 0; t < kTabCount; ++t) {
        tabs.push_back({t, text(8 + t), text(12 + t)});
    }
    m_pTabs = TabBar::create(board->getContentSize().height, tabs, [this](CustomMenuSprite* sender) { setOn(sender); });
    board->addChild(m_pTabs);
    m_pTabs->setTitleLabel(getTitleLabel());
    for (int t = 0; t < kTabCount; ++t) {
        m_pTabs->setPage(t, {m_pages[static_cast<std::size_t>(t)].view});
    }
    setScroll();

    // Worked out from the board's position, because the share bar is added to the popup itself
    // while the tabs are children of the board.
    const float tabsTop =
        board->getPositionY() + board->getContentSize().height / 2.0f + TabBar::kAboveBoard + TabBar::kTabHeight / 2.0f;
    // The return type is written out because a lambda otherwise returns by value, which would hand
    // back a copy of the text instead of a reference to it.
    m_pShares =
        QuestShareBar::create(getWinSize(), tabsTop, [this](int row) -> const std::string& { return text(row); });
    addChild(m_pShares, 2147483647);
    m_pShares->refresh();
}

void C_POP_QUEST::refresh(float /*dt*/) {
    // The share bar is created at the end of scrollmenu(), so a call before that has nothing to
    // refresh.
    if (m_pShares != nullptr) {
        m_pShares->refresh();
    }
}

// ---- Achieved flags ----

void C_POP_QUEST::checkDistance() {
    const QUEST1_DATA& quests = content().quest1Data();
    // The journey in memory runs ahead of the last save; the store may be ahead after a warp.
    const double travelled = std::max(PrefsStore::getInstance()->getDoubleForKey(FixedKeys::kNowDistance),
                                      C_DATA_MANAGER::getInstance()->getNowDistance());
    raiseReached(quests, QUEST1_DATA::kCapacity, quests.distance, travelled);
}

void C_POP_QUEST::checkTime() {
    const QUEST2_DATA& quests = content().quest2Data();
    // Takes the larger of the saved and the current play time, as checkDistance() does for the
    // distance.
    const int played = std::max(PrefsStore::getInstance()->getIntegerForKey(FixedKeys::kNowTime),
                                C_DATA_MANAGER::getInstance()->getNowTime());
    raiseReached(quests, QUEST2_DATA::kCapacity, quests.second, played);
}

// Unlike the distance and time flags, this one is written both ways: it falls again when the
// stones no longer cover the quota. With a quota of 100, 130 stones raise it and 30 clear it. A
// quota of zero or less counts as not reached, since any number of stones would meet it.
void C_POP_QUEST::checkStone() {
    const QUEST3_DATA& quests = content().quest3Data();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    for (int i = 0; i < rowCount(quests.count, NAMEINFO::kStoneCount); ++i) {
        const int quota = quests.max_count[static_cast<std::size_t>(i)];
        setFlag(quests.name[static_cast<std::size_t>(i)], quota > 0 && dm->getStone(i) >= quota);
    }
}

// ---- Lists ----

engine::Node* C_POP_QUEST::makeTabList(int tab, int rows) {
    // The page is exactly as tall as its rows, which the y formula in the setQuest methods depends
    // on.
    TabBar::Page page = TabBar::makePage(getBackground(), kListWidth, kRowHeight * static_cast<float>(rows));
    page.view->setName("quest_page_" + std::to_string(tab));
    m_pages[static_cast<std::size_t>(tab)] = page;
    // Resets the tab's rows to their full number at once. The setQuest methods hold references
    // into this vector while they build, so it must not grow after this point.
    m_rows[static_cast<std::size_t>(tab)].assign(static_cast<std::size_t>(rows), Row{});
    return page.container;
}

// Builds what the four tabs have in common: number and type on the left panel, caption and
// description on the right one. It returns the right panel, to which the caller adds its reward
// line and buttons. makeTabList() must have run for this tab, because the row is added to that
// page's container. The texts are passed as pointers into the content tables.
engine::Node* C_POP_QUEST::buildRow(int tab, int i, float y, const RowTexts& texts) {
    engine::Node* list = m_pages[static_cast<std::size_t>(tab)].container;
    const CatalogueRow panels = CatalogueRow::add(list, y);
    const std::string& displayFont = C_STATIC_CLASS::fontList[0];
    const std::string& textFont = C_STATIC_CLASS::fontList[1];

    const engine::Size left = panels.left->getContentSize();
    engine::Label* no = engine::Label::create(*texts.no, displayFont, 24.0f);
    no->setColor({0, 255, 218});
    no->setPosition(left.width / 2.0f - 40.0f, left.height - 30.0f);
    panels.left->addChild(no);
    // The label gets a box 16 narrower and 60 lower than the panel, so a long type stays centred
    // in it and clear of the number above.
    engine::Label* type =
        engine::Label::create(*texts.type, textFont, texts.typeSize, {left.width - 16.0f, left.height - 60.0f},
                              engine::TextHAlign::Center, engine::TextVAlign::Center);
    type->setPosition(left.width / 2.0f, left.height / 2.0f);
    panels.left->addChild(type);

    const engine::Size right = panels.right->getContentSize();
    // The text row of the caption for each tab, in tab order; a new tab needs an entry here.
    static constexpr std::array<int, kTabCount> kCaptionRows{16, 20, 25, 30};
    engine::Label* caption =
        engine::Label::create(text(kCaptionRows[static_cast<std::size_t>(tab)]), textFont, kCaptionSize);
    caption->setColor({156, 255, 0});
    caption->setAnchorPoint({0.0f, 0.5f});
    caption->setPosition(30.0f, right.height / 2.0f + 50.0f);
    panels.right->addChild(caption);

    engine::Label* description =
        engine::Label::create(*texts.description, C_STATIC_CLASS::fontList[2], texts.descriptionSize);
    description->setAnchorPoint({0.0f, 0.5f});
    description->setPosition(30.0f, right.height / 2.0f);
    description->setName("quest" + std::to_string(tab + 1) + "_description_" + std::to_string(i));
    // Kept clear of the row's button, whose left edge is 55 points left of its centre.
    CatalogueRow::fitToWidth(description, right.width / 2.0f + 110.0f - 55.0f - 30.0f - 6.0f);
    panels.right->addChild(description);
    return panels.right;
}

// Puts up to three buttons on the same spot, one for each state of the row, and leaves it to
// show() to make one of them visible. A text row of -1 means that the tab has no such state, and
// that button stays null. The caller must call show() afterwards, or the buttons would lie on top
// of each other.
void C_POP_QUEST::addButtons(int tab, int i, engine::Node* panel, Row& row, int rewardRow, int notYetRow,
                             int receivedRow) {
    const engine::Size size = panel->getContentSize();
    const engine::Vec2 at{size.width / 2.0f + 110.0f, size.height / 2.0f};
    const std::string prefix = "quest" + std::to_string(tab + 1) + "_";
    std::function<void(CustomMenuSprite*)> action;
    // The tab decides which handler the reward button calls; the default case serves the fourth
    // tab.
    switch (tab) {
        case 0: action = [this](CustomMenuSprite* sender) { getPresent1(sender); }; break;
        case 1: action = [this](CustomMenuSprite* sender) { getPresent2(sender); }; break;
        case 2: action = [this](CustomMenuSprite* sender) { getPresent3(sender); }; break;
        default: action = [this](CustomMenuSprite* sender) { checkSecret(sender); }; break;
    }
    ScrollMenu* menu =
        addRowButton(panel,
                     PopupWidgets::captioned("btn_03.png", text(rewardRow), PopupWidgets::textFont(), kButtonTextSize),
                     std::move(action), at);
    // The menu was made for this one button, so its first child is the button itself.
    row.reward = menu->getChildren().front();
    // The handlers know their row from this tag alone, so it must stay equal to the index into the
    // content table.
    row.reward->setTag(i);
    row.reward->setName(prefix + "reward_" + std::to_string(i));
    if (notYetRow >= 0) {
        row.notYet = PopupWidgets::captioned("btn_04.png", text(notYetRow), PopupWidgets::textFont(), kButtonTextSize);
        row.notYet->setPosition(at);
        row.notYet->setName(prefix + "notyet_" + std::to_string(i));
        panel->addChild(row.notYet);
    }
    if (receivedRow >= 0) {
        row.received =
            PopupWidgets::captioned("btn_05.png", text(receivedRow), PopupWidgets::textFont(), kButtonTextSize);
        row.received->setPosition(at);
        row.received->setName(prefix + "done_" + std::to_string(i));
        panel->addChild(row.received);
    }
}

// Hides the buttons of the other states as well as showing the wanted one, so it works from any
// earlier state. Tabs without a "not yet" or "received" button have null there, hence the tests.
void C_POP_QUEST::show(Row& row, Shown shown) {
    if (row.reward != nullptr) row.reward->setVisible(shown == Shown::Reward);
    if (row.notYet != nullptr) row.notYet->setVisible(shown == Shown::NotYet);
    if (row.received != nullptr) row.received->setVisible(shown == Shown::Received);
}

void C_POP_QUEST::setQuest1() {
    const QUEST1_DATA& quests = content().quest1Data();
    const int rows = rowCount(quests.count, QUEST1_DATA::kCapacity);
    engine::Node* list = makeTabList(0, rows);
    const std::string& displayFont = C_STATIC_CLASS::fontList[0];
    for (int i = 0; i < rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        Row& row = m_rows[0][r];
        // Row 0 sits at the top, since y grows upwards. With three rows the centres lie at 2.5,
        // 1.5 and 0.5 row heights.
        const float y = list->getContentSize().height - kRowHeight / 2.0f - kRowHeight * static_cast<float>(i);
        engine::Node* panel = buildRow(0, i, y, {&quests.no[r], &quests.type[r], &quests.description[r], 30.0f, 24.0f});
        // The money reward reads like a catalogue row's price.
        const engine::Size size = panel->getContentSize();
        const float lineY = size.height / 2.0f - 55.0f;
        engine::Label* dollar = engine::Label::create("$ :", displayFont, 18.0f);
        dollar->setColor({255, 177, 74});
        dollar->setAnchorPoint({0.0f, 0.5f});
        dollar->setPosition(40.0f, lineY);
        panel->addChild(dollar);
        engine::Label* amount = engine::Label::create(PopupWidgets::groupedReal(quests.present[r]), displayFont, 18.0f);
        amount->setColor({255, 177, 74});
        amount->setAnchorPoint({1.0f, 0.5f});
        amount->setPosition(size.width / 2.0f + 140.0f, lineY);
        amount->setName("quest1_present_" + std::to_string(i));
        panel->addChild(amount);

        addButtons(0, i, panel, row, 17, 18, 19);
        // "Received" is tested first because a paid row still has its "reached" flag set and would
        // otherwise offer the reward again.
        show(row, storedFlag(quests.is_present[r]) ? Shown::Received
                  : storedFlag(quests.name[r])     ? Shown::Reward
                                                   : Shown::NotYet);
    }
}

namespace {
// "<caption> [antimatter] <n> ea" on the reward line of a row.
void addAntimatterLine(engine::Node* panel, const std::string& caption, int amount) {
    const float y = panel->getContentSize().height / 2.0f - 55.0f;
    engine::Label* label = engine::Label::create(caption, C_STATIC_CLASS::fontList[1], 18.0f);
    label->setColor({255, 177, 74});
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(30.0f, y);
    panel->addChild(label);
    // x moves along as the parts are placed. A caption 100 wide puts the icon's centre at 30 + 100
    // + 18 = 148 and the left edge of the amount at 166, so the line adapts to the length of the
    // translated caption.
    float x = 30.0f + label->getContentSize().width + 18.0f;
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("r_20.png");
    icon->setScale(0.4f);
    icon->setPosition(x, y);
    panel->addChild(icon);
    x += 18.0f;
    engine::Label* ea = engine::Label::create(grouped(amount) + " ea", C_STATIC_CLASS::fontList[0], 18.0f);
    ea->setColor({255, 177, 74});
    ea->setAnchorPoint({0.0f, 0.5f});
    ea->setPosition(x, y);
    panel->addChild(ea);
}
}  // namespace

void C_POP_QUEST::setQuest2() {
    const QUEST2_DATA& quests = content().quest2Data();
    const int rows = rowCount(quests.count, QUEST2_DATA::kCapacity);
    engine::Node* list = makeTabList(1, rows);
    for (int i = 0; i < rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        Row& row = m_rows[1][r];
        const float y = list->getContentSize().height - kRowHeight / 2.0f - kRowHeight * static_cast<float>(i);
        engine::Node* panel = buildRow(1, i, y, {&quests.no[r], &quests.type[r], &quests.description[r], 38.0f, 20.0f});
        addAntimatterLine(panel, text(21), quests.present[r]);
        addButtons(1, i, panel, row, 22, 23, 24);
        show(row, storedFlag(quests.is_present[r]) ? Shown::Received
                  : storedFlag(quests.name[r])     ? Shown::Reward
                                                   : Shown::NotYet);
    }
}

void C_POP_QUEST::setQuest3() {
    const QUEST3_DATA& quests = content().quest3Data();
    // Limited by the number of stones, not by the table's capacity, because the row index is also
    // the stone index passed to getStone().
    const int rows = rowCount(quests.count, NAMEINFO::kStoneCount);
    engine::Node* list = makeTabList(2, rows);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    for (int i = 0; i < rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        Row& row = m_rows[2][r];
        const float y = list->getContentSize().height - kRowHeight / 2.0f - kRowHeight * static_cast<float>(i);
        engine::Node* panel = buildRow(2, i, y, {&quests.no[r], &quests.type[r], &quests.description[r], 18.0f, 20.0f});
        addAntimatterLine(panel, text(27), quests.present[r]);
        const engine::Size size = panel->getContentSize();
        // Kept in the row so that getPresent3() can rewrite the count after stones are spent.
        row.progress =
            engine::Label::create(text(26) + " : " + grouped(dm->getStone(i)), C_STATIC_CLASS::fontList[1], 18.0f);
        row.progress->setAnchorPoint({1.0f, 0.5f});
        row.progress->setPosition(size.width - 20.0f, size.height / 2.0f + 50.0f);
        row.progress->setName("quest3_count_" + std::to_string(i));
        panel->addChild(row.progress);
        // There is no "received" button here: the reward can be collected again whenever the quota
        // is met, so a row just moves between the other two states.
        addButtons(2, i, panel, row, 28, 29, -1);
        // checkStone() has just set this flag from the current stone count, so the button matches
        // the count shown beside it.
        show(row, storedFlag(quests.name[r]) ? Shown::Reward : Shown::NotYet);
    }
}

void C_POP_QUEST::setQuest4() {
    const QUEST4_DATA& quests = content().quest4Data();
    const int rows = rowCount(quests.count, static_cast<int>(secretRoutes().size()));
    engine::Node* list = makeTabList(3, rows);
    for (int i = 0; i < rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        Row& row = m_rows[3][r];
        const float y = list->getContentSize().height - kRowHeight / 2.0f - kRowHeight * static_cast<float>(i);
        engine::Node* panel = buildRow(3, i, y, {&quests.no[r], &quests.type[r], &quests.description[r], 30.0f, 20.0f});
        engine::Label* hint = engine::Label::create(text(31), C_STATIC_CLASS::fontList[1], 16.0f);
        hint->setColor({255, 0, 150});
        hint->setAnchorPoint({0.0f, 0.5f});
        hint->setPosition(30.0f, panel->getContentSize().height / 2.0f - 55.0f);
        panel->addChild(hint);
        // A secret has no "not yet" state. Its button can be pressed from the start, and
        // checkSecret() decides what the press leads to.
        addButtons(3, i, panel, row, 32, -1, 33);
        show(row, storedFlag(quests.is_present[r]) ? Shown::Received : Shown::Reward);
    }
}

// ---- Tabs ----

void C_POP_QUEST::setScroll() {
    m_pTabs->select(0);
    // Written after select(), which puts the tab's own title on the board.
    getTitleLabel()->setString(text(0));
}

void C_POP_QUEST::setOn(engine::Node* sender) {
    if (sender != nullptr && m_pTabs != nullptr) {
        m_pTabs->select(sender->getTag());
    }
}

// ---- Rewards ----

bool C_POP_QUEST::validRow(int tab, int i) const {
    // Also rejects the -1 that the handlers use for a missing sender, and every index on a tab
    // whose rows have not been built.
    const auto& rows = m_rows[static_cast<std::size_t>(tab)];
    return i >= 0 && i < static_cast<int>(rows.size());
}

void C_POP_QUEST::getPresent1(engine::Node* sender) {
    const int i = sender != nullptr ? sender->getTag() : -1;
    const QUEST1_DATA& quests = content().quest1Data();
    // For an index of -1 this wraps to a huge number. That does no harm because validRow() comes
    // first in the condition below and stops the evaluation before r is used.
    const auto r = static_cast<std::size_t>(i);
    // A reward is paid once, and only for a goal reached.
    if (!validRow(0, i) || !storedFlag(quests.name[r]) || storedFlag(quests.is_present[r])) {
        return;
    }
    const double amount = quests.present[r];
    {
        // The flag and the money belong to one batch, so the store does not keep one without the
        // other. The block ends the batch before the message is shown.
        const auto batch = PrefsStore::init().batch();
        setFlag(quests.is_present[r], true);
        C_DATA_MANAGER::getInstance()->addMoney(amount, true);
    }
    show(m_rows[0][r], Shown::Received);
    showMessage(text(54), text(55) + "\n" + PopupWidgets::groupedReal(amount) + "\n" + text(56));
    playSuccess();
    C_DATA_MANAGER::getInstance()->AdbrixRetentionLog("Quest1_Success_" + std::to_string(i));
}

void C_POP_QUEST::getPresent2(engine::Node* sender) {
    const int i = sender != nullptr ? sender->getTag() : -1;
    const QUEST2_DATA& quests = content().quest2Data();
    const auto r = static_cast<std::size_t>(i);
    // The same conditions as on the first tab, in the same order: the row must exist before its
    // keys are read, the goal must be reached, and the reward not yet received.
    if (!validRow(1, i) || !storedFlag(quests.name[r]) || storedFlag(quests.is_present[r])) {
        return;
    }
    const int amount = quests.present[r];
    {
        // As with the money, the "received" flag and the antimatter are stored together.
        const auto batch = PrefsStore::init().batch();
        setFlag(quests.is_present[r], true);
        C_DATA_MANAGER::getInstance()->addResource(NAMEINFO::RES_ANTIMATTER, amount, true);
    }
    show(m_rows[1][r], Shown::Received);
    showMessage(text(57), text(58) + "\n" + text(59) + " " + grouped(amount) + "ea\n" + text(60));
    playSuccess();
    C_DATA_MANAGER::getInstance()->AdbrixRetentionLog("Quest2_Success_" + std::to_string(i));
}

void C_POP_QUEST::getPresent3(engine::Node* sender) {
    const int i = sender != nullptr ? sender->getTag() : -1;
    const QUEST3_DATA& quests = content().quest3Data();
    const auto r = static_cast<std::size_t>(i);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!validRow(2, i)) {
        return;
    }
    // Decides by the current stone count rather than by the stored flag, because each payment
    // lowers the count.
    const int quota = quests.max_count[r];
    // A quota of zero or less is refused; it would be met by any count and pay without costing a
    // stone.
    if (quota <= 0 || dm->getStone(i) < quota) {
        return;
    }
    // The spent stones are kept with the reward, in one step, so a quota is never paid twice
    // after a crash, nor spent unpaid.
    const auto batch = PrefsStore::init().batch();
    // The stones are taken and saved before the reward is added. The batch opened above lasts
    // until the method returns, so it also covers the flag cleared further down.
    dm->minStone(i, quota);
    dm->saveStone();
    Row& row = m_rows[2][r];
    row.progress->setString(text(61) + " " + grouped(dm->getStone(i)));
    const int amount = quests.present[r];
    dm->addResource(NAMEINFO::RES_ANTIMATTER, amount, true);
    // Surplus stones carry over. With a quota of 100 and 250 stones, the first payment leaves 150
    // and the button stays; the second leaves 50, which clears the flag and switches the row to
    // "not yet".
    if (dm->getStone(i) < quota) {
        setFlag(quests.name[r], false);
        show(row, Shown::NotYet);
    }
    showMessage(text(62), text(63) + "\n" + text(64) + " " + grouped(amount) + "ea\n" + text(65));
    playSuccess();
    dm->AdbrixRetentionLog("Quest3_Success_" + std::to_string(i));
}

// A press either leaves for the secret planet or shows a message. It does not write the row's
// is_present flag, so the row looks the same afterwards.
void C_POP_QUEST::checkSecret(engine::Node* sender) {
    const int i = sender != nullptr ? sender->getTag() : -1;
    if (!validRow(3, i)) {
        return;
    }
    const SecretRoute& route = secretRoutes()[static_cast<std::size_t>(i)];
    PrefsStore* store = PrefsStore::getInstance();
    // The saved section must lie beyond pastSection, not just equal it: a value of 3 needs section
    // 4 or later. Testing for more than zero first keeps rows without a route out of this branch.
    if (route.pastSection > 0 && store->getIntegerForKey(FixedKeys::kNowSection) > route.pastSection) {
        // Closing can drop the last reference to this popup while its own method is still running;
        // this one keeps it alive until the return.
        engine::RefPtr<C_POP_QUEST> keep(this);
        doClose(nullptr);
        C_DATA_MANAGER::getInstance()->saveDataAll();
        // Stored before the flow changes, so that the choice is already there when the next scene
        // starts.
        store->setIntegerForKey(FixedKeys::kSecretSelect, route.select);
        SceneFlow::go(FlowEvent::SecretPlanetFound);
        return;
    }
    // Each row owns two consecutive texts, title and body: row 0 uses 34 and 35, row 9 uses 52 and
    // 53. The reward messages start at 54, so an eleventh row would run into them.
    showMessage(text(34 + 2 * i), text(35 + 2 * i));
    playSuccess();
}

// ---- Shares ----

void C_POP_QUEST::doShare1(engine::Node*) {
    // This and the three methods below pass a fixed target to the share bar and do nothing while
    // there is no bar.
    if (m_pShares) m_pShares->doShare(QuestShareBar::Facebook);
}
void C_POP_QUEST::doShare2(engine::Node*) {
    if (m_pShares) m_pShares->doShare(QuestShareBar::Twitter);
}
void C_POP_QUEST::doShare3(engine::Node*) {
    if (m_pShares) m_pShares->doShare(QuestShareBar::KakaoTalk);
}
void C_POP_QUEST::doShare4(engine::Node*) {
    if (m_pShares) m_pShares->doShare(QuestShareBar::Rate);
}

}  // namespace hullcraft
