/*
 * Tests the popup class shared by ship, engine, booster, extract and warehouse upgrades, whose
 * differences come from the member description it was opened with. A purchase needs the entry
 * before it to be owned, then enough money, resource and rank, and a refusal names exactly what is
 * short. The tests write ownership and amounts straight into the store and data manager, call
 * buyItem and compare the dialog rows with those expected for that member. Since the store
 * outlives a popup within a test, loops that reuse entries undo ownership that would disturb the
 * next step.
 */
#include <string>

#include "PopupFixture.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "popups/UpgradePopups.h"

using namespace hullcraft;
using popup_tests::PopupFixture;

namespace {

constexpr const char* kSuccess = "sounds/success.mp3";
// Played for every kind of refusal, so the dialog rows are what tells one reason from another.
constexpr const char* kRefused = "sounds/miracle.mp3";

class UpgradePopups : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        prefs().setBoolForKey("effectsound", true);
    }
    // Sets the flag directly, without the payment, selection or speed update that a purchase
    // brings.
    static void own(const UpgradePopup* popup, int i, bool owned = true) {
        prefs().setBoolForKey(popup->member().entry(i).isBuy.c_str(), owned);
    }
    // Exactly what entry i asks for, less one of each thing marked short.
    static void provide(const UpgradeEntry& e, bool moneyShort, bool resourceShort, bool rankShort) {
        // Taking one off is meaningful when the entry asks for more than zero; a requirement of 0
        // would be set to -1. Tests therefore pick entries whose relevant requirements are
        // positive.
        setMoney(e.price - (moneyShort ? 1.0 : 0.0));
        setResource(e.needResType, e.needResEa - (resourceShort ? 1 : 0));
        prefs().setIntegerForKey("selected_rank", e.needRank - (rankShort ? 1 : 0));
    }
};

TEST_F(UpgradePopups, EachShortfallCombinationShowsItsOwnDialogAndExactAmountsBuy) {
    // A true flag means short. Seven cases refuse and the last one, with nothing short, buys.
    struct Case { bool money, resource, rank; int title, message; };
    // Ship rows; every case starts with the ship before owned.
    for (auto [money, resource, rank, title, message] :
         {Case{true, false, false, 11, 12}, Case{false, true, false, 13, 14}, Case{false, false, true, 15, 16},
          Case{true, true, false, 17, 18}, Case{true, false, true, 19, 20}, Case{false, true, true, 21, 22},
          Case{true, true, true, 23, 24}, Case{false, false, false, 9, 10}}) {
        auto* popup = open<UpgradePopup>(ManagementPopupId::Ship);
        // Without ship 1 the previous-not-owned dialog would come up instead of the shortfall
        // ones.
        own(popup, 1);
        const UpgradeEntry e = popup->member().entry(2);
        ASSERT_GT(e.needRank, 0);
        provide(e, money, resource, rank);
        const double moneyBefore = dm().getMoney();
        const int heldBefore = dm().getResource(e.needResType);
        testing_support::StoreCommits commits;
        popup->buyItem(2);
        // Read straight after the purchase, before answering the dialog and the cleanup below can
        // write to the store.
        const int committed = commits.count();
        const std::string what = std::string("money ") + (money ? "short" : "ok") + ", resource " +
                                 (resource ? "short" : "ok") + ", rank " + (rank ? "short" : "ok");
        const bool bought = !money && !resource && !rank;
        EXPECT_EQ(lastEffect(), bought ? kSuccess : kRefused) << what;
        EXPECT_EQ(answerDialog(), rows(popup, title, message)) << what;
        EXPECT_EQ(popup->isOwned(2), bought) << what;
        // The bought case held exactly the price and the required resource, so both must end at 0;
        // a refusal must leave them alone.
        EXPECT_EQ(dm().getMoney(), bought ? 0.0 : moneyBefore) << what;
        EXPECT_EQ(dm().getResource(e.needResType), bought ? 0 : heldBefore) << what;
        EXPECT_EQ(prefs().getIntegerForKey("selected_ship"), bought ? 2 : 0) << what;
        EXPECT_EQ(committed, bought ? 1 : 0) << what << ": a purchase reaches the disk in one step";
        // Ownership and selection go back to the starting state, so that a case does not depend on
        // what an earlier one bought.
        own(popup, 2, false);
        prefs().setIntegerForKey("selected_ship", 0);
        popup->doClose(nullptr);
    }
}

TEST_F(UpgradePopups, AnEntryOwnedAlreadyIsNeverPaidForAgain) {
    auto* popup = open<UpgradePopup>(ManagementPopupId::Booster);
    own(popup, 1);
    // With the largest balance allowed, lack of money cannot be the reason that nothing happens.
    setMoney(C_DATA_MANAGER::kMoneyMax);
    popup->buyItem(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(dm().getMoney(), C_DATA_MANAGER::kMoneyMax);
}

TEST_F(UpgradePopups, BuyingPastAnEntryNotOwnedShowsOnlyThePreviousNotOwnedDialog) {
    auto* popup = open<UpgradePopup>(ManagementPopupId::Ship);
    own(popup, 1);
    setMoney(C_DATA_MANAGER::kMoneyMax);
    // Together with the money and the rank this removes the other reasons for refusing ship 3,
    // leaving just the missing ship 2.
    for (int r = 0; r < 19; ++r) setResource(r, 1'000'000);
    prefs().setIntegerForKey("selected_rank", 15);
    popup->buyItem(3);
    EXPECT_EQ(answerDialog(), rows(popup, 7, 8));
    EXPECT_EQ(dialog(), nullptr) << "one dialog only";
    EXPECT_FALSE(popup->isOwned(3));
    EXPECT_EQ(dm().getMoney(), C_DATA_MANAGER::kMoneyMax);
}

struct Member {
    ManagementPopupId id;
    // Pairs of text rows, title first and message second, for the previous entry missing, a
    // completed purchase and everything short at once.
    int previous[2], bought[2], allShort[2];
};

TEST_F(UpgradePopups, TheFiveMembersUseTheirOwnDialogRowsAndAfterPurchaseSteps) {
    // The row numbers are not uniform: engine and warehouse start one lower than the others, and
    // extract skips a row in its last pair, 23 and 25. Warehouse also has to stay last, because
    // its purchase stores warehouse_max and the members before it expect to read 0.
    for (const Member& m : {Member{ManagementPopupId::Ship, {7, 8}, {9, 10}, {23, 24}},
                            Member{ManagementPopupId::Engine, {6, 7}, {8, 9}, {22, 23}},
                            Member{ManagementPopupId::Booster, {7, 8}, {9, 10}, {23, 24}},
                            Member{ManagementPopupId::Extract, {7, 8}, {9, 10}, {23, 25}},
                            Member{ManagementPopupId::Warehouse, {6, 7}, {8, 9}, {22, 23}}}) {
        const std::string name = managementPopupName(m.id);
        auto* popup = open<UpgradePopup>(m.id);
        EXPECT_TRUE(popup->isOwned(0)) << name << ": the first entry is always owned";
        EXPECT_EQ(popup->getTitleLabel()->getString(), popup->text(0)) << name;

        // Entry 1 is not owned yet, so this is refused for the missing predecessor whatever the
        // amounts are.
        popup->buyItem(2);
        EXPECT_EQ(answerDialog(), rows(popup, m.previous[0], m.previous[1])) << name;

        // The first entry that is short of everything at once.
        int k = 1;
        // The bound is tested first, so entry is not asked for an index past the last row. All
        // three requirements must be positive, otherwise taking one off would not make that
        // requirement short.
        while (k < popup->member().rows && !(popup->member().entry(k).needRank > 0 && popup->member().entry(k).price > 0 &&
                                             popup->member().entry(k).needResEa > 0)) {
            ++k;
        }
        ASSERT_LT(k, popup->member().rows) << name;
        // Owning everything before k gets past the predecessor rule. It is taken back after the
        // check, so that entry 1 can be bought below; when k is 1 neither loop does anything.
        for (int i = 1; i < k; ++i) own(popup, i);
        provide(popup->member().entry(k), true, true, true);
        popup->buyItem(k);
        EXPECT_EQ(answerDialog(), rows(popup, m.allShort[0], m.allShort[1])) << name;
        for (int i = 1; i < k; ++i) own(popup, i, false);

        // Both rates are taken right before the purchase, so a rise can come from entry 1 alone.
        const float speed = dm().getSpeed();
        const float drops = dm().getResSpeed();
        const UpgradeEntry e = popup->member().entry(1);
        provide(e, false, false, false);
        popup->buyItem(1);
        EXPECT_EQ(answerDialog(), rows(popup, m.bought[0], m.bought[1])) << name;
        EXPECT_TRUE(popup->isOwned(1)) << name;
        EXPECT_EQ(prefs().getIntegerForKey(popup->member().selectionKey), 1) << name;
        const bool travels = m.id == ManagementPopupId::Ship || m.id == ManagementPopupId::Engine ||
                             m.id == ManagementPopupId::Booster;
        // Comparing two booleans checks both directions: ship, engine and booster must raise the
        // speed, and extract and warehouse must not.
        EXPECT_EQ(dm().getSpeed() > speed, travels) << name << ": travel speed follows at once";
        EXPECT_EQ(dm().getResSpeed() > drops, m.id == ManagementPopupId::Extract) << name;
        const int capacity = prefs().getIntegerForKey("warehouse_max");
        if (m.id == ManagementPopupId::Warehouse) {
            EXPECT_EQ(capacity, static_cast<int>(e.performance)) << "warehouse_max is the entry's weight";
            EXPECT_EQ(capacity, C_STATIC_CLASS::getInstance()->warehouseData().weight[1]);
        } else {
            EXPECT_EQ(capacity, 0) << name << " changes no capacity";
        }
        popup->doClose(nullptr);
        harness.step();
    }
}

TEST_F(UpgradePopups, RowsShowBuyForEntriesNotOwnedAndTheOwnedMarkerForTheRest) {
    auto* popup = open<UpgradePopup>(ManagementPopupId::Engine);
    // Ownership changes after the rows were built, so a frame has to run before they show it.
    own(popup, 1);
    harness.step();
    EXPECT_TRUE(shown("owned_0"));
    EXPECT_TRUE(shown("owned_1"));
    EXPECT_FALSE(shown("buy_1"));
    EXPECT_TRUE(shown("buy_2"));
    EXPECT_FALSE(shown("owned_2"));
    // The select node must not exist at all for engines, which is stricter than being hidden.
    EXPECT_EQ(harness.find("select_1"), nullptr) << "only ships are selected";
    (void)popup;
}

TEST_F(UpgradePopups, SelectingAnOwnedShipMovesTheInUseMarkerAndRecomputesTheSpeed) {
    auto* popup = open<UpgradePopup>(ManagementPopupId::Ship);
    own(popup, 1);
    harness.step();
    EXPECT_TRUE(shown("inuse_0"));
    EXPECT_TRUE(shown("select_1"));
    EXPECT_FALSE(shown("select_0"));
    const float speed = dm().getSpeed();
    // The tap goes through the button, so this also covers its link to the selection. Speed was
    // read beforehand because ship 1 must raise it.
    harness.tap(centreOf("select_1"));
    EXPECT_EQ(lastEffect(), kSuccess);
    EXPECT_EQ(answerDialog(), rows(popup, 25, 26));
    EXPECT_EQ(prefs().getIntegerForKey("selected_ship"), 1);
    EXPECT_GT(dm().getSpeed(), speed);
    harness.step();
    EXPECT_TRUE(shown("inuse_1"));
    EXPECT_FALSE(shown("select_1"));
    EXPECT_FALSE(shown("inuse_0"));
    EXPECT_TRUE(shown("select_0"));
    EXPECT_FALSE(shown("select_2")) << "a ship not owned has only its buy button";
    EXPECT_TRUE(shown("buy_2"));
}

TEST_F(UpgradePopups, TheListOpensAtTheStoredSelection) {
    // Stored before opening, since the list takes its starting position from the selection.
    prefs().setIntegerForKey("selected_engine", 9);
    open<UpgradePopup>(ManagementPopupId::Engine);
    // clipsPoint is true for a point cut off by the scroll view. Entry 0 counts as owned and its
    // buy button is hidden, but the node still marks where the row lies: out of view, while row 9
    // is inside.
    EXPECT_TRUE(engine::ScrollView::clipsPoint(harness.find("buy_0"), centreOf("buy_0")));
    EXPECT_FALSE(engine::ScrollView::clipsPoint(harness.find("buy_9"), centreOf("buy_9")));
}

}  // namespace
