/*
 * Tests the shop's three tabs: warp packs bought with antimatter, the exchange of antimatter for
 * resources, and antimatter earned through an offerwall. Most tests set the stocks, open the shop,
 * tap its buttons and compare dialog titles with the popup's texts, then check what was paid and
 * received. The offerwall tests install a fake kit that records its calls and answers through the
 * event handler, so a collect runs from user name to query to spend and pays only on the confirmed
 * answer. The installed kit and the payback object are shared by the process, so both are cleared
 * around each test.
 */
#include <gtest/gtest.h>

#include <climits>

#include "content/C_STATIC_CLASS.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "game/GameBoot.h"
#include "platform/OfferwallEventHandler.h"
#include "platform/OfferwallKit.h"
#include "platform/OfferwallPayback.h"
#include "popups/AmountPanel.h"
#include "popups/C_POP_SHOP.h"
#include "popups/CustomPopup.h"
#include "popups/ManagementPopups.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"
#include "support/Harness.h"

using namespace hullcraft;
using testing_support::Harness;

namespace {

// An offerwall that holds `points` and answers a spend with `spendResult` (negative: refused).
class FakeOfferwall final : public OfferwallKit {
public:
    int points = 0;
    int spendResult = 0;
    // When false, the spend stays open until the test calls answerSpend itself, which imitates a
    // confirmation that arrives late.
    bool answerSpendAtOnce = true;
    // Holds one line per call with its arguments, so order and values can be compared in one go.
    std::vector<std::string> calls;
    // Belongs to the caller of setEventHandler. It is null until then, which is why each answer
    // checks it first.
    OfferwallEventHandler* handler = nullptr;

    void setEventHandler(OfferwallEventHandler* h) override { handler = h; }
    void setUserName(const std::string& id) override { calls.push_back("user " + id); }
    void showAdList(const std::string& title) override { calls.push_back("list " + title); }
    // Answers within the call itself, so a single tap on collect can run the whole chain without
    // waiting for a frame.
    void queryPoint(int id) override {
        calls.push_back("query " + std::to_string(id));
        if (handler) handler->onReturnQueryPoint(id, points);
    }
    void purchaseItem(int p, const std::string& item, int id) override {
        calls.push_back("spend " + std::to_string(p) + " " + item + " " + std::to_string(id));
        if (answerSpendAtOnce) answerSpend(id);
    }
    // Public so that a test can send an answer late or send the same one twice.
    void answerSpend(int id) {
        if (handler) handler->onReturnPurchaseItem(id, spendResult, 7);
    }
};

class ShopPopup : public testing::Test {
protected:
    void SetUp() override {
        GameBoot::prepare();
        // The payback is a single shared instance; a spend still waiting from another test must
        // not reach this one.
        OfferwallPayback::instance().reset();
        scene = engine::Scene::create();
        harness.run(scene);
        PrefsStore::getInstance()->setBoolForKey("effectsound", true);
    }
    void TearDown() override {
        // The fakes are local to the test bodies and are gone by now, so the shared pointer to
        // them is dropped.
        OfferwallKit::install(nullptr);
        OfferwallPayback::instance().reset();
    }

    static C_DATA_MANAGER& dm() { return *C_DATA_MANAGER::getInstance(); }
    static int antimatter() { return dm().getResource(NAMEINFO::RES_ANTIMATTER); }
    // Adds the difference to what is held, so a lower target becomes a negative amount: from 10 to
    // 3 adds -7.
    static void setAntimatter(int n) { dm().addResource(NAMEINFO::RES_ANTIMATTER, n - antimatter(), true); }
    static void setWarpItems(int n) {
        // Takes away everything held first, so the count ends at n whatever it was before.
        dm().minWarfEa(dm().getWarfEa());
        dm().addWarfEa(n);
    }
    // Drops the const so that a test can set an exchange rate of its own in the table that the
    // popup reads.
    static RESOURCE_DATA& resources() {
        return const_cast<RESOURCE_DATA&>(C_STATIC_CLASS::getInstance()->resourceData());
    }

    C_POP_SHOP* open() {
        scene->addChild(createManagementPopup(ManagementPopupId::Shop), 2000);
        harness.step();
        // Only what happens after opening is of interest; the calls made by opening are thrown
        // away.
        harness.backend().audio().clear();
        harness.backend().system().clear();
        harness.host().clear();
        return static_cast<C_POP_SHOP*>(harness.find(ManagementPopup::kNodeName));
    }
    void close() {
        // Does nothing when no shop is open, so closing twice does no harm.
        if (auto* popup = static_cast<ManagementPopup*>(harness.find(ManagementPopup::kNodeName))) popup->doClose(nullptr);
        harness.step();
    }
    engine::Vec2 centreOf(const std::string& name) {
        const engine::Rect box = Harness::worldBox(harness.find(name));
        return {box.getMidX(), box.getMidY()};
    }
    void tapNode(const std::string& name) {
        ASSERT_NE(harness.find(name), nullptr) << name;
        ASSERT_TRUE(Harness::isShown(harness.find(name))) << name;
        harness.tap(centreOf(name));
        // Gives the tap 0.3 s of frames to take effect, so callers can look up or tap what it
        // opened straight away.
        harness.stepSeconds(0.3f);
    }
    CustomPopup* dialog() { return static_cast<CustomPopup*>(harness.find(CustomPopup::kNodeName)); }
    // A missing dialog yields a readable marker, so the title comparison fails with a message and
    // not with a null access.
    std::string dialogTitle() { return dialog() != nullptr ? dialog()->getTitle() : "(no dialog)"; }
    void answer(const char* button) {
        tapNode(button);
        harness.step();
    }
    // Opens the exchange tab with row `resource` in view.
    void showTrade(C_POP_SHOP* popup, int resource) {
        tapNode("tab_2");
        auto* list = popup->getPage(C_POP_SHOP::ExchangeTab).view;
        // Counts 100 units per row from the top offset, so row 5 is reached at the top offset plus
        // 500.
        list->setContentOffset({0.0f, list->getTopOffset().y + 100.0f * static_cast<float>(resource)});
        harness.step();
    }

    Harness harness;
    engine::Scene* scene = nullptr;
};

TEST_F(ShopPopup, WarpPacksKeepTheirLimitsAndPrices) {
    enum Outcome { TooMany, NotEnough, Bought };
    struct Case { int pack; int held; int antimatter; Outcome outcome; };
    for (auto [pack, held, money, outcome] :
         {Case{0, 89, 500, Bought}, Case{0, 90, 5000, TooMany}, Case{0, 0, 499, NotEnough}, Case{3, 0, 2000, Bought},
          Case{3, 1, 5000, TooMany}, Case{1, 69, 1000, Bought}, Case{2, 40, 5000, TooMany}}) {
        setWarpItems(held);
        setAntimatter(money);
        C_POP_SHOP* popup = open();
        // The texts of a pack follow one another from firstText: the title for too many, at +2 the
        // one for too little antimatter, at +4 the question. The notice after the purchase has its
        // own index.
        const C_POP_SHOP::WarpPack& p = C_POP_SHOP::warpPacks()[static_cast<std::size_t>(pack)];
        tapNode("shop_buy_" + std::to_string(pack));
        const std::string where = "pack " + std::to_string(pack) + " with " + std::to_string(held);
        switch (outcome) {
            case TooMany: EXPECT_EQ(dialogTitle(), popup->text(p.firstText)) << where; break;
            case NotEnough: EXPECT_EQ(dialogTitle(), popup->text(p.firstText + 2)) << where; break;
            case Bought:
                EXPECT_EQ(dialogTitle(), popup->text(p.firstText + 4)) << where;
                ASSERT_NE(harness.find("popup_cancel"), nullptr) << "the purchase asks first";
                answer("popup_ok");
                EXPECT_EQ(dialogTitle(), popup->text(p.doneText)) << where;
                EXPECT_EQ(harness.hostCalls().back(), std::string("igawAdbrixRT(") + p.analytics + ")");
                EXPECT_EQ(harness.effectsPlayed().back(), "sounds/warf.mp3");
                break;
        }
        // A refusal must change neither count; a purchase adds the pack's items and takes exactly
        // its price.
        EXPECT_EQ(dm().getWarfEa(), outcome == Bought ? held + p.items : held) << where;
        EXPECT_EQ(antimatter(), outcome == Bought ? money - p.price : money) << where;
        EXPECT_LE(dm().getWarfEa(), 99);
        // Every outcome ends with one dialog open, the refusal or the notice of the purchase, and
        // OK closes either.
        answer("popup_ok");
        close();
    }
}

TEST_F(ShopPopup, CancellingAPackPaysNothing) {
    setWarpItems(0);
    // More than the 2000 that is enough for this pack, so the tap reaches the question and only
    // the cancel prevents the purchase.
    setAntimatter(3000);
    open();
    tapNode("shop_buy_3");
    answer("popup_cancel");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(dm().getWarfEa(), 0);
    EXPECT_EQ(antimatter(), 3000);
}

TEST_F(ShopPopup, ExchangingThreeAntimatterAtARateOf250Adds750Kg) {
    // The rate is set in the table before the shop opens: 3 antimatter at 250 kg each give 750 kg
    // and leave 7 of the 10.
    resources().change[5] = 250;
    // Rank 5 is the lowest rank that may exchange, as the next test shows.
    PrefsStore::getInstance()->setIntegerForKey("selected_rank", 5);
    setAntimatter(10);
    const int before = dm().getResource(5);
    C_POP_SHOP* popup = open();
    showTrade(popup, 5);
    tapNode("shop_trade_5");
    ASSERT_NE(popup->getAmountPanel(), nullptr);
    harness.type("3");
    tapNode("amount_confirm");
    EXPECT_EQ(dm().getResource(5), before + 750);
    EXPECT_EQ(antimatter(), 7);
    EXPECT_EQ(dialogTitle(), popup->text(86));
    EXPECT_EQ(popup->getAmountPanel(), nullptr) << "a done exchange closes the panel";
}

TEST_F(ShopPopup, TheExchangeIsRefusedAtRankFourOrLessWhateverTheAntimatter) {
    struct Case { int rank; int antimatter; int title; };
    // Ranks 0 and 4 are refused with text 72 although there is plenty of antimatter. Rank 5 passes
    // that check and, with nothing to trade, gets the other refusal, text 74.
    for (auto [rank, money, title] : {Case{0, 100000, 72}, Case{4, 100000, 72}, Case{5, 0, 74}}) {
        PrefsStore::getInstance()->setIntegerForKey("selected_rank", rank);
        setAntimatter(money);
        C_POP_SHOP* popup = open();
        showTrade(popup, 0);
        tapNode("shop_trade_0");
        EXPECT_EQ(dialogTitle(), popup->text(title)) << "rank " << rank;
        EXPECT_EQ(popup->getAmountPanel(), nullptr);
        EXPECT_EQ(harness.effectsPlayed().back(), "sounds/miracle.mp3");
        answer("popup_ok");
        close();
    }
}

TEST_F(ShopPopup, TypedAmountsThatCannotBeTradedLeaveThePanelOpen) {
    PrefsStore::getInstance()->setIntegerForKey("selected_rank", 9);
    setAntimatter(20);
    struct Case { const char* typed; int title; };
    // 21 is one more than the 20 held. The number beyond 32 bits must also count as too much (84)
    // and not as an unreadable amount (82).
    for (auto [typed, title] : {Case{"0", 82}, Case{"abc", 82}, Case{"-4", 82}, Case{"21", 84}, Case{"99999999999", 84}}) {
        C_POP_SHOP* popup = open();
        showTrade(popup, 1);
        tapNode("shop_trade_1");
        harness.type(typed);
        tapNode("amount_confirm");
        EXPECT_EQ(dialogTitle(), popup->text(title)) << "typed " << typed;
        EXPECT_NE(popup->getAmountPanel(), nullptr) << "typed " << typed;
        EXPECT_EQ(antimatter(), 20);
        answer("popup_ok");
        // The panel is still open here, so closing the shop has to take it along before the next
        // round.
        close();
    }
}

TEST_F(ShopPopup, TheExchangeYieldIsTakenIn64BitsAndSaturates) {
    struct Case { int32_t n; int32_t change; int32_t want; };
    // 100000 x 100000 is 10,000,000,000, far above the 32-bit limit of 2,147,483,647, so the yield
    // stops there. A rate of 0 yields nothing.
    for (auto [n, change, want] : {Case{3, 250, 750}, Case{1, 1, 1}, Case{100000, 100000, INT32_MAX},
                                   Case{INT32_MAX, 5000, INT32_MAX}, Case{2, 0, 0}}) {
        EXPECT_EQ(C_POP_SHOP::exchangeYield(n, change), want) << n << " x " << change;
    }
    // 3 x 2,000,000,000 already passes the limit, and the 1000 held come on top, so both the yield
    // and the addition to the stock have to be capped.
    resources().change[0] = 2000000000;
    PrefsStore::getInstance()->setIntegerForKey("selected_rank", 9);
    setAntimatter(3);
    dm().addResource(0, 1000 - dm().getResource(0), true);
    C_POP_SHOP* popup = open();
    showTrade(popup, 0);
    tapNode("shop_trade_0");
    harness.type("3");
    tapNode("amount_confirm");
    EXPECT_EQ(dm().getResource(0), INT32_MAX) << "the count stops at its limit instead of wrapping";
    // The full 3 antimatter are paid even though the yield was cut off at the limit.
    EXPECT_EQ(antimatter(), 0);
}

TEST_F(ShopPopup, CollectingWithNoPointsShowsTheNothingToCollectBox) {
    setAntimatter(5);
    C_POP_SHOP* popup = open();  // the desktop offerwall: never any points
    tapNode("tab_3");
    tapNode("shop_free_collect");
    ASSERT_EQ(harness.backend().system().messageBoxes().size(), 1u);
    // The pair is the box's title and then its message, so text 92 is the title here.
    EXPECT_EQ(harness.backend().system().messageBoxes()[0],
              (std::pair<std::string, std::string>{popup->text(92), popup->text(91)}));
    EXPECT_EQ(antimatter(), 5);
}

TEST_F(ShopPopup, OfferwallPointsArePaidOnlyOnceTheirSpendIsConfirmed) {
    struct Case { int spendResult; int paid; std::string box; };
    // Only a negative result refuses the spend; 0 and 12 both confirm it and pay the 40 points.
    for (const Case& c : {Case{-1, 0, "Not enough coin!"}, Case{0, 40, ""}, Case{12, 40, ""}}) {
        FakeOfferwall kit;
        kit.points = 40;
        kit.spendResult = c.spendResult;
        OfferwallKit::install(&kit);
        setAntimatter(5);
        C_POP_SHOP* popup = open();
        tapNode("tab_3");
        tapNode("shop_free_collect");
        // The order matters: the user name is set before the query, and the spend asks for all 40
        // points the query returned, under the same id 123.
        EXPECT_EQ(kit.calls, (std::vector<std::string>{"user " + dm().getUUID(), "query 123", "spend 40 payback 123"}));
        EXPECT_EQ(antimatter(), 5 + c.paid) << "spend result " << c.spendResult;
        ASSERT_EQ(harness.backend().system().messageBoxes().size(), 1u);
        const auto& box = harness.backend().system().messageBoxes()[0];
        if (c.paid == 0) {
            EXPECT_EQ(box, (std::pair<std::string, std::string>{"Error", c.box}));
        } else {
            EXPECT_EQ(box.first, popup->text(90));
            EXPECT_NE(box.second.find("40"), std::string::npos) << box.second;
            EXPECT_EQ(harness.hostCalls().back(), "igawAdbrixRT(TNKAD_GET_REWARD_40)");
        }
        kit.answerSpend(123);  // a second answer for the same spend
        EXPECT_EQ(antimatter(), 5 + c.paid) << "never paid twice";
        close();
        // The fake ends with this round, so it is uninstalled before its scope closes.
        OfferwallKit::install(nullptr);
    }
}

TEST_F(ShopPopup, ASpendConfirmedAfterTheShopClosedStillPays) {
    FakeOfferwall kit;
    kit.points = 25;
    // Holds the answer back, so the spend is still open while the shop is closed.
    kit.answerSpendAtOnce = false;
    OfferwallKit::install(&kit);
    setAntimatter(0);
    open();
    tapNode("tab_3");
    tapNode("shop_free_collect");
    tapNode("shop_free_collect");  // asked again while the first spend waits
    // Only the spend is counted: the second tap may ask for the points again but must not spend
    // them twice.
    EXPECT_EQ(std::count(kit.calls.begin(), kit.calls.end(), "spend 25 payback 123"), 1);
    close();
    // The popup no longer exists at this point, so the payment cannot depend on it.
    kit.answerSpend(123);
    EXPECT_EQ(antimatter(), 25);
}

TEST_F(ShopPopup, OfferwallButtonsOpenTheirOfferwalls) {
    FakeOfferwall kit;
    OfferwallKit::install(&kit);
    C_POP_SHOP* popup = open();
    tapNode("tab_3");
    tapNode("shop_free_open_0");
    EXPECT_EQ(kit.calls.back(), "list " + popup->text(88));
    EXPECT_EQ(harness.hostCalls().back(), "igawAdbrixRT(TNKAD_OPEN)");
    tapNode("shop_free_open_1");
    // The second offerwall opens through the host and not through the kit. The last two host calls
    // are compared in order, the opening first and its analytics event after it.
    const std::vector<std::string> tail(harness.hostCalls().end() - 2, harness.hostCalls().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"igaworksPop()", "igawAdbrixRT(IGAWORKS_OPEN)"}));
}

TEST_F(ShopPopup, TabsShowOneListAtATimeAndTheHeaderFollowsTheAntimatter) {
    setAntimatter(1234);
    C_POP_SHOP* popup = open();
    // The opening title is text 1, although the warp list shows; only a tapped tab sets the title
    // to text 7 + k.
    EXPECT_EQ(popup->getTitleLabel()->getString(), popup->text(1));
    EXPECT_EQ(static_cast<engine::Label*>(harness.find("antimatter_held"))->getString(), "1,234 kg");
    // The warp tab comes last, so it is also reached by switching back and not only by opening the
    // shop.
    for (int k : {C_POP_SHOP::ExchangeTab, C_POP_SHOP::FreeTab, C_POP_SHOP::WarpTab}) {
        tapNode("tab_" + std::to_string(k));
        // Runs over the tab values as numbers, so the three tabs have to stay consecutive, from
        // WarpTab to FreeTab.
        for (int other = C_POP_SHOP::WarpTab; other <= C_POP_SHOP::FreeTab; ++other) {
            const bool on = other == k;
            EXPECT_EQ(Harness::isShown(popup->getPage(static_cast<C_POP_SHOP::Tab>(other)).view), on) << k << " " << other;
            EXPECT_EQ(Harness::isShown(popup->getTabBar()->getOnImage(other)), on);
        }
        EXPECT_EQ(popup->getTitleLabel()->getString(), popup->text(7 + k));
    }
    setAntimatter(99);
    // The header takes up the new stock on the next frame, with no tap needed.
    harness.step();
    EXPECT_EQ(static_cast<engine::Label*>(harness.find("antimatter_held"))->getString(), "99 kg");
}

}  // namespace
