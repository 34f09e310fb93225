/*
 * Looks up attributes with fallbacks, turns manifest entries into comparable text and lists the
 * files they lead to. The describe() methods nest: an atlas appends its frames, and sprites,
 * armatures, particles and sounds put their attributes between braces. Strings pass through
 * field(), and the parts keep a fixed order, so equal entries give equal text.
 */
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
    // strtol leaves end at the start when it finds no number: "12px" gives 12, while "px" or an
    // empty value gives the fallback.
    if (end == text) return fallback;
    // Limits the value before the cast to int. strtol saturates on overflow, so a huge number also
    // ends at 1000000.
    if (value > 1000000) value = 1000000;
    if (value < -1000000) value = -1000000;
    return static_cast<int>(value);
}

namespace {

// A text with its length in front, so no two different lists of texts describe alike.
std::string field(const std::string& text) { return std::to_string(text.size()) + ":" + text + ";"; }

}  // namespace

std::string Attributes::describe() const {
    std::string out;
    // The map is sorted by key, so the order of set() calls does not show. Key "ab" with value "c"
    // becomes "2:ab;1:c;".
    for (const auto& [key, value] : m_values)
        out += field(key) + field(value);
    return out;
}

std::string SpriteSpec::describe() const {
    return field(name) + std::to_string(width) + "x" + std::to_string(height) + field(style) + "{" + attrs.describe() +
           "}";
}

std::string AtlasEntry::describe() const {
    std::string out = "atlas " + field(path) + field(plist);
    for (const auto& f : frames)
        out += f.describe();
    return out;
}

std::string ArmatureEntry::describe() const {
    return "armature " + field(name) + field(folder) + std::to_string(width) + "x" + std::to_string(height) +
           field(style) + "{" + attrs.describe() + "}";
}

std::string ParticleEntry::describe() const {
    return "particle " + field(path) + field(texture) + (ownsTexture ? "own" : "shared") + field(style) + "{" +
           attrs.describe() + "}";
}

std::string SoundEntry::describe() const {
    return std::string(music ? "music " : "sound ") + field(path) + field(style) + std::to_string(seconds) + "{" +
           attrs.describe() + "}";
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
        // Only the particle that owns a texture lists it, so a shared one is not repeated.
        if (!p.texture.empty() && p.ownsTexture) out.push_back(p.texture);
    }
    for (const auto& s : sounds)
        out.push_back(s.path);
    for (const auto& f : fonts)
        out.push_back(FontPattern::fileFor(f.path));
    return out;
}

}  // namespace assetgen
