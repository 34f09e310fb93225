// The skeletal animations the game has registered, by name. Each comes from three files: the
// atlas picture, its atlas description and the animation description. Registering loads the
// atlas frames and reads the description once; armatures are then made by name.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class ArmatureData;

class ArmatureLibrary {
public:
    static ArmatureLibrary& getInstance();

    // Registers the animation under the name its description gives (or, when the description
    // has none, its file name without the extension). Returns false, logged once, when the
    // description is missing or malformed: that name then makes an armature that draws nothing.
    bool addArmatureFileInfo(const std::string& picture, const std::string& atlas, const std::string& description);
    // nullptr when the name is unknown or its description was unusable.
    std::shared_ptr<const ArmatureData> find(const std::string& name) const;
    bool isRegistered(const std::string& name) const;
    void removeAll();

private:
    std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> m_byName;  // null: unusable
    std::unordered_map<std::string, std::string> m_nameOfFile;                      // description's full path -> name
};

}  // namespace engine
