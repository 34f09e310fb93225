/*
 * Tests the width first, so a 600×1136 frame gets 636×1060 although its height matches the
 * 640×1136 row.
 */
#include "app/DesignResolution.h"

namespace hullcraft {

DesignResolution DesignResolution::forFrame(float frameWidth, float frameHeight) {
    if (frameWidth < 640.0f) {
        return {636.0f, 1060.0f};
    }
    if (frameHeight == 1136.0f) {
        return {640.0f, 1136.0f};
    }
    if (frameHeight == 1024.0f || frameHeight == 2048.0f) {
        return {768.0f, 1024.0f};
    }
    return {640.0f, 1136.0f};
}

}  // namespace hullcraft
