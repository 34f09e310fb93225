// The gallery's runs: every screen of the tour drawn offscreen as one PNG per screen and language,
// a contact sheet per language and the layout report beside them; and the layout check alone, in
// every design screen the game can choose, for the tests.
#pragma once

#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "engine/core/Geometry.h"

namespace gallery {

struct Language {
    std::string name;  // "en", "ko", "ja": the files' suffix
    int code;          // its DeviceLanguage code
};

struct GalleryOptions {
    std::string outDir;
    std::vector<Language> languages;
    engine::Size window{640.0f, 1136.0f};  // pixels of the pictures (and the frame the game lays out for)
    std::string assetsDir;
    std::string dataRoot;
};

class Gallery {
public:
    static std::vector<Language> allLanguages();
    // "en", "ko", "ja" or "all"; false for anything else.
    static bool languagesNamed(const std::string& name, std::vector<Language>& out);
    // The design screens the game can choose, as the frames that choose them.
    static std::vector<engine::Size> designFrames();

    // Writes the pictures, the sheets and layout.json into options.outDir. Returns the number of
    // layout findings, or -1 when nothing could be drawn. Screens the tour could not reach go to
    // `missed` ("ko/popup_shop").
    static int render(const GalleryOptions& options, std::vector<std::string>* missed = nullptr);

    // The layout check over every screen, in each language and frame, without pictures.
    static std::vector<LayoutEntry> check(const std::vector<Language>& languages,
                                          const std::vector<engine::Size>& frames, const std::string& assetsDir,
                                          const std::string& dataRoot, std::vector<std::string>* missed = nullptr);
};

}  // namespace gallery
