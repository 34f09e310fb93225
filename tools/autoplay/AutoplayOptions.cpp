#include "AutoplayOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace autoplay {
namespace {

constexpr double kMaxStep = 0.1;  // the engine never runs a longer frame
constexpr double kMaxHours = 1000.0;

bool readNumber(const std::string& text, double& out) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

bool readInteger(const std::string& text, long long low, long long high, long long& out) {
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || end == text.c_str() || *end != '\0' || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

const char* AutoplayCommandLine::usage() {
    return "usage: hullcraft_autoplay [--step SECONDS] [--hours H] [--seed N] [--clock SECONDS]\n"
           "                          [--store PATH] [--csv FILE] [--plot FILE.png] [--quiet] [--trace]\n"
           "                          [--assets DIR] [--data-root DIR] [--stuck-hours H]\n"
           "  --step        seconds of game time a frame (default 1/60, at most 0.1)\n"
           "  --hours       stop after this much game time (default: play to the ending)\n"
           "  --seed        the random generator's seed (default 20261224)\n"
           "  --clock       the wall clock at the start, seconds since 1970 (default 1800000000)\n"
           "  --store       play on this saved game (default: a fresh one, thrown away at the end)\n"
           "  --csv         also write the per-section table as CSV\n"
           "  --plot        draw distance and purchases over game time as a PNG\n"
           "  --quiet       no progress line on standard error\n"
           "  --trace       every change of what the player does, on standard error\n"
           "  --stuck-hours no purchase, warp or new section for this long stops the run (default 2)\n"
           "  --assets      the generated asset tree (default: the build's)\n"
           "  --data-root   the folder holding data/ (default: the source tree)\n"
           "The report goes to standard output as Markdown. Exit status: 0 at the ending or after --hours,\n"
           "1 when the player got stuck, 2 for a bad command line.\n";
}

bool AutoplayCommandLine::parse(int argc, const char* const* argv, AutoplayOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (option == "--trace") {
            options.trace = true;
            continue;
        }
        const bool takesValue = option == "--step" || option == "--hours" || option == "--seed" ||
                                option == "--clock" || option == "--store" || option == "--csv" || option == "--plot" ||
                                option == "--assets" || option == "--data-root" || option == "--stuck-hours";
        if (!takesValue) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        double number = 0.0;
        long long whole = 0;
        if (option == "--step") {
            if (!readNumber(value, number) || number <= 0.0 || number > kMaxStep) {
                error = "--step: expected seconds above 0 and at most 0.1, got " + value;
                return false;
            }
            options.step = static_cast<float>(number);
        } else if (option == "--hours" || option == "--stuck-hours") {
            if (!readNumber(value, number) || number <= 0.0 || number > kMaxHours) {
                error = option + ": expected hours above 0 and at most 1000, got " + value;
                return false;
            }
            (option == "--hours" ? options.hours : options.stuckHours) = number;
        } else if (option == "--seed") {
            if (!readInteger(value, 0, 0xffffffffLL, whole)) {
                error = "--seed: expected 0..4294967295, got " + value;
                return false;
            }
            options.seed = static_cast<uint32_t>(whole);
        } else if (option == "--clock") {
            if (!readInteger(value, 0, 1LL << 40, whole)) {
                error = "--clock: expected seconds since 1970, got " + value;
                return false;
            }
            options.clock = whole;
        } else if (option == "--store") {
            options.storePath = value;
        } else if (option == "--csv") {
            options.csvPath = value;
        } else if (option == "--plot") {
            options.plotPath = value;
        } else if (option == "--assets") {
            options.assetsDir = value;
        } else if (option == "--data-root") {
            options.dataRoot = value;
        }
    }
    return true;
}

}  // namespace autoplay
