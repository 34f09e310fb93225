// The fonts the game names are system fonts (DejaVu Sans, NanumGothic...), so none is copied: each
// font path gets a fontconfig pattern beside it ("fonts/X.ttf.fcpattern" holding "DejaVu Sans:bold"),
// and the game asks fontconfig for that pattern on the machine it runs on.
#pragma once

#include <string>

namespace assetgen {

class FontPattern {
public:
    // Where the pattern for the font path `path` goes.
    static std::string fileFor(const std::string& path);
    // The pattern text for a family and weight ("bold" or anything else for regular).
    static std::string text(const std::string& family, const std::string& weight);
};

}  // namespace assetgen
