// The player's visits to the management popups: which HUD button opens each, what it does there
// (sell the hold, buy the next row, pick the best entry, buy a warp pack, claim quest rewards) and
// when it comes back (soon after a purchase, later after a refusal, when the money shown has grown).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace autoplay {

class ScreenControls;

class PopupErrands {
public:
    explicit PopupErrands(const ScreenControls& screen);

    bool isRunning() const { return m_errand >= 0; }
    // Starts the first errand that is due in `section`; false when none is.
    bool startDue(int section);
    // One step of the running errand; the seconds to wait before the next.
    double step();
    // What the errands would like to know: the hold is full, a new section came, a planet scene began.
    void holdFull();
    void sectionChanged();
    void planetArrived();

    const std::string& doing() const { return m_doing; }
    int visits() const { return m_visits; }

private:
    enum class Goal { BuyFirst, SelectBest, SellAll, ClaimAll, BuyPack };
    struct Errand {
        std::string name;
        std::string opener;  // the game scene's node that opens the popup
        std::vector<Goal> goals;
        int tab = -1;             // a tab to show first (the quest popup walks its four)
        int fromSection = 0;      // not before this section
        double due = 0.0;         // game seconds
        double backoff = 0.0;     // seconds until the next visit after one that bought nothing
        double refusedAt = -1.0;  // the money (or antimatter) shown when the last visit bought nothing
        bool antimatter = false;  // pays in antimatter rather than money
    };
    enum class Stage { Opening, Working, Closing };
    struct Need {
        int resource = 0;
        int weight = 0;  // kg
    };

    bool workGoal(Goal goal);
    void finishErrand(bool boughtSomething);
    // Reads what the next row of the open catalogue asks for (a resource and its weight) and keeps
    // that resource back from the next sales.
    void noteRequirement(const std::string& errand, int row);
    // Kept back while the hold has no more than a few times what a next row needs.
    bool isReserved(int resource, int held) const;
    // What an errand pays with, as the screen shows it.
    double shownWealth(const Errand& errand) const;

    const ScreenControls& m_screen;
    std::vector<Errand> m_errands;
    int m_errand = -1;  // running, or -1
    Stage m_stage = Stage::Opening;
    size_t m_goal = 0;
    int m_tab = 0;
    double m_stageSince = 0.0;
    bool m_boughtThisVisit = false;
    int m_pressesThisGoal = 0;
    std::string m_lastPressed;
    double m_sellSoon = -1.0;  // the hold was reported full: sell at this time
    double m_lastSale = -1e9;
    std::map<std::string, Need> m_reserve;  // errand -> what its next row needs
    // The quest popup's secret rows: each secret planet is visited once; a row that only gave a
    // hint is tried again half an hour later.
    std::map<int, double> m_secretTried;
    std::map<int, bool> m_secretVisited;
    int m_secretPending = -1;
    double m_secretPendingAt = 0.0;
    int m_visits = 0;
    std::string m_doing;
};

}  // namespace autoplay
