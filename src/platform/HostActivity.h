// The activity the game runs inside: analytics, push reminders, keep-screen-on, sharing,
// leaderboards, achievements and the IGAWorks offerwall. One host is installed per process (the
// desktop host until a bridge installs its own); the game fetches it at each call and keeps no pointer.
#pragma once

#include <string>

namespace hullcraft {

// Every call is fire-and-forget: a host that cannot do something does nothing.
// The C++ names are the activity's own static method names (the JNI bridge keeps the signatures).
class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Analytics: a first-time milestone ("FirstloadingComplete") and a retention event ("InGame_Play").
    virtual void igawAdbrixFTE(const std::string& eventName) = 0;
    virtual void igawAdbrixRT(const std::string& eventName) = 0;
    virtual void igawStartSession() = 0;
    virtual void igawEndSession() = 0;

    // Push notifications: 1 on, 0 off; setClientPush schedules the return reminders at exit.
    virtual void setPush(int flag) = 0;
    virtual void setClientPush() = 0;
    // 0 keeps the screen awake, 1 lets it sleep (the settings switch reaches the host inverted).
    virtual void setScreenKeepOn(int value) = 0;

    // Hands the store-page link to the messenger share.
    virtual void share(const std::string& link) = 0;

    // Leaderboards: best distance (km) and money, then the leaderboard screen; achievements by id.
    virtual void updateTopScore1(double distance) = 0;
    virtual void updateTopScore2(double money) = 0;
    virtual void GooglePlayLeaderBoards() = 0;
    virtual void googleAchievement(const std::string& achievementId) = 0;

    // Opens the IGAWorks offerwall; its rewards come back through addItemIgaworks (HostCallbacks.h).
    virtual void igaworksPop() = 0;

    // The installed host; the desktop host when none is installed.
    static HostActivity& get();
    // Installs `host` (not owned, must outlive its installation); nullptr restores the desktop
    // host. Returns the host installed before.
    static HostActivity* install(HostActivity* host);
};

}  // namespace hullcraft
