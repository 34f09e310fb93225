// What the device offers beside drawing and sound: vibration, opening a link, the system message
// box. Backends implement it; the headless backend records every call for tests.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class SystemServices {
public:
    virtual ~SystemServices() = default;

    virtual void vibrate(int64_t milliseconds) = 0;
    // Returns false when the system could not open the link.
    virtual bool openUrl(const std::string& url) = 0;
    // Shows a message without stopping the frame loop.
    virtual void messageBox(const std::string& title, const std::string& message) = 0;
};

// The services of the running backend; ones that only log until a backend installs its own.
SystemServices& systemServices();
void setSystemServices(SystemServices* services);

}  // namespace engine
