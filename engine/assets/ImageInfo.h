// Reads a picture's pixel size from its header without decoding it (PNG, and JPEG by its
// frame marker), so that layouts and hit tests use the file's real size even without pixels.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

class ImageInfo {
public:
    static std::optional<ImageSize> read(const std::string& bytes);
};

}  // namespace engine
