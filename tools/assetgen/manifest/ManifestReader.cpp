/*
 * Turns the manifest's XML into a Manifest, keeping the entries that pass the checks and noting
 * the others as problems. readFile loads the bytes and passes them to readString, which walks the
 * root's children in document order and hands each known element to a Collector. The Collector
 * remembers the paths and frame names already taken, so the earlier listing wins a clash. A bad
 * entry costs only itself, and the walk goes on.
 */
#include "assetgen/manifest/ManifestReader.h"

#include <pugixml.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {
namespace {

// Copies the attributes read separately as well, such as path and width, so a style can look those
// up too.
Attributes readAttributes(const pugi::xml_node& node) {
    Attributes attrs;
    for (const auto& a : node.attributes())
        attrs.set(a.name(), a.value());
    return attrs;
}

// Collects entries while keeping every output path and frame name unique.
class Collector {
public:
    // Holds a reference, so the manifest must outlive the collector.
    explicit Collector(Manifest& m) : m_manifest(m) {}

    void problem(const std::string& text) { m_manifest.problems.push_back(text); }

    bool checkPath(const std::string& what, const std::string& path) {
        if (!ManifestReader::isSafeRelativePath(path)) {
            problem(what + ": unsafe or empty path \"" + path + "\", skipped");
            return false;
        }
        return true;
    }

    bool checkSize(const std::string& what, int w, int h) {
        // A missing width or height is read as 0 and so is refused here too.
        if (w <= 0 || h <= 0 || w > ManifestReader::kMaxPictureSide || h > ManifestReader::kMaxPictureSide) {
            problem(what + ": size " + std::to_string(w) + "x" + std::to_string(h) + " out of range, skipped");
            return false;
        }
        return true;
    }

    // Claims the paths for one entry; false (and nothing claimed) when any is already taken.
    bool claim(const std::string& what, const std::vector<std::string>& paths) {
        // First pass: compares with the paths of earlier entries of whatever kind, so a sound
        // cannot take a picture's file.
        for (const auto& p : paths) {
            if (m_paths.count(p) != 0) {
                problem(what + ": \"" + p + "\" is already listed, the first listing is kept");
                return false;
            }
        }
        // Second pass: catches an entry that clashes with itself, such as an atlas whose path and
        // plist are the same.
        std::set<std::string> local;
        for (const auto& p : paths) {
            if (!local.insert(p).second) {
                problem(what + ": names \"" + p + "\" twice, skipped");
                return false;
            }
        }
        // Reached only when both passes succeed, so a refused entry reserves nothing and a later
        // one may still use its paths.
        m_paths.insert(paths.begin(), paths.end());
        return true;
    }

    void picture(const pugi::xml_node& node) {
        PictureEntry e;
        e.path = node.attribute("path").value();
        // The path doubles as the sprite's name, which also seeds its drawing.
        e.sprite.name = e.path;
        e.sprite.width = node.attribute("width").as_int(0);
        e.sprite.height = node.attribute("height").as_int(0);
        e.sprite.style = node.attribute("style").value();
        e.sprite.attrs = readAttributes(node);
        std::string what = "picture \"" + e.path + "\"";
        // claim has to come last: the checks stop at the first failure, so a picture with a bad
        // size does not block its path for a later, valid one.
        if (!checkPath(what, e.path) || !checkSize(what, e.sprite.width, e.sprite.height) || !claim(what, {e.path}))
            return;
        m_manifest.pictures.push_back(std::move(e));
    }

    // Several atlas elements with the same path and plist add their frames to one entry.
    void atlas(const pugi::xml_node& node) {
        std::string path = node.attribute("path").value();
        std::string plist = node.attribute("plist").value();
        std::string what = "atlas \"" + path + "\"";
        if (!checkPath(what, path) || !checkPath(what, plist)) return;
        AtlasEntry* target = nullptr;
        for (auto& a : m_manifest.atlases) {
            if (a.path == path || a.plist == plist) {
                // One file matches but not the other: after "a.png" with "a.plist", the pair
                // "a.png" with "b.plist" is skipped along with its frames.
                if (a.path != path || a.plist != plist) {
                    problem(what + ": shares a file with atlas \"" + a.path + "\" but not both, skipped");
                    return;
                }
                target = &a;
            }
        }
        if (target == nullptr) {
            if (!claim(what, {path, plist})) return;
            m_manifest.atlases.push_back(AtlasEntry{path, plist, {}});
            // Taken after the push_back, which may move the vector's elements. The atlas list does
            // not grow again while target is in use.
            target = &m_manifest.atlases.back();
        }
        // Frames are judged one by one; a bad frame is left out and the atlas stays, even if none
        // are left.
        for (const auto& f : node.children("frame")) {
            SpriteSpec s;
            s.name = f.attribute("name").value();
            s.width = f.attribute("width").as_int(0);
            s.height = f.attribute("height").as_int(0);
            s.style = f.attribute("style").value();
            s.attrs = readAttributes(f);
            std::string fwhat = "frame \"" + s.name + "\" of " + what;
            if (s.name.empty()) {
                problem(fwhat + ": no name, skipped");
                continue;
            }
            if (!checkSize(fwhat, s.width, s.height)) continue;
            // Frame names are unique across the whole manifest, not just within one atlas.
            if (m_frames.count(s.name) != 0) {
                problem(fwhat + ": the frame name is already listed, the first listing is kept");
                continue;
            }
            // Must precede the move on the next line, which may leave s.name empty.
            m_frames.insert(s.name);
            target->frames.push_back(std::move(s));
        }
    }

    void armature(const pugi::xml_node& node) {
        ArmatureEntry e;
        e.name = node.attribute("name").value();
        e.folder = node.attribute("folder").value();
        e.width = node.attribute("width").as_int(0);
        e.height = node.attribute("height").as_int(0);
        e.style = node.attribute("style").value();
        e.attrs = readAttributes(node);
        std::string what = "armature \"" + e.name + "\"";
        // The name becomes part of three file names, so a slash in it would change the folder.
        if (e.name.empty() || e.name.find('/') != std::string::npos) {
            problem(what + ": bad name, skipped");
            return;
        }
        if (!checkPath(what, e.folder) || !checkSize(what, e.width, e.height)) return;
        // Folder "anim" and name "boom" claim "anim/boom0.png", "anim/boom0.plist" and
        // "anim/boom.ExportJson".
        if (!claim(what, {e.picturePath(), e.plistPath(), e.jsonPath()})) return;
        m_manifest.armatures.push_back(std::move(e));
    }

    void particle(const pugi::xml_node& node) {
        ParticleEntry e;
        e.path = node.attribute("path").value();
        e.texture = node.attribute("texture").value();
        e.style = node.attribute("style").value();
        e.attrs = readAttributes(node);
        std::string what = "particle \"" + e.path + "\"";
        // The texture may be left out, but one that is given has to pass the same path check.
        if (!checkPath(what, e.path) || (!e.texture.empty() && !checkPath(what, e.texture))) return;
        if (!e.texture.empty()) {
            // Looks only at accepted particles, so one that was skipped earlier does not count as
            // the texture's maker.
            for (const auto& other : m_manifest.particles) {
                if (other.texture == e.texture) e.ownsTexture = false;
            }
        }
        std::vector<std::string> paths{e.path};
        // Only the owner claims the texture; otherwise the second particle using it would be
        // refused as a duplicate. A texture already claimed by another kind of entry still gets
        // the particle skipped.
        if (!e.texture.empty() && e.ownsTexture) paths.push_back(e.texture);
        if (!claim(what, paths)) return;
        m_manifest.particles.push_back(std::move(e));
    }

    void sound(const pugi::xml_node& node, bool music) {
        SoundEntry e;
        e.path = node.attribute("path").value();
        e.style = node.attribute("style").value();
        // The defaults, 30 s for music and 0.5 s for effects, apply when the attribute is missing.
        e.seconds = node.attribute("seconds").as_double(music ? 30.0 : 0.5);
        e.music = music;
        e.attrs = readAttributes(node);
        std::string what = std::string(music ? "music" : "sound") + " \"" + e.path + "\"";
        if (!checkPath(what, e.path)) return;
        // Written as a negated comparison so that NaN is refused too. Exactly 300 s is still
        // accepted.
        if (!(e.seconds > 0.0) || e.seconds > 300.0) {
            problem(what + ": length out of range, skipped");
            return;
        }
        if (!claim(what, {e.path})) return;
        m_manifest.sounds.push_back(std::move(e));
    }

    void font(const pugi::xml_node& node) {
        FontEntry e;
        e.path = node.attribute("path").value();
        e.family = node.attribute("family").value();
        // A missing weight means "regular"; other values are taken as they are, without a check.
        e.weight = node.attribute("weight").as_string("regular");
        std::string what = "font \"" + e.path + "\"";
        if (!checkPath(what, e.path)) return;
        if (e.family.empty()) {
            problem(what + ": no family, skipped");
            return;
        }
        if (!claim(what, {e.path})) return;
        m_manifest.fonts.push_back(std::move(e));
    }

private:
    Manifest& m_manifest;
    // Output paths claimed so far by entries of all kinds, compared as exact text, letter case
    // included.
    std::set<std::string> m_paths;
    std::set<std::string> m_frames;
};

}  // namespace

bool ManifestReader::isSafeRelativePath(const std::string& path) {
    // The trailing slash needs its own test, because getline yields no empty last part: "a/" would
    // split into just "a".
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Whole parts are compared, so "a/../b" and "a//b" are refused while "a..b" passes.
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

Manifest ManifestReader::readString(const std::string& xml) {
    Manifest manifest;
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    // Malformed XML gives no entries at all, only the problem, even if the text before the error
    // was fine.
    if (!result) {
        manifest.problems.push_back(std::string("manifest is not well-formed XML: ") + result.description() +
                                    " at byte " + std::to_string(result.offset));
        return manifest;
    }
    pugi::xml_node root = doc.child("manifest");
    if (!root) {
        manifest.problems.push_back("manifest has no <manifest> root");
        return manifest;
    }
    Collector collect(manifest);
    for (const auto& node : root.children()) {
        // Passes over text and other non-element nodes without a note; only unknown elements are
        // reported.
        if (node.type() != pugi::node_element) continue;
        std::string kind = node.name();
        if (kind == "picture")
            collect.picture(node);
        else if (kind == "atlas")
            collect.atlas(node);
        else if (kind == "armature")
            collect.armature(node);
        else if (kind == "particle")
            collect.particle(node);
        else if (kind == "sound")
            collect.sound(node, false);
        else if (kind == "music")
            collect.sound(node, true);
        else if (kind == "font")
            collect.font(node);
        else
            collect.problem("unknown element <" + kind + ">, skipped");
    }
    return manifest;
}

Manifest ManifestReader::readFile(const std::string& path) {
    // Binary mode keeps the bytes as stored, so the offset in a parse error matches the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // An unreadable file is reported like any other problem, in a manifest without entries, so
        // callers have one place to look.
        Manifest m;
        m.problems.push_back("cannot read manifest \"" + path + "\"");
        return m;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return readString(bytes.str());
}

}  // namespace assetgen
