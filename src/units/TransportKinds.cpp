/*
 * Builds the transport ship rows from one helper, leaving hit points at the default {1, 0}, which
 * is exactly 1 with no draw.
 */
#include "units/TransportKinds.h"

namespace hullcraft {

namespace {

using Kind = OrdinaryKind;

constexpr Kind ship(const char* frame, int moneyFactor, int amountMod, int resources) {
    Kind k;
    k.frame = frame;
    k.upsideDown = true;
    k.scale = {0.5f, 6};
    k.moveSeconds = {2.0f, 20};
    k.moneyFactor = moneyFactor;
    k.moneyMod = 100;
    k.amountMod = amountMod;
    k.resource = {0, resources};
    k.particleBehind = false;
    return k;
}

constexpr Kind kShip1 = ship("t_ship1.png", 1000, 10, 17);
// In section s = 1 with m = 1 it pays 10000 × 2 × (1 to 100), so 20000 to 2000000.
constexpr Kind kShip2 = ship("t_ship2.png", 10000, 20, 18);
constexpr Kind kShip3 = ship("t_ship3.png", 100000, 30, 19);

}  // namespace

C_TSHIP_01::C_TSHIP_01() : OrdinaryUnit(kShip1) {}
C_TSHIP_02::C_TSHIP_02() : OrdinaryUnit(kShip2) {}
C_TSHIP_03::C_TSHIP_03() : OrdinaryUnit(kShip3) {}

}  // namespace hullcraft
