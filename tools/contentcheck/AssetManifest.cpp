/*
 * Turns the manifest's XML into three lookup collections and answers name queries from them. A
 * failed parse gives a message and no object, so a caller holding a manifest has one whose root
 * was found. The lookups copy what they need, and the XML tree is dropped when parse() returns.
 */
#include "contentcheck/AssetManifest.h"

#include <pugixml.hpp>

namespace contentcheck {

std::optional<AssetManifest> AssetManifest::parse(const std::string& xml, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("manifest");
    if (!root) {
        error = "no <manifest> root element";
        return std::nullopt;
    }
    AssetManifest manifest;
    for (pugi::xml_node picture : root.children("picture")) {
        manifest.m_pictures.insert(picture.attribute("path").value());
    }
    for (pugi::xml_node atlas : root.children("atlas")) {
        for (pugi::xml_node frame : atlas.children("frame")) {
            manifest.m_frames.insert(frame.attribute("name").value());
        }
    }
    for (pugi::xml_node armature : root.children("armature")) {
        // First listing wins, as the generator makes it.
        manifest.m_armatureFolders.emplace(armature.attribute("name").value(), armature.attribute("folder").value());
    }
    // pugixml gives "" for an attribute that is absent, so nameless entries all land on the empty
    // key. Erasing it here keeps an empty name from counting as listed.
    manifest.m_pictures.erase("");
    manifest.m_frames.erase("");
    manifest.m_armatureFolders.erase("");
    return manifest;
}

std::optional<AssetManifest::ArmatureFiles> AssetManifest::armature(const std::string& name) const {
    auto found = m_armatureFolders.find(name);
    if (found == m_armatureFolders.end()) {
        return std::nullopt;
    }
    // The 0 follows the name directly: "ray" in folder "anim" gives "anim/ray0.png", while the
    // animation file has no digit.
    const std::string stem = found->second + "/" + name;
    return ArmatureFiles{stem + "0.png", stem + "0.plist", stem + ".ExportJson"};
}

}  // namespace contentcheck
