// Finds the system font file for a family and weight through fontconfig and reads it, so the font
// paths the game names exist in the asset tree with glyphs for its languages.
#pragma once

#include <optional>
#include <string>

namespace assetgen {

struct FontFile {
    std::string path;    // the system file found
    std::string family;  // the family fontconfig matched (may differ from the one asked for)
    std::string bytes;
};

class FontCopier {
public:
    // nullopt when fontconfig finds no file at all.
    static std::optional<FontFile> find(const std::string& family, const std::string& weight);
    // The file find() would read, without its bytes.
    static std::optional<FontFile> locate(const std::string& family, const std::string& weight);
};

}  // namespace assetgen
