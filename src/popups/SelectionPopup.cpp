/*
 * Builds a scrolling list of catalogue rows and keeps each row's buttons in step with the
 * preference store. Building creates every widget a row could need, stacked in one place; refresh
 * then decides which of them is visible. Buying and selecting change no widgets themselves: they
 * write flags and the selection to the store, recompute the rates, and leave the next refresh to
 * show the result. The member row decides the texts, the cost line and how an entry becomes
 * available.
 */
#include "popups/SelectionPopup.h"

#include <cstdio>
#include <string>

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/CatalogueRow.h"
#include "popups/CustomMenuSprite.h"
#include "popups/PopupWidgets.h"
#include "popups/ScrollMenu.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {

constexpr engine::Color3B kFigureColour{156, 255, 0};
constexpr engine::Color3B kMoneyColour{255, 177, 74};
// Antimatter is the last resource, so this index moves with the resource count.
constexpr int kAntimatter = NAMEINFO::kResourceCount - 1;
// Centred 3 below the middle, 80 units reach from h/2 + 37 down to h/2 - 43, which fits between
// the figure line at h/2 + 50 and the cost line at h/2 - 55.
constexpr float kExplainHeight = 80.0f;      // from just under the figure line to just over the cost line
constexpr float kExplainBelowMiddle = 3.0f;  // ... whose middle is a little below the row's

// Even the largest float fits: 39 digits, a sign, the point, two decimals and the terminator take
// 44 of the 48 bytes.
std::string twoDecimals(float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

}  // namespace

// Only a reference to the member is kept, so it must outlive the popup.
SelectionPopup::SelectionPopup(const SelectionMember& member)
    : ManagementPopup(member.analyticsName, member.column), m_member(member) {}

// The flag is read from the store on each call, so a purchase counts at once. Before the rows are
// built, and for an index out of range, the answer is false, which lets the handlers use this as
// their bounds check too.
bool SelectionPopup::isAvailable(int i) const {
    return i >= 0 && i < static_cast<int>(m_rows.size()) &&
           PopupWidgets::storedFlag(m_rows[static_cast<std::size_t>(i)].flagKey);
}

void SelectionPopup::scrollmenu() {
    getTitleLabel()->setString(text(m_member.titleRow));
    getSubtitleLabel()->setString(text(m_member.subtitleRow));
    if (m_member.antimatterHeader) {
        addHeader();
    }
    // Flags are brought up to date before the list is made, so planets passed since the last
    // opening show as reached from the start.
    if (m_member.availability == SelectionMember::Availability::Reached) {
        markReachedPlanets();
    }
    // The vector gets its full size first because addRow writes into slot i instead of appending.
    // Until addRow has run for a slot its widget pointers are null, and refresh uses them without
    // a check.
    m_rows.assign(static_cast<std::size_t>(m_member.rows), RowWidgets{});
    makeCatalogue(m_member.rows, m_member.selectionKey, [this](int i) { addRow(i); });
}

// Stands above the board's top edge and takes text row 0, which is why the materials' title starts
// at row 1. The label begins empty and is filled by refresh.
void SelectionPopup::addHeader() {
    engine::Sprite* board = getBackground();
    const engine::Size bg = board->getContentSize();
    PopupWidgets::addLabel(board, text(0), PopupWidgets::textFont(), 16.0f, {bg.width / 2.0f, bg.height + 54.0f});
    const std::string& icon = C_STATIC_CLASS::getInstance()->resourceData().dir[kAntimatter];
    if (!icon.empty()) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(icon);
        sprite->setScale(0.5f);
        sprite->setPosition(bg.width / 2.0f - 80.0f, bg.height + 30.0f);
        board->addChild(sprite);
    }
    // Anchored at its left edge, so a longer amount grows to the right, away from the icon.
    m_pAntimatter = PopupWidgets::addLabel(board, "", PopupWidgets::displayFont(), 22.0f,
                                           {bg.width / 2.0f - 50.0f, bg.height + 30.0f}, {0.0f, 0.5f});
    m_pAntimatter->setName("antimatter_held");
}

// Flags are only ever set here, never cleared, so a planet once marked stays reached whatever the
// distance says later. The check runs when the list is built, not on each refresh.
void SelectionPopup::markReachedPlanets() {
    const double travelled = C_DATA_MANAGER::getInstance()->getNowDistance();
    PrefsStore* store = PrefsStore::getInstance();
    for (int i = 0; i < m_member.rows; ++i) {
        const SelectionEntry e = m_member.entry(i);
        // A planet exactly at the distance travelled counts as reached.
        if (!e.flagKey.empty() && e.distance <= travelled) {
            store->setBoolForKey(e.flagKey.c_str(), true);
        }
    }
}

// Lays out one row and records its three switchable widgets in m_rows[i]. Texts, figures and
// prices are fixed at this point; later only visibility changes.
void SelectionPopup::addRow(int i) {
    const SelectionEntry e = m_member.entry(i);
    const CatalogueRow row = CatalogueRow::add(getListContainer(), m_member.rows, i);
    const std::string& display = PopupWidgets::displayFont();
    const std::string& font = PopupWidgets::textFont();

    if (!e.iconDir.empty()) {
        row.addPicture(e.iconDir);
    }
    row.addGrade(e.grade, false);
    row.addName(e.name);

    engine::Sprite* right = row.right;
    const float w = right->getContentSize().width;
    const float h = right->getContentSize().height;
    PopupWidgets::addLabel(right, text(m_member.performanceRow), font, 18.0f, {30.0f, h / 2.0f + 50.0f}, {0.0f, 0.5f},
                           kFigureColour);
    // Anchored at its right edge, so the figures of all rows end at the same x and their last
    // decimals line up.
    PopupWidgets::addLabel(right, twoDecimals(e.speed), display, 18.0f, {w / 2.0f + 50.0f, h / 2.0f + 50.0f},
                           {1.0f, 0.5f}, kFigureColour);
    PopupWidgets::addLabel(right, text(m_member.unitRow), display, 14.0f,
                           {PopupWidgets::unitX(w - 110.0f, w / 2.0f + 50.0f), h / 2.0f + 50.0f}, {0.0f, 0.5f},
                           kFigureColour);

    // The explanation wraps in the space left of the buttons, between the figure and cost lines
    // (four lines of English need all of it).
    engine::Label* explain = engine::Label::create(e.explain, font, 16.0f, {w / 2.0f + 20.0f, kExplainHeight},
                                                   engine::TextHAlign::Left, engine::TextVAlign::Center);
    explain->setAnchorPoint({0.0f, 0.5f});
    explain->setPosition(30.0f, h / 2.0f - kExplainBelowMiddle);
    right->addChild(explain);

    // The three cost styles share this height. In the Price and Distance styles the number ends at
    // w/2 + 50 and its unit starts at w/2 + 58, leaving a gap of 8 however long the number is.
    const float costY = h / 2.0f - 55.0f;
    switch (m_member.costLine) {
        case SelectionMember::CostLine::Price:
            PopupWidgets::addLabel(right, text(m_member.costRow), font, 18.0f, {30.0f, costY}, {0.0f, 0.5f},
                                   kMoneyColour);
            PopupWidgets::addLabel(right, PopupWidgets::grouped(e.price), display, 18.0f, {w / 2.0f + 50.0f, costY},
                                   {1.0f, 0.5f}, kMoneyColour);
            PopupWidgets::addLabel(right, text(m_member.costUnitRow), display, 14.0f, {w / 2.0f + 58.0f, costY},
                                   {0.0f, 0.5f}, kMoneyColour);
            break;
        case SelectionMember::CostLine::Distance: {
            PopupWidgets::addLabel(right, text(m_member.costRow), font, 18.0f, {30.0f, costY}, {0.0f, 0.5f});
            PopupWidgets::addLabel(right, PopupWidgets::groupedReal(e.distance), display, 18.0f,
                                   {w / 2.0f + 50.0f, costY}, {1.0f, 0.5f});
            PopupWidgets::addLabel(right, "km", display, 14.0f, {w / 2.0f + 58.0f, costY}, {0.0f, 0.5f});
            break;
        }
        case SelectionMember::CostLine::Hint:
            PopupWidgets::addLabel(right, text(m_member.costRow) + " : " + text(m_member.costUnitRow), font, 16.0f,
                                   {30.0f, costY}, {0.0f, 0.5f}, kMoneyColour);
            break;
    }

    // The buy button or locked marker, the in-use marker and the select button all sit at this one
    // point, so refresh must never show two of them together.
    const engine::Vec2 place{w / 2.0f + 110.0f, h / 2.0f};
    RowWidgets& widgets = m_rows[static_cast<std::size_t>(i)];
    widgets.flagKey = e.flagKey;
    const std::string suffix = std::to_string(i);
    if (m_member.availability == SelectionMember::Availability::Bought) {
        ScrollMenu* buy = addRowButton(
            right, PopupWidgets::captioned("btn_03.png", text(m_member.availabilityRow), font, 24.0f),
            [this](CustomMenuSprite* sender) { buyItem(sender); }, place);
        // The tag goes on the button inside the menu, not on the menu, because the button is the
        // sender the handler receives and reads the row index from. The select button below works
        // the same way.
        buy->getChildren().front()->setTag(i);
        buy->getChildren().front()->setName("buy_" + suffix);
        widgets.availability = buy;
    } else {
        engine::Sprite* locked = PopupWidgets::captioned("btn_03.png", text(m_member.availabilityRow), font, 24.0f);
        locked->setPosition(place);
        // Greyed: a locked entry has nothing to press.
        locked->setColor({150, 150, 150});
        locked->setName("locked_" + suffix);
        right->addChild(locked);
        widgets.availability = locked;
    }
    engine::Sprite* inUse = PopupWidgets::captioned("btn_05.png", text(m_member.inUseRow), font, 24.0f);
    inUse->setPosition(place);
    inUse->setName("inuse_" + suffix);
    right->addChild(inUse);
    widgets.inUse = inUse;
    ScrollMenu* select = addRowButton(
        right, PopupWidgets::captioned("btn_04.png", text(m_member.selectRow), font, 24.0f),
        [this](CustomMenuSprite* sender) { selectItem(sender); }, place);
    select->getChildren().front()->setTag(i);
    select->getChildren().front()->setName("select_" + suffix);
    widgets.select = select;
}

// The header label exists only for members with the antimatter header, so the null test also skips
// this step for the others.
void SelectionPopup::refresh(float /*dt*/) {
    if (m_pAntimatter != nullptr) {
        m_pAntimatter->setString(PopupWidgets::grouped(C_DATA_MANAGER::getInstance()->getResource(kAntimatter)) +
                                 " kg");
    }
    const int selected = PrefsStore::getInstance()->getIntegerForKey(m_member.selectionKey);
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const RowWidgets& widgets = m_rows[static_cast<std::size_t>(i)];
        // Exactly one case holds per row unless the stored selection is unavailable. With entries
        // 0 and 1 available and 1 selected, row 0 shows select, row 1 the in-use marker and row 2
        // its buy button or locked marker.
        const bool available = isAvailable(i);
        // A stored selection that is not available shows neither the marker nor the select button.
        widgets.availability->setVisible(!available);
        widgets.select->setVisible(available && i != selected);
        widgets.inUse->setVisible(available && i == selected);
    }
}

// Speed is recomputed for each member; planets stop there, since their row leaves
// extractionAfterSelect false.
void SelectionPopup::recompute() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->initSpeed();
    if (m_member.extractionAfterSelect) {
        dm->initResSpeed();
        // A warp-distance bonus applies to the next warp, not only after the next load.
        dm->initWarfDis();
    }
}

void SelectionPopup::buyItem(engine::Node* sender) {
    if (sender != nullptr) {
        buyItem(sender->getTag());
    }
}

void SelectionPopup::buyItem(int i) {
    // An entry already available is refused, so a second tap cannot charge for it again. Members
    // that are not bought stop here as well, before their -1 dialog rows could be used.
    if (m_member.availability != SelectionMember::Availability::Bought || i < 0 || i >= m_member.rows ||
        isAvailable(i)) {
        return;
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const SelectionEntry e = m_member.entry(i);
    // Widened to long long so the subtraction cannot overflow an int. Holding exactly the price is
    // enough: 150 held against 150 gives 0 and passes, while 100 against 150 gives -50 and is
    // refused with nothing spent.
    if (static_cast<long long>(dm->getResource(kAntimatter)) - e.price < 0) {
        showMessage(text(m_member.shortDialog.title), text(m_member.shortDialog.message));
        C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundRefused);
        return;
    }
    showMessage(text(m_member.boughtDialog.title), text(m_member.boughtDialog.message));
    C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundSuccess);
    // Held in a named variable so that it lives to the end of the function and spans the payment,
    // the owned flag and the selection; an unnamed temporary would end on this line.
    const auto batch = PrefsStore::init().batch();
    dm->minResource(kAntimatter, e.price);
    PrefsStore* store = PrefsStore::getInstance();
    if (!e.flagKey.empty()) {
        store->setBoolForKey(e.flagKey.c_str(), true);
    }
    // Stored before recompute, so whatever that reads from the store already sees the new choice.
    store->setIntegerForKey(m_member.selectionKey, i);
    // The material bought is in use at once, whichever of the three rates it raises.
    recompute();
    char event[48];
    // Row 3 logs as "Material_Buy_3"; the longest int still fits the buffer with room to spare.
    std::snprintf(event, sizeof event, "Material_Buy_%d", i);
    dm->AdbrixRetentionLog(event);
}

void SelectionPopup::selectItem(engine::Node* sender) {
    if (sender != nullptr) {
        selectItem(sender->getTag());
    }
}

void SelectionPopup::selectItem(int i) {
    // Covers both a bad index and an entry not yet available, so neither can become the stored
    // selection. Selecting the current entry again only writes the same value and recomputes.
    if (!isAvailable(i)) {
        return;
    }
    showMessage(text(m_member.selectDialog.title), text(m_member.selectDialog.message));
    C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundSuccess);
    PrefsStore::getInstance()->setIntegerForKey(m_member.selectionKey, i);
    recompute();
}

}  // namespace hullcraft
