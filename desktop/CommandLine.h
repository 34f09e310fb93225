// The desktop program's options: language, store, assets, window size, the offscreen
// screenshot run, the save export and import, the log's detail and the version. Bad values are
// refused with a message rather than guessed at. What each means for the player is in OptionTable.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

struct DesktopOptions {
    int language = -1;         // a DeviceLanguage code; negative: the locale decides
    std::string storePath;     // empty: the store file under the writable folder
    std::string assetsDir;     // empty: the installed share folder's, or the build's
    engine::Size window;       // zero: fitted to the screen
    std::string screenshot;    // non-empty: render offscreen and write this PNG
    int frames = 1;            // frames rendered before the screenshot
    int scene = -1;            // a hullcraft::SceneId to open first; negative: the title screen
    std::string exportSave;    // non-empty: write the saved game to this JSON file and quit
    std::string importSave;    // non-empty: replace the saved game with this JSON file and quit
    bool framesGiven = false;  // --frames was on the command line
    std::string recordPath;    // non-empty: record the session's input to this file
    std::string replayPath;    // non-empty: play this recording instead of the player
    bool help = false;
    bool version = false;  // print the version and quit
    bool verbose = false;  // debug lines too, not only warnings and errors
};

class CommandLine {
public:
    // False with `error` set when an option is unknown or its value unusable.
    static bool parse(int argc, const char* const* argv, DesktopOptions& options, std::string& error);
    // The --help text, from the option table the manual page is made from.
    static std::string usage();
    // "ko", "ja", "jp", "en", a locale name or a game language number (0-12); -1 when unusable.
    static int parseLanguage(const std::string& value);
    // A scene's name ("loading", "intro", "game", "warp", "planet", "secret-planet", "ending") to
    // its hullcraft::SceneId; -1 when unknown.
    static int parseScene(const std::string& value);
    // "WxH" with both sides 1..16384; false otherwise.
    static bool parseSize(const std::string& value, engine::Size& size);
};
