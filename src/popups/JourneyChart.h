// The journey drawn in the game's colours: distance (logarithmic) against play time as a dotted
// line, with each section's crossing marked by its number. Built once from the log's series.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace hullcraft {

class JourneySeries;

class JourneyChart {
public:
    static constexpr float kLabelBand = 30.0f;  // above the plot, for the section numbers
    static constexpr float kDotSpacing = 5.0f;  // design points between the dots of the line

    // Adds the chart to `parent` in `box` (parent space), ending at the journey's present point.
    static void add(engine::Node* parent, const engine::Rect& box, const JourneySeries& series, int nowSeconds,
                    double nowKm);
    // Height (0 to 1) of `km` on the logarithmic scale that reaches 1 at `maxKm`.
    static float logHeight(double km, double maxKm);
};

}  // namespace hullcraft
