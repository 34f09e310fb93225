/*
 * Checks how typed text becomes an amount and how the panel behaves in a running scene. The
 * fixture opens a panel whose confirm callback stores the tag and amount as a pair and whose close
 * callback raises a counter. The tests then type, tap or go back through the harness and read
 * those two records, along with the nodes found by name.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextField.h"
#include "game/GameBoot.h"
#include "popups/AmountPanel.h"
#include "popups/CustomMenuSprite.h"
#include "support/Harness.h"

using namespace hullcraft;
using testing_support::Harness;

namespace {

// Leading blanks and one sign are accepted, then digits are read up to the first other character,
// so "1 2" gives 1 and "abc12" gives 0. 2147483648 is one past the limit and is clamped. The
// 23-digit case is too large even for 64 bits, so it must saturate rather than wrap.
TEST(AmountPanelParse, LeadingDigitsSaturatingAtTheThirtyTwoBitLimit) {
    struct Case { const char* typed; int32_t want; };
    for (auto [typed, want] : {Case{"", 0}, Case{"0", 0}, Case{"12", 12}, Case{"12abc", 12}, Case{"abc", 0},
                               Case{"abc12", 0}, Case{"-5", -5}, Case{" 7", 7}, Case{"+8", 8}, Case{"007", 7},
                               Case{"2147483647", INT32_MAX}, Case{"2147483648", INT32_MAX},
                               Case{"99999999999", INT32_MAX}, Case{"99999999999999999999999", INT32_MAX},
                               Case{"-99999999999", INT32_MIN}, Case{"1 2", 1}}) {
        EXPECT_EQ(AmountPanel::parseAmount(typed), want) << "typed \"" << typed << "\"";
    }
}

class AmountPanelTest : public testing::Test {
protected:
    void SetUp() override {
        GameBoot::prepare();
        scene = engine::Scene::create();
        harness.run(scene);
    }
    // The tag comes back as the first half of the pair in confirmed. The step after adding the
    // panel lets the scene run once before the caller looks for its nodes.
    AmountPanel* open(int tag = 4, const std::string& placeholder = "Amount", float fieldWidth = 200.0f) {
        AmountPanel::Config config;
        config.lines = {{"Iron sell", "", 38.0f, {0.0f, 130.0f}}, {"Held : 12 kg", "", 28.0f, {0.0f, 70.0f}}};
        config.placeholder = placeholder;
        config.fieldBox = {fieldWidth, 35.0f};
        config.confirmCaption = "OK";
        config.tag = tag;
        AmountPanel* panel = AmountPanel::create(
            config, [this](AmountPanel* p, int amount) { confirmed.push_back({p->getTag(), amount}); },
            [this](AmountPanel*) { ++closed; });
        scene->addChild(panel, AmountPanel::kZOrder);
        harness.step();
        return panel;
    }
    engine::Vec2 centreOf(const std::string& name) {
        const engine::Rect box = Harness::worldBox(harness.find(name));
        return {box.getMidX(), box.getMidY()};
    }

    Harness harness;
    engine::Scene* scene = nullptr;
    std::vector<std::pair<int, int>> confirmed;
    int closed = 0;
};

// Nothing taps the field before typing, so the text arrives only if opening the panel attached the
// keyboard. Tag 7 differs from the helper's default of 4, which shows that the configured tag is
// the one handed over.
TEST_F(AmountPanelTest, OpensWithTheKeyboardAndConfirmHandsOverTheTypedAmountAndTag) {
    AmountPanel* panel = open(7);
    EXPECT_TRUE(panel->getTextField()->isAttached());
    EXPECT_TRUE(harness.showsText("Iron sell"));
    EXPECT_TRUE(harness.showsText("Amount")) << "placeholder while empty";
    EXPECT_TRUE(harness.type("12abc"));
    harness.tap(centreOf("amount_confirm"));
    EXPECT_EQ(confirmed, (std::vector<std::pair<int, int>>{{7, 12}}));
    EXPECT_NE(harness.find(AmountPanel::kNodeName), nullptr) << "the owner decides when it closes";
}

// The field is drawn on the keyboard button: its box and its placeholder stay inside the button,
// however wide the box asked for and however long the placeholder.
TEST_F(AmountPanelTest, TheFieldAndItsPlaceholderStayInsideTheKeyboardButton) {
    // The second round combines a wider box with a longer placeholder, so fitting one must not
    // push the other out.
    for (auto [placeholder, width] : {std::pair{"Amount", 200.0f}, std::pair{"antimatter to trade", 350.0f}}) {
        AmountPanel* panel = open(4, placeholder, width);
        const engine::Rect button = Harness::worldBox(harness.find("amount_keyboard"));
        const engine::Rect field = Harness::worldBox(panel->getTextField());
        const engine::Rect shown = Harness::worldBox(panel->getTextField()->getLabel());
        EXPECT_GT(field.getMinX(), button.getMinX()) << placeholder;
        EXPECT_LT(field.getMaxX(), button.getMaxX()) << placeholder;
        // Half a unit is allowed for rounding in the scaled label width.
        EXPECT_LE(shown.size.width, field.size.width + 0.5f) << placeholder << ": the whole placeholder shows";
        EXPECT_TRUE(harness.showsText(placeholder));
        // Both rounds look nodes up by name, so the first panel has to be gone before the second
        // opens; otherwise the button found could belong to the old one.
        panel->close();
        harness.step();
    }
}

TEST_F(AmountPanelTest, KeyboardButtonGivesTheKeyboardBackAfterItWasClosed) {
    AmountPanel* panel = open();
    panel->getTextField()->detachWithKeyboard();
    // Refused input must leave nothing behind: the same digit is typed again below, and the amount
    // has to be 3, not 33.
    EXPECT_FALSE(harness.type("3"));
    harness.tap(centreOf("amount_keyboard"));
    EXPECT_TRUE(harness.type("3"));
    EXPECT_EQ(panel->getTypedAmount(), 3);
}

TEST_F(AmountPanelTest, CloseButtonAndBackKeyRemoveThePanelAndItsKeyboard) {
    for (bool byBack : {false, true}) {
        // The fixture lives through both rounds, so the count restarts and each way of closing
        // must report exactly once.
        closed = 0;
        open();
        if (byBack) {
            harness.back();
        } else {
            harness.tap(centreOf("amount_close"));
        }
        EXPECT_EQ(harness.find(AmountPanel::kNodeName), nullptr) << (byBack ? "back" : "close");
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(harness.type("1")) << "no field keeps the keyboard";
    }
}

TEST_F(AmountPanelTest, FingersThatMissItsButtonsGoNowhereBelow) {
    int below = 0;
    // A button in the scene that counts its taps, placed where the finger will land. The panel is
    // opened after it, so the tap at the same point meets the panel first.
    engine::Menu* menu = engine::Menu::createWithItems({CustomMenuSprite::create(
        engine::Sprite::createWithSpriteFrameName("btn_close.png"), [&](engine::MenuItemSprite*) { ++below; })});
    menu->setPosition(60, 60);
    scene->addChild(menu);
    harness.step();
    open();
    harness.tap({60, 60});
    EXPECT_EQ(below, 0);
    // The stray tap must not count as a confirmation either.
    EXPECT_TRUE(confirmed.empty());
}

}  // namespace
