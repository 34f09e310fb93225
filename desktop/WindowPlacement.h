// The game window's place and size on the screen, kept between runs in a small text file beside the
// saved game ("x y width height", window coordinates), so the window opens where it was left.
#pragma once

#include <optional>
#include <string>

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlacement&) const = default;
};

class WindowPlacementFile {
public:
    // The file's name in the writable folder.
    static constexpr const char* kFileName = "window-placement";

    // nullopt when the file is missing or does not hold a usable placement.
    static std::optional<WindowPlacement> read(const std::string& path);
    static bool write(const std::string& path, const WindowPlacement& placement);

    // "x y width height" with sides 160..16384 and corners within ±65536; nullopt otherwise.
    static std::optional<WindowPlacement> parse(const std::string& text);
    static std::string format(const WindowPlacement& placement);
};
