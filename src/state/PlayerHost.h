// What the player state asks of the activity it runs in: analytics, push reminders, keep-screen-on
// and sharing. The host layer implements it (its activity interface extends this one) and supplies
// `get()`, so the player state never names the host.
#pragma once

#include <string>

namespace hullcraft {

// Every call is fire-and-forget: a host that cannot do something does nothing.
class PlayerHost {
public:
    virtual ~PlayerHost() = default;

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

    // The host installed now; defined by the host layer alongside its installation.
    static PlayerHost& get();
};

}  // namespace hullcraft
