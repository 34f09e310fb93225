// Makes one atlas: paints every frame on its own canvas, packs them into one picture and writes the
// atlas description (frame rectangles in pixels, origin top-left, never rotated).
#pragma once

#include "assetgen/painters/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct AtlasFrame {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<void(const Canvas&)> paint;
};

struct AtlasFiles {
    std::string png;
    std::string plist;
    int width = 0;
    int height = 0;
    bool ok = false;  // false when the frames do not fit the largest atlas
};

class AtlasWriter {
public:
    // `textureFileName` is the picture's file name as the description names it (no folder).
    static AtlasFiles write(const std::vector<AtlasFrame>& frames, const std::string& textureFileName);
};

}  // namespace assetgen
