// Where the desktop program finds its assets and keeps its saved game: the build's generated
// asset tree next to the executable, the source tree's data folder, and the XDG data folder.
#pragma once

#include <string>
#include <vector>

class DesktopPaths {
public:
    // The folder holding the running executable ("" when unknown).
    static std::string executableDir();
    // <dir of the executable>/../assets.
    static std::string defaultAssetsDir();
    // The folder holding data/ (so "data/en/ship_en.xml" resolves): the source tree the program
    // was built from, else the folder two levels above the executable, else "".
    static std::string dataRoot();
    // $XDG_DATA_HOME/hullcraft, else ~/.local/share/hullcraft, else ./hullcraft-data.
    static std::string writableDir();
    // The search paths: `assetsDir` (or the default), then the data root.
    static std::vector<std::string> searchPaths(const std::string& assetsDir);
};
