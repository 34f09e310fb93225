#include "DesktopPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool hasDataFolder(const fs::path& root) {
    std::error_code ec;
    return !root.empty() && fs::is_directory(root / "data", ec);
}

}  // namespace

std::string DesktopPaths::executableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

std::string DesktopPaths::defaultAssetsDir() {
    const std::string dir = executableDir();
    if (dir.empty()) {
        return "assets";
    }
    return (fs::path(dir).parent_path() / "assets").string();
}

std::string DesktopPaths::dataRoot() {
#ifdef HULLCRAFT_SOURCE_ROOT
    if (hasDataFolder(HULLCRAFT_SOURCE_ROOT)) {
        return HULLCRAFT_SOURCE_ROOT;
    }
#endif
    const std::string dir = executableDir();
    if (!dir.empty()) {
        // build/<preset>/desktop/hullcraft → the checkout.
        const fs::path above = fs::path(dir).parent_path().parent_path().parent_path();
        if (hasDataFolder(above)) {
            return above.string();
        }
    }
    return {};
}

std::string DesktopPaths::writableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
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
    std::vector<std::string> paths{assetsDir.empty() ? defaultAssetsDir() : assetsDir};
    const std::string root = dataRoot();
    if (!root.empty()) {
        paths.push_back(root);
    }
    return paths;
}
