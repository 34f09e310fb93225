// The ten trade popups as the player meets them: opened from the game scene's buttons, over a
// scene that hears no finger while they are open.
#include <algorithm>
#include <cmath>
#include <string>

#include "PopupFixture.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "game/C_GAME.h"
#include "game/GamePurchaseNotice.h"

using namespace hullcraft;
using popup_tests::PopupFixture;
using testing_support::Harness;

namespace {

// Index of the resource that SetUp stocks with 40 units. The "sellall_3" entry of the table names
// the same row, so the two must be changed together.
constexpr int kSilicon = 3;

// One row per popup. The strings are node names looked up in the running scene, except for
// analytics, which is compared with the popup's own name and with the call that reaches the host.
struct Entry {
    ManagementPopupId id;
    const char* button;     // on the game scene
    const char* analytics;  // the retention event of the popup
    const char* press;      // a list button that acts when tapped
};

// The press button has to be visible as soon as the popup opens, because the test does not scroll
// to it. It must also lead to a dialog or bring in money when tapped, given the state that SetUp
// prepares.
const Entry kEntries[] = {
    {ManagementPopupId::Ship, "btn_ship", "PopupShip", "buy_1"},
    {ManagementPopupId::Engine, "btn_engine", "PopupEngine", "buy_1"},
    {ManagementPopupId::Booster, "btn_booster", "PopupBooster", "buy_1"},
    {ManagementPopupId::Extract, "btn_extract", "PopupExtract", "buy_1"},
    {ManagementPopupId::Warehouse, "cargo_area", "PopupWarehouse", "buy_1"},
    {ManagementPopupId::Rank, "btn_rank", "PopupRank", "buy_1"},
    {ManagementPopupId::Material, "btn_material", "PopupMaterial", "buy_0"},
    {ManagementPopupId::Planet, "btn_planet", "PopupPlanet", "select_1"},
    {ManagementPopupId::Secret, "btn_secret", "PopupSecret", "select_1"},
    {ManagementPopupId::Resource, "resource_area", "PopupResource", "sellall_3"},
};

// Runs the real game scene, so popups are opened by tapping its buttons and not by creating them.
// The stored progress is written before the scene is built, which lets the scene and its popups
// start from it.
class PopupsFromGame : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        prefs().setBoolForKey("tutorial", true);
        // Something to act on in every list: a reached planet, a discovered secret, a stock to sell.
        const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
        // Exactly the distance of planet 1, which is enough to count as reached and gives
        // "select_1" of the planet list something to act on.
        prefs().setDoubleForKey("now_distance", content.planetData().distance[1]);
        prefs().setBoolForKey(content.secretData().is_open[1].c_str(), true);
        prefs().setIntegerForKey(content.resourceData().no[kSilicon].c_str(), 40);
        game = C_GAME::scene();
        harness.run(game);
        harness.stepSeconds(1.0f);
    }
    // Counts all nodes with the popup's name, because a plain lookup would not reveal a second
    // popup opened on top of the first.
    int popupsOpen() const {
        return static_cast<int>(harness.findAll([](engine::Node* n) { return n->getName() == ManagementPopup::kNodeName; }).size());
    }
    int leaderboardCalls() const {
        const auto& calls = harness.hostCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            // A prefix test: searching backwards from position 0 can match only at the start, so
            // the arguments after the name do not matter.
            return call.rfind("GooglePlayLeaderBoards", 0) == 0;
        }));
    }

    engine::Scene* game = nullptr;
};

TEST_F(PopupsFromGame, EachPopupOpensFromItsButtonIgnoresDragsBlocksTheSceneAndClosesCleanly) {
    // The ranking button opens none of the ten popups but calls the host, which makes it a good
    // probe for whether the scene hears touches. Its place is taken once, while nothing covers it.
    const engine::Vec2 ranking = centreOf("btn_ranking");
    for (const Entry& e : kEntries) {
        const std::string name = managementPopupName(e.id);
        ASSERT_NE(harness.find(e.button), nullptr) << name;
        harness.tap(centreOf(e.button));
        ASSERT_EQ(popupsOpen(), 1) << name << " opens from " << e.button;
        EXPECT_TRUE(dm().getPopup()) << name;
        auto* popup = static_cast<ManagementPopup*>(harness.find(ManagementPopup::kNodeName));
        EXPECT_EQ(popup->analyticsName(), e.analytics);
        EXPECT_EQ(harness.hostCalls().back(), std::string("igawAdbrixRT(") + e.analytics + ")") << name;

        // A finger that travels 31 points before it lifts over a button presses nothing.
        ASSERT_TRUE(shown(e.press)) << name << " " << e.press;
        // The point and the money are kept from before the drag, so drag and tap start from the
        // same spot and both results are measured against the same sum.
        const engine::Vec2 at = centreOf(e.press);
        const double money = dm().getMoney();
        // One point more than the 30 a list button tolerates, so the lift over the button may not
        // count as a press.
        harness.drag(at, at + engine::Vec2{0.0f, 31.0f}, 6);
        harness.step();
        EXPECT_EQ(dialog(), nullptr) << name << ": a drag is no tap";
        EXPECT_EQ(dm().getMoney(), money) << name << ": nothing sold";
        // The same button tapped does act: a dialog, or (selling all of an ordinary stock) the sale.
        harness.tap(at);
        EXPECT_TRUE(dialog() != nullptr || dm().getMoney() > money) << name << ": a tap acts";
        // Any dialog has to go first. Left open, it would take the taps that follow, and the
        // popup's own blocking would go untested.
        answerDialog();

        // The scene below hears nothing, not even its own buttons.
        const int calls = leaderboardCalls();
        harness.tap(ranking);
        // Every opener is tapped, including the one that opened this popup, so neither another
        // popup nor a second copy may appear.
        for (const Entry& other : kEntries) {
            harness.tap(centreOf(other.button));
        }
        EXPECT_EQ(leaderboardCalls(), calls) << name;
        EXPECT_EQ(popupsOpen(), 1) << name;

        harness.tap(centreOf("popup_close"));
        harness.step();
        EXPECT_EQ(popupsOpen(), 0) << name;
        EXPECT_FALSE(dm().getPopup()) << name << ": the close button clears the popup-open flag";
    }
    harness.tap(ranking);
    // The total is counted over the whole test, so 1 also confirms that none of the ten taps made
    // under a popup got through.
    EXPECT_EQ(leaderboardCalls(), 1) << "with the popups closed the scene hears its buttons again";
}

TEST_F(PopupsFromGame, APurchaseShowsOnTheGameSceneOnItsNextFrame) {
    const SHIP_DATA& ships = C_STATIC_CLASS::getInstance()->shipData();
    // The player gets the exact price and the exact material, so a check that asked for more than
    // the price would fail here.
    setMoney(ships.price[1]);
    setResource(ships.need_res_type[1], ships.need_res_ea[1]);
    const float speed = dm().getSpeed();
    harness.tap(centreOf("btn_ship"));
    harness.tap(centreOf("buy_1"));
    // The speed has risen before the dialog is answered: the purchase happens on the tap and the
    // dialog only reports it.
    EXPECT_GT(dm().getSpeed(), speed);
    harness.stepSeconds(0.3f);
    harness.tap(centreOf("popup_ok"));
    harness.tap(centreOf("popup_close"));
    harness.step(2);
    EXPECT_EQ(prefs().getIntegerForKey("selected_ship"), 1);
    EXPECT_TRUE(harness.showsText(std::to_string(ships.grade[1]))) << "the ship button's grade follows";
}

// A fresh game scene at the start of the journey, where no arrival comes between the purchases.
class PurchaseNotices : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        prefs().setBoolForKey("tutorial", true);
        harness.run(C_GAME::scene());
        // Waits half a second past the moment the explanation is due, so that it is there to be
        // answered and cannot turn up later over a purchase.
        harness.stepSeconds(C_GAME::kExplainSeconds + 0.5f);
        answerDialog();  // the section's explanation
    }
};

// Each purchase says what it changed, by the value it moved, once its popup closes; the value's
// label pulses once.
TEST_F(PurchaseNotices, APurchaseShowsWhatItChangedByTheHudValueItMoved) {
    // The record is the number in the buy button's name, and value is the label beside which the
    // notice must appear. Two of the cases share weight_label.
    struct Case { const char* button; int record; const char* want; const char* value; };
    for (auto [button, record, want, value] :
         {Case{"btn_engine", 1, "+0.003 km/s", "speed_label"}, Case{"btn_extract", 1, "+20% extraction", "weight_label"},
          Case{"cargo_area", 1, "+300 kg hold", "weight_label"},
          Case{"btn_material", 3, "+20% warp distance", "warf_label"}}) {
        // Stocks are set anew for each case, so one purchase cannot leave the next one short.
        setMoney(1e6);
        setResource(NAMEINFO::RES_ANTIMATTER, 1000);
        for (int r = 0; r < 3; ++r) {
            setResource(r, 60);  // enough for each price, well inside the hold
        }
        harness.tap(centreOf(button));
        harness.tap(centreOf("buy_" + std::to_string(record)));
        const std::string answered = answerDialog();
        SCOPED_TRACE(answered);
        harness.step();
        // The dialog is answered but the popup still covers the scene. A notice started now would
        // run unseen, so it has to wait for the close.
        EXPECT_EQ(harness.find(GamePurchaseNotice::kNoticeName), nullptr) << button << ": nothing while the popup is open";
        harness.tap(centreOf("popup_close"));
        harness.step(2);
        auto* notice = dynamic_cast<engine::Label*>(harness.find(GamePurchaseNotice::kNoticeName));
        ASSERT_NE(notice, nullptr) << button;
        EXPECT_EQ(notice->getString(), want) << button;
        EXPECT_TRUE(Harness::isShown(notice)) << button;
        const engine::Rect label = Harness::worldBox(harness.find(value));
        const engine::Rect box = Harness::worldBox(notice);
        EXPECT_LT(std::abs(box.getMidY() - label.getMidY()), 70.0f) << button << ": beside " << value;
        EXPECT_GE(box.getMinX(), 0.0f) << button;
        EXPECT_LE(box.getMaxX(), harness.winSize().width) << button;
        EXPECT_GT(harness.find(value)->getScale(), 1.0f) << button << ": the value pulses";
        // It covers no button a player may want while it shows, from where it starts to where it rises.
        for (const float seconds : {0.0f, GamePurchaseNotice::kRiseSeconds}) {
            harness.stepSeconds(seconds);
            const engine::Rect plate = Harness::worldBox(harness.find(GamePurchaseNotice::kPlateName));
            for (const char* control : {"mode_a", "mode_b", "btn_save", "btn_help", "btn_setting", "cargo_plus",
                                        "resource_plus", "btn_warf"}) {
                const engine::Node* node = harness.find(control);
                // Controls that are absent or hidden at this stage of the game cannot be covered,
                // so they are passed over.
                if (node != nullptr && Harness::isShown(node)) {
                    EXPECT_FALSE(plate.intersectsRect(Harness::worldBox(node))) << button << " covers " << control;
                }
            }
        }
        // The rise has already been stepped through, so it is taken off to make 2.5 seconds in
        // all. By then the notice is gone and the label is back at its normal size.
        harness.stepSeconds(2.5f - GamePurchaseNotice::kRiseSeconds);
        EXPECT_EQ(harness.find(GamePurchaseNotice::kNoticeName), nullptr) << button << ": the notice leaves";
        EXPECT_FLOAT_EQ(harness.find(value)->getScale(), 1.0f) << button;
    }
}

TEST_F(PurchaseNotices, ClosingAPopupWithoutBuyingShowsNoNotice) {
    harness.tap(centreOf("btn_engine"));
    // The same close and the same two frames as after a purchase, but with no value moved, so
    // closing alone must not raise a notice.
    harness.tap(centreOf("popup_close"));
    harness.step(2);
    EXPECT_EQ(harness.find(GamePurchaseNotice::kNoticeName), nullptr);
}

}  // namespace

namespace {

TEST_F(PopupsFromGame, TheResourceColumnsFollowExtractionWhileThePopupIsOpen) {
    harness.tap(centreOf("resource_area"));
    const int before = dm().getResource(0);
    // Waits for the stock to grow by itself, for up to 120 seconds of game time, while the popup
    // stays open. The extra frame after it lets the popup redraw its column before the label is
    // read.
    ASSERT_TRUE(harness.stepUntil([&] { return dm().getResource(0) > before; }, 120.0f)) << "the drones mine on";
    harness.step();
    EXPECT_EQ(static_cast<engine::Label*>(harness.find("amount_0"))->getString(),
              C_STATIC_CLASS::insert_separator(std::to_string(dm().getResource(0)), ',', 3));
}

}  // namespace
