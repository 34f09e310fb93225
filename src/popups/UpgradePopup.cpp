/*
 * Builds the catalogue of one upgrade member and carries out purchases and selections in it.
 * scrollmenu() creates the rows through addRow(), which leaves each row's widgets and owned key in
 * m_rows. A button's tag carries the row index to buyItem() or selectItem(), and these write the
 * result to PrefsStore. Neither touches the buttons: refresh() reads the stored flags and the
 * selection again and switches the visible widget of each row. Texts, keys, layout choices and the
 * effect of a purchase come from m_member.
 */
#include "popups/UpgradePopup.h"

#include <cstdio>

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/CatalogueRow.h"
#include "popups/CustomMenuSprite.h"
#include "popups/PopupWidgets.h"
#include "popups/ScrollMenu.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {

constexpr engine::Color3B kFigureColour{156, 255, 0};

// TwoDecimals turns 0.5 into "0.50". Otherwise the cast drops the fraction before grouping, so
// 1234.9 is shown as 1234, not rounded up. snprintf is bounded by the buffer, so a very long
// number is cut short.
std::string figureText(const UpgradeMember& member, double value) {
    if (member.figure == UpgradeMember::Figure::TwoDecimals) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
        return buffer;
    }
    return PopupWidgets::grouped(static_cast<long long>(value));
}

// Guards the use of a resource type as a table index; a negative type or one past the end counts
// as no resource.
bool isResource(int r) { return r >= 0 && r < NAMEINFO::kResourceCount; }

}  // namespace

// Keeps a reference to the member row, not a copy, so the row must outlive the popup.
UpgradePopup::UpgradePopup(const UpgradeMember& member)
    : ManagementPopup(member.analyticsName, member.column), m_member(member) {}

// A missing predecessor outranks the shortfalls: with it, the other three arguments are not looked
// at.
UpgradeDialog UpgradePopup::dialogFor(bool previousOwned, bool moneyShort, bool resourceShort, bool rankShort) {
    if (!previousOwned) {
        return UpgradeDialog::PreviousNotOwned;
    }
    // Bit 0 money, bit 1 resource, bit 2 rank.
    static constexpr UpgradeDialog kByShortfall[8] = {
        UpgradeDialog::Bought,
        UpgradeDialog::MoneyShort,
        UpgradeDialog::ResourceShort,
        UpgradeDialog::MoneyAndResourceShort,
        UpgradeDialog::RankShort,
        UpgradeDialog::MoneyAndRankShort,
        UpgradeDialog::ResourceAndRankShort,
        UpgradeDialog::AllShort,
    };
    // Money and rank short give 1 | 4 = 5, which is MoneyAndRankShort; nothing short gives 0,
    // which is Bought. The table order has to follow the bit values.
    return kByShortfall[(moneyShort ? 1 : 0) | (resourceShort ? 2 : 0) | (rankShort ? 4 : 0)];
}

// Row 1 can be bought only when row 0 reads as owned, so the first entry gets its flag here
// without a purchase. An entry with an empty key is skipped.
void UpgradePopup::markFirstItemOwned() {
    const UpgradeEntry first = m_member.entry(0);
    if (!first.isBuy.empty()) {
        PrefsStore::getInstance()->setBoolForKey(first.isBuy.c_str(), true);
    }
}

// The range check also covers the time before scrollmenu(), when m_rows is empty and nothing
// counts as owned. The flag is read from the store on each call, so a purchase shows without
// updating m_rows.
bool UpgradePopup::isOwned(int i) const {
    return i >= 0 && i < static_cast<int>(m_rows.size()) &&
           PopupWidgets::storedFlag(m_rows[static_cast<std::size_t>(i)].ownedKey);
}

int UpgradePopup::selection() const { return PrefsStore::getInstance()->getIntegerForKey(m_member.selectionKey); }

void UpgradePopup::scrollmenu() {
    // m_rows gets its full size first because addRow() writes to m_rows[i]. Starting from fresh
    // entries also drops widget pointers of an earlier build.
    m_rows.assign(static_cast<std::size_t>(m_member.rows), RowWidgets{});
    makeCatalogue(m_member.rows, m_member.selectionKey, [this](int i) { addRow(i); });
}

// Fills one catalogue row and records its widgets. The buy button, marker and select button are
// all placed at the same spot, and refresh() decides which one is seen.
void UpgradePopup::addRow(int i) {
    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    const UpgradeEntry e = m_member.entry(i);
    const CatalogueRow row = CatalogueRow::add(getListContainer(), m_member.rows, i);
    const std::string& display = PopupWidgets::displayFont();
    const std::string& font = PopupWidgets::textFont();

    // Left panel: picture, rank badge, grade, name.
    const engine::Size lbox = row.left->getContentSize();
    if (m_member.picture && !e.iconDir.empty()) {
        row.addPicture(e.iconDir);
    }
    // The badge is looked up by row index, not by the entry's needRank, so the rank table needs at
    // least as many icons as the member has rows.
    const std::string& badge = content.rankData().icon_dir[static_cast<std::size_t>(i)];
    if (!badge.empty()) {
        engine::Sprite* rankBadge = engine::Sprite::createWithSpriteFrameName(badge);
        rankBadge->setScale(0.75f);
        rankBadge->setPosition(lbox.width / 2.0f + 45.0f, lbox.height - 30.0f);
        row.left->addChild(rankBadge);
    }
    row.addGrade(e.grade, !m_member.picture);
    row.addName(e.name);

    // Right panel: performance, requirement, price, and the buttons.
    engine::Sprite* right = row.right;
    const engine::Size box = right->getContentSize();
    const float w = box.width;
    const float h = box.height;
    PopupWidgets::addLabel(right, text(m_member.performanceRow), font, 18.0f, {30.0f, h / 2.0f + 50.0f}, {0.0f, 0.5f},
                           kFigureColour);
    // The number is anchored at its right edge and the unit at its left, so longer numbers grow
    // away from the unit. With w = 400 the number ends at 310 for a wide figure and at 250
    // otherwise.
    const float valueX = m_member.wideFigure ? w / 2.0f + 110.0f : w / 2.0f + 50.0f;
    const float unitX = PopupWidgets::unitX(m_member.wideFigure ? w - 60.0f : w - 110.0f, valueX);
    PopupWidgets::addLabel(right, figureText(m_member, e.performance), display, 18.0f, {valueX, h / 2.0f + 50.0f},
                           {1.0f, 0.5f}, kFigureColour)
        ->setName("figure_" + std::to_string(i));
    PopupWidgets::addLabel(right, m_member.unitRow >= 0 ? text(m_member.unitRow) : std::string(m_member.unit), display,
                           14.0f, {unitX, h / 2.0f + 50.0f}, {0.0f, 0.5f}, kFigureColour);

    const bool knownResource = isResource(e.needResType);
    // Index 0 merely keeps res valid when the resource is unknown; the name then stays empty and
    // the icon is skipped.
    const auto res = static_cast<std::size_t>(knownResource ? e.needResType : 0);
    const std::string resName = knownResource ? content.resourceData().name[res] : std::string();
    PopupWidgets::addLabel(right, text(m_member.requirementRow) + " : " + resName, font, 18.0f,
                           {30.0f, h / 2.0f + 12.0f}, {0.0f, 0.5f});
    if (knownResource && !content.resourceData().dir[res].empty()) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(content.resourceData().dir[res]);
        icon->setScale(0.5f);
        icon->setAnchorPoint({0.0f, 0.5f});
        icon->setPosition(30.0f, h / 2.0f - 16.0f);
        right->addChild(icon);
    }
    PopupWidgets::addLabel(right, PopupWidgets::grouped(e.needResEa), display, 18.0f,
                           {w / 2.0f - 10.0f, h / 2.0f - 18.0f}, {1.0f, 0.5f});
    PopupWidgets::addLabel(right, "kg", display, 14.0f,
                           {PopupWidgets::unitX(w - 180.0f, w / 2.0f - 10.0f), h / 2.0f - 18.0f}, {0.0f, 0.5f});
    row.addPrice(e.price);

    const engine::Vec2 place{w / 2.0f + 110.0f, h / 2.0f};
    // This reference stays valid because m_rows is not resized while rows are added.
    RowWidgets& widgets = m_rows[static_cast<std::size_t>(i)];
    widgets.ownedKey = e.isBuy;
    ScrollMenu* buy = addRowButton(
        right, PopupWidgets::captioned("btn_03.png", text(m_member.buyRow), font, 24.0f),
        [this](CustomMenuSprite* sender) { buyItem(sender); }, place);
    // The tag goes on the item inside the menu, since the callback hands over the item and
    // buyItem() reads the row from its tag.
    buy->getChildren().front()->setTag(i);
    buy->getChildren().front()->setName("buy_" + std::to_string(i));
    widgets.buy = buy;

    // A negative selectRow means the member offers no choice among owned entries; the marker then
    // means "owned" instead of "in use".
    const bool selectable = m_member.selectRow >= 0;
    engine::Sprite* marker =
        PopupWidgets::captioned(selectable ? "btn_05.png" : "btn_04.png", text(m_member.ownedRow), font, 24.0f);
    marker->setPosition(place);
    marker->setName((selectable ? "inuse_" : "owned_") + std::to_string(i));
    right->addChild(marker);
    widgets.owned = marker;

    if (selectable) {
        ScrollMenu* select = addRowButton(
            right, PopupWidgets::captioned("btn_04.png", text(m_member.selectRow), font, 24.0f),
            [this](CustomMenuSprite* sender) { selectItem(sender); }, place);
        select->getChildren().front()->setTag(i);
        select->getChildren().front()->setName("select_" + std::to_string(i));
        widgets.select = select;
    }
}

// Leaves one widget visible in each row. With rows 0 to 4 owned and 3 selected, row 3 shows the
// marker, rows 0, 1, 2 and 4 the select button, and row 5 the buy button.
void UpgradePopup::refresh(float /*dt*/) {
    const bool selectable = m_member.selectRow >= 0;
    const int selected = selectable ? selection() : -1;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const RowWidgets& widgets = m_rows[static_cast<std::size_t>(i)];
        const bool owned = isOwned(i);
        if (widgets.buy != nullptr) widgets.buy->setVisible(!owned);
        if (selectable) {
            if (widgets.owned != nullptr) widgets.owned->setVisible(owned && i == selected);
            if (widgets.select != nullptr) widgets.select->setVisible(owned && i != selected);
        } else if (widgets.owned != nullptr) {
            widgets.owned->setVisible(owned);
        }
    }
}

void UpgradePopup::showDialog(UpgradeDialog dialog) {
    // The enumerator is the index into the member's dialog texts, so both must keep the same
    // order.
    const UpgradeMember::TextRows rows = m_member.dialogs[static_cast<std::size_t>(dialog)];
    showMessage(text(rows.title), text(rows.message));
    C_SOUND_MGR::playEfsoundIfReady(dialog == UpgradeDialog::Bought ? PopupWidgets::kSoundSuccess
                                                                    : PopupWidgets::kSoundRefused);
}

void UpgradePopup::buyItem(engine::Node* sender) {
    if (sender != nullptr) {
        buyItem(sender->getTag());
    }
}

// Checks everything before changing anything: a refused purchase ends after its dialog with money,
// resources and selection untouched.
void UpgradePopup::buyItem(int i) {
    // An entry owned already is never paid for twice (its buy button is gone by the next frame).
    if (i < 0 || i >= m_member.rows || isOwned(i)) {
        return;
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    PrefsStore* store = PrefsStore::getInstance();
    const UpgradeEntry e = m_member.entry(i);
    const double money = dm->getMoney();
    const int rank = store->getIntegerForKey(FixedKeys::kSelectedRank);
    const int held = dm->getResource(e.needResType);
    const bool previousOwned = i == 0 || isOwned(i - 1);

    // The comparisons are strict, so an exact amount is enough: a price of 500 with 500 in hand
    // passes.
    const UpgradeDialog dialog = dialogFor(previousOwned, e.price > money, e.needResEa > held, e.needRank > rank);
    showDialog(dialog);
    if (dialog != UpgradeDialog::Bought) {
        return;
    }
    // Lives to the end of the method and so spans all the changes below.
    const auto batch = PrefsStore::init().batch();
    dm->minMoney(e.price);
    dm->minResource(e.needResType, e.needResEa);
    if (m_member.after == UpgradeMember::AfterPurchase::Capacity) {
        // The capacity is stored as a whole number, dropping a fraction in performance.
        store->setIntegerForKey(FixedKeys::kWarehouseMax, static_cast<int>(e.performance));
    }
    if (!e.isBuy.empty()) {
        store->setBoolForKey(e.isBuy.c_str(), true);
    }
    // Buying also makes the entry the current one, even for members that have no select button.
    store->setIntegerForKey(m_member.selectionKey, i);
    // The rates are recomputed after the selection moved, so the new entry counts at once.
    switch (m_member.after) {
        case UpgradeMember::AfterPurchase::Speed: dm->initSpeed(); break;
        case UpgradeMember::AfterPurchase::Extraction: dm->initResSpeed(); break;
        case UpgradeMember::AfterPurchase::Capacity: break;
    }
}

void UpgradePopup::selectItem(engine::Node* sender) {
    if (sender != nullptr) {
        selectItem(sender->getTag());
    }
}

// Ignores rows not yet owned and members without a choice. The selection is stored before
// initSpeed() so that the recalculation follows it.
void UpgradePopup::selectItem(int i) {
    if (m_member.selectRow < 0 || !isOwned(i)) {
        return;
    }
    showMessage(text(m_member.selectDialog.title), text(m_member.selectDialog.message));
    C_SOUND_MGR::playEfsoundIfReady(PopupWidgets::kSoundSuccess);
    PrefsStore::getInstance()->setIntegerForKey(m_member.selectionKey, i);
    C_DATA_MANAGER::getInstance()->initSpeed();
}

}  // namespace hullcraft
