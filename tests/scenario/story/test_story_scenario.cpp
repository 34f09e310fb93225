// The whole story as a new player meets it, headless, from launch on a fresh store: the title and
// its first-run set-up, the intro, the tutorial, the game, a section crossed and its planet, a warp
// from section 5, the secret planet, and section 21's planet to the ending and back to the game.
// Every change of scene is checked with its fade. Between chapters the store is moved on to where
// a player would be hours later, the way the game itself finds it when a scene is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/nodes/Menu.h"
#include "engine/services/DeviceLanguage.h"
#include "game/C_GAME.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "scenes/C_ENDING.h"
#include "scenes/C_INTRO.h"
#include "scenes/C_MAINLOADING.h"
#include "scenes/C_TUTORIAL.h"
#include "scenes/C_WARF.h"
#include "scenes/PlanetArrival.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "support/Harness.h"
#include "units/C_UNITMGR.h"

using namespace hullcraft;
using testing_support::Harness;

namespace {

class StoryScenario : public testing::Test {
protected:
    StoryScenario() { engine::DeviceLanguage::setOverride(engine::DeviceLanguage::English); }
    ~StoryScenario() override {
        SceneFlow::resetFactories();
        engine::DeviceLanguage::setOverride(-1);
        C_UNITMGR::release();
    }

    static PrefsStore& prefs() { return *PrefsStore::getInstance(); }
    static const C_STATIC_CLASS& content() { return *C_STATIC_CLASS::getInstance(); }

    template <class T>
    T* shown() {
        return h.shown<T>();
    }

    // Waits for the next change of scene, checks it fades for `seconds` towards a scene holding a
    // T, lets the fade finish and returns the new layer.
    template <class T>
    T* expectFade(float seconds, const char* what) {
        const bool started = h.stepUntil([] {
            return dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
        }, 10.0f);
        EXPECT_TRUE(started) << "no fade to " << what;
        if (!started) {
            return nullptr;
        }
        auto* fade = static_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
        EXPECT_FLOAT_EQ(fade->getDuration(), seconds) << "fade to " << what;
        T* layer = shown<T>();
        EXPECT_NE(layer, nullptr) << "the fade does not lead to " << what;
        h.stepSeconds(seconds + 0.05f);
        EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene()), nullptr);
        return layer;
    }

    std::vector<CustomPopup*> dialogs() const {
        std::vector<CustomPopup*> open;
        for (engine::Node* n : h.findAll([](engine::Node* n) { return n->getName() == CustomPopup::kNodeName; })) {
            open.push_back(static_cast<CustomPopup*>(n));
        }
        return open;
    }
    void answerOk() {
        auto open = dialogs();
        ASSERT_FALSE(open.empty()) << "no dialog to answer";
        h.stepSeconds(0.3f);
        h.tap(centre(open.back()->getOkButton()));
    }
    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Rect box = Harness::worldBox(node);
        return {box.getMidX(), box.getMidY()};
    }
    void tapButtonOf(engine::Menu* menu) {
        ASSERT_NE(menu, nullptr);
        h.tap(centre(menu->getChildren().front()));
    }
    void tapNamed(const std::string& name) {
        engine::Node* node = h.find(name);
        ASSERT_NE(node, nullptr) << name;
        h.tap(centre(node));
    }
    // The game shows the section's explanation 5 s after it starts; the player reads it and taps OK.
    void dismissExplanation() {
        ASSERT_TRUE(h.stepUntil([&] { return !dialogs().empty(); }, 6.0f)) << "no explanation";
        answerOk();
        h.step();
    }
    // Leaves a planet scene once its return button is there.
    void flyOn(PlanetArrival* planet) {
        ASSERT_NE(planet, nullptr);
        ASSERT_TRUE(h.stepUntil([&] { return planet->getBackMenu() != nullptr; }, 3.5f));
        tapButtonOf(planet->getBackMenu());
    }
    // Where a player would be later in the journey: distance and section stored, nothing to arrive at.
    void moveOnTo(int section, double kilometres) {
        prefs().setIntegerForKey("now_section", section);
        prefs().setIntegerForKey("backup_section", section);
        prefs().setDoubleForKey("now_distance", kilometres);
    }
    long hostCalls(const std::string& call) const {
        return std::count(h.hostCalls().begin(), h.hostCalls().end(), call);
    }

    Harness h;
};

TEST_F(StoryScenario, FromTheTitleThroughTheJourneyToTheEndingAndBack) {
    // ---- Launch on a fresh store: the title screen loads and sets up the first run. ----
    AppDelegate::getInstance().surfaceCreated(640, 1136);
    C_MAINLOADING* title = shown<C_MAINLOADING>();
    ASSERT_NE(title, nullptr) << "the game starts at the title screen";
    ASSERT_TRUE(h.stepUntil([&] { return Harness::isShown(title->getStartMenu()); }, 3.0f));
    for (const char* key : {"first", "effectsound", "vibrate", "push", "bgsound"}) {
        EXPECT_TRUE(prefs().getBoolForKey(key)) << key << " is written before START shows";
    }
    EXPECT_EQ(h.backend().audio().currentMusic(), "sounds/mainbgsound.mp3");

    // ---- START: the intro, typed while the player may skip at once. ----
    tapButtonOf(title->getStartMenu());
    C_INTRO* intro = expectFade<C_INTRO>(0.5f, "the intro");
    ASSERT_NE(intro, nullptr);
    h.stepSeconds(1.0f);
    EXPECT_TRUE(intro->getWriter().isWriting());
    tapButtonOf(intro->getButtonMenu());
    EXPECT_TRUE(prefs().getBoolForKey("intro"));

    // ---- The first game: the tutorial over a still game scene. ----
    C_GAME* game = expectFade<C_GAME>(0.5f, "the first game scene");
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->isPlaying()) << "no timers while the tutorial runs";
    ASSERT_NE(h.find(C_TUTORIAL::kNodeName), nullptr);
    for (int page = 0; page < C_TUTORIAL::kPageCount; ++page) {
        h.tap({320, 600});
    }
    EXPECT_TRUE(prefs().getBoolForKey("tutorial"));
    game = expectFade<C_GAME>(2.0f, "the game after the tutorial");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isPlaying()) << "the timers run now";
    EXPECT_EQ(h.find(C_TUTORIAL::kNodeName), nullptr);
    dismissExplanation();

    // ---- Flying on until the first section is crossed: its arrival, its planet and back. ----
    ASSERT_TRUE(h.stepUntil([&] {
        auto open = dialogs();
        return !open.empty() && open.back()->getType() == 1;
    }, 600.0f)) << "no arrival after ten minutes of flight";
    EXPECT_EQ(prefs().getIntegerForKey("now_section"), 1);
    answerOk();
    PlanetArrival* planet = expectFade<PlanetArrival>(1.0f, "the planet of section 1");
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->getSection(), 1);
    EXPECT_EQ(hostCalls("googleAchievement(" + content().googleData().text[0] + ")"), 1);
    // Hours later the player is near the end of section 5 with a warp item; the game scene the
    // planet returns to is built from that.
    moveOnTo(5, 950.0);
    prefs().setIntegerForKey("warf_ea", 1);
    flyOn(planet);

    // ---- A warp from section 5 and the arrival it brings. ----
    game = expectFade<C_GAME>(1.0f, "the game in section 5");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getCurrentSection(), 5);
    dismissExplanation();
    tapNamed("btn_warf");
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().front()->getIndex(), 1) << "the warp prompt asks";
    answerOk();
    const double beforeJump = C_DATA_MANAGER::getInstance()->getNowDistance();
    C_WARF* warf = expectFade<C_WARF>(0.3f, "the warp");
    ASSERT_NE(warf, nullptr);
    const double jump = warf->getJumpDistance();
    EXPECT_GE(jump, 111.8 - 0.1);
    EXPECT_LE(jump, 22360.7 + 0.1);
    EXPECT_NEAR(prefs().getDoubleForKey("now_distance"), beforeJump + jump, 1e-6) << "stored before the warp is seen";
    EXPECT_EQ(prefs().getIntegerForKey("warf_ea"), 0);
    EXPECT_EQ(prefs().getIntegerForKey("warf_count"), 1);
    game = expectFade<C_GAME>(2.0f, "the game after the warp");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.stepUntil([&] { return !dialogs().empty(); }, 3.5f));
    ASSERT_EQ(dialogs().size(), 1u) << "one arrival for the section reached";
    EXPECT_EQ(dialogs().front()->getType(), 1);
    EXPECT_EQ(prefs().getIntegerForKey("now_section"), 6);
    answerOk();
    planet = expectFade<PlanetArrival>(1.0f, "the planet of section 6");
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->getSection(), 6);
    flyOn(planet);
    game = expectFade<C_GAME>(1.0f, "the game in section 6");
    ASSERT_NE(game, nullptr);

    // ---- The quest board's secrets tab sends the player back to section 3's dark star. ----
    tapNamed("btn_quest");
    ASSERT_TRUE(h.stepUntil([&] { return Harness::isShown(h.find("tab_3")); }, 1.0f)) << "no quest board";
    tapNamed("tab_3");
    h.step();
    tapNamed("quest4_reward_1");
    PlanetArrival* secret = expectFade<PlanetArrival>(1.0f, "the secret planet");
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(prefs().getIntegerForKey("secret_select"), 3);
    EXPECT_EQ(secret->getSection(), 3);
    tapButtonOf(secret->getSecretStarMenu());
    EXPECT_TRUE(prefs().getBoolForKey(content().secretData().is_open[1].c_str())) << "the dark star is found";
    answerOk();
    // Much later: just short of the last section.
    const double lastStart = static_cast<double>(content().sectionData().distance[20]);
    moveOnTo(20, lastStart - 0.5);
    flyOn(secret);

    // ---- The last section: its planet leads to the ending, and "The End" back to the game. ----
    game = expectFade<C_GAME>(1.0f, "the game in section 20");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.stepUntil([&] {
        auto open = dialogs();
        if (!open.empty() && open.back()->getType() != 1) {
            answerOk();  // the section's explanation
        }
        open = dialogs();
        return !open.empty() && open.back()->getType() == 1;
    }, 60.0f)) << "no arrival in the last section";
    EXPECT_EQ(prefs().getIntegerForKey("now_section"), 21);
    answerOk();
    planet = expectFade<PlanetArrival>(1.0f, "the planet of section 21");
    ASSERT_NE(planet, nullptr);
    flyOn(planet);
    C_ENDING* ending = expectFade<C_ENDING>(2.0f, "the ending");
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(h.backend().audio().currentMusic(), "sounds/ending.mp3");
    ASSERT_TRUE(h.stepUntil([&] { return ending->getButtonMenu() != nullptr; }, 200.0f));
    tapButtonOf(ending->getButtonMenu());
    game = expectFade<C_GAME>(0.5f, "the game after the ending");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getCurrentSection(), 21);
    EXPECT_EQ(h.backend().audio().currentMusic(), "sounds/mainbgsound.mp3");
}

}  // namespace
