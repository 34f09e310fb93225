/*
 * Checks the settings popup and the help popup on a plain scene, with the harness recording audio,
 * vibration and host calls. A settings test stores a start value, opens the popup, flips a switch
 * by tapping it and compares both the stored value and the recorded calls. The help tests look at
 * which pictures are loaded for a device language and which page a tab brings up. Opening a popup
 * clears the recordings, so the start values have to be stored first and the checks see what the
 * taps caused.
 */
#include <gtest/gtest.h>

#include "engine/assets/Texture.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/DeviceLanguage.h"
#include "game/GameBoot.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/C_POP_HELP.h"
#include "popups/C_POP_SETTING.h"
#include "popups/ManagementPopups.h"
#include "popups/PopupWidgets.h"
#include "popups/TabBar.h"
#include "content/C_STATIC_CLASS.h"
#include "state/NumberStyle.h"
#include "state/PrefsStore.h"
#include "support/Harness.h"

using namespace hullcraft;
using testing_support::Harness;

namespace {

class SettingAndHelp : public testing::Test {
protected:
    void SetUp() override {
        GameBoot::prepare();
        scene = engine::Scene::create();
        harness.run(scene);
    }
    // The language override is global, so it is put back to -1 to keep one test's language from
    // reaching the next.
    void TearDown() override { engine::DeviceLanguage::setOverride(-1); }

    static void store(const char* key, bool value) { PrefsStore::getInstance()->setBoolForKey(key, value); }
    static bool stored(const char* key) { return PrefsStore::getInstance()->getBoolForKey(key); }

    void open(ManagementPopupId id) {
        scene->addChild(createManagementPopup(id), 2000);
        // The frame runs before the recordings are cleared, so calls made while the popup is being
        // set up do not count. A test that opens several popups gets a fresh record for each of
        // them.
        harness.step();
        harness.backend().audio().clear();
        harness.backend().system().clear();
        harness.host().clear();
    }
    void tapNode(const std::string& name) {
        engine::Node* node = harness.find(name);
        // A failed ASSERT in a helper leaves the helper and not the test that called it, so the
        // test carries on with its own checks.
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(Harness::isShown(node)) << name;
        const engine::Rect box = Harness::worldBox(node);
        harness.tap({box.getMidX(), box.getMidY()});
    }
    // Taps the switch of `row` that shows now, turning it over.
    void flip(int row) {
        // The last rows sit below the fold: scroll them into view first.
        auto* list = static_cast<engine::ScrollView*>(harness.find("popup_scroll"));
        list->setContentOffset(row < 3 ? list->getTopOffset() : list->getBottomOffset());
        harness.step();
        const std::string on = "setting_on_" + std::to_string(row);
        // The on and off images are separate nodes and one of them is visible at a time. Tapping
        // the visible one lets the same call switch in either direction.
        tapNode(Harness::isShown(harness.find(on)) ? on : "setting_off_" + std::to_string(row));
    }
    // Keeps start and stop of music in their recorded order and drops other audio calls, so
    // effects played by a tap cannot disturb the count.
    std::vector<engine::AudioCall> musicCalls() {
        std::vector<engine::AudioCall> out;
        for (const engine::AudioCall& call : harness.backend().audio().calls()) {
            if (call.kind == engine::AudioCall::Kind::PlayMusic || call.kind == engine::AudioCall::Kind::StopMusic) {
                out.push_back(call);
            }
        }
        return out;
    }

    Harness harness;
    engine::Scene* scene = nullptr;
};

TEST_F(SettingAndHelp, EachSwitchShowsTheStoredState) {
    for (bool value : {true, false}) {
        // All rows get the same value before opening, then both images are checked so that neither
        // a missing nor a doubled image passes.
        for (const C_POP_SETTING::Row& row : C_POP_SETTING::rows()) {
            store(row.key, value);
        }
        open(ManagementPopupId::Setting);
        for (int i = 0; i < C_POP_SETTING::kRowCount; ++i) {
            EXPECT_EQ(Harness::isShown(harness.find("setting_on_" + std::to_string(i))), value) << "row " << i;
            EXPECT_EQ(Harness::isShown(harness.find("setting_off_" + std::to_string(i))), !value) << "row " << i;
        }
        static_cast<ManagementPopup*>(harness.find(ManagementPopup::kNodeName))->doClose(nullptr);
        harness.step();
    }
}

TEST_F(SettingAndHelp, MusicOffThenOnRestartsTheMainMusic) {
    // Starting from on makes the first flip the one that stops the music and the second the one
    // that starts it again.
    store("bgsound", true);
    open(ManagementPopupId::Setting);
    flip(0);
    EXPECT_FALSE(stored("bgsound"));
    flip(0);
    EXPECT_TRUE(stored("bgsound"));
    const std::vector<engine::AudioCall> calls = musicCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, engine::AudioCall::Kind::StopMusic);
    EXPECT_EQ(calls[1].kind, engine::AudioCall::Kind::PlayMusic);
    EXPECT_EQ(calls[1].path, "sounds/mainbgsound.mp3");
    EXPECT_TRUE(calls[1].loop);
    EXPECT_TRUE(Harness::isShown(harness.find("setting_on_0")));
}

TEST_F(SettingAndHelp, EffectsOnPlaysTheFailSampleAndOffStopsEveryEffect) {
    store("effectsound", false);
    open(ManagementPopupId::Setting);
    flip(1);
    EXPECT_EQ(harness.effectsPlayed(), (std::vector<std::string>{"sounds/fail.mp3"}));
    flip(1);
    EXPECT_FALSE(stored("effectsound"));
    // Switching off must end with a stop for effects already playing, beyond storing the setting.
    EXPECT_EQ(harness.backend().audio().calls().back().kind, engine::AudioCall::Kind::StopEffects);
}

TEST_F(SettingAndHelp, VibrationOnVibratesOnceFor200MsAndOffOnlyStores) {
    store("vibrate", false);
    open(ManagementPopupId::Setting);
    flip(2);
    EXPECT_TRUE(stored("vibrate"));
    EXPECT_EQ(harness.vibrations(), (std::vector<int64_t>{200}));
    flip(2);
    EXPECT_FALSE(stored("vibrate"));
    // The list still holds the single entry from switching on, so an unchanged list means that
    // switching off did not vibrate.
    EXPECT_EQ(harness.vibrations(), (std::vector<int64_t>{200}));
}

TEST_F(SettingAndHelp, PushAndScreenPassTheirValuesToTheHost) {
    // from is the value before the flip. Push passes the new stored value, but the screen row
    // passes its opposite: going from false to true stores true and calls setScreenKeepOn(0).
    struct Case { int row; const char* key; bool from; const char* call; };
    for (auto [row, key, from, call] : {Case{3, "push", false, "setPush(1)"}, Case{3, "push", true, "setPush(0)"},
                                        Case{4, "screen_keep_on", false, "setScreenKeepOn(0)"},
                                        Case{4, "screen_keep_on", true, "setScreenKeepOn(1)"}}) {
        store(key, from);
        open(ManagementPopupId::Setting);
        flip(row);
        EXPECT_EQ(stored(key), !from) << key;
        // Comparing the whole list also rules out extra host calls, which works because open
        // emptied the record.
        EXPECT_EQ(harness.hostCalls(), (std::vector<std::string>{call})) << key << " from " << from;
        static_cast<ManagementPopup*>(harness.find(ManagementPopup::kNodeName))->doClose(nullptr);
        harness.step();
    }
}

TEST_F(SettingAndHelp, ASixthSwitchBelowTheFiveChoosesShortNumbers) {
    store(NumberStyle::kKey, false);
    open(ManagementPopupId::Setting);
    flip(C_POP_SETTING::kNumberRow);
    EXPECT_TRUE(stored(NumberStyle::kKey));
    EXPECT_LT(Harness::worldBox(harness.find("setting_on_5")).getMidY(), Harness::worldBox(harness.find("setting_on_4")).getMidY() + 1.0f);
    // 30,718,334,690 divided by a billion is 30.718, shown with one decimal as 30.7B. The popup
    // stays open, so the formatter must look at the setting on each call.
    EXPECT_EQ(PopupWidgets::grouped(30718334690LL), "30.7B") << "every price reads the choice at once";
    EXPECT_TRUE(harness.showsText(C_STATIC_CLASS::getInstance()->gameText().setting[12]));
    flip(C_POP_SETTING::kNumberRow);
    EXPECT_FALSE(stored(NumberStyle::kKey));
    EXPECT_EQ(PopupWidgets::grouped(30718334690LL), "30,718,334,690");
}

TEST_F(SettingAndHelp, HelpShowsTheLanguagesPicturesAndEnglishForAnyOther) {
    // French stands for the languages without pictures of their own and must get the English ones.
    struct Case { int language; const char* suffix; };
    for (auto [language, suffix] : {Case{engine::DeviceLanguage::Korean, "_ko.png"},
                                    Case{engine::DeviceLanguage::Japanese, "_jp.png"},
                                    Case{engine::DeviceLanguage::French, "_en.png"},
                                    Case{engine::DeviceLanguage::English, "_en.png"}}) {
        engine::DeviceLanguage::setOverride(language);
        open(ManagementPopupId::Help);
        for (const char* name : {"scenario", "game1", "game2", "unit_info", "unit_info1"}) {
            // No tab is tapped here, so pictures on hidden pages are found too; the lookup does
            // not depend on visibility. For Korean the first path is images/help/scenario_ko.png.
            auto* picture = static_cast<engine::Sprite*>(harness.find(std::string("help_") + name));
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_EQ(picture->getTexture()->getPath(), std::string("images/help/") + name + suffix);
            EXPECT_FALSE(picture->isPlaceholder()) << name << suffix;
        }
        static_cast<ManagementPopup*>(harness.find(ManagementPopup::kNodeName))->doClose(nullptr);
        harness.step();
    }
}

TEST_F(SettingAndHelp, HelpHasFourTabsShowingOnePageAtATime) {
    open(ManagementPopupId::Help);
    auto* popup = static_cast<C_POP_HELP*>(harness.find(ManagementPopup::kNodeName));
    EXPECT_EQ(popup->getTitleLabel()->getString(), popup->text(0));
    // Collects the visible pages and, on every call, also checks that a tab's lit image agrees
    // with the visibility of its page.
    auto shownPages = [&] {
        std::vector<int> shown;
        for (int t = 0; t < C_POP_HELP::kTabCount; ++t) {
            if (Harness::isShown(popup->getPage(t).view)) shown.push_back(t);
            EXPECT_EQ(Harness::isShown(popup->getTabBar()->getOnImage(t)), Harness::isShown(popup->getPage(t).view));
        }
        return shown;
    };
    EXPECT_EQ(shownPages(), (std::vector<int>{0}));
    // Page 0 is open at the start, so it comes last, when tapping it has a visible effect. The
    // title then follows the tab: tab 3 shows text(5), while text(0) appears before any tap.
    for (int t : {2, 3, 1, 0}) {
        tapNode("tab_" + std::to_string(t));
        EXPECT_EQ(shownPages(), (std::vector<int>{t}));
        EXPECT_EQ(popup->getTitleLabel()->getString(), popup->text(2 + t));
    }
    // The objects page holds both pictures, the upper one above the lower one.
    const float upper = harness.find("help_unit_info")->getPositionY();
    const float lower = harness.find("help_unit_info1")->getPositionY();
    // The pictures are centred in the two halves of a height of 4080, at 3060 and 1020. A larger y
    // is higher up.
    EXPECT_FLOAT_EQ(upper, 4080.0f * 0.75f);
    EXPECT_FLOAT_EQ(lower, 4080.0f * 0.25f);
}

}  // namespace
