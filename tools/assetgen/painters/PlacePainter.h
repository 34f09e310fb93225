// Draws the places of the journey that are not plain worlds: the stations, beacons and harbours the
// fleet built, a comet with its tail, and the ring gate past Orion. Each fills its box.
#pragma once

#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class PlacePainter {
public:
    static bool knows(const std::string& subject);
    static std::vector<std::string> subjects();
    static void paint(const Canvas& c, const std::string& subject, double x, double y, double w, double h,
                      const std::string& seed);

    // A comet whose head sits at (hx, hy), its tail streaming `length` towards angle `angle` (radians).
    static void comet(const Canvas& c, double hx, double hy, double head, double length, double angle, double alpha);
    // Orion's three belt stars on a slanted line through (cx, cy), `span` apart end to end.
    static void orionBelt(const Canvas& c, double cx, double cy, double span, double size);
};

}  // namespace assetgen
