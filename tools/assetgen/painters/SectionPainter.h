// Draws the picture of each space section of the journey, shown large in the planet arrival scene
// over the section's sky: the cloud sea, the Earth's horizon, meteors, aurora, belts, comets, nebulae,
// embers, iron moons, Orion and the harbour beyond. Transparent around its subject.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class SectionPainter {
public:
    static bool handles(const std::string& style) { return style == "section"; }
    static std::vector<std::string> subjects();
    static void paint(const Canvas& c, const SpriteSpec& sprite);

    // Orion as a player pictures him: shoulders, belt, feet and the nebula under the belt, fitted into
    // the box; `alpha` dims him for a sky.
    static void orion(const Canvas& c, double x, double y, double w, double h, double alpha);
};

}  // namespace assetgen
