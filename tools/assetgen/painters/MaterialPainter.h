// Draws the hull materials of the material list by what they are: woven carbon, titanium mesh,
// graphene, phase glass, neutron plate, quantum foam, a folded lens, a glowing alloy ingot, a dark
// crystal and the heart of Orion.
#pragma once

#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class MaterialPainter {
public:
    static bool knows(const std::string& subject);
    static std::vector<std::string> subjects();
    static void paint(const Canvas& c, const std::string& subject, double w, double h, const std::string& seed);
};

}  // namespace assetgen
