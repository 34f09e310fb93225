// Draws the player's craft: ships (hull, wings, cockpit, flame), extractor drones (core, arms, beam),
// engines and boosters. The parts serve both the list icons and the skeletal animations.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/Canvas.h"

namespace assetgen {

class ShipPainter {
public:
    static bool handles(const std::string& style);
    static void paint(const Canvas& canvas, const SpriteSpec& sprite);

    // Parts, each filling the box (x, y, w, h); nose up. `index` is the grade and changes shape and colour.
    static void hull(const Canvas& c, double x, double y, double w, double h, int index);
    static void wing(const Canvas& c, double x, double y, double w, double h, int index, bool left);
    static void cockpit(const Canvas& c, double x, double y, double w, double h, int index);
    static void flame(const Canvas& c, double x, double y, double w, double h, int index);
    static void droneCore(const Canvas& c, double x, double y, double w, double h, int index);
    static void droneArm(const Canvas& c, double x, double y, double w, double h, int index, bool left);
    static void beam(const Canvas& c, double x, double y, double w, double h, int index);
    static void engine(const Canvas& c, double x, double y, double w, double h, int index);
    static void booster(const Canvas& c, double x, double y, double w, double h, int index);

    static Color accentFor(int index);

    // Where the parts of a ship sit in a 100 x 120 drawing box (y down).
    struct Layout {
        double hullX, hullY, hullW, hullH;
        double wingW, wingH, wingY;
        double cockpitW, cockpitH, cockpitY;
        double flameW, flameH, flameY;
    };
    static Layout shipLayout(int index);
};

}  // namespace assetgen
