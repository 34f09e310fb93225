/*
 * Plays the game through its screen, deciding on one small move at a time. beforeFrame lets think
 * run when the hand is idle and the pause is over; think then finds out which dialog or scene is
 * up and passes control to the handler for it. Handlers queue a gesture and set the next pause, so
 * longer sequences are spread over many calls and their progress lives in members such as
 * m_codeStage and m_planet. In the game scene, popup errands come before tapping units. The order
 * of the checks is the order of priority.
 */
#include "SteadyPlayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/TextField.h"
#include "game/C_GAME.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "popups/ManagementPopup.h"
#include "scenes/C_ENDING.h"
#include "scenes/C_INTRO.h"
#include "scenes/C_MAINLOADING.h"
#include "scenes/C_TUTORIAL.h"
#include "scenes/C_WARF.h"
#include "scenes/PlanetArrival.h"
#include "session/HeadlessSession.h"
#include "state/C_DATA_MANAGER.h"
#include "units/C_UNIT.h"

namespace autoplay {
namespace {

constexpr double kTapSeconds = 0.33;  // about three taps a second
constexpr double kReadSeconds = 0.4;  // a dialog is read (and has finished appearing) before OK
constexpr double kRubSeconds = 8.0;   // now and then a rub over a crowded stretch
constexpr int kWarpSection = 5;
constexpr int kCodeSection = 4;     // the planet that takes a typed code
constexpr int kMoonSection = 8;     // the planet that wears away to the moon
constexpr int kMoonRubSteps = 300;  // moves over the picture: 255 wear it away

}  // namespace

// Each helper borrows the one before it: m_screen refers to m_hand, and m_errands takes m_screen
// by reference. The three have to stay together for the life of the player.
SteadyPlayer::SteadyPlayer(session::HeadlessSession& game)
    : m_game(game), m_hand(game), m_screen(game, m_hand), m_errands(m_screen) {}

// Thinking waits for the hand to finish, so a new gesture is not decided on in the middle of an
// old one. The hand is advanced on every call, after think, so a gesture queued now is already
// there for this frame's step.
void SteadyPlayer::beforeFrame() {
    if (m_hand.isIdle() && m_game.gameSeconds() >= m_nextThink) {
        think();
        if (m_trace && m_doing != m_traced) {
            m_traced = m_doing;
            std::fprintf(stderr, "%10.1f  %s\n", m_game.gameSeconds(), m_doing.c_str());
        }
    }
    m_hand.beforeFrame();
}

// Replaces the wait rather than adding to it, so the last call in a think wins: at 12.0,
// pause(0.1) followed by pause(1.0) gives 13.0, not 13.1.
void SteadyPlayer::pause(double seconds) { m_nextThink = m_game.gameSeconds() + seconds; }

// The pause set first is the default for branches that set none, so the screen is looked at again
// after 0.1 seconds. A fade stops all input, and dialogs are handled before the scenes because one
// may lie over any of them.
void SteadyPlayer::think() {
    pause(0.1);
    if (m_game.isFading()) {
        return;
    }
    if (onDialog()) {
        return;
    }
    if (auto* title = m_game.shown<hullcraft::C_MAINLOADING>()) {
        m_doing = "title";
        engine::Menu* start = title->getStartMenu();
        // The child list is tested before front() is called, which is undefined on an empty list.
        // The menus of the other scenes are guarded in the same way.
        if (start != nullptr && session::HeadlessSession::isShown(start) && !start->getChildren().empty()) {
            m_screen.press(start->getChildren().front());
            pause(1.0);
        }
        return;
    }
    if (auto* intro = m_game.shown<hullcraft::C_INTRO>()) {
        m_doing = "intro";
        engine::Menu* skip = intro->getButtonMenu();
        if (skip != nullptr && session::HeadlessSession::isShown(skip) && !skip->getChildren().empty()) {
            m_screen.press(skip->getChildren().front());
            pause(1.0);
        }
        return;
    }
    if (auto* ending = m_game.shown<hullcraft::C_ENDING>()) {
        m_doing = "ending";
        engine::Menu* done = ending->getButtonMenu();
        // The button is pressed once only. The flag stays set, and think reads it again when the
        // game scene is next shown.
        if (done != nullptr && session::HeadlessSession::isShown(done) && !done->getChildren().empty() &&
            !m_endingPressed) {
            m_screen.press(done->getChildren().front());
            m_endingPressed = true;
            pause(1.0);
        }
        return;
    }
    if (m_game.shown<hullcraft::PlanetArrival>() != nullptr) {
        onPlanet();
        return;
    }
    // Off the planet: the next planet scene is a new one, even where it is made at the same address.
    m_planet = nullptr;
    if (m_game.shown<hullcraft::C_WARF>() != nullptr) {
        m_doing = "warp";
        pause(0.3);
        return;
    }
    if (m_game.shown<hullcraft::C_GAME>() != nullptr) {
        // The game scene showing after the ending's button was pressed is what counts as a
        // finished journey.
        if (m_endingPressed) {
            m_journeyDone = true;
        }
        onGame();
        return;
    }
    m_doing = "waiting for a screen";
}

// Returns true as long as a dialog is running, even if it is only being read, so that think does
// nothing to the scene beneath it.
bool SteadyPlayer::onDialog() {
    std::vector<engine::Node*> open =
        m_game.findNamed([](std::string_view name) { return name == hullcraft::CustomPopup::kNodeName; });
    std::erase_if(open, [](const engine::Node* n) { return !n->isRunning(); });
    if (open.empty()) {
        m_dialog = nullptr;
        return false;
    }
    // The cast is unchecked and relies on the node name: whatever carries CustomPopup's name must
    // be a CustomPopup. With several open, the last one found is answered.
    auto* dialog = static_cast<hullcraft::CustomPopup*>(open.back());
    const double now = m_game.gameSeconds();
    // A different pointer restarts the reading clock. Clearing m_dialog when none is open lets a
    // later dialog count as new even at a reused address.
    if (dialog != m_dialog) {
        m_dialog = dialog;
        m_dialogSeen = now;
    }
    // Updated before the press, so a dialog that stays open after OK keeps raising this figure.
    m_longestDialog = std::max(m_longestDialog, now - m_dialogSeen);
    m_doing = "reading \"" + dialog->getTitle() + "\"";
    if (now - m_dialogSeen < kReadSeconds) {
        // Waits only for what is left of the reading time: a dialog first seen 0.1 seconds ago
        // gets 0.3 more.
        pause(kReadSeconds - (now - m_dialogSeen));
        return true;
    }
    // Every question the game asks is answered yes: buy, warp, fly on.
    m_screen.press(dialog->getOkButton());
    pause(0.3);
    return true;
}

// Makes at most one move per call, in the order star, planet secret, back button. Going back comes
// last because it leaves the planet, and the star and the secret can be tried only while it is
// shown.
void SteadyPlayer::onPlanet() {
    auto* planet = m_game.shown<hullcraft::PlanetArrival>();
    if (planet != m_planet) {
        m_planet = planet;
        m_starTried = false;
        m_codeStage = 0;
        m_moonTried = false;
        ++m_planetScenes;
        m_errands.planetArrived();
    }
    m_doing = "planet of section " + std::to_string(planet->getSection());
    // The secret star of the early planets is worth a tap on the way.
    engine::Menu* star = planet->getSecretStarMenu();
    if (!m_starTried && star != nullptr && session::HeadlessSession::isShown(star) && !star->getChildren().empty()) {
        const engine::Vec2 at = session::HeadlessSession::centre(star->getChildren().front());
        // The try is used up only when the star's centre is within the screen's height. Until then
        // the code goes on to the later steps and looks at the star again on the next call.
        if (at.y > 0 && at.y < m_game.winSize().height) {
            m_starTried = true;
            m_screen.press(star->getChildren().front());
            pause(1.0);
            return;
        }
    }
    if (tryPlanetSecret(*planet)) {
        return;
    }
    engine::Menu* back = planet->getBackMenu();
    if (back != nullptr && session::HeadlessSession::isShown(back) && !back->getChildren().empty()) {
        m_screen.press(back->getChildren().front());
        pause(1.0);
        return;
    }
    pause(0.3);
}

// Returns true when it made a move, and onPlanet then holds off the back button. False means
// nothing is left to try or the picture is not shown.
bool SteadyPlayer::tryPlanetSecret(hullcraft::PlanetArrival& planet) {
    const engine::Node* picture = planet.getPlanetPicture();
    if (picture == nullptr || !session::HeadlessSession::isShown(picture)) {
        return false;
    }
    // m_codeStage moves on by one per call: 0 touches the planet, 1 opens the keyboard, 2 types, 3
    // checks, and 4 is done. The half second between stages gives the entry time to react.
    if (planet.getSection() == kCodeSection && m_codeStage < 4) {
        // A touch on the planet shows the code entry; its first button opens the keyboard, the
        // second checks what was typed.
        if (m_codeStage == 0) {
            m_hand.tap(session::HeadlessSession::centre(picture));
            m_codeStage = 1;
            pause(0.5);
            return true;
        }
        std::vector<const engine::Node*> buttons;
        // Child order matters here: only menus that come after the text field belong to the code
        // entry, so other menus placed before it are not taken for its buttons.
        bool afterField = false;
        for (const engine::Node* child : planet.getChildren()) {
            afterField = afterField || child == static_cast<const engine::Node*>(planet.getTextField());
            const auto* menu = dynamic_cast<const engine::Menu*>(child);
            if (afterField && menu != nullptr && !menu->getChildren().empty()) {
                buttons.push_back(menu->getChildren().front());
            }
        }
        if (planet.getTextField() == nullptr || buttons.size() < 2) {
            m_codeStage = 4;  // no entry came: nothing more to try here
            return false;
        }
        m_doing = "the planet's code";
        if (m_codeStage == 1) {
            m_screen.press(buttons[0]);
            m_codeStage = 2;
        } else if (m_codeStage == 2) {
            m_hand.type(hullcraft::PlanetArrival::kSecretCode);
            m_codeStage = 3;
        } else {
            m_screen.press(buttons[1]);
            m_codeStage = 4;
        }
        pause(0.5);
        return true;
    }
    if (planet.getSection() == kMoonSection && !m_moonTried && !planet.isMoonSecretDone()) {
        // Rubbing the planet wears it away to the moon behind it: a long zigzag over the picture.
        m_moonTried = true;
        m_doing = "rubbing the moon";
        const engine::Rect box = picture->getWorldBoundingBox();
        std::vector<engine::Vec2> path;
        // Each sweep has 20 points between 20% and 80% of the width, and odd sweeps run backwards.
        // Step 19 ends at 80% and step 20 starts there too, so x does not jump at the turn.
        // Meanwhile y climbs from 30% to 70% of the height over seven steps and starts again. 300
        // steps make 15 sweeps.
        for (int i = 0; i < kMoonRubSteps; ++i) {
            const float across = (i % 20) / 19.0f;
            const float x =
                box.getMinX() + box.size.width * (0.2f + 0.6f * ((i / 20) % 2 == 0 ? across : 1.0f - across));
            const float y = box.getMinY() + box.size.height * (0.3f + 0.4f * static_cast<float>(i % 7) / 6.0f);
            path.push_back({x, y});
        }
        m_hand.rub(path);
        pause(1.0);
        return true;
    }
    return false;
}

void SteadyPlayer::onGame() {
    auto* game = m_game.shown<hullcraft::C_GAME>();
    // The tutorial is a clear layer over the game: there when it is running, whatever its colour.
    const engine::Node* tutorial = m_game.find(hullcraft::C_TUTORIAL::kNodeName);
    if (tutorial != nullptr && tutorial->isRunning()) {
        m_doing = "tutorial";
        m_hand.tap({320.0f, 600.0f});
        pause(0.3);
        return;
    }
    if (!game->isPlaying()) {
        m_doing = "waiting for the game to start";
        return;
    }
    // Set on the first call that finds the game playing, and not cleared here when play stops.
    m_playing = true;
    // Has to come before the check for an open popup, which would otherwise close the one the
    // errand is working in. The step also chooses its own pause, and doing() is read after it to
    // get the current text.
    if (m_errands.isRunning()) {
        pause(m_errands.step());
        m_doing = m_errands.doing();
        return;
    }
    if (m_screen.popupOpen()) {
        m_doing = "closing a popup";
        m_screen.pressNamed("popup_close");
        pause(0.5);
        return;
    }
    const auto* turbo = dynamic_cast<const engine::Label*>(m_game.find("turbo_label"));
    if (turbo != nullptr && turbo->getString() == "OFF") {
        m_doing = "turbo";
        m_screen.pressNamed("btn_turbo");
        pause(0.5);
        return;
    }
    // labelNumber gives -1 when the label is missing, so the test for more than zero covers that
    // case as well as an empty stock.
    if (game->getCurrentSection() >= kWarpSection && m_screen.labelNumber("warf_label") > 0) {
        m_doing = "warp";
        m_screen.pressNamed("btn_warf");
        pause(0.5);
        return;
    }
    const hullcraft::C_DATA_MANAGER* data = hullcraft::C_DATA_MANAGER::getInstance();
    // The hold and section notices go out before startDue, so an errand they bring forward can
    // start in this same call.
    if (data != nullptr && data->isWarehouseFull()) {
        m_errands.holdFull();
    }
    if (game->getCurrentSection() != m_lastSection) {
        m_lastSection = game->getCurrentSection();
        m_errands.sectionChanged();
    }
    if (m_errands.startDue(game->getCurrentSection())) {
        m_doing = m_errands.doing();
        pause(0.3);
        return;
    }
    tapUnits();
}

// Collects the centres of the living units within reach, then either rubs across several or taps
// one. It runs only when onGame has found nothing more pressing to do.
void SteadyPlayer::tapUnits() {
    m_doing = "tapping";
    const engine::Node* layer = m_game.find("unit_layer");
    const engine::Size win = m_game.winSize();
    // In reach: on screen, clear of the top and bottom bars and of every button and panel of the HUD
    // (a finger there would press it instead).
    std::vector<engine::Rect> covered;
    for (const char* name : {"top_bar", "bottom_bar", "cargo_panel", "resource_panel", "guide"}) {
        if (const engine::Node* n = m_screen.shownNamed(name)) {
            covered.push_back(n->getWorldBoundingBox());
        }
    }
    const auto isButton = [](std::string_view name) { return name.starts_with("btn_") || name.starts_with("mode_"); };
    for (const engine::Node* n : m_game.findNamed(isButton)) {
        if (session::HeadlessSession::isShown(n)) {
            covered.push_back(n->getWorldBoundingBox());
        }
    }
    const float margin = 12.0f;
    auto inReach = [&](const engine::Vec2& at) {
        if (at.x < margin || at.y < margin || at.x > win.width - margin || at.y > win.height - margin) {
            return false;
        }
        for (const engine::Rect& box : covered) {
            // The box grows by the margin on all sides: a button from x = 100 to 180 blocks 88 to
            // 192, so a unit centred at 95 is left alone.
            const engine::Rect grown{box.getMinX() - margin, box.getMinY() - margin, box.size.width + 2 * margin,
                                     box.size.height + 2 * margin};
            if (grown.containsPoint(at)) {
                return false;
            }
        }
        return true;
    };
    std::vector<engine::Vec2> targets;
    if (layer != nullptr) {
        const auto& children = layer->getChildren();
        // Walks from the last child to the first, so targets.front(), the one that gets a single
        // tap, is the latest in the layer's list.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // The ship and the drones carry names; a unit is a holder of its picture.
            auto* unit = dynamic_cast<hullcraft::C_UNIT*>(*it);
            if (unit == nullptr || unit->isDie() || !session::HeadlessSession::isShown(unit)) {
                continue;
            }
            const engine::Node* picture = unit->getSprite();
            if (picture == nullptr || !session::HeadlessSession::isShown(picture)) {
                continue;
            }
            const engine::Vec2 at = session::HeadlessSession::centre(picture);
            if (inReach(at)) {
                targets.push_back(at);
            }
        }
    }
    const double now = m_game.gameSeconds();
    // A rub needs three targets and takes at most the first six found. Sorting them by x makes the
    // finger cross from left to right instead of going back and forth.
    if (targets.size() >= 3 && now >= m_nextRub) {
        m_nextRub = now + kRubSeconds;
        std::vector<engine::Vec2> path(targets.begin(), targets.begin() + std::min<size_t>(targets.size(), 6));
        std::sort(path.begin(), path.end(), [](const engine::Vec2& a, const engine::Vec2& b) { return a.x < b.x; });
        std::vector<engine::Vec2> rub;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            // Four points per gap, at 0, 1/4, 1/2 and 3/4 of the way. The end of the last gap is
            // missing from the loop, so the final target is added after it: three targets give 2 *
            // 4 + 1 = 9 points.
            for (int k = 0; k < 4; ++k) {
                rub.push_back(path[i] + (path[i + 1] - path[i]) * (static_cast<float>(k) / 4.0f));
            }
        }
        rub.push_back(path.back());
        m_hand.rub(rub);
        pause(kTapSeconds);
        return;
    }
    if (targets.empty()) {
        pause(0.1);  // nothing in reach: look again soon
        return;
    }
    m_hand.tap(targets.front());
    pause(kTapSeconds);
}

// m_dialog is refreshed only by onDialog, so the answer reflects the last think that got that far.
double SteadyPlayer::openDialogSeconds() const {
    return m_dialog != nullptr ? m_game.gameSeconds() - m_dialogSeen : 0.0;
}

std::string SteadyPlayer::where() const {
    std::string text = m_doing;
    if (auto* game = m_game.shown<hullcraft::C_GAME>()) {
        text += ", game scene in section " + std::to_string(game->getCurrentSection());
    }
    return text;
}

}  // namespace autoplay
