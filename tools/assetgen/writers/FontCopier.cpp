/*
 * Asks fontconfig for the closest match to a family and weight, then loads the matched file whole.
 * locate() does the lookup under a lock and gives the path and family; find() calls it and reads
 * the bytes once the lock is released. Either gives nullopt when its step fails.
 */
#include "assetgen/writers/FontCopier.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace assetgen {

std::optional<FontFile> FontCopier::find(const std::string& family, const std::string& weight) {
    std::optional<FontFile> font = locate(family, weight);
    if (!font) return std::nullopt;
    std::ifstream in(font->path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    font->bytes = bytes.str();
    return font;
}

std::optional<FontFile> FontCopier::locate(const std::string& family, const std::string& weight) {
    // Fontconfig's configuration is shared; one lookup at a time keeps it simple.
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Only the exact word "bold" selects bold; "Bold" gives regular.
    FcPatternAddInteger(pattern, FC_WEIGHT, weight == "bold" ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to come before the match: they apply the configured rules and fill
    // in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return std::nullopt;
    FontFile font;
    FcChar8* file = nullptr;
    FcChar8* matched = nullptr;
    // The strings belong to the match, so they are copied into `font` before the match is
    // destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
        font.path = reinterpret_cast<const char*>(file);
    if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch && matched != nullptr)
        font.family = reinterpret_cast<const char*>(matched);
    FcPatternDestroy(match);
    if (font.path.empty()) return std::nullopt;
    return font;
}

}  // namespace assetgen
