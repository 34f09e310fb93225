// Draws the round worlds by what they are: the Earth, the Moon, Mars, banded and ringed giants, ocean,
// ice, glass, ember and storm worlds. Every world fills its box, lit like the rest of the game.
#pragma once

#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class BodyPainter {
public:
    static bool knows(const std::string& subject);
    static std::vector<std::string> subjects();
    // Draws `subject` into the box; `seed` varies the surface (craters, clouds, coasts).
    static void paint(const Canvas& c, const std::string& subject, double x, double y, double w, double h,
                      const std::string& seed);
};

}  // namespace assetgen
