/*
 * Turns an armature entry into bones with paint callbacks and keyed animations. Each style has a
 * function that lists its parts in a fixed drawing box, lets Fitter scale them to the entry's size
 * and convert them to bones, then adds the animations by hand. Tracks refer to bones by name, so a
 * renamed part needs the same change in its tracks. Position offsets in keys are in fitted points
 * and are therefore multiplied by the fitter's scale, while rotations, scale factors and opacities
 * are the same at any size. Pictures are not drawn here: the callbacks keep copies of what they
 * need and run later.
 */
#include "assetgen/painters/ArmatureRigBuilder.h"

#include "assetgen/painters/GirlPainter.h"
#include "assetgen/painters/PanelPainter.h"
#include "assetgen/painters/RigPartPainter.h"
#include "assetgen/painters/ShipPainter.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace assetgen {
namespace {

// A part laid out in the rig's drawing box (y down): its box, its pivot as a fraction of the box
// (y down), and a painter that draws in the drawing box's coordinates.
struct Part {
    std::string name;
    std::string parent;
    double x, y, w, h;
    double pivotX, pivotY;
    // Stacking order within the rig, copied to the bone unchanged; it doesn't depend on the order
    // of the list.
    int z;
    std::function<void(const Canvas&)> paint;
};

// Turns parts drawn in a refW x refH box into bones fitted to the entry's size, origin at the box centre.
class Fitter {
public:
    // The smaller ratio wins, so the whole box fits and keeps its proportions: a 100 x 120 box in
    // a 200 x 120 entry gets min(2, 1) = 1.
    Fitter(double refW, double refH, int width, int height)
        : m_refW(refW), m_refH(refH), m_scale(std::min(width / refW, height / refH)) {}

    double scale() const { return m_scale; }

    // Makes one bone per part, in list order. Names must be unique within the list, since pivots
    // are looked up by name and a later duplicate would replace the earlier one.
    std::vector<RigBone> bones(const std::vector<Part>& parts) const {
        std::map<std::string, std::pair<double, double>> absolute;
        // All pivots are collected before any bone is made, so a part may stand ahead of its
        // parent in the list.
        for (const auto& p : parts)
            absolute[p.name] = pivotPoint(p);
        std::vector<RigBone> out;
        for (const auto& p : parts) {
            RigBone b;
            b.name = p.name;
            b.parent = p.parent;
            auto [ax, ay] = absolute[p.name];
            // A bone's position is the distance from its parent's pivot. In a 200 x 200 drone the
            // core's pivot is (0, 24) and the beam's (0, -8.6), so the beam bone gets (0, -32.6).
            if (!p.parent.empty() && absolute.count(p.parent) != 0) {
                b.x = ax - absolute[p.parent].first;
                b.y = ay - absolute[p.parent].second;
            } else {
                // A parent name that isn't in the list is dropped, which makes the part a root
                // placed from the box centre.
                b.parent.clear();
                b.x = ax;
                b.y = ay;
            }
            b.z = p.z;
            // Rounding up keeps the last partial pixel, and the extra 2 give a one-pixel border on
            // each side: 52 units at scale 2 become 106 pixels.
            b.width = static_cast<int>(std::ceil(p.w * m_scale)) + 2;
            b.height = static_cast<int>(std::ceil(p.h * m_scale)) + 2;
            // The anchor is the pivot's place in the final picture, border and rounding included,
            // so the pivot stays exact. The drone's beam at scale 2 is 66 pixels wide: (32 + 1) /
            // 66 = 0.5.
            b.anchorX = (p.w * p.pivotX * m_scale + 1) / b.width;
            // Parts measure the pivot from the top but bones from the bottom, hence the
            // subtraction: for the same beam 1 - (4.6 + 1) / 94 = 0.94.
            b.anchorY = 1.0 - (p.h * p.pivotY * m_scale + 1) / b.height;
            double s = m_scale, px = p.x, py = p.y;
            auto paint = p.paint;
            // Captures copies, because the callback outlives both the part list and the fitter.
            b.paint = [s, px, py, paint](const Canvas& c) {
                cairo_save(c.cr());
                // Moves the part's top left corner to pixel (1, 1), so the painter can go on using
                // drawing box coordinates while the picture holds just this part.
                cairo_translate(c.cr(), 1 - px * s, 1 - py * s);
                cairo_scale(c.cr(), s, s);
                paint(c);
                cairo_restore(c.cr());
            };
            out.push_back(std::move(b));
        }
        return out;
    }

private:
    // Gives the pivot in points from the box centre, with y turned upwards. The drone's core, 52
    // units square at (24, 12), has its pivot at (50, 38); at scale 2 that is (0, 24).
    std::pair<double, double> pivotPoint(const Part& p) const {
        double px = p.x + p.w * p.pivotX, py = p.y + p.h * p.pivotY;
        return {(px - m_refW / 2) * m_scale, (m_refH / 2 - py) * m_scale};
    }

    double m_refW, m_refH, m_scale;
};

// With only a frame given, the key is the setup pose itself: no offset, no turn, scale 1, full
// opacity.
RigKey key(int frame, double x = 0, double y = 0, double rotation = 0, double sx = 1, double sy = 1,
           int opacity = 255) {
    return RigKey{frame, x, y, rotation, sx, sy, opacity};
}

// A track that swings one value between two keys and back over the animation.
RigTrack swing(const std::string& bone, int duration, RigKey mid) {
    // The caller's frame is overwritten, so callers pass 0. The outer keys are both the setup
    // pose, which lets a looped track restart without a jump.
    mid.frame = duration / 2;
    return RigTrack{bone, {key(0), mid, key(duration)}};
}

// The parts come from GirlPainter, and the tracks below count on its names body, head, hair, arm_l
// and arm_r.
ArmatureRig girl(const ArmatureEntry& e) {
    Fitter fit(GirlPainter::kBoxWidth, GirlPainter::kBoxHeight, e.width, e.height);
    std::vector<Part> parts;
    for (const auto& p : GirlPainter::parts()) {
        // Copied so that the callback holds its own string instead of referring to the loop's
        // element.
        std::string name = p.name;
        parts.push_back(Part{p.name, p.parent, p.x, p.y, p.w, p.h, p.pivotX, p.pivotY, p.z,
                             [name](const Canvas& c) { GirlPainter::paintPart(c, name); }});
    }
    double s = fit.scale();
    ArmatureRig rig;
    rig.bones = fit.bones(parts);
    rig.animations.push_back(RigAnimation{"idle",
                                          48,
                                          true,
                                          {swing("body", 48, key(0, 0, 3 * s)), swing("head", 48, key(0, 0, 0, -4)),
                                           swing("hair", 48, key(0, 0, 0, 3)), swing("arm_l", 48, key(0, 0, 0, 6)),
                                           swing("arm_r", 48, key(0, 0, 0, -6))}});
    // Her answer to a tap: a hop and a wave, ending in the setup pose.
    rig.animations.push_back(RigAnimation{"wave",
                                          24,
                                          false,
                                          {RigTrack{"body", {key(0), key(6, 0, 14 * s), key(12), key(24)}},
                                           RigTrack{"arm_r",
                                                    {key(0), key(5, 0, 0, -150), key(10, 0, 0, -115),
                                                     key(15, 0, 0, -150), key(20, 0, 0, -115), key(24)}},
                                           RigTrack{"head", {key(0), key(8, 0, 0, 8), key(24)}},
                                           RigTrack{"hair", {key(0), key(6, 0, 0, -6), key(12, 0, 0, 4), key(24)}}}});
    return rig;
}

// The part boxes follow the layout of the chosen ship, so hulls and wings of different sizes still
// join up.
ArmatureRig ship(const ArmatureEntry& e) {
    int index = e.attrs.getInt("index", 0);
    ShipPainter::Layout l = ShipPainter::shipLayout(index);
    Fitter fit(100, 120, e.width, e.height);
    // Left edge of the hull, which is centred on x = 50.
    double hl = 50 - l.hullW / 2;
    // Each box is larger than the shape drawn in it, because whatever falls outside the picture is
    // lost. A wing has 4 units to spare on either side; the flame's box is twice the flame's
    // width. The flame's pivot lies a tenth of the way down, so scaling stretches it mainly
    // downwards.
    std::vector<Part> parts = {
        {"hull", "", l.hullX - 3, l.hullY - 3, l.hullW + 6, l.hullH + 6, 0.5, 0.5, 2,
         [=](const Canvas& c) { ShipPainter::hull(c, l.hullX, l.hullY, l.hullW, l.hullH, index); }},
        {"flame", "hull", 50 - l.flameW, l.flameY - 4, l.flameW * 2, l.flameH + 8, 0.5, 0.1, 0,
         [=](const Canvas& c) { ShipPainter::flame(c, 50 - l.flameW / 2, l.flameY, l.flameW, l.flameH, index); }},
        {"wing_l", "hull", hl - l.wingW + 2, l.wingY - 3, l.wingW + 8, l.wingH + 6, 0.85, 0.3, 1,
         [=](const Canvas& c) { ShipPainter::wing(c, hl - l.wingW + 6, l.wingY, l.wingW, l.wingH, index, true); }},
        {"wing_r", "hull", 50 + l.hullW / 2 - 10, l.wingY - 3, l.wingW + 8, l.wingH + 6, 0.15, 0.3, 1,
         [=](const Canvas& c) { ShipPainter::wing(c, 50 + l.hullW / 2 - 6, l.wingY, l.wingW, l.wingH, index, false); }},
        {"cockpit", "hull", 50 - l.cockpitW / 2 - 2, l.cockpitY - 2, l.cockpitW + 4, l.cockpitH + 4, 0.5, 0.5, 3,
         [=](const Canvas& c) {
             ShipPainter::cockpit(c, 50 - l.cockpitW / 2, l.cockpitY, l.cockpitW, l.cockpitH, index);
         }},
    };
    double s = fit.scale();
    ArmatureRig rig;
    rig.bones = fit.bones(parts);
    rig.animations.push_back(
        RigAnimation{"cruise",
                     24,
                     true,
                     {swing("flame", 24, key(0, 0, 0, 0, 0.95, 0.75, 200)), swing("hull", 24, key(0, 0, 2 * s))}});
    // The flame is written out because it never returns to the setup pose: it pulses between 1.7
    // and 2.1 times its length, with equal first and last keys for the loop.
    rig.animations.push_back(RigAnimation{
        "turbo",
        12,
        true,
        {RigTrack{"flame", {key(0, 0, 0, 0, 1.15, 1.7), key(6, 0, 0, 0, 1.25, 2.1), key(12, 0, 0, 0, 1.15, 1.7)}},
         swing("wing_l", 12, key(0, 0, 0, 3)), swing("wing_r", 12, key(0, 0, 0, -3)),
         swing("hull", 12, key(0, 0, 1.5 * s))}});
    return rig;
}

ArmatureRig drone(const ArmatureEntry& e) {
    int index = e.attrs.getInt("index", 0);
    Fitter fit(100, 100, e.width, e.height);
    // The arms mirror each other about x = 50: their pivots fall at 0 + 40 * 0.95 = 38 and 60 + 40
    // * 0.05 = 62, both inside the core's box.
    std::vector<Part> parts = {
        {"core", "", 24, 12, 52, 52, 0.5, 0.5, 2,
         [=](const Canvas& c) { ShipPainter::droneCore(c, 26, 14, 48, 48, index); }},
        {"beam", "core", 34, 52, 32, 46, 0.5, 0.05, 0,
         [=](const Canvas& c) { ShipPainter::beam(c, 38, 55, 24, 42, index); }},
        {"arm_l", "core", 0, 26, 40, 30, 0.95, 0.4, 1,
         [=](const Canvas& c) { ShipPainter::droneArm(c, 4, 30, 34, 22, index, true); }},
        {"arm_r", "core", 60, 26, 40, 30, 0.05, 0.4, 1,
         [=](const Canvas& c) { ShipPainter::droneArm(c, 62, 30, 34, 22, index, false); }},
    };
    double s = fit.scale();
    ArmatureRig rig;
    rig.bones = fit.bones(parts);
    // Opposite signs make the arms move as mirror images: turning about their inner ends, both
    // outer ends dip together.
    rig.animations.push_back(
        RigAnimation{"mine",
                     48,
                     true,
                     {swing("arm_l", 48, key(0, 0, 0, -8)), swing("arm_r", 48, key(0, 0, 0, 8)),
                      swing("beam", 48, key(0, 0, 0, 0, 1, 0.8, 110)), swing("core", 48, key(0, 0, 3 * s))}});
    // Twice the arm swing in a third of the frames. The core has no track here and rests in its
    // setup pose.
    rig.animations.push_back(RigAnimation{"fast",
                                          16,
                                          true,
                                          {swing("arm_l", 16, key(0, 0, 0, -16)), swing("arm_r", 16, key(0, 0, 0, 16)),
                                           swing("beam", 16, key(0, 0, 0, 0, 1.2, 1.3, 160))}});
    return rig;
}

ArmatureRig cargo(const ArmatureEntry& e) {
    Fitter fit(300, 200, e.width, e.height);
    // The lid's pivot is near its left end, so it turns like a hinge. The crates have theirs at
    // the bottom centre.
    std::vector<Part> parts = {
        {"box", "", 18, 78, 264, 120, 0.5, 0.5, 1, [](const Canvas& c) { RigPartPainter::cargoBox(c); }},
        {"crate_a", "box", 68, 38, 74, 74, 0.5, 1.0, 0,
         [](const Canvas& c) { RigPartPainter::cargoCrate(c, 72, 42, 64, palette::kAmber.darker(0.2)); }},
        {"crate_b", "box", 158, 28, 84, 84, 0.5, 1.0, 0,
         [](const Canvas& c) { RigPartPainter::cargoCrate(c, 162, 32, 74, palette::kMagenta.darker(0.3)); }},
        {"lid", "box", 14, 64, 272, 30, 0.03, 0.7, 2, [](const Canvas& c) { RigPartPainter::cargoLid(c); }},
    };
    double s = fit.scale();
    ArmatureRig rig;
    rig.bones = fit.bones(parts);
    // Negative angles are anticlockwise, which raises the lid's free right end. The second crate
    // starts raised and is lowest at frame 24, just when the first is highest.
    rig.animations.push_back(RigAnimation{"idle",
                                          48,
                                          true,
                                          {swing("lid", 48, key(0, 0, 0, -5)), swing("crate_a", 48, key(0, 0, 6 * s)),
                                           RigTrack{"crate_b", {key(0, 0, 3 * s), key(24), key(48, 0, 3 * s)}}}});
    rig.animations.push_back(RigAnimation{"open",
                                          24,
                                          true,
                                          {swing("lid", 24, key(0, 0, 0, -28)), swing("crate_a", 24, key(0, 0, 16 * s)),
                                           swing("crate_b", 24, key(0, 0, 12 * s))}});
    return rig;
}

// The tracks have no position offsets, so the scale is not needed outside the fitter.
ArmatureRig bonus(const ArmatureEntry& e) {
    Fitter fit(180, 180, e.width, e.height);
    std::vector<Part> parts = {
        {"glow", "", 0, 0, 180, 180, 0.5, 0.5, 0, [](const Canvas& c) { RigPartPainter::flameGlow(c); }},
        {"ring_a", "glow", 0, 0, 180, 180, 0.5, 0.5, 1,
         [](const Canvas& c) { RigPartPainter::flameRing(c, 86, 10, palette::kAmber); }},
        {"ring_b", "glow", 24, 24, 132, 132, 0.5, 0.5, 2,
         [](const Canvas& c) { RigPartPainter::flameRing(c, 62, 7, palette::kYellow); }},
    };
    ArmatureRig rig;
    rig.bones = fit.bones(parts);
    // The rings make a full turn in opposite directions and end at 360 degrees, which looks the
    // same as 0 when the loop restarts. Ending at 0 would make them spin back instead.
    rig.animations.push_back(
        RigAnimation{"burn",
                     48,
                     true,
                     {RigTrack{"ring_a", {key(0), key(24, 0, 0, 180, 1.06, 1.06), key(48, 0, 0, 360)}},
                      RigTrack{"ring_b", {key(0), key(24, 0, 0, -180, 0.92, 0.92), key(48, 0, 0, -360)}},
                      swing("glow", 48, key(0, 0, 0, 0, 1.12, 1.12, 200))}});
    // The same full turns in half the frames, with larger rings.
    rig.animations.push_back(RigAnimation{
        "blaze",
        24,
        true,
        {RigTrack{"ring_a", {key(0, 0, 0, 0, 1.1, 1.1), key(12, 0, 0, 180, 1.25, 1.25), key(24, 0, 0, 360, 1.1, 1.1)}},
         RigTrack{"ring_b", {key(0), key(12, 0, 0, -180, 1.1, 1.1), key(24, 0, 0, -360)}}}});
    return rig;
}

ArmatureRig monster(const ArmatureEntry& e) {
    // Out-of-range numbers go to the nearest valid one: 0 becomes 1 and 9 becomes 6.
    int index = std::clamp(e.attrs.getInt("index", 1), 1, 6);
    Fitter fit(200, 200, e.width, e.height);
    // The claws are mirrored about x = 100: 72 * 0.87 = 62.64 from the left and 128 + 72 * 0.13 =
    // 137.36.
    std::vector<Part> parts = {
        {"body", "", 30, 25, 140, 140, 0.5, 0.5, 2, [=](const Canvas& c) { RigPartPainter::monsterBody(c, index); }},
        {"tail", "body", 72, 118, 64, 82, 0.44, 0.15, 0,
         [=](const Canvas& c) { RigPartPainter::monsterTail(c, index); }},
        {"claw_l", "body", 0, 60, 72, 82, 0.87, 0.3, 1,
         [=](const Canvas& c) { RigPartPainter::monsterClaw(c, index, true); }},
        {"claw_r", "body", 128, 60, 72, 82, 0.13, 0.3, 1,
         [=](const Canvas& c) { RigPartPainter::monsterClaw(c, index, false); }},
        {"eye", "body", 72, 62, 56, 56, 0.5, 0.5, 3, [=](const Canvas& c) { RigPartPainter::monsterEye(c, index); }},
    };
    ArmatureRig rig;
    rig.bones = fit.bones(parts);
    // The eye is held open by equal keys at 0 and 30, then blinks: squeezed to 0.15 of its height
    // at frame 32 and open again at 34. Without the key at 30 it would close slowly over the whole
    // stretch.
    rig.animations.push_back(
        RigAnimation{"lurk",
                     48,
                     true,
                     {swing("claw_l", 48, key(0, 0, 0, -12)), swing("claw_r", 48, key(0, 0, 0, 12)),
                      swing("tail", 48, key(0, 0, 0, 10)), swing("body", 48, key(0, 0, 0, 0, 1.04, 1.04)),
                      RigTrack{"eye", {key(0), key(30), key(32, 0, 0, 0, 1, 0.15), key(34), key(48)}}}});
    rig.animations.push_back(
        RigAnimation{"rage",
                     16,
                     true,
                     {swing("claw_l", 16, key(0, 0, 0, -28)), swing("claw_r", 16, key(0, 0, 0, 28)),
                      swing("tail", 16, key(0, 0, 0, 20)), swing("body", 16, key(0, 0, 0, 0, 1.08, 0.96))}});
    return rig;
}

ArmatureRig ufoBoss(const ArmatureEntry& e) {
    int index = e.attrs.getInt("index", 1);
    Fitter fit(200, 120, e.width, e.height);
    // The beam's pivot is 5% below its top edge, so it stretches down from under the saucer. The
    // dome has no track in either animation and moves only with the saucer, its parent.
    std::vector<Part> parts = {
        {"saucer", "", 0, 38, 200, 54, 0.5, 0.5, 1, [=](const Canvas& c) { RigPartPainter::ufoSaucer(c, index); }},
        {"beam", "saucer", 58, 58, 84, 62, 0.5, 0.05, 0, [=](const Canvas& c) { RigPartPainter::ufoBeam(c, index); }},
        {"dome", "saucer", 56, 6, 88, 54, 0.5, 0.9, 2, [=](const Canvas& c) { RigPartPainter::ufoDome(c, index); }},
        {"lights", "saucer", 8, 52, 184, 28, 0.5, 0.5, 3,
         [=](const Canvas& c) { RigPartPainter::ufoLights(c, index); }},
    };
    ArmatureRig rig;
    rig.bones = fit.bones(parts);
    // The saucer rocks from -4 to 4 degrees, through its setup pose rather than starting from it,
    // so swing() doesn't fit. The lights dim twice per loop.
    rig.animations.push_back(RigAnimation{
        "hover",
        48,
        true,
        {RigTrack{"saucer", {key(0, 0, 0, -4), key(24, 0, 0, 4), key(48, 0, 0, -4)}},
         RigTrack{"lights", {key(0), key(12, 0, 0, 0, 1, 1, 90), key(24), key(36, 0, 0, 0, 1, 1, 90), key(48)}},
         swing("beam", 48, key(0, 0, 0, 0, 1.1, 0.8, 120))}});
    rig.animations.push_back(RigAnimation{
        "attack",
        16,
        true,
        {RigTrack{"saucer", {key(0, 0, 0, -8), key(8, 0, 0, 8), key(16, 0, 0, -8)}},
         RigTrack{"lights", {key(0), key(4, 0, 0, 0, 1, 1, 60), key(8), key(12, 0, 0, 0, 1, 1, 60), key(16)}},
         swing("beam", 16, key(0, 0, 0, 0, 1.4, 1.5))}});
    return rig;
}

ArmatureRig ending(const ArmatureEntry& e) {
    Fitter fit(520, 520, e.width, e.height);
    // Planet and ring share the centre (260, 260), so the ring's offset is zero and it tilts about
    // the planet's middle.
    std::vector<Part> parts = {
        {"planet", "", 95, 95, 330, 330, 0.5, 0.5, 0, [](const Canvas& c) { RigPartPainter::endingPlanet(c); }},
        {"ring", "planet", 10, 165, 500, 190, 0.5, 0.5, 1, [](const Canvas& c) { RigPartPainter::endingRing(c); }},
        {"ship", "planet", 58, 58, 94, 64, 0.5, 0.5, 2, [](const Canvas& c) { RigPartPainter::endingShip(c); }},
        {"sparkle", "planet", 356, 56, 68, 68, 0.5, 0.5, 3, [](const Canvas& c) { RigPartPainter::endingSparkle(c); }},
    };
    double s = fit.scale();
    ArmatureRig rig;
    rig.bones = fit.bones(parts);
    // The ship's setup pivot is 155 units left of the planet's centre. Offsets of -40 and 160
    // carry it from -195 to 5, just past the middle, and back. The sparkle's quarter turn starts
    // over while it is smallest and faintest.
    rig.animations.push_back(RigAnimation{
        "voyage",
        96,
        true,
        {RigTrack{"ship", {key(0, -40 * s, -20 * s, -8), key(48, 160 * s, 20 * s, 4), key(96, -40 * s, -20 * s, -8)}},
         swing("ring", 96, key(0, 0, 0, 3)), swing("planet", 96, key(0, 0, 6 * s)),
         RigTrack{"sparkle",
                  {key(0, 0, 0, 0, 0.6, 0.6, 80), key(48, 0, 0, 45, 1.2, 1.2, 255),
                   key(96, 0, 0, 90, 0.6, 0.6, 80)}}}});
    rig.animations.push_back(RigAnimation{
        "glow", 48, true, {swing("sparkle", 48, key(0, 0, 0, 90, 1.5, 1.5)), swing("ring", 48, key(0, 0, 0, -3))}});
    return rig;
}

// Skips the fitter: the single bone takes the entry's exact size, without a border, and sits at
// the origin with a centred anchor.
ArmatureRig placeholder(const ArmatureEntry& e) {
    std::string label = e.name;
    RigBone b;
    b.name = "body";
    b.width = e.width;
    b.height = e.height;
    b.paint = [label](const Canvas& c) { PanelPainter::placeholder(c, label); };
    ArmatureRig rig;
    rig.bones.push_back(b);
    rig.animations.push_back(RigAnimation{"idle", 48, true, {swing("body", 48, key(0, 0, 0, 0, 1.03, 1.03))}});
    rig.animations.push_back(RigAnimation{"action", 24, true, {swing("body", 24, key(0, 0, 0, 6, 1.08, 1.08))}});
    return rig;
}

}  // namespace

// Must list the same names as the branches of build(). A style missing here is reported as unknown
// even if build() has a rig for it.
bool ArmatureRigBuilder::knows(const std::string& style) {
    return style == "girl" || style == "ship" || style == "drone" || style == "cargo" || style == "bonus" ||
           style == "monster" || style == "ufo_boss" || style == "ending";
}

ArmatureRig ArmatureRigBuilder::build(const ArmatureEntry& entry) {
    const std::string& s = entry.style;
    if (s == "girl") return girl(entry);
    if (s == "ship") return ship(entry);
    if (s == "drone") return drone(entry);
    if (s == "cargo") return cargo(entry);
    if (s == "bonus") return bonus(entry);
    if (s == "monster") return monster(entry);
    if (s == "ufo_boss") return ufoBoss(entry);
    if (s == "ending") return ending(entry);
    return placeholder(entry);
}

}  // namespace assetgen
