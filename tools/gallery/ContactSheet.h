// One picture holding every screen of a language as a small copy with its name under it.
#pragma once

#include <string>
#include <vector>

namespace gallery {

class ContactSheet {
public:
    struct Shot {
        std::string name;
        std::string png;
    };
    // Writes the sheet of `shots` (in order, a few to a row) to `png`; false when it cannot.
    static bool write(const std::vector<Shot>& shots, const std::string& title, const std::string& png);
    // Hands back what cairo and fontconfig keep for the process; after the last sheet.
    static void releaseFonts();
};

}  // namespace gallery
