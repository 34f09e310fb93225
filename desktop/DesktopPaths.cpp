/*
 * Works out folders from the executable's place, the environment and the password database,
 * without creating any of them. searchPaths() chains executableDir() and resourceRoot() to list
 * where assets and data are read, while writableDir() gathers the possible homes and leaves the
 * choice to writableDirFrom(), which takes them as plain arguments. A place that can't be
 * determined is an empty string, which callers must test before building a path on it.
 */
#include "DesktopPaths.h"

#include <pwd.h>
#include <unistd.h>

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
    std::error_code ec;
    // Without the empty test, "" / "data" would look in the current folder. The error code turns
    // an unreadable path into false instead of an exception.
    return !root.empty() && fs::is_directory(root / "data", ec);
}

}  // namespace

const char* DesktopPaths::shareFromBin() { return HULLCRAFT_SHARE_FROM_BIN; }

std::string DesktopPaths::executableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

std::string DesktopPaths::resourceRoot(const std::string& exeDir) {
    if (exeDir.empty()) {
        return {};
    }
    // Folds the ".." by text alone: /usr/bin with the default step gives /usr/share/hullcraft.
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
    const char* home = std::getenv("HOME");
    // A relative HOME counts as missing too, and the database is asked only in that case.
    const bool homeUsable = home != nullptr && fs::path(home).is_absolute();
    return writableDirFrom(std::getenv("XDG_DATA_HOME"), home, homeUsable ? std::string() : accountHome());
}

std::string DesktopPaths::writableDirFrom(const char* xdgDataHome, const char* home, const std::string& accountHome) {
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
        return (fs::path(xdgDataHome) / "hullcraft").string();
    }
    // The first absolute folder wins. With a home of "me" and an account home of /home/me, the
    // result is /home/me/.local/share/hullcraft.
    for (const fs::path& folder : {fs::path(home != nullptr ? home : ""), fs::path(accountHome)}) {
        if (folder.is_absolute()) {
            return (folder / ".local" / "share" / "hullcraft").string();
        }
    }
    return {};
}

std::string DesktopPaths::accountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no size, hence the fallback.
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error for getpwuid_r: it returns 0 and leaves `found` null, so
    // both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return {};
    }
    // pw_dir points into `buffer`, so it must be copied into the returned string before the buffer
    // goes.
    return found->pw_dir;
}

const char* DesktopPaths::noHomeMessage() {
    return "there is no home folder to keep the saved game in: HOME and XDG_DATA_HOME are not set and "
           "the user has no home in the password database. Set HOME, or give --store PATH.";
}

std::vector<std::string> DesktopPaths::searchPaths(const std::string& assetsDir) {
    const std::string root = resourceRoot(executableDir());
    std::vector<std::string> paths;
    if (!assetsDir.empty()) {
        paths.push_back(assetsDir);
    } else {
        // Without a resource root this falls back to "assets" under the current folder, so the
        // list has at least one entry.
        paths.push_back(root.empty() ? std::string("assets") : (fs::path(root) / "assets").string());
    }
    if (!root.empty()) {
        paths.push_back(root);
    }
    return paths;
}
