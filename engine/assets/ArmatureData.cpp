/*
 * Turns a JSON description into bones and keyed animations, mending or dropping bad records
 * instead of failing as a whole. load fetches the bytes for parse, which gives up only when the
 * root is not an object, the bone list is missing or not an array, or the animations are present
 * but not an array. parse gathers the bones beside a parallel list of parent names, has orderBones
 * turn those names into indices, and only then reads the animations, because tracks store indices
 * into the final bone order. One Reader goes through these steps and supplies defaults, limits and
 * log lines.
 */
#include "engine/assets/ArmatureData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/FileUtils.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr float kLongestAnimation = 1.0e6f;  // frames
constexpr float kFarthest = 1.0e6f;          // points, degrees, scale factors

// Reads optional fields and logs the ones it cannot use. It keeps only a reference to the file
// name, so the string passed in must outlive it; in parse that is the fileForLog argument.
class Reader {
public:
    explicit Reader(const std::string& file) : m_file(file) {}

    // A missing key gives the fallback silently, a value of another type gives it with a log line,
    // and a number outside the range is clamped without one: an opacity of 300 becomes 255. The
    // fallback itself is not clamped.
    float number(const Json& object, const char* key, float fallback, const std::string& record,
                 float lowest = -kFarthest, float highest = kFarthest) const {
        auto it = object.find(key);
        if (it == object.end()) {
            return fallback;
        }
        if (!it->is_number()) {
            problem(record, std::string("\"") + key + "\" is not a number");
            return fallback;
        }
        return std::clamp(it->get<float>(), lowest, highest);
    }

    std::string text(const Json& object, const char* key, const std::string& record) const {
        auto it = object.find(key);
        // A null counts as absent here and is not logged, unlike in number, where it is reported
        // as not a number.
        if (it == object.end() || it->is_null()) {
            return {};
        }
        if (!it->is_string()) {
            problem(record, std::string("\"") + key + "\" is not a text");
            return {};
        }
        return it->get<std::string>();
    }

    void problem(const std::string& record, const std::string& what) const {
        Log::warning("animation description %s, %s: %s", m_file.c_str(), record.c_str(), what.c_str());
    }

private:
    const std::string& m_file;
};

// Orders bones so that parents come first; a bone whose parent is unknown or part of a loop
// becomes a root.
std::vector<ArmatureData::Bone> orderBones(std::vector<ArmatureData::Bone> bones,
                                           const std::vector<std::string>& parents, const Reader& reader) {
    // parents[i] must belong to bones[i], and names must be unique, or a later bone would take
    // over the entry of an earlier one; parse sees to both.
    std::unordered_map<std::string, size_t> byName;
    for (size_t i = 0; i < bones.size(); ++i) {
        byName[bones[i].name] = i;
    }
    std::vector<int> parentOf(bones.size(), -1);
    for (size_t i = 0; i < bones.size(); ++i) {
        if (parents[i].empty()) {
            continue;
        }
        auto it = byName.find(parents[i]);
        if (it == byName.end() || it->second == i) {
            reader.problem("bone \"" + bones[i].name + "\"",
                           "parent \"" + parents[i] + "\" is not a bone; made a root");
            continue;
        }
        parentOf[i] = static_cast<int>(it->second);
    }
    // Break loops: walking up from a bone and meeting it again means it is on a loop. A bone
    // merely hanging below a loop is left alone; the loop is broken at one of its own bones.
    for (size_t i = 0; i < bones.size(); ++i) {
        // The step limit ends the walk for a bone that hangs below a loop, which would circle for
        // ever without meeting itself. With a and b as each other's parents, the walk from a goes
        // to b and back to a, so a becomes a root; the walk from b then ends at a, and b stays its
        // child.
        size_t steps = 0;
        for (int p = parentOf[i]; p >= 0 && steps <= bones.size(); p = parentOf[static_cast<size_t>(p)], ++steps) {
            if (static_cast<size_t>(p) == i) {
                reader.problem("bone \"" + bones[i].name + "\"", "its parents form a loop; made a root");
                parentOf[i] = -1;
                break;
            }
        }
    }
    std::vector<int> newIndex(bones.size(), -1);
    std::vector<ArmatureData::Bone> ordered;
    ordered.reserve(bones.size());
    // Repeated passes keep the file's order among bones whose parents are already placed.
    while (ordered.size() < bones.size()) {
        // With hand (parent arm) ahead of arm in the file, the first pass skips hand and places
        // arm at 0; the second places hand at 1 with parent 0. As no loop is left by now, each
        // pass places at least one bone, which is what ends the outer loop.
        for (size_t i = 0; i < bones.size(); ++i) {
            if (newIndex[i] >= 0) {
                continue;
            }
            const int p = parentOf[i];
            if (p >= 0 && newIndex[static_cast<size_t>(p)] < 0) {
                continue;
            }
            newIndex[i] = static_cast<int>(ordered.size());
            ordered.push_back(bones[i]);
            // p counts in the input order, so it is translated to the parent's place in the new
            // order; that place is known only because the parent went in first.
            ordered.back().parent = p >= 0 ? newIndex[static_cast<size_t>(p)] : -1;
        }
    }
    return ordered;
}

std::optional<ArmatureData::Key> readKey(const Json& key, const std::string& record, const Reader& reader) {
    if (!key.is_object()) {
        reader.problem(record, "a key is not an object; left out");
        return std::nullopt;
    }
    ArmatureData::Key k;
    // The fallback of -1 marks a missing frame, and the lower limit of -1 keeps a negative number
    // negative, so both are dropped just below. A limit of 0 would turn frame -5 into a valid key
    // at frame 0.
    k.frame = reader.number(key, "frame", -1.0f, record, -1.0f, kLongestAnimation);
    if (k.frame < 0.0f) {
        reader.problem(record, "a key has no frame number; left out");
        return std::nullopt;
    }
    // Fields left out of a key mean no change from the setup pose: 0 for what is added, 1 for what
    // is multiplied.
    k.offset = {reader.number(key, "x", 0.0f, record), reader.number(key, "y", 0.0f, record)};
    k.rotation = reader.number(key, "rotation", 0.0f, record);
    k.scale = {reader.number(key, "scaleX", 1.0f, record), reader.number(key, "scaleY", 1.0f, record)};
    k.opacity = reader.number(key, "opacity", 255.0f, record, 0.0f, 255.0f);
    return k;
}

std::optional<ArmatureData::Animation> readAnimation(const Json& a, size_t index, const ArmatureData& data,
                                                     const Reader& reader) {
    const std::string record = "animation " + std::to_string(index);
    if (!a.is_object()) {
        reader.problem(record, "not an object; left out");
        return std::nullopt;
    }
    ArmatureData::Animation animation;
    animation.name = reader.text(a, "name", record);
    animation.duration = reader.number(a, "duration", 0.0f, record, 0.0f, kLongestAnimation);
    if (auto loop = a.find("loop"); loop != a.end()) {
        if (loop->is_boolean()) {
            animation.loop = loop->get<bool>();
        } else {
            reader.problem(record, "\"loop\" is not true or false; it loops");
        }
    }
    auto tracks = a.find("tracks");
    if (tracks == a.end()) {
        return animation;
    }
    if (!tracks->is_array()) {
        reader.problem(record, "\"tracks\" is not a list; no bone moves");
        return animation;
    }
    std::vector<bool> seen(data.bones.size(), false);
    for (const Json& t : *tracks) {
        const std::string boneName = t.is_object() ? reader.text(t, "bone", record) : std::string();
        // data must already hold its bones in their final order. A track that is not an object or
        // names no bone looks up the empty name, which parse never lets a bone have, so it gets -1
        // and is left out.
        const int bone = data.findBone(boneName);
        if (bone < 0) {
            reader.problem(record, "track for \"" + boneName + "\", which is not a bone; left out");
            continue;
        }
        if (seen[static_cast<size_t>(bone)]) {
            reader.problem(record, "a second track for \"" + boneName + "\"; left out");
            continue;
        }
        seen[static_cast<size_t>(bone)] = true;
        ArmatureData::Track track;
        track.bone = bone;
        const std::string trackRecord = record + ", bone \"" + boneName + "\"";
        if (auto keys = t.find("keys"); keys != t.end() && keys->is_array()) {
            for (const Json& key : *keys) {
                if (auto k = readKey(key, trackRecord, reader)) {
                    track.keys.push_back(*k);
                }
            }
        }
        // The file may list keys in any order. The stable sort keeps the file's order among keys
        // on the same frame.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ArmatureData::Key& x, const ArmatureData::Key& y) { return x.frame < y.frame; });
        if (track.keys.empty()) {
            reader.problem(trackRecord, "no usable keys; the bone holds its setup pose");
            continue;
        }
        animation.tracks.push_back(std::move(track));
    }
    return animation;
}

}  // namespace

std::optional<ArmatureData> ArmatureData::load(const std::string& path) {
    auto bytes = FileUtils::getInstance().getData(path);
    if (!bytes) {
        Log::warningOnce("armature-file:" + path, "animation description %s is missing; the animation shows nothing",
                         path.c_str());
        return std::nullopt;
    }
    auto data = parse(*bytes, path);
    if (!data) {
        Log::warningOnce("armature-file:" + path, "animation description %s is malformed; the animation shows nothing",
                         path.c_str());
    }
    return data;
}

std::optional<ArmatureData> ArmatureData::parse(const std::string& json, const std::string& fileForLog) {
    // With exceptions turned off, broken JSON gives a discarded value instead of throwing.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    auto bonesIt = root.find("bones");
    if (bonesIt == root.end() || !bonesIt->is_array()) {
        return std::nullopt;
    }
    auto animationsIt = root.find("animations");
    if (animationsIt != root.end() && !animationsIt->is_array()) {
        return std::nullopt;
    }
    const Reader reader(fileForLog);
    ArmatureData data;
    data.name = reader.text(root, "armature", "top");
    // The lower limit of 0 brings a negative rate to 0, so one check below catches both: a rate of
    // -5 is logged and ends up as the default.
    data.frameRate = reader.number(root, "frameRate", kDefaultFrameRate, "top", 0.0f, 1000.0f);
    if (data.frameRate <= 0.0f) {
        reader.problem("top", "frame rate is not positive; 24 is used");
        data.frameRate = kDefaultFrameRate;
    }

    std::vector<Bone> bones;
    std::vector<std::string> parents;
    for (size_t i = 0; i < bonesIt->size(); ++i) {
        const Json& b = (*bonesIt)[i];
        const std::string record = "bone " + std::to_string(i);
        // This counts the bones kept, not the records read, so records left out use up none of the
        // places.
        if (bones.size() == kMaxBones) {
            reader.problem(record, "more than " + std::to_string(kMaxBones) + " bones; the rest are left out");
            break;
        }
        if (!b.is_object()) {
            reader.problem(record, "not an object; left out");
            continue;
        }
        Bone bone;
        bone.name = reader.text(b, "name", record);
        if (bone.name.empty()) {
            reader.problem(record, "has no name; left out");
            continue;
        }
        // The first bone of a name wins. Parents and tracks refer to bones by name alone, so two
        // bones sharing one could not be told apart.
        if (std::any_of(bones.begin(), bones.end(), [&](const Bone& other) { return other.name == bone.name; })) {
            reader.problem(record, "a second bone named \"" + bone.name + "\"; left out");
            continue;
        }
        bone.frame = reader.text(b, "frame", record);
        bone.position = {reader.number(b, "x", 0.0f, record), reader.number(b, "y", 0.0f, record)};
        bone.z = static_cast<int>(reader.number(b, "z", 0.0f, record));
        bone.anchor = {reader.number(b, "anchorX", 0.5f, record), reader.number(b, "anchorY", 0.5f, record)};
        // Added together with the bone, after the last check that can skip the record, so that
        // both lists keep the same length and order.
        parents.push_back(reader.text(b, "parent", record));
        bones.push_back(std::move(bone));
    }
    data.bones = orderBones(std::move(bones), parents, reader);

    if (animationsIt != root.end()) {
        for (size_t i = 0; i < animationsIt->size(); ++i) {
            if (data.animations.size() == kMaxAnimations) {
                reader.problem("animation " + std::to_string(i),
                               "more than " + std::to_string(kMaxAnimations) + " animations; the rest are left out");
                break;
            }
            // i is the record's place in the file and serves the log lines; once a record has been
            // left out, it no longer equals the index in data.animations.
            if (auto animation = readAnimation((*animationsIt)[i], i, data, reader)) {
                data.animations.push_back(std::move(*animation));
            }
        }
    }
    return data;
}

int ArmatureData::findBone(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// parse does not check animation names for duplicates, so when two are the same the first in the
// file is found.
int ArmatureData::findAnimation(const std::string& animationName) const {
    for (size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].name == animationName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
