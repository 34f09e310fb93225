// The logical screen every layout is written against, chosen once at launch from the device's
// frame size in pixels. Heights compare exactly: 1080×1920 lands on 640×1136 like 640×1136 does.
#pragma once

namespace hullcraft {

struct DesignResolution {
    float width;
    float height;
    float contentScaleFactor;  // resource height over design height; 1.0 in every row

    static DesignResolution forFrame(float frameWidth, float frameHeight);
};

}  // namespace hullcraft
