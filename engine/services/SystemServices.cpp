#include "engine/services/SystemServices.h"

#include "engine/services/Log.h"

namespace engine {
namespace {

// Logs what would have reached the device, so that calls made before a backend is up still show.
class LoggingSystemServices final : public SystemServices {
public:
    void vibrate(int64_t milliseconds) override { Log::debug("vibrate %lld ms", static_cast<long long>(milliseconds)); }
    bool openUrl(const std::string& url) override {
        Log::info("open url %s", url.c_str());
        return false;
    }
    void messageBox(const std::string& title, const std::string& message) override {
        Log::info("message box: %s: %s", title.c_str(), message.c_str());
    }
};

LoggingSystemServices g_loggingServices;
SystemServices* g_services = &g_loggingServices;

}  // namespace

SystemServices& systemServices() { return *g_services; }
void setSystemServices(SystemServices* services) { g_services = services != nullptr ? services : &g_loggingServices; }

}  // namespace engine
