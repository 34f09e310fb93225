// A steady player: goes through the title, the intro and the tutorial, then taps the newest object
// in reach about three times a second (rubbing over crowded stretches now and then), answers every
// dialog, keeps turbo on, warps from section 5 on, and now and then runs an errand through a
// management popup: sells the hold, buys the next entry it can afford, tries a promotion, picks the
// best planet, secret and material, buys warp packs, claims quest rewards. It sees the game only
// through its screens: buttons by name, screens by kind, labels by their text.
#pragma once

#include <string>
#include <vector>

#include "Hand.h"
#include "PopupErrands.h"
#include "ScreenControls.h"

namespace engine {
class Node;
}

namespace hullcraft {
class PlanetArrival;
}

namespace session {
class HeadlessSession;
}  // namespace session

namespace autoplay {

class SteadyPlayer {
public:
    explicit SteadyPlayer(session::HeadlessSession& game);

    // Call once before every frame.
    void beforeFrame();

    // Where the player is and what it is doing, for a progress line or a stuck report.
    std::string where() const;
    // The ending has been played through and the game scene is back.
    bool journeyDone() const { return m_journeyDone; }
    int taps() const { return m_hand.taps(); }
    int planetScenes() const { return m_planetScenes; }
    int errandsRun() const { return m_errands.visits(); }
    // The game scene's timers run: the tutorial is over and play has begun.
    bool isPlaying() const { return m_playing; }
    // The longest time one dialog stayed open (game seconds): the player answers each in well under
    // a second, so a long one is a dialog it could not answer.
    double longestDialog() const { return m_longestDialog; }
    // Seconds the dialog on screen now has been open (0 with none).
    double openDialogSeconds() const;
    // Every change of what the player does goes to standard error (for finding where it trips).
    void setTrace(bool trace) { m_trace = trace; }

private:
    void think();
    bool onDialog();
    void onGame();
    void onPlanet();
    // The planet scenes' own secrets: the code typed in section 4, the moon rubbed in section 8.
    bool tryPlanetSecret(hullcraft::PlanetArrival& planet);
    void tapUnits();
    void pause(double seconds);

    session::HeadlessSession& m_game;
    Hand m_hand;
    ScreenControls m_screen;
    PopupErrands m_errands;
    double m_nextThink = 0.0;
    const void* m_dialog = nullptr;  // the dialog being read
    double m_dialogSeen = 0.0;
    double m_longestDialog = 0.0;
    const void* m_planet = nullptr;
    bool m_starTried = false;
    int m_codeStage = 0;  // 0 nothing yet, 1 entry shown, 2 keyboard asked for, 3 typed, 4 answered
    bool m_moonTried = false;
    bool m_journeyDone = false;
    bool m_endingPressed = false;
    int m_planetScenes = 0;
    double m_nextRub = 0.0;
    int m_lastSection = -1;
    std::string m_doing = "starting";
    std::string m_traced;
    bool m_trace = false;
    bool m_playing = false;
};

}  // namespace autoplay
