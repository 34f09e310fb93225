/*
 * Compares the files on disk with the index an earlier run left, and gathers the entries for a new
 * index. The constructor fills m_previous, and after that it is only read, so upToDate() takes no
 * lock; record() fills m_current, which the mutex guards, and text() prints it. Both sides take
 * size and time through stat(), so the numbers can be compared directly.
 */
#include "assetgen/writers/BuildRecord.h"

#include "assetgen/Rng.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {
namespace fs = std::filesystem;

BuildRecord::BuildRecord(std::string outDir) : m_outDir(std::move(outDir)) {
    std::ifstream in(fs::path(m_outDir) / kFileName);
    std::string line;
    // Each line: key, size, time, path (the path last, as it may hold spaces).
    while (std::getline(in, line)) {
        std::istringstream parts(line);
        Line entry;
        std::string path;
        // A line whose first three fields do not parse is skipped; its file then counts as
        // unrecorded and is made again.
        if (!(parts >> entry.key >> entry.size >> entry.time)) continue;
        // Drops the single space after the time; left in, it would become part of the path and
        // later lookups would miss.
        parts.get();
        std::getline(parts, path);
        if (!path.empty()) m_previous[path] = entry;
    }
}

bool BuildRecord::upToDate(const std::vector<std::string>& paths, const std::string& key) const {
    for (const auto& p : paths) {
        auto it = m_previous.find(p);
        Line now;
        if (it == m_previous.end() || it->second.key != key || !stat(p, now)) return false;
        if (now.size != it->second.size || now.time != it->second.time) return false;
    }
    // An empty list proves nothing, so it counts as not up to date.
    return !paths.empty();
}

bool BuildRecord::stat(const std::string& path, Line& out) const {
    std::error_code ec;
    fs::path full = fs::path(m_outDir) / path;
    auto size = fs::file_size(full, ec);
    if (ec) return false;
    auto time = fs::last_write_time(full, ec);
    if (ec) return false;
    out.size = static_cast<unsigned long long>(size);
    out.time = static_cast<long long>(time.time_since_epoch().count());
    return true;
}

void BuildRecord::record(const std::vector<std::string>& paths, const std::string& key) {
    for (const auto& p : paths) {
        Line now;
        // A file that cannot be read gets no entry, so the next run makes it.
        if (!stat(p, now)) continue;
        now.key = key;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current[p] = now;
    }
}

std::string BuildRecord::text() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string out;
    for (const auto& [path, line] : m_current)
        out += line.key + " " + std::to_string(line.size) + " " + std::to_string(line.time) + " " + path + "\n";
    return out;
}

std::string BuildRecord::keyOf(const std::string& description) {
    char hex[17];
    // Sixteen hex digits and the terminator fill the 17 bytes. The key holds no spaces, so the
    // constructor reads it back as one field.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Rng::hash(description)));
    return hex;
}

}  // namespace assetgen
