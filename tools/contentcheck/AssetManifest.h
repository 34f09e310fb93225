// The asset names the manifest (data/assets.xml) lists, as the content checker needs them:
// separate pictures by path, atlas frames by name (one namespace over every atlas) and
// skeletal animations by name with their folder.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace contentcheck {

class AssetManifest {
public:
    // The three files of one skeletal animation, as the data names them.
    struct ArmatureFiles {
        std::string png;      // "<folder>/<name>0.png", the atlas picture
        std::string plist;    // "<folder>/<name>0.plist", its atlas description
        std::string export_;  // "<folder>/<name>.ExportJson", the animation description
    };

    // Reads the manifest text; nullopt with `error` set when it is not well-formed or has no
    // <manifest> root.
    static std::optional<AssetManifest> parse(const std::string& xml, std::string& error);

    bool hasPicture(const std::string& path) const { return m_pictures.count(path) != 0; }
    bool hasFrame(const std::string& name) const { return m_frames.count(name) != 0; }
    // nullopt when no armature of that name is listed.
    std::optional<ArmatureFiles> armature(const std::string& name) const;

private:
    std::set<std::string> m_pictures;
    std::set<std::string> m_frames;
    std::map<std::string, std::string> m_armatureFolders;  // name -> folder
};

}  // namespace contentcheck
