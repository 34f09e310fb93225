/*
 * Works out folders from the location of the executable and from the environment. searchPaths
 * chains the steps: executableDir feeds resourceRoot, whose result becomes the asset and data
 * folders. An unknown place is passed on as an empty string instead of an error.
 */
#include "DesktopPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// From the installed program's folder to its shared files, "../share/hullcraft" for a usual prefix.
#ifndef HULLCRAFT_SHARE_FROM_BIN
#define HULLCRAFT_SHARE_FROM_BIN "../share/hullcraft"
#endif

namespace {

bool hasDataFolder(const fs::path& root) {
    // With an error code, a missing or unreadable folder gives false instead of an exception.
    std::error_code ec;
    return !root.empty() && fs::is_directory(root / "data", ec);
}

}  // namespace

const char* DesktopPaths::shareFromBin() {
    return HULLCRAFT_SHARE_FROM_BIN;
}

std::string DesktopPaths::executableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

std::string DesktopPaths::resourceRoot(const std::string& exeDir) {
    if (exeDir.empty()) {
        return {};
    }
    // Normalising works on the text alone: /usr/bin with the default step becomes
    // /usr/share/hullcraft.
    const fs::path installed = (fs::path(exeDir) / shareFromBin()).lexically_normal();
    if (hasDataFolder(installed)) {
        return installed.string();
    }
    // build/<preset>/desktop/hullcraft: the build folder holds assets/ and the data/ link.
    const fs::path build = fs::path(exeDir).parent_path();
    if (hasDataFolder(build)) {
        return build.string();
    }
    return {};
}

std::string DesktopPaths::writableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, since the saved game's place would then depend on the
    // folder the program was started from.
    if (xdg != nullptr && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / "hullcraft").string();
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return (fs::path(home) / ".local" / "share" / "hullcraft").string();
    }
    return "hullcraft-data";
}

std::vector<std::string> DesktopPaths::searchPaths(const std::string& assetsDir) {
    const std::string root = resourceRoot(executableDir());
    std::vector<std::string> paths;
    if (!assetsDir.empty()) {
        paths.push_back(assetsDir);
    } else {
        // Without a resource root, assets is looked for in the current folder.
        paths.push_back(root.empty() ? std::string("assets") : (fs::path(root) / "assets").string());
    }
    if (!root.empty()) {
        paths.push_back(root);
    }
    return paths;
}
