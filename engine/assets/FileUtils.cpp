/*
 * Resolves asset names to files through the search paths and reads whole files as bytes. Reading
 * always goes through the lookup first, so both kinds of name follow the same rules. Failures come
 * back as empty results, not exceptions from the file system calls.
 */
#include "engine/assets/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) { m_searchPaths = std::move(paths); }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    // With an error code passed in, a folder that cannot be examined counts as a miss instead of
    // throwing.
    std::error_code ec;
    fs::path asGiven(name);
    if (asGiven.is_absolute()) {
        return fs::is_regular_file(asGiven, ec) ? name : std::string();
    }
    for (const std::string& dir : m_searchPaths) {
        fs::path candidate = fs::path(dir) / asGiven;
        if (fs::is_regular_file(candidate, ec)) {
            return candidate.string();
        }
    }
    // The working directory is tried only when no search paths are set.
    if (m_searchPaths.empty() && fs::is_regular_file(asGiven, ec)) {
        return name;
    }
    return {};
}

std::optional<std::string> FileUtils::getData(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty string, which differs from nullopt.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(bytes).str();
}

// The path is kept even if the folder cannot be created.
void FileUtils::setWritablePath(const std::string& path) {
    m_writablePath = path;
    std::error_code ec;
    fs::create_directories(path, ec);
}

}  // namespace engine
