// The journey as a picture: distance on a log scale and purchases over game time, with the
// sections marked, drawn with cairo into a PNG.
#pragma once

#include <string>

#include "JourneyLog.h"

namespace autoplay {

class JourneyPlot {
public:
    // False with `error` when the file cannot be written.
    static bool write(const JourneyLog& log, double seconds, const std::string& path, std::string& error);
};

}  // namespace autoplay
