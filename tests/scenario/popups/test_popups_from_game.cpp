// The quest, shop, settings and help boards open from their buttons on the game scene and close
// back to it.
#include "popups/ManagementPopup.h"
#include "scenario/game/GameFixture.h"

namespace game_scenario {
namespace {

class PopupsFromGame : public GameSceneTest {};

TEST_F(PopupsFromGame, EachBoardOpensFromItsButtonAndClosesBackToThePlay) {
    struct Case { const char* button; const char* analytics; };
    start();
    harness.step();
    for (auto [button, analytics] : {Case{"btn_quest", "PopupQuest"}, Case{"btn_shop", "PopupShop"},
                                     Case{"btn_setting", "PopupSetting"}, Case{"btn_help", "PopupHelp"}}) {
        ASSERT_NE(harness.find(button), nullptr) << button;
        tapNamed(button);
        harness.step();
        auto* popup = dynamic_cast<ManagementPopup*>(harness.find(ManagementPopup::kNodeName));
        ASSERT_NE(popup, nullptr) << button;
        EXPECT_EQ(popup->analyticsName(), analytics);
        EXPECT_TRUE(dm().getPopup()) << button;
        tapNamed("popup_close");
        harness.step();
        EXPECT_EQ(harness.find(ManagementPopup::kNodeName), nullptr) << button;
        EXPECT_FALSE(dm().getPopup()) << button;
    }
}

}  // namespace
}  // namespace game_scenario
