/*
 * Checks selling from the resource popup along its two routes: the sell-all button of a row, and
 * the amount panel where a number is typed. Some tests tap and type through the harness, others
 * call the popup's methods directly, and both then compare stock, money, dialogs and sounds. The
 * remaining tests cover how the panel sits on top of the list: it takes the back key first, keeps
 * taps from the rows below and goes away with the popup. Labels are read after a frame has run,
 * because the rows pick up a changed stock there.
 */
#include <string>

#include "PopupFixture.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/TextField.h"
#include "popups/AmountPanel.h"
#include "popups/C_POP_RESOURCE.h"

using namespace hullcraft;
using popup_tests::PopupFixture;

namespace {

constexpr int kSilicon = 3;  // the fourth row, in view when the list opens
// Selling the whole stock of this resource through sellResource needs a confirmation, unlike
// silicon.
constexpr int kAntimatter = 19;

class ResourcePopup : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        prefs().setBoolForKey("effectsound", true);
        popup = open<C_POP_RESOURCE>(ManagementPopupId::Resource);
    }
    static int price(int r) { return C_STATIC_CLASS::getInstance()->resourceData().price[static_cast<std::size_t>(r)]; }
    static const std::string& name(int r) { return C_STATIC_CLASS::getInstance()->resourceData().name[static_cast<std::size_t>(r)]; }
    // The node has to exist and be a Label, since the cast result is used directly.
    std::string label(const std::string& node) const {
        return static_cast<engine::Label*>(harness.find(node))->getString();
    }
    // Looks for the panel's node by name, so it reports whether the panel is in the scene and not
    // what the popup remembers.
    bool panelOpen() const { return harness.find(AmountPanel::kNodeName) != nullptr; }

    C_POP_RESOURCE* popup = nullptr;
};

TEST_F(ResourcePopup, TypedAmountsAreCheckedAgainstTheStock) {
    constexpr int kHeld = 50;
    // sold is the amount that must leave the stock; 0 marks input that has to be refused.
    struct Case { const char* typed; int sold; };
    // The cases surround the held 50: 51 is one too many and 50 empties the stock. Trailing
    // letters are dropped, so "12abc" sells 12 and leaves 38. The eleven-digit number does not fit
    // a 32-bit int and must still sell nothing.
    for (auto [typed, sold] : {Case{"0", 0}, Case{"-5", 0}, Case{"abc", 0}, Case{"12abc", 12}, Case{"51", 0},
                               Case{"99999999999", 0}, Case{"50", 50}}) {
        // Stock and money are reset because an earlier case may have made a sale.
        setResource(kSilicon, kHeld);
        setMoney(0.0);
        harness.tap(centreOf("change_" + std::to_string(kSilicon)));
        ASSERT_TRUE(panelOpen()) << typed;
        EXPECT_TRUE(harness.showsText(name(kSilicon) + " " + popup->text(6))) << typed;
        ASSERT_TRUE(harness.type(typed)) << "the keyboard opens with the panel";
        harness.tap(centreOf("amount_confirm"));
        // The expected dialog is picked with the panel's own parser, while the sold column states
        // the result independently. For "12abc" n is 12, which lies between 1 and 50, so the sale
        // text with "12kg" is expected.
        const int n = AmountPanel::parseAmount(typed);
        std::string want;
        if (n <= 0) {
            want = rows(popup, 10, 11);
        } else if (n > kHeld) {
            want = popup->text(12) + " / " + name(kSilicon) + " " + popup->text(13);
        } else {
            want = popup->text(14) + " / " + name(kSilicon) + " " + popup->text(15) + "\n" + std::to_string(n) + "kg\n" +
                   popup->text(16);
        }
        EXPECT_EQ(lastEffect(), sold > 0 ? "sounds/success.mp3" : "sounds/miracle.mp3") << typed;
        EXPECT_EQ(answerDialog(), want) << typed;
        EXPECT_EQ(dm().getResource(kSilicon), kHeld - sold) << typed;
        EXPECT_EQ(dm().getMoney(), static_cast<double>(sold) * price(kSilicon)) << typed;
        // Read from the store as well as from the data manager, so a sale that changed memory
        // alone would fail here.
        EXPECT_EQ(prefs().getIntegerForKey(C_STATIC_CLASS::getInstance()->resourceData().no[kSilicon].c_str()), kHeld - sold)
            << typed << ": the sale is saved";
        if (sold > 0) {
            EXPECT_FALSE(panelOpen()) << typed << ": a sale closes the panel";
        } else {
            ASSERT_TRUE(panelOpen()) << typed << ": a refusal leaves the panel open";
            EXPECT_EQ(popup->getAmountPanel()->getTextField()->getString(), typed) << "with the typed text";
            // The panel has to go before the next case, as it would keep the tap on the row's
            // change button from arriving.
            harness.tap(centreOf("amount_close"));
            EXPECT_FALSE(panelOpen());
        }
    }
}

TEST_F(ResourcePopup, SellAllSellsAnOrdinaryStockAtOnceButAsksBeforeSellingAntimatter) {
    setResource(kSilicon, 30);
    testing_support::StoreCommits commits;
    harness.tap(centreOf("sellall_" + std::to_string(kSilicon)));
    EXPECT_EQ(commits.count(), 1) << "the stock and the payment reach the disk in one step";
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(lastEffect(), "sounds/getmoney.mp3");
    EXPECT_EQ(dm().getResource(kSilicon), 0);
    EXPECT_EQ(dm().getMoney(), 30.0 * price(kSilicon));

    // Money starts from zero again so that the final sum contains the antimatter payment alone.
    setMoney(0.0);
    setResource(kAntimatter, 4);
    popup->sellResource(kAntimatter);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getIndex(), C_POP_RESOURCE::kConfirmIndex);
    EXPECT_EQ(dialog()->getTitle(), popup->text(19));
    EXPECT_EQ(lastEffect(), "sounds/miracle.mp3");
    harness.stepSeconds(0.3f);
    harness.tap(centreOf("popup_cancel"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(dm().getResource(kAntimatter), 4) << "cancel sells nothing";

    // The cancelled question left all 4 units in place, so asking again and confirming must sell
    // exactly those 4.
    popup->sellResource(kAntimatter);
    harness.stepSeconds(0.3f);
    harness.tap(centreOf("popup_ok"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(dm().getResource(kAntimatter), 0);
    EXPECT_EQ(dm().getMoney(), 4.0 * price(kAntimatter));
    EXPECT_EQ(lastEffect(), "sounds/getmoney.mp3");
}

TEST_F(ResourcePopup, AntimatterSoldThroughThePanelIsNotAskedAbout) {
    setResource(kAntimatter, 9);
    popup->setChangeRes(kAntimatter);
    ASSERT_TRUE(harness.type("5"));
    popup->getAmountPanel()->checkChangeResEa();
    // Row 14 is the title of a completed sale, whereas the question would carry row 19. Selling 5
    // of 9 leaves the 4 checked below.
    EXPECT_EQ(dialog()->getTitle(), popup->text(14));
    EXPECT_EQ(dm().getResource(kAntimatter), 4);
}

TEST_F(ResourcePopup, NothingHeldRefusesBothButtonsWithTheirOwnDialogs) {
    setResource(kSilicon, 0);
    popup->sellResource(kSilicon);
    // answerDialog deals with the first dialog before the second request is made, so the two
    // refusals cannot be mixed up.
    EXPECT_EQ(answerDialog(), rows(popup, 17, 18));
    popup->setChangeRes(kSilicon);
    EXPECT_EQ(answerDialog(), rows(popup, 4, 5));
    EXPECT_FALSE(panelOpen());
}

TEST_F(ResourcePopup, OpeningAnotherPanelReplacesTheOneOpenAndClosingThePopupTakesItAlong) {
    setResource(1, 5);
    setResource(2, 6);
    popup->setChangeRes(1);
    popup->setChangeRes(2);
    // Counts every node with the panel's name, since a single lookup would not reveal a second
    // panel left underneath.
    EXPECT_EQ(harness.findAll([](engine::Node* n) { return n->getName() == AmountPanel::kNodeName; }).size(), 1u);
    // The panel's tag holds the resource index, which tells the second panel from the first.
    EXPECT_EQ(popup->getAmountPanel()->getTag(), 2);
    popup->doClose(nullptr);
    harness.step();
    EXPECT_FALSE(panelOpen());
    EXPECT_FALSE(dm().getPopup());
    // type returns false when no text field is taking input.
    EXPECT_FALSE(harness.type("1")) << "the keyboard went with the panel";
}

TEST_F(ResourcePopup, TheBackKeyClosesThePanelFirstAndThenThePopup) {
    setResource(kSilicon, 5);
    popup->setChangeRes(kSilicon);
    // One press removes one layer: the panel first, with the popup still there, and the popup on
    // the second press.
    harness.back();
    EXPECT_FALSE(panelOpen());
    EXPECT_NE(harness.find(ManagementPopup::kNodeName), nullptr);
    harness.back();
    EXPECT_EQ(harness.find(ManagementPopup::kNodeName), nullptr);
    EXPECT_FALSE(dm().getPopup());
}

TEST_F(ResourcePopup, TheListUnderAnOpenPanelHearsNoFinger) {
    setResource(kSilicon, 5);
    // Resource 0 needs some stock, otherwise a tap that got through to its sell-all button would
    // change nothing and go unnoticed.
    setResource(0, 5);
    popup->setChangeRes(kSilicon);
    harness.tap(centreOf("sellall_0"));
    harness.tap(centreOf("popup_close"));
    EXPECT_EQ(dm().getResource(0), 5);
    EXPECT_NE(harness.find(ManagementPopup::kNodeName), nullptr);
    EXPECT_TRUE(panelOpen());
}

TEST_F(ResourcePopup, TheListOpensWithItsContainerAtItsStartingPlace) {
    ASSERT_NE(popup->getScrollView(), nullptr);
    EXPECT_FLOAT_EQ(popup->getScrollView()->getContentOffset().x, 0.0f);
    // The negative y offset belongs to the start of the list; the visible button of row 0 confirms
    // it.
    EXPECT_FLOAT_EQ(popup->getScrollView()->getContentOffset().y, -1350.0f);
    EXPECT_TRUE(shown("sellall_0"));
}

TEST_F(ResourcePopup, TheColumnsFollowTheStockOnTheNextFrameAndTheWorthPassesTheThirtyTwoBitRange) {
    setResource(kSilicon, 10);
    harness.step();
    EXPECT_EQ(label("amount_3"), "10");
    dm().addResource(kSilicon, 1990, false);  // as the extractor does, in memory only
    // The stock is now 10 + 1990 = 2000, but the label changes when the next frame runs.
    harness.step();
    EXPECT_EQ(label("amount_3"), "2,000");
    EXPECT_EQ(label("value_3"), C_STATIC_CLASS::insert_separator(std::to_string(2000LL * price(kSilicon)), ',', 3));

    // Two billion still fits a signed 32-bit int, whose limit is 2,147,483,647, but multiplied by
    // any price above 1 it does not. The expected worth is therefore computed with a 64-bit
    // literal.
    setResource(18, 2'000'000'000);
    harness.step();
    EXPECT_EQ(label("amount_18"), "2,000,000,000");
    EXPECT_EQ(label("value_18"), C_STATIC_CLASS::insert_separator(std::to_string(2'000'000'000LL * price(18)), ',', 3));
}

}  // namespace
