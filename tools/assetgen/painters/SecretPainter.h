// Draws the secret items by what they are: the star that never burns out, the dark star's heart, the
// key of Orion, Mira's smile, the fire crown, the dark hoard, moonlight, the UFO hunter's sight and
// the event horizon. The first two also stand as the stars of the secret hunts, so they read as stars.
#pragma once

#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class SecretPainter {
public:
    static bool knows(const std::string& subject);
    static std::vector<std::string> subjects();
    static void paint(const Canvas& c, const std::string& subject, double w, double h, const std::string& seed);
};

}  // namespace assetgen
