/*
 * Checks the quest popup's four lists and its share buttons against the content tables, the saved
 * preferences and the calls that reach the host. Each test writes progress into the store or the
 * data manager, opens the popup, taps nodes by name and reads back both the labels and the stored
 * values. Progress has to be in place before the popup opens where a milestone is judged at
 * opening, while the section number is looked at on each tap. Tabs count from 0 and the quest
 * names from 1, so tab_2 shows the quest3 rows.
 */
#include <gtest/gtest.h>

#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/SystemServices.h"
#include "game/GameBoot.h"
#include "platform/GameLinks.h"
#include "popups/C_POP_QUEST.h"
#include "popups/CustomPopup.h"
#include "popups/ManagementPopups.h"
#include "popups/QuestShareBar.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"
#include "support/StoreCommits.h"
#include "support/Harness.h"

using namespace hullcraft;
using testing_support::Harness;

namespace {

class QuestPopup : public testing::Test {
protected:
    void SetUp() override {
        GameBoot::prepare();
        scene = engine::Scene::create();
        harness.run(scene);
    }
    // A test may install a scene factory that refers to its own local variables. Those are gone
    // when the test ends, so the factory must not stay for the next one.
    void TearDown() override { SceneFlow::resetFactories(); }

    static PrefsStore& store() { return *PrefsStore::getInstance(); }
    static C_DATA_MANAGER& dm() { return *C_DATA_MANAGER::getInstance(); }
    static const C_STATIC_CLASS& content() { return *C_STATIC_CLASS::getInstance(); }
    static int antimatter() { return dm().getResource(NAMEINFO::RES_ANTIMATTER); }

    // Sets the popup-open flag first, as the opener is expected to do, and then runs one frame.
    // The popup is fetched by name because createManagementPopup returns the node to be added to
    // the scene, which need not be the popup itself.
    C_POP_QUEST* open() {
        C_DATA_MANAGER::getInstance()->setPopup(true);
        scene->addChild(createManagementPopup(ManagementPopupId::Quest), 2000);
        harness.step();
        return static_cast<C_POP_QUEST*>(harness.find(ManagementPopup::kNodeName));
    }
    // Does no harm when no popup is open. The frame afterwards lets the old nodes go, so that
    // opening again finds the new popup and not the closed one.
    void close() {
        if (auto* popup = static_cast<ManagementPopup*>(harness.find(ManagementPopup::kNodeName))) {
            popup->doClose(nullptr);
        }
        harness.step();
    }
    engine::Vec2 centreOf(const std::string& name) {
        const engine::Rect box = Harness::worldBox(harness.find(name));
        return {box.getMidX(), box.getMidY()};
    }
    bool shown(const std::string& name) { return Harness::isShown(harness.find(name)); }
    void tapNode(const std::string& name) {
        // A failed assertion leaves only this helper, not the test that called it. It guards the
        // box lookup below against a missing node, and the caller carries on with the failure
        // recorded.
        ASSERT_NE(harness.find(name), nullptr) << name;
        harness.tap(centreOf(name));
    }
    // Null when no dialog is open, which the tests use as their check. The cast is unchecked and
    // relies on the node name being used by dialogs alone.
    CustomPopup* dialog() { return static_cast<CustomPopup*>(harness.find(CustomPopup::kNodeName)); }
    // The dialog needs its 0.3 seconds to appear before OK can be tapped. The frame after the tap
    // lets the popup redraw its rows, so a reward button read next shows the new state.
    void answerOk() {
        harness.stepSeconds(0.3f);
        tapNode("popup_ok");
        harness.step();
    }

    Harness harness;
    engine::Scene* scene = nullptr;
};

TEST_F(QuestPopup, AMilestoneExactlyAtTheDistanceTravelledIsAchievedAtOpening) {
    const QUEST1_DATA& quests = content().quest1Data();
    ASSERT_GE(quests.count, 3);
    struct Case { int row; double offset; bool achieved; };
    // The limit is inclusive: at the exact distance the milestone is achieved, 0.001 short of it
    // is not. For row 2 the short case comes first, because the achievement is saved and would
    // already be true the other way round.
    for (auto [row, offset, achieved] : {Case{1, 0.0, true}, Case{2, -0.001, false}, Case{2, 0.0, true}}) {
        const double distance = quests.distance[static_cast<std::size_t>(row)] + offset;
        store().setDoubleForKey("now_distance", distance);
        // The stored distance alone is not enough: the data manager is told to set up its distance
        // again, and this has to happen before the popup opens and judges the milestones.
        dm().initNowDistance();
        open();
        const std::string key = quests.name[static_cast<std::size_t>(row)];
        EXPECT_EQ(store().getBoolForKey(key.c_str()), achieved) << "row " << row << " at " << distance;
        EXPECT_EQ(shown("quest1_reward_" + std::to_string(row)), achieved) << "row " << row;
        EXPECT_EQ(shown("quest1_notyet_" + std::to_string(row)), !achieved) << "row " << row;
        close();
    }
}

TEST_F(QuestPopup, ADistanceRewardPaysOnceAndShowsTheDoneMarker) {
    const QUEST1_DATA& quests = content().quest1Data();
    store().setDoubleForKey("now_distance", quests.distance[0]);
    dm().initNowDistance();
    C_POP_QUEST* popup = open();
    const double before = dm().getMoney();
    // Created right before the tap, so that earlier writes are not counted. One commit for both
    // the money and the flag means an interruption cannot leave the reward paid but still open to
    // claim.
    testing_support::StoreCommits commits;
    tapNode("quest1_reward_0");
    EXPECT_EQ(commits.count(), 1) << "the reward and its taken flag reach the disk in one step";
    EXPECT_DOUBLE_EQ(dm().getMoney(), before + quests.present[0]);
    EXPECT_TRUE(store().getBoolForKey(quests.is_present[0].c_str()));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getTitle(), popup->text(54));
    EXPECT_EQ(harness.hostCalls().back(), "igawAdbrixRT(Quest1_Success_0)");
    answerOk();
    EXPECT_FALSE(shown("quest1_reward_0"));
    EXPECT_TRUE(shown("quest1_done_0"));
    close();
    // A newly built popup has only the saved flag to go by, so the done marker here shows that the
    // state comes from the store and not from the old nodes.
    open();
    EXPECT_TRUE(shown("quest1_done_0")) << "received stays received";
}

TEST_F(QuestPopup, AMoneyRewardReadsLikeACataloguePriceRoundedToWholeMoney) {
    // The table belongs to a singleton shared by the whole process, so the original value is kept
    // and put back at the end of the test.
    auto& quests = const_cast<QUEST1_DATA&>(content().quest1Data());
    const double kept = quests.present[0];
    // The fraction tells rounding from cutting: 1234.6 rounds to "1,235", while cutting it would
    // give "1,234". Having four digits also makes the separator show.
    quests.present[0] = 1234.6;
    store().setDoubleForKey("now_distance", quests.distance[0]);
    dm().initNowDistance();
    C_POP_QUEST* popup = open();
    auto* amount = static_cast<engine::Label*>(harness.find("quest1_present_0"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "1,235");
    // Right-aligned where a catalogue row puts its price.
    const engine::Size panel = amount->getParent()->getContentSize();
    EXPECT_EQ(amount->getAnchorPoint().x, 1.0f);
    EXPECT_FLOAT_EQ(amount->getPositionX(), panel.width / 2.0f + 140.0f);
    EXPECT_FLOAT_EQ(amount->getPositionY(), panel.height / 2.0f - 55.0f);
    tapNode("quest1_reward_0");
    ASSERT_NE(dialog(), nullptr);
    // Three lines: the text before the amount, the amount written just as in the list row, and the
    // text after it.
    EXPECT_EQ(dialog()->getMessage(), popup->text(55) + "\n1,235\n" + popup->text(56));
    quests.present[0] = kept;
}

TEST_F(QuestPopup, AHuntingQuotaWithTwiceTheStonesCanBeClaimedTwice) {
    const QUEST3_DATA& quests = content().quest3Data();
    const int quota = quests.max_count[0];
    // With a quota of zero, stones would not limit the claims and the counting below would prove
    // nothing.
    ASSERT_GT(quota, 0);
    dm().addStone(NAMEINFO::STONE_BASIC, 2 * quota);
    C_POP_QUEST* popup = open();
    tapNode("tab_2");
    const int before = antimatter();
    tapNode("quest3_reward_0");
    answerOk();
    EXPECT_EQ(antimatter(), before + quests.present[0]);
    EXPECT_EQ(dm().getStone(NAMEINFO::STONE_BASIC), quota);
    // A claim takes one quota of stones and no more. Starting from twice the quota, the first
    // leaves exactly one quota, which is still enough, and the second leaves 0.
    EXPECT_TRUE(shown("quest3_reward_0")) << "enough stones for a second claim";
    tapNode("quest3_reward_0");
    answerOk();
    EXPECT_EQ(antimatter(), before + 2 * quests.present[0]);
    EXPECT_EQ(dm().getStone(NAMEINFO::STONE_BASIC), 0);
    EXPECT_FALSE(shown("quest3_reward_0"));
    EXPECT_TRUE(shown("quest3_notyet_0"));
    // Unlike a distance milestone, a quota is not marked as achieved for good. A flag left behind
    // here would offer the reward without the stones.
    EXPECT_FALSE(store().getBoolForKey(quests.name[0].c_str()));
    EXPECT_EQ(static_cast<engine::Label*>(harness.find("quest3_count_0"))->getString(), popup->text(61) + " 0");
    EXPECT_EQ(PrefsStore::getInstance()->getIntegerForKey(NAMEINFO::kStoneKeys[0]), 0) << "spent stones are saved";
}

// For every button the first tap pays and the second does not, yet both report and open the link.
// The last case has no flag because it pays nothing, so there is nothing to remember.
TEST_F(QuestPopup, SharesPayTheirRewardOnceButReportAndOpenEveryTime) {
    struct Case { int button; int reward; const char* flag; std::string link; };
    for (const Case& c : {Case{0, 50, "isfacebook", "url " + GameLinks::facebookShare()},
                          Case{1, 10, "istwitter", "url " + GameLinks::twitterShare()},
                          Case{2, 100, "iskakaotalk", "share(" + GameLinks::storePage() + ")"},
                          Case{3, 0, nullptr, "url " + GameLinks::storeAppPage()}}) {
        C_POP_QUEST* popup = open();
        const QuestShareBar::Share& share = QuestShareBar::shares()[static_cast<std::size_t>(c.button)];
        const std::string name = "share_" + std::to_string(c.button);
        const int before = antimatter();
        for (int tap = 0; tap < 2; ++tap) {
            // Both logs are emptied before each tap, so what is seen afterwards belongs to that
            // tap alone.
            harness.host().clear();
            harness.backend().system().clear();
            tapNode(name);
            // The expected amount is the same for both taps. With 100 antimatter before and a
            // reward of 10, it is 110 after the first tap and still 110 after the second.
            EXPECT_EQ(antimatter(), before + c.reward) << name << " tap " << tap;
            std::vector<std::string> seen = harness.hostCalls();
            // Links are kept in a separate log and added after the host calls. The comparison
            // therefore proves that exactly these two things happened, but not which came first.
            for (const std::string& url : harness.urls()) seen.push_back("url " + url);
            EXPECT_EQ(seen, (std::vector<std::string>{std::string("igawAdbrixRT(") + share.analytics + ")", c.link}))
                << name << " tap " << tap;
        }
        if (c.flag != nullptr) {
            EXPECT_TRUE(store().getBoolForKey(c.flag));
            // The caption changes on the next frame, not inside the tap. The text after sharing
            // sits one row below the one shown before it.
            harness.step();
            EXPECT_EQ(popup->getShareBar()->getCaption(static_cast<QuestShareBar::Button>(c.button))->getString(),
                      popup->text(share.captionRow + 1));
        }
        close();
    }
}

TEST_F(QuestPopup, ShareButtonsWaitWhileADialogIsOpen) {
    store().setIntegerForKey("now_section", 1);
    open();
    tapNode("tab_3");
    tapNode("quest4_reward_0");
    ASSERT_NE(dialog(), nullptr);
    harness.stepSeconds(0.3f);
    const int before = antimatter();
    // The share button is tapped while the hint dialog is in front, so neither antimatter nor a
    // link may result. The same tap after the answer pays 50, which shows that the spot was right.
    tapNode("share_0");
    EXPECT_EQ(antimatter(), before);
    EXPECT_TRUE(harness.urls().empty());
    answerOk();
    tapNode("share_0");
    EXPECT_EQ(antimatter(), before + 50);
}

// A device without the store app: only web links open.
struct WebOnlySystem final : engine::SystemServices {
    std::vector<std::string> opened;
    void vibrate(int64_t) override {}
    bool openUrl(const std::string& url) override {
        // Refusing with false tells the caller that nothing could open the link, and that is what
        // makes it try the web page next. Refused links are not recorded.
        if (url.rfind("https://", 0) != 0) return false;
        opened.push_back(url);
        return true;
    }
    void messageBox(const std::string&, const std::string&) override {}
};

TEST_F(QuestPopup, RatingWithoutTheStoreAppOpensTheStoresWebPage) {
    open();
    WebOnlySystem system;
    // Swapped in only around the tap and put back right after it, because this object lives on the
    // stack and must not stay registered once the test returns.
    engine::setSystemServices(&system);
    tapNode("share_3");
    engine::setSystemServices(&harness.backend().system());
    EXPECT_EQ(system.opened, (std::vector<std::string>{GameLinks::storePage()}));
}

TEST_F(QuestPopup, ShareLinksNameTheGameAndCarryTheStorePageEncoded) {
    // The store page travels as a parameter inside another link, so its "://" has to appear as
    // %3A%2F%2F. Unencoded, its own special characters could be read as part of the outer link.
    EXPECT_NE(GameLinks::facebookShare().find("sharer/sharer.php?u=https%3A%2F%2F"), std::string::npos);
    EXPECT_NE(GameLinks::facebookShare().find("&t=Hullcraft"), std::string::npos);
    EXPECT_NE(GameLinks::twitterShare().find("intent/tweet?source=webclient&text=https%3A%2F%2F"), std::string::npos);
    EXPECT_EQ(GameLinks::storeAppPage(), std::string("market://details?id=") + GameLinks::kStoreId);
}

TEST_F(QuestPopup, TheFirstSecretShowsItsHintBeforeSectionTwoAndTravelsFromIt) {
    engine::Scene* secretPlanet = nullptr;
    // Captures the local by reference, so the pointer doubles as a witness: it stays null until
    // the popup really asks for the scene.
    SceneFlow::setFactory(SceneId::SecretPlanet, [&] {
        secretPlanet = engine::Scene::create();
        return secretPlanet;
    });
    store().setIntegerForKey("now_section", 1);
    C_POP_QUEST* popup = open();
    tapNode("tab_3");
    tapNode("quest4_reward_0");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getTitle(), popup->text(34));
    EXPECT_EQ(dialog()->getMessage(), popup->text(35));
    EXPECT_EQ(secretPlanet, nullptr);
    answerOk();

    // The popup stays open while the section changes, so the second tap on the same button must
    // look the section up anew to travel instead of showing the hint.
    store().setIntegerForKey("now_section", 2);
    tapNode("quest4_reward_0");
    EXPECT_EQ(store().getIntegerForKey("secret_select"), 2);
    ASSERT_NE(secretPlanet, nullptr);
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr) << "the secret planet comes in through a fade";
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    // During the fade the running scene is the transition, with the new planet inside it. The
    // planet itself takes over only when the one second is up, hence the 1.1 seconds below.
    EXPECT_EQ(fade->getInScene(), secretPlanet);
    EXPECT_FALSE(dm().getPopup());
    harness.stepSeconds(1.1f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), secretPlanet);
}

TEST_F(QuestPopup, SecretsThatNeverTravelOnlyShowTheirHint) {
    // Far beyond the section at which the first secret starts to travel, so a hint shown here is
    // not a matter of progress.
    store().setIntegerForKey("now_section", 21);
    store().setBoolForKey("effectsound", true);
    C_POP_QUEST* popup = open();
    tapNode("tab_3");
    auto* list = static_cast<engine::ScrollView*>(popup->getPage(3).view);
    // Starts from the offset of the list's top and moves on by three rows, which brings row 3 to
    // where row 0 was. Without this the tap could land outside the visible part of the list.
    list->setContentOffset({0.0f, list->getTopOffset().y + 3.0f * C_POP_QUEST::kRowHeight});
    harness.step();
    tapNode("quest4_reward_3");
    ASSERT_NE(dialog(), nullptr);
    // Hints take two text rows each, title and message, starting at row 34. Row 3 of the list
    // therefore has its title at 34 + 2 * 3 = 40.
    EXPECT_EQ(dialog()->getTitle(), popup->text(40));
    ASSERT_FALSE(harness.effectsPlayed().empty());
    EXPECT_EQ(harness.effectsPlayed().back(), "sounds/success.mp3");
}

TEST_F(QuestPopup, TabsShowOneListAtATime) {
    C_POP_QUEST* popup = open();
    // Collects every visible page instead of checking only the expected one, so two lists shown at
    // once would be noticed. It also checks that each tab's lit image agrees with its page.
    auto shownTabs = [&] {
        std::vector<int> tabs;
        for (int t = 0; t < C_POP_QUEST::kTabCount; ++t) {
            if (Harness::isShown(popup->getPage(t).view)) tabs.push_back(t);
            EXPECT_EQ(Harness::isShown(popup->getTabBar()->getOnImage(t)), Harness::isShown(popup->getPage(t).view));
        }
        return tabs;
    };
    EXPECT_EQ(shownTabs(), (std::vector<int>{0}));
    EXPECT_EQ(popup->getTitleLabel()->getString(), popup->text(0));
    // The order jumps from the first tab to the last and ends back at the first, so no step relies
    // on moving to a neighbour.
    for (int t : {3, 1, 2, 0}) {
        tapNode("tab_" + std::to_string(t));
        EXPECT_EQ(shownTabs(), (std::vector<int>{t}));
        // Opening shows the general title, row 0, while a tapped tab shows its own: tab 3 has row
        // 15, and returning to tab 0 gives row 12, not row 0.
        EXPECT_EQ(popup->getTitleLabel()->getString(), popup->text(12 + t));
    }
}

TEST_F(QuestPopup, ListsHoldEveryRecordOfTheirTable) {
    C_POP_QUEST* popup = open();
    const int counts[] = {content().quest1Data().count, content().quest2Data().count, content().quest3Data().count,
                          content().quest4Data().count};
    for (int t = 0; t < C_POP_QUEST::kTabCount; ++t) {
        EXPECT_FLOAT_EQ(popup->getPage(t).container->getContentSize().height,
                        C_POP_QUEST::kRowHeight * static_cast<float>(counts[t])) << "tab " << t;
        // Only the first tab is visible here, yet the last row of every list must be found. All
        // four lists are therefore built at opening and not when their tab is first tapped.
        EXPECT_NE(harness.find("quest" + std::to_string(t + 1) + "_reward_" + std::to_string(counts[t] - 1)), nullptr);
    }
}

}  // namespace
