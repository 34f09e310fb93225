// A skeletal animation before it is written: bones with their pictures and setup pose, and the
// keyed animations (offsets from the setup pose, frames at the rig's frame rate).
#pragma once

#include "assetgen/painters/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct RigKey {
    int frame = 0;
    double x = 0;  // points, added to the setup position (y up)
    double y = 0;
    double rotation = 0;  // degrees clockwise, added
    double scaleX = 1;    // multiplied
    double scaleY = 1;
    int opacity = 255;
};

struct RigTrack {
    std::string bone;
    std::vector<RigKey> keys;
};

struct RigAnimation {
    std::string name;
    int duration = 24;  // frames
    bool loop = true;
    std::vector<RigTrack> tracks;
};

struct RigBone {
    std::string name;
    std::string parent;  // empty for a root bone
    double x = 0;        // setup position relative to the parent, points, y up
    double y = 0;
    int z = 0;
    double anchorX = 0.5;  // the bone's point inside its picture, 0..1 from the left / bottom
    double anchorY = 0.5;
    int width = 1;  // picture size, pixels
    int height = 1;
    std::function<void(const Canvas&)> paint;  // draws over the whole picture
};

struct ArmatureRig {
    int frameRate = 24;
    std::vector<RigBone> bones;
    std::vector<RigAnimation> animations;
};

}  // namespace assetgen
