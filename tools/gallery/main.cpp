// hullcraft_gallery: draws every screen of the game offscreen in each language, with a contact
// sheet per language and the layout report beside them.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Gallery.h"

namespace {

const char* kUsage =
    "usage: hullcraft_gallery --out DIR [--lang en|ko|ja|all] [--window WxH] [--assets DIR] [--data-root DIR]\n"
    "  --out        where the pictures go: SCREEN_LANG.png, sheet_LANG.png, layout_LANG.json\n"
    "  --lang       the languages drawn (default: all)\n"
    "  --window     pixels of the pictures; the game lays out its design screen for them (default 640x1136)\n"
    "  --assets     the generated asset tree (default: the build's)\n"
    "  --data-root  the folder holding data/ (default: the source tree)\n"
    "Exit status: 0 when the layout check found nothing, 1 when it found something, 2 for a bad\n"
    "command line or nothing drawn.\n";

// Sets `size` and returns true only for exactly two numbers, each from 64 to 4096. The trailing %c
// catches leftover text: "640x1136" converts two fields and passes, "640x1136px" converts three
// and "640" only one, so both fail with `size` unchanged.
bool readSize(const std::string& text, engine::Size& size) {
    int w = 0;
    int h = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 64 || h < 64 || w > 4096 || h > 4096) {
        return false;
    }
    size = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    gallery::GalleryOptions options;
    options.assetsDir = HULLCRAFT_ASSET_DIR;
    options.dataRoot = HULLCRAFT_SOURCE_DIR;
    // The defaults go in before the loop so that an option can replace them; when an option is
    // repeated, the later value wins.
    options.languages = gallery::Gallery::allLanguages();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Tested before the option's name is looked at, so an unknown word at the end of the line
        // is also reported as needing a value.
        if (!hasValue) {
            std::fprintf(stderr, "hullcraft_gallery: %s needs a value\n%s", arg.c_str(), kUsage);
            return 2;
        }
        // Steps `i` onto the value, so the loop's own ++i then lands on the next option.
        const std::string value = argv[++i];
        bool ok = true;
        if (arg == "--out") {
            options.outDir = value;
        } else if (arg == "--lang") {
            ok = gallery::Gallery::languagesNamed(value, options.languages);
        } else if (arg == "--window") {
            ok = readSize(value, options.window);
        } else if (arg == "--assets") {
            options.assetsDir = value;
        } else if (arg == "--data-root") {
            options.dataRoot = value;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "hullcraft_gallery: bad option %s %s\n%s", arg.c_str(), value.c_str(), kUsage);
            return 2;
        }
    }
    if (options.outDir.empty()) {
        std::fprintf(stderr, "hullcraft_gallery: --out is needed\n%s", kUsage);
        return 2;
    }
    std::vector<std::string> missed;
    const int findings = gallery::Gallery::render(options, &missed);
    // Printed before the result is checked, so the unreached screens are named even when the run
    // ends with nothing drawn.
    for (const std::string& screen : missed) {
        std::fprintf(stderr, "hullcraft_gallery: not reached: %s\n", screen.c_str());
    }
    if (findings < 0) {
        std::fprintf(stderr, "hullcraft_gallery: nothing could be drawn\n");
        return 2;
    }
    std::printf("%d layout findings; pictures in %s\n", findings, options.outDir.c_str());
    // The count itself is not used as the status: a process status keeps only eight bits on POSIX,
    // where 256 findings would read as 0.
    return findings == 0 ? 0 : 1;
}
