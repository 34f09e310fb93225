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
    // Each line: key, size, path (the path last, as it may hold spaces).
    while (std::getline(in, line)) {
        std::istringstream parts(line);
        Line entry;
        std::string path;
        if (!(parts >> entry.key >> entry.size)) continue;
        parts.get();
        std::getline(parts, path);
        if (!path.empty()) m_previous[path] = entry;
    }
}

bool BuildRecord::upToDate(const std::vector<std::string>& paths, const std::string& key) const {
    for (const auto& p : paths) {
        auto it = m_previous.find(p);
        if (it == m_previous.end() || it->second.key != key) return false;
        std::error_code ec;
        auto size = fs::file_size(fs::path(m_outDir) / p, ec);
        if (ec || size != it->second.size) return false;
    }
    return !paths.empty();
}

void BuildRecord::record(const std::vector<std::string>& paths, const std::string& key) {
    for (const auto& p : paths) {
        std::error_code ec;
        auto size = fs::file_size(fs::path(m_outDir) / p, ec);
        if (ec) continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current[p] = Line{key, static_cast<unsigned long long>(size)};
    }
}

std::string BuildRecord::text() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string out;
    for (const auto& [path, line] : m_current)
        out += line.key + " " + std::to_string(line.size) + " " + path + "\n";
    return out;
}

std::string BuildRecord::keyOf(const std::string& description) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Rng::hash(description)));
    return hex;
}

}  // namespace assetgen
