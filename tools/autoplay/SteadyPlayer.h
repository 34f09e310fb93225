// A steady player: goes through the title, the intro and the tutorial, then taps the newest object
// in reach about three times a second (rubbing over crowded stretches now and then), answers every
// dialog, keeps turbo on, warps from section 5 on, and now and then runs an errand through a
// management popup: sells the hold, buys the next entry it can afford, tries a promotion, picks the
// best planet, secret and material, buys warp packs, claims quest rewards. It sees the game only
// through its screens: buttons by name, screens by kind, labels by their text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Hand.h"

namespace engine {
class Node;
}

namespace autoplay {

class HeadlessGame;

class SteadyPlayer {
public:
    explicit SteadyPlayer(HeadlessGame& game);

    // Call once before every frame.
    void beforeFrame();

    // Where the player is and what it is doing, for a progress line or a stuck report.
    std::string where() const;
    bool reachedEnding() const { return m_sawEnding; }
    // The ending has been played through and the game scene is back.
    bool journeyDone() const { return m_journeyDone; }
    int taps() const { return m_hand.taps(); }
    int planetScenes() const { return m_planetScenes; }
    int errandsRun() const { return m_errandsRun; }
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
    // One kind of popup visit: which HUD button opens it and what the player does there.
    enum class Goal { BuyFirst, SelectBest, SellAll, ClaimAll, BuyPack };
    struct Errand {
        std::string name;
        std::string opener;      // the game scene's node that opens the popup
        std::vector<Goal> goals;
        int tab = -1;            // a tab to show first (the quest popup walks its four)
        int fromSection = 0;     // not before this section
        double due = 0.0;        // game seconds
        double backoff = 0.0;    // seconds until the next visit after one that bought nothing
        double refusedAt = -1.0; // the money (or antimatter) shown when the last visit bought nothing
        bool antimatter = false; // pays in antimatter rather than money
    };
    enum class Stage { Opening, Working, Closing };

    void think();
    bool onDialog();
    void onGame();
    void onPlanet();
    bool runErrand();
    bool workGoal(Goal goal);
    void finishErrand(bool boughtSomething);
    void tapUnits();

    // Taps a button (scrolling its list first when the list hides it); false when it is not there.
    bool press(const engine::Node* node);
    bool pressNamed(const std::string& name);
    engine::Node* shownNamed(const std::string& name) const;
    int labelNumber(const std::string& name) const;
    // The money the top bar shows (-1 when it is not there).
    double shownMoney() const;
    // What an errand pays with, as the screen shows it.
    double shownWealth(const Errand& errand) const;
    bool popupOpen() const;
    // Reads what the next row of the open catalogue asks for (a resource and its weight) and keeps
    // that resource back from the next sales.
    void noteRequirement(const std::string& errand, int row);
    // Kept back while the hold has no more than a few times what a next row needs.
    bool isReserved(int resource, int held) const;
    // The figure a catalogue row shows (its factor or speed); -1 when it shows none.
    double rowFigure(int row) const;
    void pause(double seconds);

    HeadlessGame& m_game;
    Hand m_hand;
    double m_nextThink = 0.0;
    const void* m_dialog = nullptr;  // the dialog being read
    double m_dialogSeen = 0.0;
    double m_longestDialog = 0.0;
    std::vector<Errand> m_errands;
    int m_errand = -1;  // running, or -1
    Stage m_stage = Stage::Opening;
    size_t m_goal = 0;
    int m_tab = 0;
    double m_stageSince = 0.0;
    bool m_boughtThisVisit = false;
    int m_pressesThisGoal = 0;
    std::string m_lastPressed;
    const void* m_planet = nullptr;
    bool m_starTried = false;
    bool m_sawEnding = false;
    bool m_journeyDone = false;
    bool m_endingPressed = false;
    int m_planetScenes = 0;
    int m_errandsRun = 0;
    double m_nextRub = 0.0;
    double m_sellSoon = -1.0;  // the hold was reported full: sell at this time
    double m_lastSale = -1e9;
    int m_lastSection = -1;
    struct Need {
        int resource = 0;
        int weight = 0;  // kg
    };
    std::map<std::string, Need> m_reserve;  // errand -> what its next row needs
    // The quest popup's secret rows: each secret planet is visited once; a row that only gave a
    // hint is tried again half an hour later.
    std::map<int, double> m_secretTried;
    std::map<int, bool> m_secretVisited;
    int m_secretPending = -1;
    double m_secretPendingAt = 0.0;
    std::string m_doing = "starting";
    std::string m_traced;
    bool m_trace = false;
    bool m_playing = false;
};

}  // namespace autoplay
