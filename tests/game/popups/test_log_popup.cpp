/*
 * Checks the captain's log popup, its opening from the settings board, and the desktop handling of
 * achievements. The popups are built by the factory, added to a running scene and found again by
 * node name. Since the boards share one node name, the tests tell them apart by type. Game state
 * and loaded texts live in singletons, so the language is put back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/C_STATIC_CLASS.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/services/DeviceLanguage.h"
#include "game/GameBoot.h"
#include "platform/DesktopHost.h"
#include "popups/C_POP_LOG.h"
#include "popups/C_POP_SETTING.h"
#include "popups/ManagementPopups.h"
#include "scenes/AchievementToast.h"
#include "state/C_DATA_MANAGER.h"
#include "state/CaptainsLogText.h"
#include "state/PrefsStore.h"
#include "support/Harness.h"

using namespace hullcraft;
using testing_support::Harness;

namespace {

class LogPopup : public testing::Test {
protected:
    void SetUp() override {
        GameBoot::prepare();
        scene = engine::Scene::create();
        harness.run(scene);
    }
    // The language test ends with Japanese texts loaded, and these would otherwise carry over into
    // whatever runs next in the same process.
    void TearDown() override {
        engine::DeviceLanguage::setOverride(-1);
        C_STATIC_CLASS::getInstance()->loadXmlGametext(engine::DeviceLanguage::English);
    }
    // Null when no board is up and also when the board is of another type, so a non-null result
    // proves that the log itself is showing.
    C_POP_LOG* shownLog() const {
        return dynamic_cast<C_POP_LOG*>(harness.find(ManagementPopup::kNodeName));
    }
    // Keeps just the labels placed directly in the scrolled list, leaving out the popup's title
    // and buttons, whose positions are relative to other parents.
    std::vector<engine::Label*> listLabels() const {
        std::vector<engine::Label*> labels;
        for (engine::Node* n : harness.findAll([](engine::Node* n) { return dynamic_cast<engine::Label*>(n); })) {
            if (n->getParent() != nullptr && n->getParent()->getName() == "popup_list") {
                labels.push_back(static_cast<engine::Label*>(n));
            }
        }
        return labels;
    }

    Harness harness;
    engine::Scene* scene = nullptr;
};

TEST_F(LogPopup, TheSettingsBoardGivesItsPlaceToTheLog) {
    // The flag is raised before the board is added, as whoever opens a popup does. Closing the log
    // at the end must clear it.
    C_DATA_MANAGER::getInstance()->setPopup(true);
    // Tag 77 marks the place in the scene: the log has to carry the same tag once it has replaced
    // the board.
    scene->addChild(createManagementPopup(ManagementPopupId::Setting), 2000, 77);
    harness.stepSeconds(0.6f);
    auto* list = static_cast<engine::ScrollView*>(harness.find("popup_scroll"));
    // The log button is a row of the scrolled list, so the list is moved to its end to bring the
    // button into view before it is tapped.
    list->setContentOffset(list->getBottomOffset());
    harness.step();
    engine::Node* button = harness.find("setting_log");
    ASSERT_TRUE(Harness::isShown(button));
    const engine::Rect box = Harness::worldBox(button);
    harness.tap({box.getMidX(), box.getMidY()});
    harness.stepSeconds(0.6f);

    ASSERT_NE(shownLog(), nullptr);
    EXPECT_EQ(dynamic_cast<C_POP_SETTING*>(harness.find(ManagementPopup::kNodeName)), nullptr);
    EXPECT_TRUE(C_DATA_MANAGER::getInstance()->getPopup()) << "the log holds the game back as the board did";
    EXPECT_NE(scene->getChildByTag(77), nullptr) << "in the board's place";
    shownLog()->doClose(nullptr);
    harness.step();
    EXPECT_FALSE(C_DATA_MANAGER::getInstance()->getPopup());
}

TEST_F(LogPopup, EveryLineFitsTheListInEachLanguage) {
    C_DATA_MANAGER& dm = *C_DATA_MANAGER::getInstance();
    dm.log().noteTap();
    // Noted once before the loop, so each language shows the same entry; 3725 is the duration
    // looked for below.
    dm.log().noteAchievement(CaptainsLog::planetAchievement(1), 3725);
    for (int language :
         {engine::DeviceLanguage::English, engine::DeviceLanguage::Korean, engine::DeviceLanguage::Japanese}) {
        // The texts are loaded before the popup is created, so that its labels are built in this
        // language.
        C_STATIC_CLASS::getInstance()->loadXmlGametext(language);
        scene->addChild(createManagementPopup(ManagementPopupId::Log), 2000);
        harness.stepSeconds(0.6f);
        ASSERT_NE(shownLog(), nullptr);
        const float width = static_cast<engine::ScrollView*>(harness.find("popup_scroll"))->getViewSize().width;
        int shown = 0;
        for (engine::Label* label : listLabels()) {
            // The content size is unscaled, so a label 400 wide at scale 0.5 covers 200. With its
            // anchor at 1 and position 300, its left edge is 300 - 1 * 200 = 100.
            const float w = label->getContentSize().width * label->getScale();
            const float left = label->getPosition().x - label->getAnchorPoint().x * w;
            EXPECT_GE(left, 0.0f) << language << " " << label->getString();
            EXPECT_LE(left + w, width) << language << " " << label->getString();
            EXPECT_FALSE(label->getString().empty()) << language;
            ++shown;
        }
        // Without this count, an empty list would pass the checks in the loop.
        EXPECT_GT(shown, 100) << "totals, families, resources, sections and achievements";
        EXPECT_TRUE(harness.showsText(CaptainsLogText::text(CaptainsLogText::kAchievements)));
        EXPECT_TRUE(harness.showsText(CaptainsLogText::duration(3725) + "  " + CaptainsLogText::date(
                                                                                   dm.log().achievement(0).date)));
        // The next round finds its popup by the same name, so this one has to leave first.
        shownLog()->doClose(nullptr);
        harness.step();
    }
}

TEST_F(LogPopup, TheDesktopHostKeepsEachAchievementOnceAndAsksForAToast) {
    DesktopHost host;
    EXPECT_TRUE(host.showsAchievementToast());
    // The repeated section_03 must be dropped, with the remaining ids in the order they first
    // arrived.
    for (const char* id : {"section_03", "section_04", "section_03"}) host.googleAchievement(id);
    EXPECT_EQ(host.achievements(), (std::vector<std::string>{"section_03", "section_04"}));

    AchievementToast::show(scene, "Arrive at Moon");
    harness.step();
    engine::Node* toast = harness.find(AchievementToast::kNodeName);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(harness.showsText("Arrive at Moon"));
    // Runs one second past the toast's own time, so the check does not fall on the very moment it
    // disappears.
    harness.stepSeconds(AchievementToast::kSeconds + 1.0f);
    EXPECT_EQ(harness.find(AchievementToast::kNodeName), nullptr) << "gone on its own";
}

}  // namespace
