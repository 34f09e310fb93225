// The activity the game runs inside: what the player state asks of it (analytics, push, keep-screen-on,
// sharing), and leaderboards, achievements and the IGAWorks offerwall. One host is installed per process (the
// desktop host until a bridge installs its own); the game fetches it at each call and keeps no pointer.
#pragma once

#include <string>

#include "state/PlayerHost.h"

namespace hullcraft {

// Every call is fire-and-forget: a host that cannot do something does nothing.
// The C++ names are the activity's own static method names (the JNI bridge keeps the signatures).
class HostActivity : public PlayerHost {
public:
    // Leaderboards: best distance (km) and money, then the leaderboard screen; achievements by id.
    virtual void updateTopScore1(double distance) = 0;
    virtual void updateTopScore2(double money) = 0;
    virtual void GooglePlayLeaderBoards() = 0;
    virtual void googleAchievement(const std::string& achievementId) = 0;
    // True when the host shows nothing of its own for an achievement, so the game shows a toast.
    virtual bool showsAchievementToast() const { return false; }

    // Opens the IGAWorks offerwall; its rewards come back through addItemIgaworks (HostCallbacks.h).
    virtual void igaworksPop() = 0;

    // The installed host; the desktop host when none is installed.
    static HostActivity& get();
    // Installs `host` (not owned, must outlive its installation); nullptr restores the desktop
    // host. Returns the host installed before.
    static HostActivity* install(HostActivity* host);
};

}  // namespace hullcraft
