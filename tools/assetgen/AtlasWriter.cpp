/*
 * Packs frames into one picture and builds the plist that says where each one lies. The sizes are
 * packed first; then each frame is painted on its own canvas, copied to its rectangle and
 * described, so picture and plist come from the same numbers.
 */
#include "AtlasWriter.h"

#include "AtlasPacker.h"
#include "PlistWriter.h"

namespace assetgen {

AtlasFiles AtlasWriter::write(const std::vector<AtlasFrame>& frames, const std::string& textureFileName)
{
    AtlasFiles files;
    std::vector<std::pair<int, int>> sizes;
    sizes.reserve(frames.size());
    for (const auto& f : frames)
        sizes.emplace_back(f.width, f.height);
    auto packed = AtlasPacker::pack(sizes);
    // Nothing has been painted yet, and ok is set to true only at the very end.
    if (!packed)
        return files;

    Canvas atlas(packed->atlasWidth, packed->atlasHeight);
    PlistWriter plist;
    plist.beginDict();
    plist.key("frames");
    plist.beginDict();
    for (size_t i = 0; i < frames.size(); ++i) {
        const AtlasFrame& f = frames[i];
        // Rectangles are matched to frames by index, so the packer must keep the input order.
        const PackRect& r = packed->rects[i];
        // With its own canvas a painter draws from 0,0 and cannot spill onto neighbouring frames.
        Canvas frame(f.width, f.height);
        if (f.paint)
            f.paint(frame);
        cairo_surface_flush(frame.surface());
        // Shifts the source so that the frame's top left pixel lands on r.x, r.y.
        cairo_set_source_surface(atlas.cr(), frame.surface(), r.x, r.y);
        cairo_rectangle(atlas.cr(), r.x, r.y, r.width, r.height);
        cairo_fill(atlas.cr());

        std::string size = "{" + std::to_string(r.width) + "," + std::to_string(r.height) + "}";
        plist.key(f.name);
        plist.beginDict();
        plist.key("frame");
        // An 8 x 8 frame at 10,20 is written as {{10,20},{8,8}}.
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
