// Draws the backgrounds: star fields that tile vertically (the scenes stack two copies and scroll
// them), coloured by the distance band, and the light-speed streaks of the warp.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class StarfieldPainter {
public:
    static bool handles(const std::string& style) { return style == "starfield" || style == "warp"; }
    // Draws the star field of the band, then the sky of the section its `subject` names.
    static void paint(const Canvas& canvas, const SpriteSpec& sprite);
    static std::vector<std::string> subjects();

    // A star field over the box, seeded by `seed`; `band` 0..21 shifts the colours along the journey.
    static void starfield(const Canvas& canvas, const std::string& seed, int band);
    static void warp(const Canvas& canvas, const std::string& seed);
};

}  // namespace assetgen
