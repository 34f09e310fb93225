#include "assetgen/manifest/Manifest.h"
#include "assetgen/writers/FontPattern.h"

#include <cstdlib>

namespace assetgen {

std::string Attributes::get(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

int Attributes::getInt(const std::string& key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    const char* text = it->second.c_str();
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text) return fallback;
    if (value > 1000000) value = 1000000;
    if (value < -1000000) value = -1000000;
    return static_cast<int>(value);
}

double Attributes::getDouble(const std::string& key, double fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    const char* text = it->second.c_str();
    char* end = nullptr;
    double value = std::strtod(text, &end);
    return end == text ? fallback : value;
}

std::vector<std::string> Manifest::outputPaths() const {
    std::vector<std::string> out;
    for (const auto& p : pictures)
        out.push_back(p.path);
    for (const auto& a : atlases) {
        out.push_back(a.path);
        out.push_back(a.plist);
    }
    for (const auto& a : armatures) {
        out.push_back(a.picturePath());
        out.push_back(a.plistPath());
        out.push_back(a.jsonPath());
    }
    for (const auto& p : particles) {
        out.push_back(p.path);
        if (!p.texture.empty() && p.ownsTexture) out.push_back(p.texture);
    }
    for (const auto& s : sounds)
        out.push_back(s.path);
    for (const auto& f : fonts)
        out.push_back(FontPattern::fileFor(f.path));
    return out;
}

}  // namespace assetgen
