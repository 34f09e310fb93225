// The autoplay program's options. Bad values are refused with a message rather than guessed at.
#pragma once

#include <cstdint>
#include <string>

namespace autoplay {

struct AutoplayOptions {
    uint32_t seed = 20261224;
    int64_t clock = 1'800'000'000;  // wall-clock seconds the session starts at
    float step = 1.0f / 60.0f;      // seconds a frame, up to the engine's cap of 0.1
    double hours = 0.0;             // stop after this much game time; 0: play to the ending
    double stuckHours = 2.0;        // no purchase, warp or new section for this long: stuck
    std::string storePath;          // empty: a fresh store
    std::string csvPath;
    std::string plotPath;
    std::string purchasesPath;  // every purchase with its time, as CSV
    std::string assetsDir;      // empty: the build's generated assets
    std::string dataRoot;       // empty: the source tree, which holds data/
    bool quiet = false;         // no progress line
    bool trace = false;         // every change of what the player does, on standard error
    bool help = false;
};

class AutoplayCommandLine {
public:
    // False with `error` set when an option is unknown or its value unusable.
    static bool parse(int argc, const char* const* argv, AutoplayOptions& options, std::string& error);
    static const char* usage();
};

}  // namespace autoplay
