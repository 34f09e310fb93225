/*
 * Sells ranks in sequence: every attempt is checked for shortfalls, paid for, then decided by a
 * roll. The stored per-rank flags are the shared state: buyItem sets one on success, isOwned reads
 * it, and refresh turns it into either a buy button or an owned marker. Because a rank requires
 * the flag of the one before it, the first row's flag can be set without a purchase so that the
 * chain has a start. Outcomes are expressed as Dialog values, which also select the text rows and
 * the sound.
 */
#include "popups/C_POP_RANK.h"

#include <cstdio>
#include <string>

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Random.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/CatalogueRow.h"
#include "popups/CustomMenuSprite.h"
#include "popups/PopupWidgets.h"
#include "popups/ScrollMenu.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {
constexpr int kRows = RANK_DATA::kCapacity;
constexpr engine::Color3B kFigureColour{156, 255, 0};
}  // namespace

C_POP_RANK* C_POP_RANK::create() { return make<C_POP_RANK>(); }

// A table is needed because the bit order differs from the enum order. Money and previous short
// gives 1 | 4 = 5, which picks MoneyAndPreviousShort, whose enum value is 6. Reordering Dialog
// leaves this table valid but shifts the text rows found by rowsOf.
C_POP_RANK::Dialog C_POP_RANK::shortfallDialog(bool moneyShort, bool distanceShort, bool previousShort) {
    // Bit 0 money, bit 1 distance, bit 2 previous rank.
    static constexpr Dialog kByShortfall[8] = {
        Dialog::Promoted,
        Dialog::MoneyShort,
        Dialog::DistanceShort,
        Dialog::MoneyAndDistanceShort,
        Dialog::PreviousShort,
        Dialog::MoneyAndPreviousShort,
        Dialog::DistanceAndPreviousShort,
        Dialog::AllShort,
    };
    return kByShortfall[(moneyShort ? 1 : 0) | (distanceShort ? 2 : 0) | (previousShort ? 4 : 0)];
}

C_POP_RANK::TextRows C_POP_RANK::rowsOf(Dialog dialog) {
    // Title and message rows come in pairs from row 6 on, in enum order: Failed (1) gives 8 and 9,
    // AllShort (8) gives 22 and 23. A new Dialog value therefore needs its pair of text rows at
    // the matching place.
    const int n = static_cast<int>(dialog);
    return {6 + 2 * n, 7 + 2 * n};
}

void C_POP_RANK::markFirstItemOwned() {
    const std::string& key = C_STATIC_CLASS::getInstance()->rankData().is_buy[0];
    if (!key.empty()) {
        PrefsStore::getInstance()->setBoolForKey(key.c_str(), true);
    }
}

// An index outside the list counts as not owned, so callers may pass one without checking first.
bool C_POP_RANK::isOwned(int i) const {
    return i >= 0 && i < kRows &&
           PopupWidgets::storedFlag(C_STATIC_CLASS::getInstance()->rankData().is_buy[static_cast<std::size_t>(i)]);
}

void C_POP_RANK::scrollmenu() {
    // Sized before the catalogue is built, because addRow stores its widgets by index into this
    // vector.
    m_rows.assign(kRows, RowWidgets{});
    makeCatalogue(kRows, FixedKeys::kSelectedRank, [this](int i) { addRow(i); });
}

void C_POP_RANK::addRow(int i) {
    const RANK_DATA& ranks = C_STATIC_CLASS::getInstance()->rankData();
    const auto n = static_cast<std::size_t>(i);
    const CatalogueRow row = CatalogueRow::add(getListContainer(), kRows, i);
    const std::string& display = PopupWidgets::displayFont();
    const std::string& font = PopupWidgets::textFont();

    if (!ranks.icon_dir[n].empty()) {
        row.addPicture(ranks.icon_dir[n]);
    }
    row.addGrade(ranks.grade[n], false);
    row.addName(ranks.rank[n]);

    engine::Sprite* right = row.right;
    const float w = right->getContentSize().width;
    const float h = right->getContentSize().height;
    PopupWidgets::addLabel(right, text(2), font, 18.0f, {30.0f, h / 2.0f + 50.0f}, {0.0f, 0.5f}, kFigureColour);
    PopupWidgets::addLabel(right, std::to_string(ranks.percent[n]), display, 18.0f,
                           {w / 2.0f + 110.0f, h / 2.0f + 50.0f}, {1.0f, 0.5f}, kFigureColour);
    PopupWidgets::addLabel(right, "%", display, 14.0f,
                           {PopupWidgets::unitX(w - 60.0f, w / 2.0f + 110.0f), h / 2.0f + 50.0f}, {0.0f, 0.5f},
                           kFigureColour);
    PopupWidgets::addLabel(right, text(3), font, 18.0f, {30.0f, h / 2.0f + 12.0f}, {0.0f, 0.5f});
    PopupWidgets::addLabel(right, PopupWidgets::groupedReal(ranks.distance[n]), display, 18.0f,
                           {w / 2.0f, h / 2.0f - 18.0f}, {1.0f, 0.5f})
        ->setName("distance_" + std::to_string(i));
    PopupWidgets::addLabel(right, "km", display, 14.0f, {PopupWidgets::unitX(w - 170.0f, w / 2.0f), h / 2.0f - 18.0f},
                           {0.0f, 0.5f});
    row.addPrice(ranks.price[n]);

    const engine::Vec2 place{w / 2.0f + 110.0f, h / 2.0f};
    // The buy button and the owned marker share one place; refresh shows one and hides the other.
    RowWidgets& widgets = m_rows[n];
    ScrollMenu* buy = addRowButton(
        right, PopupWidgets::captioned("btn_03.png", text(4), font, 24.0f),
        [this](CustomMenuSprite* sender) { buyItem(sender); }, place);
    // The tag goes on the button inside the menu, since that button is the sender from which
    // buyItem reads the row.
    buy->getChildren().front()->setTag(i);
    buy->getChildren().front()->setName("buy_" + std::to_string(i));
    widgets.buy = buy;
    engine::Sprite* marker = PopupWidgets::captioned("btn_04.png", text(5), font, 24.0f);
    marker->setPosition(place);
    marker->setName("owned_" + std::to_string(i));
    right->addChild(marker);
    widgets.owned = marker;
}

void C_POP_RANK::refresh(float /*dt*/) {
    // Runs over the built rows rather than kRows, so it does nothing while the list is still
    // empty.
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const bool owned = isOwned(i);
        m_rows[static_cast<std::size_t>(i)].buy->setVisible(!owned);
        m_rows[static_cast<std::size_t>(i)].owned->setVisible(owned);
    }
}

void C_POP_RANK::showDialog(Dialog dialog) {
    const TextRows rows = rowsOf(dialog);
    showMessage(text(rows.title), text(rows.message));
    C_SOUND_MGR::playEfsoundIfReady(dialog == Dialog::Promoted ? PopupWidgets::kSoundSuccess
                                                               : PopupWidgets::kSoundRefused);
}

void C_POP_RANK::buyItem(engine::Node* sender) {
    if (sender != nullptr) {
        buyItem(sender->getTag());
    }
}

void C_POP_RANK::buyItem(int i) {
    // A rank reached is never paid for again (its buy button is gone by the next frame).
    if (i < 0 || i >= kRows || isOwned(i)) {
        return;
    }
    const RANK_DATA& ranks = C_STATIC_CLASS::getInstance()->rankData();
    const auto n = static_cast<std::size_t>(i);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const double price = ranks.price[n];
    // Rank 0 has no predecessor. Without the first test, isOwned(-1) would be false and rank 0
    // would be refused.
    const bool previousOwned = i == 0 || isOwned(i - 1);
    // Drawn on every attempt, refused or not, so the sequence of chances does not depend on refusals.
    const int roll = engine::Random::next() % 100;

    // Both comparisons are strict, so money or distance exactly equal to the requirement is
    // enough.
    const Dialog shortfall =
        shortfallDialog(price > dm->getMoney(), ranks.distance[n] > dm->getNowDistance(), !previousOwned);
    if (shortfall != Dialog::Promoted) {
        showDialog(shortfall);
        return;
    }
    // Held until the function returns, so it spans the payment, the log note and the stored rank.
    const auto batch = PrefsStore::init().batch();
    // Paid before the outcome is looked at, which is why a failed roll costs the same as a
    // promotion.
    dm->minMoney(price);
    dm->log().noteRank(roll <= ranks.percent[n]);
    char event[48];
    // With a percentage of 30, a roll of 30 promotes and 31 fails. The log note above uses the
    // same test; change both together.
    if (roll <= ranks.percent[n]) {
        showDialog(Dialog::Promoted);
        PrefsStore* store = PrefsStore::getInstance();
        // Two different numbers are stored: the rank's grade here, and its row index under the
        // selected-rank key below.
        store->setIntegerForKey(FixedKeys::kRankMax, ranks.grade[n]);
        if (!ranks.is_buy[n].empty()) {
            store->setBoolForKey(ranks.is_buy[n].c_str(), true);
        }
        store->setIntegerForKey(FixedKeys::kSelectedRank, i);
        std::snprintf(event, sizeof event, "RankUp_Success_%d", i);
    } else {
        showDialog(Dialog::Failed);
        std::snprintf(event, sizeof event, "RankUp_Fail_%d", i);
    }
    dm->AdbrixRetentionLog(event);
}

}  // namespace hullcraft
