/*
 * Turns a list of frames into one picture and the property list that says where each frame lies.
 * AtlasPacker fixes the positions first, then several threads paint the frames, and once they have
 * joined, the calling thread copies the results into the atlas and writes the entries. Frame i,
 * painted[i] and packed->rects[i] belong together throughout.
 */
#include "assetgen/writers/AtlasWriter.h"

#include "assetgen/writers/AtlasPacker.h"
#include "assetgen/writers/PlistWriter.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace assetgen {

AtlasFiles AtlasWriter::write(const std::vector<AtlasFrame>& frames, const std::string& textureFileName) {
    AtlasFiles files;
    std::vector<std::pair<int, int>> sizes;
    sizes.reserve(frames.size());
    for (const auto& f : frames)
        sizes.emplace_back(f.width, f.height);
    auto packed = AtlasPacker::pack(sizes);
    if (!packed) return files;

    // Frames are independent: paint them side by side, then place them in order.
    std::vector<std::unique_ptr<Canvas>> painted(frames.size());
    // Each fetch of next hands out a new index, so no two threads write the same slot of painted,
    // which has its full size before they start. The paint callbacks run at the same time and must
    // not change shared state without a lock.
    std::atomic<size_t> next{0};
    auto paintSome = [&] {
        for (size_t i = next++; i < frames.size(); i = next++) {
            painted[i] = std::make_unique<Canvas>(frames[i].width, frames[i].height);
            if (frames[i].paint) frames[i].paint(*painted[i]);
            cairo_surface_flush(painted[i]->surface());
        }
    };
    // The calling thread counts as one of the helpers: with 8 cores and 20 frames the limit is 7,
    // so six threads start. hardware_concurrency may return 0, and then the caller paints
    // everything.
    unsigned helpers = std::min<unsigned>(7, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < helpers && t < frames.size(); ++t)
        pool.emplace_back(paintSome);
    paintSome();
    for (auto& t : pool)
        t.join();

    Canvas atlas(packed->atlasWidth, packed->atlasHeight);
    PlistWriter plist;
    plist.beginDict();
    plist.key("frames");
    plist.beginDict();
    for (size_t i = 0; i < frames.size(); ++i) {
        const AtlasFrame& f = frames[i];
        const PackRect& r = packed->rects[i];
        // The offset puts the frame's own (0,0) at (r.x, r.y), and the rectangle keeps the fill
        // within the frame's place.
        cairo_set_source_surface(atlas.cr(), painted[i]->surface(), r.x, r.y);
        cairo_rectangle(atlas.cr(), r.x, r.y, r.width, r.height);
        cairo_fill(atlas.cr());

        std::string size = "{" + std::to_string(r.width) + "," + std::to_string(r.height) + "}";
        plist.key(f.name);
        plist.beginDict();
        plist.key("frame");
        plist.string("{{" + std::to_string(r.x) + "," + std::to_string(r.y) + "}," + size + "}");
        plist.key("offset");
        plist.string("{0,0}");
        plist.key("rotated");
        plist.boolean(false);
        plist.key("sourceSize");
        plist.string(size);
        plist.endDict();
    }
    plist.endDict();
    plist.key("metadata");
    plist.beginDict();
    plist.key("format");
    plist.integer(2);
    plist.key("textureFileName");
    plist.string(textureFileName);
    plist.key("size");
    plist.string("{" + std::to_string(packed->atlasWidth) + "," + std::to_string(packed->atlasHeight) + "}");
    plist.endDict();
    plist.endDict();

    files.png = atlas.encodePng();
    files.plist = plist.finish();
    files.width = packed->atlasWidth;
    files.height = packed->atlasHeight;
    files.ok = true;
    return files;
}

}  // namespace assetgen
