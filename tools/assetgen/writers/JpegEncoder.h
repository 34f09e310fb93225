// Encodes a drawn picture as baseline JPEG, for the pictures the game names with a .jpg path
// (backgrounds: opaque and photographic enough that JPEG keeps them small).
#pragma once

#include <string>

namespace assetgen {

class Canvas;

class JpegEncoder {
public:
    // The canvas over black (JPEG has no transparency) at `quality` 1-100; the same bytes for the
    // same drawing.
    static std::string encode(const Canvas& canvas, int quality = 90);
    // The bytes a picture at `path` is written as: JPEG for .jpg and .jpeg, PNG otherwise.
    static std::string encodeFor(const std::string& path, const Canvas& canvas);
};

}  // namespace assetgen
