/*
 * Picks a font file for a piece of text by asking SDL_ttf which glyphs a file holds and fontconfig
 * which files the system has. resolve() makes the choice: a named file that covers the text wins,
 * otherwise the lists from candidates() are weighed by missingGlyphs(). Glyph questions go through
 * probe(), which opens a file once and shares the handle until the destructor. Opened fonts, asset
 * paths and candidate lists are remembered for the object's life, failures included, so a font
 * added later under a known name is not noticed.
 */
#include "engine/backend/sdl/FontResolver.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/assets/FileUtils.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr int kProbeSize = 16;  // points; glyph coverage does not depend on the size
// resolve() walks at most four lists, so one text is weighed against up to 4 × 16 = 64 paths. The
// cap matters because each probed file stays open.
constexpr size_t kCandidatesPerList = 16;

// Characters no font needs to draw: controls, zero-width marks, variation selectors.
bool isInvisible(char32_t cp) {
    // Line feeds fall under the first test, so multi-line text does not count as lacking glyphs.
    // The joiner U+200D and the selector U+FE0F are skipped too, so an emoji sequence is judged by
    // its visible characters.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x200B && cp <= 0x200F) || cp == 0xFEFF ||
           (cp >= 0xFE00 && cp <= 0xFE0F);
}

}  // namespace

// A failed start is only logged: TTF_OpenFont then fails too, probe() yields null and resolve()
// ends with an empty path.
FontResolver::FontResolver() {
    if (TTF_Init() != 0) {
        Log::error("font engine did not start: %s", TTF_GetError());
    }
}

// Fonts have to be closed before TTF_Quit, which shuts down the library they belong to. Null
// entries are opens that failed.
FontResolver::~FontResolver() {
    for (auto& [path, font] : m_probes) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
    // Hands back what fontconfig keeps for the process (its configuration and caches).
    FcFini();
}

const char* FontResolver::languageTag(int language) {
    switch (language) {
        case DeviceLanguage::Chinese: return "zh-cn";
        case DeviceLanguage::French: return "fr";
        case DeviceLanguage::Italian: return "it";
        case DeviceLanguage::German: return "de";
        case DeviceLanguage::Spanish: return "es";
        case DeviceLanguage::Dutch: return "nl";
        case DeviceLanguage::Russian: return "ru";
        case DeviceLanguage::Korean: return "ko";
        case DeviceLanguage::Japanese: return "ja";
        case DeviceLanguage::Hungarian: return "hu";
        case DeviceLanguage::Portuguese: return "pt";
        case DeviceLanguage::Arabic: return "ar";
        default: return "en";
    }
}

// A language without a case of its own starts from DejaVu Sans and relies on candidates() to move
// fonts that support it to the front.
const char* FontResolver::preferredFamily(int language) {
    switch (language) {
        case DeviceLanguage::Korean: return "NanumGothic";
        case DeviceLanguage::Japanese:
            return "IPAPGothic";  // proportional: Latin words and figures in Japanese lines are not spaced like a typewriter
        default: return "DejaVu Sans";
    }
}

// Matches anywhere in the name, whatever the case: "fonts/DaumSemiBold.ttf" counts as bold, an
// empty name does not.
bool FontResolver::looksBold(const std::string& fontName) {
    std::string lower(fontName);
    // The unsigned char parameter keeps bytes above 0x7F from reaching tolower as negative values,
    // which is undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("bold") != std::string::npos;
}

TTF_Font* FontResolver::probe(const std::string& path) {
    auto it = m_probes.find(path);
    if (it != m_probes.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), kProbeSize);
    if (font == nullptr) {
        Log::warningOnce("font:" + path, "font %s cannot be opened: %s", path.c_str(), TTF_GetError());
    }
    // A null from a failed open is stored as well, so a broken file is tried only once.
    m_probes.emplace(path, font);
    return font;
}

// Counts occurrences, not distinct characters: a font without "é" lacks two glyphs for "été".
size_t FontResolver::missingGlyphs(const std::string& path, const std::string& text) {
    const std::u32string codePoints = Utf8::codePoints(text);
    TTF_Font* font = probe(path);
    size_t missing = 0;
    for (char32_t cp : codePoints) {
        if (isInvisible(cp)) {
            continue;
        }
        if (font == nullptr || TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) == 0) {
            ++missing;
        }
    }
    return missing;
}

// The separate probe matters for text that is empty or wholly invisible, where missingGlyphs()
// gives 0 even for a file that cannot be opened.
bool FontResolver::covers(const std::string& path, const std::string& text) {
    return probe(path) != nullptr && missingGlyphs(path, text) == 0;
}

std::string FontResolver::assetFont(const std::string& fontName) {
    auto it = m_assetPaths.find(fontName);
    if (it != m_assetPaths.end()) {
        return it->second;
    }
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(fontName);
    // The pattern file is consulted only when the font file itself is not found.
    if (path.empty()) {
        if (auto pattern = files.getData(fontName + kPatternSuffix)) {
            path = matchPattern(*pattern);
        }
    }
    if (path.empty()) {
        Log::warningOnce("fontfile:" + fontName, "font file %s is missing; using a system font", fontName.c_str());
    }
    // An empty path is remembered too, so a missing file is not searched for on each label.
    m_assetPaths.emplace(fontName, path);
    return path;
}

std::string FontResolver::matchPattern(const std::string& text) {
    // Only the first line is the pattern; without a line end, find_first_of gives npos and the
    // whole text is used.
    std::string name = text.substr(0, text.find_first_of("\r\n"));
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (pattern == nullptr) {
        return {};
    }
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // fontconfig expects both substitutions, in this order, before a match or a sort. The match is
    // the nearest installed font, so an unknown family still yields some file.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string path;
    FcChar8* file = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        // The string belongs to the match and has to be copied before the match is destroyed.
        path = reinterpret_cast<const char*>(file);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    return path;
}

// The returned reference stays valid while other lists are added, since inserting into a std::map
// moves no element. An empty list is remembered as well.
const std::vector<std::string>& FontResolver::candidates(int language, bool bold) {
    const auto key = std::make_pair(language, bold);
    auto it = m_candidates.find(key);
    if (it != m_candidates.end()) {
        return it->second;
    }
    const char* tag = languageTag(language);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(preferredFamily(language)));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(tag));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Trimming is off: with it, fontconfig would drop fonts that add no characters beyond those of
    // earlier ones, and these are still wanted as candidates.
    FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);

    // fontconfig orders by family first; fonts that support the language come before the rest.
    std::vector<std::string> speaking;
    std::vector<std::string> others;
    if (set != nullptr) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            FcChar8* file = nullptr;
            FcBool scalable = FcFalse;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
                continue;
            }
            // A font that does not state whether it is scalable is kept.
            if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) {
                continue;
            }
            const std::string path(reinterpret_cast<const char*>(file));
            // Several faces can share one file; only the path is kept, so it needs to appear once,
            // at its best position.
            if (std::find(speaking.begin(), speaking.end(), path) != speaking.end() ||
                std::find(others.begin(), others.end(), path) != others.end()) {
                continue;
            }
            FcLangSet* langs = nullptr;
            // A font for the same language but another territory also counts as speaking it.
            const bool speaks = FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
                                FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(tag)) != FcLangDifferentLang;
            (speaks ? speaking : others).push_back(path);
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);

    std::vector<std::string> list;
    for (auto* group : {&speaking, &others}) {
        for (const std::string& path : *group) {
            // With 10 speaking fonts and 40 others, the list takes all 10 and the first 6 others.
            if (list.size() < kCandidatesPerList) {
                list.push_back(path);
            }
        }
    }
    if (list.empty()) {
        Log::warningOnce(std::string("fontlang:") + tag, "no system font found for language %s", tag);
    }
    return m_candidates.emplace(key, std::move(list)).first->second;
}

// Takes the first candidate that opens, without looking at any text; resolve() checks coverage
// itself.
std::string FontResolver::systemFont(int language, bool bold) {
    for (const std::string& path : candidates(language, bold)) {
        if (probe(path) != nullptr) {
            return path;
        }
    }
    return {};
}

std::string FontResolver::resolve(const std::string& fontName, int language, const std::string& text) {
    const bool bold = looksBold(fontName);
    std::string named;
    if (!fontName.empty()) {
        named = assetFont(fontName);
        // A file that exists but cannot be opened is treated as if no font had been named.
        if (!named.empty() && probe(named) == nullptr) {
            named.clear();
        }
        if (!named.empty() && missingGlyphs(named, text) == 0) {
            return named;
        }
    }
    std::string primary = systemFont(language, bold);
    // When a usable named font merely lacks glyphs, the system font is not taken here; the named
    // font becomes the one to beat below.
    if (named.empty() && !primary.empty() && missingGlyphs(primary, text) == 0) {
        return primary;
    }

    // Some characters are not in the first choice: the language's fonts, then those of the
    // scripts the game ships, and the one lacking the fewest glyphs wins.
    std::string best = !named.empty() ? named : primary;
    // With nothing chosen yet, the maximum lets the first candidate that opens win, however many
    // glyphs it lacks.
    size_t bestMissing = best.empty() ? std::numeric_limits<size_t>::max() : missingGlyphs(best, text);
    // A language that is already one of the fixed three is walked twice, which changes nothing
    // because a tie never replaces the best.
    for (int other : {language, static_cast<int>(DeviceLanguage::Korean), static_cast<int>(DeviceLanguage::Japanese),
                      static_cast<int>(DeviceLanguage::English)}) {
        for (const std::string& path : candidates(other, bold)) {
            if (probe(path) == nullptr) {
                continue;
            }
            const size_t missing = missingGlyphs(path, text);
            // Strictly fewer, so ties keep the earlier choice: a named font lacking 3 glyphs stays
            // against another lacking 3 and yields to one lacking 1.
            if (missing < bestMissing) {
                best = path;
                bestMissing = missing;
                if (missing == 0) {
                    return best;
                }
            }
        }
    }
    if (best.empty()) {
        Log::warningOnce("font:none", "no usable font on this machine; labels stay empty");
    }
    return best;
}

}  // namespace engine
