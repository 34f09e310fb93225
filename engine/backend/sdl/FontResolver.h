// Finds the font file a label is drawn with: the game's font file under the asset search paths
// when it exists, or the system font its fontconfig pattern beside it names ("fonts/X.ttf.fcpattern"
// holding "DejaVu Sans:bold"), else a system font that fontconfig finds for the language. One font file has
// no fallback chain, so the choice also has to hold a glyph for every character of the text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

class FontResolver {
public:
    FontResolver();
    ~FontResolver();
    FontResolver(const FontResolver&) = delete;
    FontResolver& operator=(const FontResolver&) = delete;

    // The file to draw `text` with. `fontName` is the game's name ("fonts/DaumSemiBold.ttf") or
    // empty for the platform's default font; `language` is a DeviceLanguage code. Empty only when
    // the machine has no usable font at all (logged once).
    std::string resolve(const std::string& fontName, int language, const std::string& text);

    // The system font for a language: Korean → NanumGothic, Japanese → IPAPGothic, else DejaVu Sans
    // (or whatever fontconfig offers in their place that supports the language).
    std::string systemFont(int language, bool bold);

    // True when the font at `path` has a glyph for every printable character of `text`.
    bool covers(const std::string& path, const std::string& text);
    // How many printable characters of `text` the font lacks (all of them when it cannot be opened).
    size_t missingGlyphs(const std::string& path, const std::string& text);

    // The fontconfig language tag and preferred family of a DeviceLanguage code.
    static const char* languageTag(int language);
    static const char* preferredFamily(int language);
    // Names such as "fonts/Expansivabold.ttf" ask for a bold face when the file is missing.
    static bool looksBold(const std::string& fontName);

private:
    TTF_Font* probe(const std::string& path);
    const std::vector<std::string>& candidates(int language, bool bold);
    std::string assetFont(const std::string& fontName);
    // The file fontconfig matches for a pattern in its name syntax ("" when none).
    static std::string matchPattern(const std::string& text);

    static constexpr const char* kPatternSuffix = ".fcpattern";

    std::unordered_map<std::string, TTF_Font*> m_probes;  // path → font opened for glyph queries (null: unusable)
    std::unordered_map<std::string, std::string> m_assetPaths;  // game name → full path ("" when missing)
    std::map<std::pair<int, bool>, std::vector<std::string>> m_candidates;
};

}  // namespace engine
