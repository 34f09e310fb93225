// Reads data/assets.xml into a Manifest: checks sizes and paths, merges atlases listed in several
// places, and makes every output path unique (first listing wins).
#pragma once

#include "assetgen/manifest/Manifest.h"

#include <string>

namespace assetgen {

class ManifestReader {
public:
    // Never throws: an unreadable or malformed file gives an empty manifest with a problem line.
    static Manifest readFile(const std::string& path);
    static Manifest readString(const std::string& xml);

    // A path the generator may write: relative, made of plain names, no "..", no backslash.
    static bool isSafeRelativePath(const std::string& path);

    static constexpr int kMaxPictureSide = 4096;
};

}  // namespace assetgen
