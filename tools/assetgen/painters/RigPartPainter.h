// Draws the moving parts of the animated creatures and props: the cargo hold, the fire star's flames,
// the space monsters, the large UFOs and the ending's planet and ship. Each part draws in its rig's
// own drawing box (y down); ArmatureRigBuilder cuts the parts out.
#pragma once

#include "assetgen/painters/Canvas.h"

namespace assetgen {

class RigPartPainter {
public:
    // Cargo hold, 300 x 200 box.
    static void cargoBox(const Canvas& c);
    static void cargoLid(const Canvas& c);
    static void cargoCrate(const Canvas& c, double x, double y, double s, const Color& col);
    // Fire star flames, 180 x 180 box.
    static void flameRing(const Canvas& c, double radius, int tips, const Color& col);
    static void flameGlow(const Canvas& c);
    // Monster, 200 x 200 box; `index` 1..6 changes colour and spikes.
    static void monsterBody(const Canvas& c, int index);
    static void monsterEye(const Canvas& c, int index);
    static void monsterClaw(const Canvas& c, int index, bool left);
    static void monsterTail(const Canvas& c, int index);
    // Large UFO, 200 x 120 box.
    static void ufoSaucer(const Canvas& c, int index);
    static void ufoDome(const Canvas& c, int index);
    static void ufoLights(const Canvas& c, int index);
    static void ufoBeam(const Canvas& c, int index);
    // Ending, 520 x 520 box.
    static void endingPlanet(const Canvas& c);
    static void endingRing(const Canvas& c);
    static void endingShip(const Canvas& c);
    static void endingSparkle(const Canvas& c);

    static Color monsterColor(int index);
};

}  // namespace assetgen
