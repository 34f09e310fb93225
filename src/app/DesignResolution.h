// The logical screen every layout is written against, chosen once at launch from the device's
// frame size in pixels. Heights compare exactly: 1080×1920 lands on 640×1136 like 640×1136 does.
// Every row's pictures are drawn for its design height, so they are used at their native size and
// no content scale is needed.
#pragma once

namespace hullcraft {

struct DesignResolution {
    float width;
    float height;

    static DesignResolution forFrame(float frameWidth, float frameHeight);
};

}  // namespace hullcraft
