/*
 * Turns a rig into a packed atlas of bone pictures and a JSON text that places and animates them.
 * write() builds the rig, packs one frame per bone and, only if that worked, calls describe() for
 * the JSON. The two outputs are tied together by frame names alone, so both must build them in the
 * same way.
 */
#include "assetgen/writers/ArmatureWriter.h"

#include "assetgen/painters/ArmatureRigBuilder.h"
#include "assetgen/writers/AtlasWriter.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace assetgen {
namespace {

// Scale 100 keeps two decimals: 1.23456 becomes 1.23. A value such as -0.001 rounds to negative
// zero, which equals 0.0 and is replaced by it.
double rounded(double v, double scale) {
    double r = std::round(v * scale) / scale;
    return r == 0.0 ? 0.0 : r;  // no "-0"
}

double round2(double v) { return rounded(v, 100.0); }
double round4(double v) { return rounded(v, 10000.0); }

// Parents before their children, otherwise in the rig's order, so a loader can resolve each
// parent as it reads.
std::vector<const RigBone*> parentsFirst(const std::vector<RigBone>& bones) {
    // Holds pointers into the caller's vector, which must outlive the result and not be resized
    // meanwhile.
    std::vector<const RigBone*> out;
    std::vector<bool> placed(bones.size(), false);
    auto isPlaced = [&](const std::string& name) {
        for (const auto* b : out)
            if (b->name == name) return true;
        return false;
    };
    // Passes repeat because a child may be listed before its parent: for hand (parent arm), arm
    // (no parent), the first pass places arm and the second hand. A pass that places nothing ends
    // the loop, which would otherwise never finish on a missing parent or a cycle.
    bool progress = true;
    while (out.size() < bones.size() && progress) {
        progress = false;
        for (size_t i = 0; i < bones.size(); ++i) {
            if (!placed[i] && (bones[i].parent.empty() || isPlaced(bones[i].parent))) {
                out.push_back(&bones[i]);
                placed[i] = true;
                progress = true;
            }
        }
    }
    for (size_t i = 0; i < bones.size(); ++i)  // a parent that is missing: keep the bone anyway
        if (!placed[i]) out.push_back(&bones[i]);
    return out;
}

}  // namespace

std::string ArmatureWriter::describe(const std::string& name, const ArmatureRig& rig) {
    // ordered_json writes keys in the order they are added here; plain json would sort them by
    // name.
    nlohmann::ordered_json doc;
    doc["armature"] = name;
    doc["frameRate"] = rig.frameRate;
    nlohmann::ordered_json bones = nlohmann::ordered_json::array();
    for (const RigBone* bone : parentsFirst(rig.bones)) {
        const RigBone& b = *bone;
        nlohmann::ordered_json j;
        j["name"] = b.name;
        j["parent"] = b.parent;
        // Must match the frame name write() gives the atlas, or the bone won't find its picture.
        j["frame"] = name + "_" + b.name + ".png";
        j["x"] = round2(b.x);
        j["y"] = round2(b.y);
        j["z"] = b.z;
        j["anchorX"] = round4(b.anchorX);
        j["anchorY"] = round4(b.anchorY);
        bones.push_back(std::move(j));
    }
    doc["bones"] = std::move(bones);
    nlohmann::ordered_json animations = nlohmann::ordered_json::array();
    for (const auto& a : rig.animations) {
        nlohmann::ordered_json ja;
        ja["name"] = a.name;
        ja["duration"] = a.duration;
        ja["loop"] = a.loop;
        nlohmann::ordered_json tracks = nlohmann::ordered_json::array();
        for (const auto& t : a.tracks) {
            nlohmann::ordered_json jt;
            jt["bone"] = t.bone;
            nlohmann::ordered_json keys = nlohmann::ordered_json::array();
            for (const auto& k : t.keys) {
                // A braced list of pairs that each start with a string becomes a JSON object, not
                // an array.
                keys.push_back({{"frame", k.frame},
                                {"x", round2(k.x)},
                                {"y", round2(k.y)},
                                {"rotation", round2(k.rotation)},
                                {"scaleX", round2(k.scaleX)},
                                {"scaleY", round2(k.scaleY)},
                                {"opacity", k.opacity}});
            }
            jt["keys"] = std::move(keys);
            tracks.push_back(std::move(jt));
        }
        ja["tracks"] = std::move(tracks);
        animations.push_back(std::move(ja));
    }
    doc["animations"] = std::move(animations);
    return doc.dump(1) + "\n";
}

ArmatureFiles ArmatureWriter::write(const ArmatureEntry& entry) {
    ArmatureRig rig = ArmatureRigBuilder::build(entry);
    // Frames follow the rig's order, not the parents-first order of the JSON, which is fine
    // because they are looked up by name.
    std::vector<AtlasFrame> frames;
    for (const auto& b : rig.bones)
        frames.push_back(AtlasFrame{entry.name + "_" + b.name + ".png", b.width, b.height, b.paint});
    AtlasFiles atlas = AtlasWriter::write(frames, entry.name + "0.png");
    ArmatureFiles files;
    // A failed atlas returns empty strings with ok still false, and no JSON is made.
    if (!atlas.ok) return files;
    files.png = std::move(atlas.png);
    files.plist = std::move(atlas.plist);
    files.json = describe(entry.name, rig);
    files.ok = true;
    return files;
}

}  // namespace assetgen
