#include "assetgen/writers/FontPattern.h"

namespace assetgen {

std::string FontPattern::fileFor(const std::string& path) { return path + ".fcpattern"; }

std::string FontPattern::text(const std::string& family, const std::string& weight) {
    // Fontconfig's name syntax: a family, then properties; '-', ':' and ',' in names are escaped.
    std::string pattern;
    for (char c : family) {
        if (c == '-' || c == ':' || c == ',' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    pattern += weight == "bold" ? ":bold" : ":regular";
    pattern += '\n';
    return pattern;
}

}  // namespace assetgen
