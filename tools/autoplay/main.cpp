// hullcraft_autoplay: plays the real game headless from a fresh store to the ending (or for some
// game hours) the way a steady player would, and reports how the journey is paced.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Autoplay.h"
#include "AutoplayOptions.h"
#include "JourneyPlot.h"
#include "JourneyReport.h"
#include "engine/services/Log.h"

using namespace autoplay;

int main(int argc, char** argv) {
    AutoplayOptions options;
    std::string error;
    if (!AutoplayCommandLine::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "hullcraft_autoplay: %s\n%s", error.c_str(), AutoplayCommandLine::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(AutoplayCommandLine::usage(), stdout);
        return 0;
    }
    // The game's own log lines would drown the progress line.
    engine::Log::setSink([](engine::LogLevel level, const std::string& line) {
        if (level >= engine::LogLevel::Error) {
            std::fprintf(stderr, "\n[game] %s\n", line.c_str());
        }
    });

    Autoplay run(options, HULLCRAFT_ASSET_DIR, HULLCRAFT_SOURCE_DIR);
    const bool tty = isatty(STDERR_FILENO) != 0;
    const RunResult result = run.run([&](double seconds, const std::string& where) {
        if (options.quiet) {
            return;
        }
        const JourneyLog& log = run.log();
        std::fprintf(stderr, "%s[%s] section %d, %d upgrades, %s%s", tty ? "\r\033[K" : "",
                     JourneyReport::clock(seconds).c_str(), std::max(log.section(), 0), std::max(log.upgrades(), 0),
                     where.c_str(), tty ? "" : "\n");
        std::fflush(stderr);
    });
    if (!options.quiet && tty) {
        std::fputc('\n', stderr);
    }

    std::fputs(JourneyReport::markdown(run.log(), result, options).c_str(), stdout);
    int status = result.end == RunResult::End::Stuck ? 1 : 0;
    // A table written beside the report; a file that cannot be written is exit status 3.
    const auto writeTable = [&status](const std::string& path, const std::string& text) {
        if (path.empty()) {
            return;
        }
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "hullcraft_autoplay: cannot write %s\n", path.c_str());
            status = status != 0 ? status : 3;
        }
    };
    writeTable(options.csvPath, JourneyReport::csv(run.log()));
    writeTable(options.purchasesPath, JourneyReport::purchasesCsv(run.log()));
    if (!options.plotPath.empty() && !JourneyPlot::write(run.log(), result.seconds, options.plotPath, error)) {
        std::fprintf(stderr, "hullcraft_autoplay: %s\n", error.c_str());
        status = status != 0 ? status : 3;
    }
    if (result.end == RunResult::End::Stuck) {
        std::fprintf(stderr, "hullcraft_autoplay: stuck at %s: no purchase, warp or new section for %.3g game hours\n",
                     result.stuckAt.c_str(), options.stuckHours);
    }
    return status;
}
