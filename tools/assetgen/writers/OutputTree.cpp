/*
 * Writes generated files below a root folder and keeps count of those written and those left
 * alone, with a message for each failure. The mutex guards only the counters and the error list;
 * comparing, writing and renaming run outside it, so threads don't wait for each other's disk
 * work.
 */
#include "assetgen/writers/OutputTree.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {
namespace fs = std::filesystem;

namespace {

// The size is compared first, which spares reading a file that must differ. A missing file counts
// as different, so the caller goes on to write it.
bool sameContent(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size()) return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream old;
    old << in.rdbuf();
    return old.str() == bytes;
}

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream s(path);
    std::string part;
    while (std::getline(s, part, '/'))
        parts.push_back(part);
    return parts;
}

}  // namespace

OutputTree::OutputTree(std::string root) : m_root(std::move(root)) {}

bool OutputTree::write(const std::string& relative, const std::string& bytes, bool always) {
    fs::path path = fs::path(m_root) / relative;
    if (!always && sameContent(path, bytes)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_unchanged;
        return true;
    }
    std::error_code ec;
    // A failure here shows up below, when the temporary file can't be opened in the absent folder.
    fs::create_directories(path.parent_path(), ec);
    // Write beside the target and rename, so an interrupted run never leaves half a file.
    fs::path temp = path;
    temp += ".part";
    {
        // The inner scope ends the stream, so the file is closed before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_errors.push_back("cannot write \"" + path.string() + "\"");
            return false;
        }
    }
    fs::rename(temp, path, ec);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (ec) {
        fs::remove(temp, ec);
        m_errors.push_back("cannot write \"" + path.string() + "\"");
        return false;
    }
    ++m_written;
    return true;
}

size_t OutputTree::writtenCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_written;
}

size_t OutputTree::unchangedCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unchanged;
}

std::vector<std::string> OutputTree::errors() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
}

// Drops the leading folders both paths share, climbs out of the rest with "../" and goes down to
// the target: from "fx/a.plist", "img/a.png" becomes "../img/a.png" and "fx/tex/a.png" becomes
// "tex/a.png". The test common + 1 < to.size() keeps the target's file name from being dropped as
// a shared folder.
std::string OutputTree::relativePath(const std::string& fromFile, const std::string& target) {
    std::vector<std::string> from = split(fromFile);
    if (!from.empty()) from.pop_back();
    std::vector<std::string> to = split(target);
    size_t common = 0;
    while (common < from.size() && common + 1 < to.size() && from[common] == to[common])
        ++common;
    std::string out;
    for (size_t i = common; i < from.size(); ++i)
        out += "../";
    for (size_t i = common; i < to.size(); ++i)
        out += to[i] + (i + 1 < to.size() ? "/" : "");
    return out;
}

}  // namespace assetgen
