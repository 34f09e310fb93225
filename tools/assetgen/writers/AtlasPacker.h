// Places rectangles in the smallest power-of-two atlas that holds them all (skyline packing, never
// rotated), with a gap between neighbours so filtering never bleeds one frame into the next.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct PackRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PackResult {
    int atlasWidth = 0;
    int atlasHeight = 0;
    std::vector<PackRect> rects;  // in the order of the sizes given
};

class AtlasPacker {
public:
    static constexpr int kGap = 2;  // empty pixels between frames and at the picture's edge
    static constexpr int kMaxSide = 4096;

    // `sizes` are (width, height) pairs; nullopt when they cannot fit in kMaxSide x kMaxSide.
    static std::optional<PackResult> pack(const std::vector<std::pair<int, int>>& sizes);

private:
    static bool tryPack(const std::vector<std::pair<int, int>>& sizes, const std::vector<size_t>& order, int w, int h,
                        std::vector<PackRect>& out);
};

}  // namespace assetgen
