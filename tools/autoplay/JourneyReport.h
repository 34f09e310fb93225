// The journey as a reader wants it: a Markdown page (the per-section table, the first purchase,
// the longest stretch without one, antimatter, how the run ended) and the same table as CSV.
#pragma once

#include <string>

#include "Autoplay.h"
#include "JourneyLog.h"

namespace autoplay {

class JourneyReport {
public:
    static std::string markdown(const JourneyLog& log, const RunResult& result, const AutoplayOptions& options);
    static std::string csv(const JourneyLog& log);
    // Every purchase: its game time, the section it was made in and what was bought.
    static std::string purchasesCsv(const JourneyLog& log);
    // "h:mm:ss" of game seconds.
    static std::string clock(double seconds);
    // A whole number with "," every three digits.
    static std::string grouped(double value);
};

}  // namespace autoplay
