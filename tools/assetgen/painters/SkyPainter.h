// Draws what each space section adds to its star field: clouds at the start, aurora at the Karman
// line, meteors, radiation belts, comets, nebulae, embers, iron moons, Orion and the harbour lights.
// Kept faint, so the objects the player taps stay clear over it; it tiles vertically like the stars.
#pragma once

#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class SkyPainter {
public:
    static std::vector<std::string> subjects();
    // Draws over the whole canvas; nothing for a subject it does not know.
    static void paint(const Canvas& c, const std::string& subject, const std::string& seed);
};

}  // namespace assetgen
