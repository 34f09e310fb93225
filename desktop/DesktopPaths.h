// Where the desktop program finds its assets and data, and keeps its saved game. Everything is found
// from the executable's own place: an installed program reads <prefix>/share/hullcraft, a program in
// a build tree reads the build folder (its generated assets/ and the data/ link to the checkout).
#pragma once

#include <string>
#include <vector>

class DesktopPaths {
public:
    // The installed layout's step from the program's folder to its shared files ("../share/hullcraft").
    static const char* shareFromBin();
    // The folder holding the running executable ("" when unknown).
    static std::string executableDir();
    // The folder holding assets/ and data/ for an executable in `exeDir`: the installed share folder
    // when it is there, else the build folder above the executable; "" when neither holds data/.
    static std::string resourceRoot(const std::string& exeDir);
    // $XDG_DATA_HOME/hullcraft, else <home>/.local/share/hullcraft, where the home is $HOME or,
    // without it, the user's home in the password database; "" when there is no home at all
    // (never a folder relative to where the program was started).
    static std::string writableDir();
    // The same from its parts: the two variables (nullptr when unset) and the database's home.
    // Only absolute folders count.
    static std::string writableDirFrom(const char* xdgDataHome, const char* home, const std::string& accountHome);
    // The running user's home folder in the password database ("" when it has none).
    static std::string accountHome();
    // What the player is told when writableDir() is "".
    static const char* noHomeMessage();
    // The search paths: `assetsDir` (or <resource root>/assets), then the resource root.
    static std::vector<std::string> searchPaths(const std::string& assetsDir);
};
