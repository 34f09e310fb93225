/*
 * Finds a place for every frame in a power-of-two picture. pack sorts the frame indices, works out
 * lower bounds that rule out sizes too small, and hands the remaining candidates to tryPack one
 * after another. tryPack starts from an empty outline, lays the frames one by one as high as they
 * will go, and gives up at the first frame without a place; pack then moves on to the next
 * candidate.
 */
#include "assetgen/writers/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {
namespace {

// A stretch of the packed outline: everything above y (y grows downward) is taken from x to x + width.
struct Segment {
    int x;
    int y;
    int width;
};

}  // namespace

// Takes the smallest y that the width allows, and the smaller x on a tie. A size grows by kGap to
// the right and below, while the starting outline leaves kGap at the left and top, so a 12x12
// frame exactly fills a 16x16 atlas: 2 + 14 = 16 both ways.
bool AtlasPacker::tryPack(const std::vector<std::pair<int, int>>& sizes, const std::vector<size_t>& order, int w, int h,
                          std::vector<PackRect>& out) {
    std::vector<Segment> skyline{{kGap, kGap, w - kGap}};
    out.assign(sizes.size(), PackRect{});
    for (size_t index : order) {
        int rw = sizes[index].first + kGap;
        int rh = sizes[index].second + kGap;
        int bestY = h + 1, bestX = 0;
        size_t bestSeg = skyline.size();
        for (size_t s = 0; s < skyline.size(); ++s) {
            int x = skyline[s].x;
            if (x + rw > w) break;
            int top = 0;
            int covered = 0;
            // A rectangle may span several segments and must clear the one reaching furthest down,
            // so top is their largest y.
            for (size_t t = s; t < skyline.size() && covered < rw; ++t) {
                top = std::max(top, skyline[t].y);
                covered += skyline[t].width;
            }
            if (covered < rw) break;
            if (top + rh <= h && (top < bestY || (top == bestY && x < bestX))) {
                bestY = top;
                bestX = x;
                bestSeg = s;
            }
        }
        if (bestSeg == skyline.size()) return false;
        out[index] = PackRect{bestX, bestY, sizes[index].first, sizes[index].second};
        // Raise the skyline under the placed rectangle; the segments beside it keep their height.
        Segment placed{bestX, bestY + rh, rw};
        int placedEnd = placed.x + placed.width;
        std::vector<Segment> next;
        // Only the parts outside the placed span survive. With the outline {2, 2, 30} in an atlas
        // 32 wide, a 10x10 frame gets {2, 14, 12} and leaves {14, 2, 18} to its right, so the
        // segments stay sorted by x without holes.
        for (const auto& seg : skyline) {
            int segEnd = seg.x + seg.width;
            if (segEnd <= placed.x)
                next.push_back(seg);
            else if (seg.x < placed.x)
                next.push_back(Segment{seg.x, seg.y, placed.x - seg.x});
        }
        next.push_back(placed);
        for (const auto& seg : skyline) {
            int segEnd = seg.x + seg.width;
            if (seg.x >= placedEnd)
                next.push_back(seg);
            else if (segEnd > placedEnd)
                next.push_back(Segment{placedEnd, seg.y, segEnd - placedEnd});
        }
        // Merge neighbours at the same height.
        skyline.clear();
        for (const auto& seg : next) {
            if (!skyline.empty() && skyline.back().y == seg.y && skyline.back().x + skyline.back().width == seg.x)
                skyline.back().width += seg.width;
            else
                skyline.push_back(seg);
        }
    }
    return true;
}

std::optional<PackResult> AtlasPacker::pack(const std::vector<std::pair<int, int>>& sizes) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tall first, then wide; the index breaks ties so the layout never depends on the sort.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].second != sizes[b].second) return sizes[a].second > sizes[b].second;
        return sizes[a].first > sizes[b].first;
    });
    long long area = 0;
    int widest = 1, tallest = 1;
    for (const auto& [w, h] : sizes) {
        area += static_cast<long long>(w + kGap) * (h + kGap);
        widest = std::max(widest, w + 2 * kGap);
        tallest = std::max(tallest, h + 2 * kGap);
    }
    // Candidate sizes by growing area: square, then twice as wide, then twice as tall.
    std::vector<std::pair<int, int>> candidates;
    for (int side = 16; side <= kMaxSide; side *= 2) {
        candidates.emplace_back(side, side);
        if (side * 2 <= kMaxSide) {
            candidates.emplace_back(side * 2, side);
            candidates.emplace_back(side, side * 2);
        }
    }
    for (const auto& [w, h] : candidates) {
        // These conditions are necessary but not sufficient: the area ignores space lost between
        // uneven frames, so tryPack still decides. With no frames, the first candidate, 16x16, is
        // returned without rectangles.
        if (w < widest || h < tallest || static_cast<long long>(w) * h < area) continue;
        PackResult result{w, h, {}};
        if (tryPack(sizes, order, w, h, result.rects)) return result;
    }
    return std::nullopt;
}

}  // namespace assetgen
