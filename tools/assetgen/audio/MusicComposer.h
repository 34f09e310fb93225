// Composes the two music loops: "main" (a driving space loop: pads, bass, arpeggio, drums) and
// "ending" (a slower, brighter theme with a bell melody). Both loop without a seam: the notes that
// ring past the end are folded back into the start.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

class MusicComposer {
public:
    // Exactly seconds x 22050 samples; the bar length is stretched so whole bars fill the time.
    static std::vector<float> compose(const std::string& style, double seconds, const std::string& seed);
    static bool knows(const std::string& style) { return style == "main" || style == "ending"; }
};

}  // namespace assetgen
