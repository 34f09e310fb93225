/*
 * Turns a finished run into text: a Markdown page, a table of arrivals as CSV and a list of
 * purchases as CSV. All three are returned as strings, and the log is only read. Numbers go
 * through format(), clock() and grouped(), while section and purchase names go through cell() or
 * csvField() so that they cannot break a table row or a CSV line.
 */
#include "JourneyReport.h"

#include <cmath>
#include <cstdio>

namespace autoplay {
namespace {

// The text is cut at 255 characters, so names and lists of open length are joined on with + by the
// callers and not passed in here.
std::string format(const char* fmt, auto... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, fmt, args...);
    return buffer;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: A "B", C becomes "A ""B"", C".
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// A section name in a table cell: no bars or line breaks to break the row.
std::string cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += (c == '|' || c == '\n' || c == '\r') ? ' ' : c;
    }
    return out;
}

const char* endText(RunResult::End end) {
    switch (end) {
        case RunResult::End::Ending: return "played to the ending";
        case RunResult::End::Hours: return "stopped at the hour limit";
        case RunResult::End::Stuck: return "stuck";
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new End is added without a text.
    return "?";
}

}  // namespace

// Parts of a second are dropped and negative times show as zero. Hours are neither padded nor
// wrapped at a day: 3725.9 gives 1:02:05 and 90000 gives 25:00:00.
std::string JourneyReport::clock(double seconds) {
    const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    return format("%lld:%02lld:%02lld", whole / 3600, (whole / 60) % 60, whole % 60);
}

std::string JourneyReport::grouped(double value) {
    // Infinities print as "nan" too, because they have no digits to group.
    if (!std::isfinite(value)) {
        return "nan";
    }
    std::string digits = format("%.0f", std::fabs(value));
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out += digits[i];
        // A comma follows a digit when the digits still to come are a multiple of three, but not
        // after the last. In 1234567 that is after the 1 (six left) and after the 4 (three left),
        // giving 1,234,567.
        if ((n - i - 1) % 3 == 0 && i + 1 < n) {
            out += ',';
        }
    }
    // The sign is added last so that it is not counted among the digits.
    return (value < 0 ? "-" : "") + out;
}

std::string JourneyReport::markdown(const JourneyLog& log, const RunResult& result, const AutoplayOptions& options) {
    std::string md = "# Autoplay journey\n\n";
    md += format("Seed %u, clock %lld, frames of %.4g s; %s after %s of game time (%llu frames).\n\n", options.seed,
                 static_cast<long long>(options.clock), static_cast<double>(options.step), endText(result.end),
                 clock(result.seconds).c_str(), static_cast<unsigned long long>(result.frames));
    if (result.end == RunResult::End::Stuck) {
        md += "Stuck: no purchase, warp or new section for " + format("%.3g", options.stuckHours) +
              " game hours, at: " + result.stuckAt + "\n\n";
    }
    md += "| section | name | reached | travel speed (km/s) | money | upgrades owned | warps used |\n";
    md += "|---:|---|---:|---:|---:|---:|---:|\n";
    for (const SectionArrival& a : log.arrivals()) {
        // The cells must stay in the order of the header row above.
        md += format("| %d | ", a.section) + cell(a.name) + " | " + clock(a.seconds) + " | " +
              format("%.1f", static_cast<double>(a.speed)) + " | " + grouped(a.money) + " | " +
              std::to_string(a.upgrades) + " | " + std::to_string(a.warps) + " |\n";
    }
    md += "\n";
    // firstPurchase() gives -1 when nothing was bought, which is shown as "none".
    const double first = log.firstPurchase();
    md += "- first upgrade: " + (first >= 0.0 ? clock(first) : std::string("none")) + "\n";
    double stretchStart = 0.0;
    // The run's final time is passed as now, so the wait after the last purchase counts as a
    // stretch too.
    const double stretch = log.longestWithoutPurchase(result.seconds, &stretchStart);
    md += "- longest stretch without a purchase: " + clock(stretch) + " (from " + clock(stretchStart) + ")\n";
    std::string next;
    // There is one stretch more than there are purchases, so a run with two purchases lists three
    // here.
    for (const Stretch& st : log.longestStretches(result.seconds, 5)) {
        next += (next.empty() ? "" : "; ") + clock(st.length) + " from " + clock(st.from) + " (" +
                (st.endedBy.empty() ? std::string("to the end") : "until " + st.endedBy) + ")";
    }
    md += "- the five longest: " + next + "\n";
    md += "- purchases: " + std::to_string(log.purchases().size()) +
          ", upgrades owned at the end: " + std::to_string(log.upgrades()) + "\n";
    std::string missing;
    for (const std::string& name : log.missingAtEnd()) {
        missing += (missing.empty() ? "" : ", ") + name;
    }
    md += "- never bought or reached: " + (missing.empty() ? std::string("none") : missing) + "\n";
    md += "- antimatter earned: " + grouped(static_cast<double>(log.antimatterEarned())) + "\n";
    md += "- taps: " + grouped(result.taps) + ", popup errands: " + grouped(result.errands) +
          ", planet scenes: " + std::to_string(result.planetScenes) + "\n";
    if (log.sawBadMoney()) {
        md += "- money was NaN or negative at some point\n";
    }
    md += "- state hash at the end: " + result.stateHash + "\n";
    // A run with no measured CPU time shows 0x instead of dividing by zero. For example, 7200 game
    // seconds in 36 CPU seconds show as 200x.
    const double speedUp = result.cpuSeconds > 0.0 ? result.seconds / result.cpuSeconds : 0.0;
    md += format("- CPU: %.1f s for %.2f game hours (%.0fx real time)\n", result.cpuSeconds, result.seconds / 3600.0,
                 speedUp);
    return md;
}

// Times are plain seconds and money has no grouping, since the commas of grouped() would split the
// field.
std::string JourneyReport::csv(const JourneyLog& log) {
    std::string out = "section,name,reached_seconds,travel_speed_km_s,money,upgrades_owned,warps_used\n";
    for (const SectionArrival& a : log.arrivals()) {
        out += format("%d,", a.section) + csvField(a.name) +
               format(",%.1f,%.3f,%.0f,%d,%d\n", a.seconds, static_cast<double>(a.speed), a.money, a.upgrades, a.warps);
    }
    return out;
}

std::string JourneyReport::purchasesCsv(const JourneyLog& log) {
    std::string out = "seconds,clock,section,what\n";
    for (const Purchase& p : log.purchases()) {
        int section = 0;
        // The last arrival at or before the purchase wins, which relies on arrivals being in time
        // order. Arrivals at 0 and 300 put a purchase at 299 in the first section and one at 300
        // in the second. With no arrival that early the section is 0.
        for (const SectionArrival& a : log.arrivals()) {
            section = a.seconds <= p.seconds ? a.section : section;
        }
        out += format("%.1f,", p.seconds) + clock(p.seconds) + format(",%d,", section) + csvField(p.what) + "\n";
    }
    return out;
}

}  // namespace autoplay
