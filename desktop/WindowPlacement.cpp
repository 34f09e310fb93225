/*
 * Turns a window placement into one line of text and back, and keeps that line in a file. The
 * range limits sit in parse alone: format writes whatever it is given, so a caller can test a
 * placement by parsing its formatted text before writing it.
 */
#include "WindowPlacement.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

constexpr int kMinSide = 160;  // the window's own minimum size
constexpr int kMaxSide = 16384;
constexpr int kMaxCorner = 65536;

}  // namespace

std::optional<WindowPlacement> WindowPlacementFile::parse(const std::string& text) {
    std::istringstream in(text);
    WindowPlacement p;
    if (!(in >> p.x >> p.y >> p.width >> p.height)) {
        return std::nullopt;
    }
    std::string extra;
    // A fifth item rejects the text, so "10 20 800 600 7" fails, while the newline that format
    // adds is skipped as whitespace.
    if (in >> extra) {
        return std::nullopt;
    }
    const bool sides = p.width >= kMinSide && p.width <= kMaxSide && p.height >= kMinSide && p.height <= kMaxSide;
    const bool corner = p.x >= -kMaxCorner && p.x <= kMaxCorner && p.y >= -kMaxCorner && p.y <= kMaxCorner;
    if (!sides || !corner) {
        return std::nullopt;
    }
    return p;
}

std::string WindowPlacementFile::format(const WindowPlacement& p) {
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.width) + " " +
           std::to_string(p.height) + "\n";
}

std::optional<WindowPlacement> WindowPlacementFile::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

bool WindowPlacementFile::write(const std::string& path, const WindowPlacement& placement) {
    // Written beside and renamed over, so a cut write never leaves half a line.
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << format(placement);
        // Flushing brings a write error out here, before the rename could replace the last good
        // file.
        if (!out.flush()) {
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}
