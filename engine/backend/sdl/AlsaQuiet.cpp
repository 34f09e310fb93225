#include "engine/backend/sdl/AlsaQuiet.h"

#include <dlfcn.h>

namespace engine {
namespace {

// ALSA's error handler type, as its library calls it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(ErrorHandler handler);

void ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void AlsaQuiet::silence() {
    // The same library SDL opens: a handle to it stays for the process, so the handler holds.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set != nullptr) {
        set(ignore);
    }
}

}  // namespace engine
