/*
 * Turns the command line into AutoplayOptions. parse() registers one handler for each option with
 * the parser and then lets the parser run them; a handler checks its text with readNumber() or
 * readInteger(), and either stores the value or explains the refusal and returns false. Options
 * the user leaves out keep the values the caller passed in.
 */
#include "AutoplayOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/services/OptionParser.h"

namespace autoplay {
namespace {

constexpr double kMaxStep = 0.1;  // the engine never runs a longer frame
constexpr double kMaxHours = 1000.0;

// Accepts the text only if all of it is one finite number: "0.05" passes, while "0.05s" fails
// because parsing stops at the "s". On failure `out` is left as it was.
bool readNumber(const std::string& text, double& out) {
    // strtod sets errno on a range error but does not clear it on success, so an older error would
    // otherwise look like a bad number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The finite test is needed because strtod also accepts "inf" and "nan".
    if (text.empty() || errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

// Both bounds are allowed values. The base is fixed at ten, so "0x10" stops at the "x" and is
// refused; a number too large for long long is caught through errno.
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

// The defaults and limits in this text repeat the initial values in AutoplayOptions and the
// constants above; a change to one has to be made in the other.
const char* AutoplayCommandLine::usage() {
    return "usage: hullcraft_autoplay [--step SECONDS] [--hours H] [--seed N] [--clock SECONDS]\n"
           "                          [--store PATH] [--csv FILE] [--plot FILE.png] [--purchases FILE]\n"
           "                          [--quiet] [--trace]\n"
           "                          [--assets DIR] [--data-root DIR] [--stuck-hours H]\n"
           "  --step        seconds of game time a frame (default 1/60, at most 0.1)\n"
           "  --hours       stop after this much game time (default: play to the ending)\n"
           "  --seed        the random generator's seed (default 20261224)\n"
           "  --clock       the wall clock at the start, seconds since 1970 (default 1800000000)\n"
           "  --store       play on this saved game (default: a fresh one, thrown away at the end)\n"
           "  --csv         also write the per-section table as CSV\n"
           "  --plot        draw distance and purchases over game time as a PNG\n"
           "  --purchases   also write every purchase (game time, section, what) as CSV\n"
           "  --quiet       no progress line on standard error\n"
           "  --trace       every change of what the player does, on standard error\n"
           "  --stuck-hours no purchase, warp or new section for this long stops the run (default 2)\n"
           "  --assets      the generated asset tree (default: the build's)\n"
           "  --data-root   the folder holding data/ (default: the source tree)\n"
           "The report goes to standard output as Markdown. Exit status: 0 at the ending or after --hours,\n"
           "1 when the player got stuck, 2 for a bad command line.\n";
}

// The handlers write straight into `options`, not into a copy, so after a failure the caller
// should not count on it being unchanged.
bool AutoplayCommandLine::parse(int argc, const char* const* argv, AutoplayOptions& options, std::string& error) {
    engine::OptionParser parser;
    const auto help = [&options] { options.help = true; };
    parser.addFlag("--help", help);
    parser.addFlag("-h", help);
    parser.addFlag("--quiet", [&options] { options.quiet = true; });
    parser.addFlag("--trace", [&options] { options.trace = true; });
    // Registers an option that takes its text as it is. The handler outlives this lambda's call,
    // but `field` refers to a member of `options`, so the captured reference stays valid.
    const auto text = [&parser](const char* name, std::string& field) {
        parser.addValue(name, [&field](const std::string& value, std::string&) {
            field = value;
            return true;
        });
    };
    text("--store", options.storePath);
    text("--csv", options.csvPath);
    text("--plot", options.plotPath);
    text("--purchases", options.purchasesPath);
    text("--assets", options.assetsDir);
    text("--data-root", options.dataRoot);
    parser.addValue("--step", [&options](const std::string& value, std::string& why) {
        double number = 0.0;
        // Compared as a double, before narrowing: "0.1" equals kMaxStep and passes, whereas 0.1 as
        // a float is slightly larger and would be refused.
        if (!readNumber(value, number) || number <= 0.0 || number > kMaxStep) {
            why = "--step: expected seconds above 0 and at most 0.1, got " + value;
            return false;
        }
        options.step = static_cast<float>(number);
        return true;
    });
    const auto hours = [&parser](const std::string& name, double& field) {
        // `name` is captured by value because it is a parameter that is gone by the time the
        // handler runs; `field` refers into `options` and can be captured by reference.
        parser.addValue(name, [name, &field](const std::string& value, std::string& why) {
            double number = 0.0;
            // Zero is refused here although it is the default of --hours; playing without a limit
            // means leaving the option out.
            if (!readNumber(value, number) || number <= 0.0 || number > kMaxHours) {
                why = name + ": expected hours above 0 and at most 1000, got " + value;
                return false;
            }
            field = number;
            return true;
        });
    };
    hours("--hours", options.hours);
    hours("--stuck-hours", options.stuckHours);
    parser.addValue("--seed", [&options](const std::string& value, std::string& why) {
        long long whole = 0;
        // The upper bound is the largest uint32_t, so the cast below loses nothing.
        if (!readInteger(value, 0, 0xffffffffLL, whole)) {
            why = "--seed: expected 0..4294967295, got " + value;
            return false;
        }
        options.seed = static_cast<uint32_t>(whole);
        return true;
    });
    parser.addValue("--clock", [&options](const std::string& value, std::string& why) {
        long long whole = 0;
        // The upper bound is 2^40, or 1099511627776 seconds, which fits the 64-bit field easily;
        // times before 1970 are refused.
        if (!readInteger(value, 0, 1LL << 40, whole)) {
            why = "--clock: expected seconds since 1970, got " + value;
            return false;
        }
        options.clock = whole;
        return true;
    });
    return parser.parse(argc, argv, error);
}

}  // namespace autoplay
