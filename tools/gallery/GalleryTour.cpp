/*
 * Plays the game through scripted taps and stops at the screens the gallery wants. run() goes
 * through three sessions: a first start, then a journey from a midway and one from a late save.
 * Each session points m_game at its game, which visit() hands to the callback together with the
 * screen's name, while miss() notes a screen that did not come up. TourSession supplies the
 * finger, the waits and the dialog answers; steps wait for a condition with a time limit, so a
 * screen that stays away costs a miss and not the run.
 */
#include "GalleryTour.h"

#include <cstdio>

#include <algorithm>
#include "SavePresets.h"

#include "app/NativeEntry.h"
#include "app/SceneFlow.h"
#include "autoplay/Hand.h"
#include "autoplay/ScreenControls.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/services/DeviceLanguage.h"
#include "game/C_GAME.h"
#include "game/SectionBands.h"
#include "popups/C_POP_LOG.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "popups/ManagementPopup.h"
#include "scenes/C_ENDING.h"
#include "scenes/C_INTRO.h"
#include "scenes/C_MAINLOADING.h"
#include "scenes/C_SECRET_PLANET.h"
#include "scenes/C_TUTORIAL.h"
#include "session/HeadlessSession.h"
#include "state/C_DATA_MANAGER.h"
#include "state/CaptainsLogText.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace gallery {
namespace {

using session::HeadlessSession;

// Waits count game time in these steps: wait(0.4f) runs about 24 frames.
constexpr float kFrame = 1.0f / 60.0f;
// Tab names are tried from tab_0 to tab_5.
constexpr int kMostTabs = 6;

// The screen gives the picture's name, as in "popup_ship"; the button is the node name to tap.
struct Opener {
    const char* screen;
    const char* button;
};
// Every management popup and the HUD button a player opens it with.
constexpr Opener kPopups[] = {
    {"ship", "btn_ship"},         {"engine", "btn_engine"},     {"booster", "btn_booster"},
    {"extractor", "btn_extract"}, {"warehouse", "cargo_area"},  {"resource", "resource_area"},
    {"rank", "btn_rank"},         {"material", "btn_material"}, {"planet", "btn_planet"},
    {"secret", "btn_secret"},     {"quest", "btn_quest"},       {"shop", "btn_shop"},
    {"settings", "btn_setting"},  {"help", "btn_help"},
};

}  // namespace

// One game session: the game, a finger and eyes on it.
struct TourSession {
    // hand is built from game, and screen from both, so the declaration order has to stay.
    session::HeadlessSession game;
    autoplay::Hand hand{game};
    autoplay::ScreenControls screen{game, hand};

    explicit TourSession(const session::SessionSetup& setup) : game(setup) { game.launch(); }

    // The finger acts first, so its touch is in place when the game takes the step.
    void frame() {
        hand.beforeFrame();
        game.step(kFrame);
    }
    void wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            frame();
        }
    }
    // Steps until `done` holds (and the finger has finished) or `seconds` pass.
    bool waitFor(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            // Tested before stepping, so a condition that already holds costs no frame. An
            // unfinished tap or a fade holds the answer back even when `done` is true.
            if (hand.isIdle() && !game.isFading() && done()) {
                return true;
            }
            frame();
        }
        return false;
    }
    bool tap(const engine::Node* node) {
        if (!screen.press(node)) {
            return false;
        }
        // The condition is always true, so this waits only for the finger to finish and a fade to
        // end, two seconds at most.
        return waitFor([] { return true; }, 2.0f);
    }
    bool tapNamed(const std::string& name) { return tap(screen.shownNamed(name)); }
    // Presses the menu's first child, whatever else the menu holds.
    bool tapMenu(engine::Menu* menu) {
        return menu != nullptr && session::HeadlessSession::isShown(menu) && !menu->getChildren().empty() &&
               tap(menu->getChildren().front());
    }
    // The dialog in front (the last one shown), or nullptr.
    hullcraft::CustomPopup* dialog() const {
        hullcraft::CustomPopup* front = nullptr;
        for (engine::Node* n :
             game.findAll([](engine::Node* node) { return node->getName() == hullcraft::CustomPopup::kNodeName; })) {
            // Later matches replace earlier ones, so with stacked dialogs the last shown one in
            // findAll's order wins.
            if (session::HeadlessSession::isShown(n)) front = static_cast<hullcraft::CustomPopup*>(n);
        }
        return front;
    }
    bool popupOpen() const { return screen.popupOpen(); }
    // Answers the dialog in front, with its second button when it has one and `cancel` is asked.
    void answer(bool cancel) {
        hullcraft::CustomPopup* popup = dialog();
        if (popup == nullptr) {
            return;
        }
        // Asked to cancel a dialog that shows no second button, this falls back to OK.
        engine::Node* button = cancel && session::HeadlessSession::isShown(popup->getCancelButton())
                                   ? static_cast<engine::Node*>(popup->getCancelButton())
                                   : static_cast<engine::Node*>(popup->getOkButton());
        tap(button);
        // Gives the dialog time to go, so that the next dialog() does not find the same one.
        wait(0.4f);
    }
    // From the title screen into the game scene, past the intro and tutorial when they come.
    bool startGame() {
        // True once the game scene is shown within five seconds of the tap on the start menu.
        auto* title = game.shown<hullcraft::C_MAINLOADING>();
        if (title == nullptr || !tapMenu(title->getStartMenu())) {
            return false;
        }
        return waitFor([this] { return game.shown<hullcraft::C_GAME>() != nullptr; }, 5.0f);
    }
    // Waits for the start menu as well as the scene, since the menu is what gets tapped next.
    bool atTitle() {
        return waitFor(
            [this] {
                auto* title = game.shown<hullcraft::C_MAINLOADING>();
                return title != nullptr && session::HeadlessSession::isShown(title->getStartMenu());
            },
            20.0f);
    }
};

namespace {

using Session = TourSession;

// Opens the quest popup on its secrets tab.
bool openSecrets(Session& s) {
    // The quest popup is left open, even when the tab cannot be tapped; closing it is up to the
    // caller.
    if (!s.tapNamed("btn_quest") || !s.waitFor([&s] { return s.popupOpen(); }, 3.0f)) {
        return false;
    }
    s.wait(0.6f);
    const bool shown = s.tapNamed("tab_3");
    s.wait(0.4f);
    return shown;
}

// Pads to two digits, so 3 becomes "03" and the planet pictures sort in section order.
std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

// The list is kept as a pointer for miss() and has to live through the whole run; null is allowed.
void GalleryTour::run(std::vector<std::string>* missed) {
    m_missed = missed;
    firstRun();
    journey(static_cast<int>(SavePreset::Midway));
    journey(static_cast<int>(SavePreset::Late));
}

// Needs a session under way, as m_game is dereferenced here.
void GalleryTour::visit(const std::string& screen) { m_stop(screen, *m_game); }

void GalleryTour::miss(const std::string& screen) {
    if (m_missed != nullptr) {
        m_missed->push_back(screen);
    }
}

session::SessionSetup GalleryTour::sessionSetup() const {
    session::SessionSetup setup;
    setup.assetsDir = m_setup.assetsDir;
    setup.dataRoot = m_setup.dataRoot;
    // A negative language stands for none chosen and becomes English.
    setup.language = m_setup.language >= 0 ? m_setup.language : engine::DeviceLanguage::English;
    setup.frame = m_setup.frame;
    setup.backend = m_setup.backend;
    return setup;
}

// The session is local, so m_game is good only inside this function. Without a title screen the
// run ends with "title" as its one miss.
void GalleryTour::firstRun() {
    Session s(sessionSetup());
    m_game = &s.game;
    if (!s.atTitle()) {
        miss("title");
        return;
    }
    visit("title");
    auto* title = s.game.shown<hullcraft::C_MAINLOADING>();
    s.tapMenu(title->getStartMenu());
    // The intro writes its story letter by letter; the gallery shows it whole.
    if (s.waitFor([&s] { return s.game.shown<hullcraft::C_INTRO>() != nullptr; }, 5.0f)) {
        // Allows up to 240 seconds of game time. Running out is no miss: the screen is then
        // visited as it stands.
        s.waitFor([&s] { return !s.game.shown<hullcraft::C_INTRO>()->getWriter().isWriting(); }, 240.0f);
        s.wait(0.5f);
        visit("intro");
        // The intro's button leads on to the tutorial awaited below.
        s.tapMenu(s.game.shown<hullcraft::C_INTRO>()->getButtonMenu());
    } else {
        miss("intro");
    }
    const auto tutorialShown = [&s] {
        const engine::Node* tutorial = s.game.find(hullcraft::C_TUTORIAL::kNodeName);
        // A tutorial node that is found but not running does not count as shown.
        return tutorial != nullptr && tutorial->isRunning();
    };
    if (s.waitFor(tutorialShown, 6.0f)) {
        s.wait(1.0f);
        visit("tutorial");
        // Each tap moves the tutorial on. The limit of 40 taps, about 16 seconds of game time,
        // keeps a tutorial that does not close from holding up the run.
        for (int page = 0; page < 40 && tutorialShown(); ++page) {
            s.hand.tap({320.0f, 600.0f});
            s.wait(0.4f);
        }
    } else {
        miss("tutorial");
    }
    s.wait(1.0f);
    visit("game_fresh");
    // The session ends with this function, so the pointer to its game is dropped.
    m_game = nullptr;
}

// Both journeys share the start up to the game scene. Midway then goes through the popups, dialogs
// and the warp, while Late takes the full log, the late screens and the arrival scenes.
void GalleryTour::journey(int presetCode) {
    const auto preset = static_cast<SavePreset>(presetCode);
    Session s(sessionSetup());
    m_game = &s.game;
    const std::string name = SavePresets::name(preset);
    if (!s.atTitle()) {
        miss("game_" + name);
        return;
    }
    // Applied at the title, after the launch but before the game scene opens, so that the scene
    // starts from the preset.
    SavePresets::apply(preset);
    if (!s.startGame()) {
        miss("game_" + name);
        return;
    }
    // The section's explanation comes a moment after the scene starts; late in the journey the
    // request for a review comes first.
    if (s.waitFor([&s] { return s.dialog() != nullptr; }, 4.0f)) {
        // Lets the dialog finish appearing before it is pictured and answered.
        s.wait(0.5f);
        visit(preset == SavePreset::Midway ? "dialog_explain" : "dialog_review");
        s.answer(false);
    }
    // Late in the journey a secret has been found on the way (a full hold of dark resources).
    for (int more = 0; more < 6 && s.waitFor([&s] { return s.dialog() != nullptr; }, 3.0f); ++more) {
        // Clears up to six further dialogs, so that none covers the game screen. The loop ends
        // early once three seconds pass without one.
        s.wait(0.4f);
        if (more == 0 && preset == SavePreset::Late) {
            visit("dialog_secret_found");
        }
        s.answer(false);
    }
    s.wait(0.5f);
    visit("game_" + name);
    if (preset != SavePreset::Midway) {
        // The log first, over the game scene as the journey left it; the late screens fly off it.
        logPages("", true);
        lateScreens(s);
        // Comes last because it replaces the scene again and again and finishes on the ending, not
        // back in the game.
        scenes();
        m_game = nullptr;
        return;
    }

    for (const Opener& opener : kPopups) {
        const std::string screen = std::string("popup_") + opener.screen;
        // A button that cannot be tapped and a popup that does not open within three seconds count
        // as the same miss.
        if (!s.tapNamed(opener.button) || !s.waitFor([&s] { return s.popupOpen(); }, 3.0f)) {
            miss(screen);
            continue;
        }
        s.wait(0.6f);
        int tabs = 0;
        for (int tab = 0; tab < kMostTabs; ++tab) {
            const std::string tabName = "tab_" + std::to_string(tab);
            // A gap in the numbering is skipped and does not end the search, so each picture keeps
            // its tab's own number: tab_3 of the quest popup gives "popup_quest_tab3".
            if (s.screen.shownNamed(tabName) == nullptr) {
                continue;
            }
            s.tapNamed(tabName);
            s.wait(0.4f);
            visit(screen + "_tab" + std::to_string(tab));
            ++tabs;
        }
        // Only a popup without tabs is pictured under its plain name.
        if (tabs == 0) {
            visit(screen);
        }
        // Selling an amount: the panel over the resource list.
        if (std::string(opener.screen) == "resource") {
            if (s.tapNamed("change_0") &&
                s.waitFor([&s] { return s.screen.shownNamed("amount_field") != nullptr; }, 2.0f)) {
                s.wait(0.4f);
                visit(screen + "_amount");
                // The panel lies over the list, so it is closed before the popup itself.
                s.tapNamed("amount_close");
                s.wait(0.4f);
            } else {
                miss(screen + "_amount");
            }
        }
        // The popup has to be gone before the next round, which taps a button of the HUD and then
        // takes any open popup for its own.
        s.tapNamed("popup_close");
        s.waitFor([&s] { return !s.popupOpen(); }, 2.0f);
        s.wait(0.3f);
    }

    // A secret's Visit before its section is passed gives its hint.
    if (openSecrets(s) && s.tapNamed("quest4_reward_3") && s.waitFor([&s] { return s.dialog() != nullptr; }, 2.0f)) {
        s.wait(0.5f);
        visit("dialog_secret_hint");
        s.answer(false);
    } else {
        miss("dialog_secret_hint");
    }
    // Done after a miss too, since openSecrets() may have left the popup open.
    s.tapNamed("popup_close");
    s.waitFor([&s] { return !s.popupOpen(); }, 2.0f);
    s.wait(0.3f);
    // The suffix keeps this picture apart from the late journey's "popup_log"; false leaves out
    // the scrolled pages.
    logPages("_mid", false);

    // `open` reports nothing back: whether it worked is judged by a dialog appearing within two
    // seconds.
    struct Dialog {
        const char* screen;
        std::function<void()> open;
    };
    const Dialog dialogs[] = {
        {"dialog_save", [&s] { s.tapNamed("btn_save"); }},
        // The hold fills up as the game plays; the gallery does not wait for it.
        {"dialog_hold_full",
         [&s] {
             if (auto* game = s.game.shown<hullcraft::C_GAME>()) game->warehouseFull();
         }},
        {"dialog_warp", [&s] { s.tapNamed("btn_warf"); }},
    };
    for (const Dialog& dialog : dialogs) {
        dialog.open();
        if (!s.waitFor([&s] { return s.dialog() != nullptr; }, 2.0f)) {
            miss(dialog.screen);
            continue;
        }
        s.wait(0.5f);
        visit(dialog.screen);
        // The other dialogs are cancelled, but the warp's stays open for the step below. That is
        // why it stands last in the list.
        if (std::string(dialog.screen) != "dialog_warp") {
            s.answer(true);
        }
    }
    // Confirming the warp is the way into the warp scene.
    if (s.dialog() != nullptr) {
        s.answer(false);
        // Leaving the game scene is the sign of success; the scene shown a second later is
        // pictured as the warp.
        if (s.waitFor([&s] { return s.game.shown<hullcraft::C_GAME>() == nullptr; }, 3.0f)) {
            s.wait(1.0f);
            visit("warp");
        } else {
            miss("warp");
        }
    } else {
        miss("warp");
    }
    m_game = nullptr;
}

// Starts in the game scene, goes to a secret planet and returns through a new game scene for the
// arrival notice. The scene it ends on is not restored; scenes() replaces it anyway.
void GalleryTour::lateScreens(TourSession& s) {
    // A secret whose section is passed: Visit flies there.
    const auto onSecretPlanet = [&s] { return s.game.shown<hullcraft::C_SECRET_PLANET>() != nullptr; };
    const auto dialogShown = [&s] { return s.dialog() != nullptr; };
    // Several secrets may be found at once, one notice over the other.
    for (int more = 0; more < 20 && s.waitFor(dialogShown, 1.5f); ++more) {
        s.wait(0.4f);  // a dialog takes answers once it has appeared
        s.answer(false);
    }
    if (openSecrets(s) && s.tapNamed("quest4_reward_0") && s.waitFor(onSecretPlanet, 4.0f)) {
        s.wait(3.0f);
        visit("secret_planet");
        // Failure is not noted here: scenes() reports the miss when this flag is still false.
        m_sawSecretPlanet = true;
    }
    // Back in the game, the ship crosses into the next section: the arrival notice, then its planet.
    engine::Director::getInstance()->replaceScene(hullcraft::SceneFlow::create(hullcraft::SceneId::Game));
    const auto playing = [&s] {
        auto* game = s.game.shown<hullcraft::C_GAME>();
        // The scene being shown is not enough; it must also be playing before the ship is moved
        // on.
        return game != nullptr && game->isPlaying();
    };
    if (!s.waitFor(playing, 5.0f)) {
        miss("dialog_arrival");
        return;
    }
    // Leftover dialogs are answered first, because the next one to appear is taken for the arrival
    // notice.
    for (int more = 0; more < 4 && s.waitFor([&s] { return s.dialog() != nullptr; }, 1.0f); ++more) {
        s.wait(0.4f);
        s.answer(false);
    }
    const int next = hullcraft::PrefsStore::init().getIntegerForKey(hullcraft::FixedKeys::kNowSection) + 1;
    if (hullcraft::C_DATA_MANAGER* data = hullcraft::C_DATA_MANAGER::getInstance()) {
        // One kilometre past the start of the next section puts the ship just inside it. The
        // distance is stored before initNowDistance() is called, so that the new value is there to
        // be picked up.
        hullcraft::PrefsStore::init().setDoubleForKey(hullcraft::FixedKeys::kNowDistance,
                                                      hullcraft::SectionBands::startKm(next) + 1.0);
        data->initNowDistance();
    }
    if (s.waitFor([&s] { return s.dialog() != nullptr; }, 8.0f)) {
        s.wait(0.5f);
        visit("dialog_arrival");
        s.answer(false);
    } else {
        miss("dialog_arrival");
    }
}

// Works on m_game directly and without the finger, so it steps the game itself. It needs the game
// scene in front and notes a miss otherwise.
void GalleryTour::logPages(const std::string& suffix, bool whole) {
    session::HeadlessSession& game = *m_game;
    const std::string screen = "popup_log" + suffix;
    auto* scene = game.shown<hullcraft::C_GAME>();
    if (scene == nullptr) {
        miss(screen);
        return;
    }
    // The log has no entry in kPopups; it is opened by its shortcut key.
    hullcraft::nativeShortcut('l');
    const auto step = [&game](float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            game.step(kFrame);
    };
    step(0.6f);
    auto* view = dynamic_cast<engine::ScrollView*>(game.find("popup_scroll"));
    auto* log = dynamic_cast<hullcraft::C_POP_LOG*>(game.find(hullcraft::ManagementPopup::kNodeName));
    // dynamic_cast passes a null pointer through, so a node that was not found and one of another
    // type both end here.
    if (log == nullptr || view == nullptr) {
        miss(screen);
        return;
    }
    visit(screen);
    if (whole) {
        // The chart, then the achievements, at the top of the view.
        const auto scrollToText = [&](const std::string& text) {
            for (engine::Node* label : game.findAll([&text](engine::Node* n) {
                     auto* l = dynamic_cast<engine::Label*>(n);
                     return l != nullptr && l->getString() == text;
                 })) {
                const engine::Vec2 top = view->getTopOffset();
                // Label positions count up from the bottom of the container, so the distance from
                // its top is height minus y.
                const float fromTop = view->getContainer()->getContentSize().height - label->getPosition().y;
                // Leaves 30 units above the heading and stops at 0, the end of the content. With
                // top.y = -1400 and a heading 800 below the top, the offset is -1400 + 800 - 30 =
                // -630.
                view->setContentOffset({top.x, std::min(0.0f, top.y + fromTop - 30.0f)});
                step(0.2f);
                // The first label with exactly this text decides; further matches are not looked
                // at.
                return true;
            }
            return false;
        };
        namespace T = hullcraft::CaptainsLogText;
        if (scrollToText(T::text(T::kJourney)))
            visit(screen + "_journey");
        else
            miss(screen + "_journey");
        if (scrollToText(T::text(T::kAchievements)))
            visit(screen + "_achievements");
        else
            miss(screen + "_achievements");
    }
    // Closed by a direct call, as no finger is at work here.
    log->doClose(nullptr);
    step(0.3f);
}

void GalleryTour::scenes() {
    // The arrival scenes open from the stored section, as the arrival notice leads to them: one
    // for every section, a secret planet and the ending.
    session::HeadlessSession& game = *m_game;
    // Runs the full time in any case, then succeeds if a scene is shown and no fade is under way.
    const auto show = [&game](hullcraft::SceneId id, float seconds) {
        engine::Director::getInstance()->replaceScene(hullcraft::SceneFlow::create(id));
        for (float t = 0.0f; t < seconds; t += kFrame) {
            game.step(kFrame);
        }
        return game.shownScene() != nullptr && !game.isFading();
    };
    hullcraft::PrefsStore& store = hullcraft::PrefsStore::init();
    // Remembered because the loop overwrites the stored section to choose each planet.
    const int sectionBefore = store.getIntegerForKey(hullcraft::FixedKeys::kNowSection);
    for (int section = 0; section < hullcraft::SectionBands::kCount; ++section) {
        store.setIntegerForKey(hullcraft::FixedKeys::kNowSection, section);
        const std::string screen = "planet_" + twoDigits(section);
        if (show(hullcraft::SceneId::Planet, 4.0f)) {
            visit(screen);
        } else {
            miss(screen);
        }
    }
    // Put back before the ending opens, so the ending sees the section the journey had reached.
    store.setIntegerForKey(hullcraft::FixedKeys::kNowSection, sectionBefore);
    if (!m_sawSecretPlanet) {
        miss("secret_planet");
    }
    if (show(hullcraft::SceneId::Ending, 1.0f)) {
        // Waits for the ending's text to be written out, up to 240 seconds of game time, and stops
        // early if the scene goes away.
        for (float t = 0.0f; t < 240.0f; t += kFrame) {
            auto* ending = game.shown<hullcraft::C_ENDING>();
            if (ending == nullptr || !ending->getWriter().isWriting()) break;
            game.step(kFrame);
        }
        for (float t = 0.0f; t < 0.5f; t += kFrame)
            game.step(kFrame);
        visit("ending");
    } else {
        miss("ending");
    }
}

}  // namespace gallery
