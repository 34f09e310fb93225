/*
 * Keeps skeletal descriptions in memory as shared read-only data. Registration loads the atlas
 * frames, then goes through two maps: full path to name, which spares a second read of the same
 * file, and name to data, where null marks a description that could not be used. Lookups use the
 * second map only.
 */
#include "engine/assets/ArmatureLibrary.h"

#include <filesystem>

#include "engine/assets/ArmatureData.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"

namespace engine {

ArmatureLibrary& ArmatureLibrary::getInstance() {
    static ArmatureLibrary library;
    return library;
}

bool ArmatureLibrary::addArmatureFileInfo(const std::string& picture, const std::string& atlas,
                                          const std::string& description) {
    // The frames may have been dropped since (a cache reset); the frame cache skips a loaded atlas.
    Director::getInstance()->getSpriteFrameCache().addSpriteFramesWithFile(atlas, picture);

    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(description);
    if (!fullPath.empty()) {
        if (auto known = m_nameOfFile.find(fullPath); known != m_nameOfFile.end()) {
            return m_byName[known->second] != nullptr;
        }
    }
    auto data = ArmatureData::load(description);
    std::string name = data ? data->name : std::string();
    if (name.empty()) {
        // "anim/hero.ExportJson" gives "hero".
        name = std::filesystem::path(description).stem().string();
    }
    // A later file with the same name replaces the entry; holders of the earlier pointer keep
    // their data.
    m_byName[name] = data ? std::make_shared<const ArmatureData>(std::move(*data)) : nullptr;
    // A description that was not found has no path to record, so the next call tries to load it
    // again.
    if (!fullPath.empty()) {
        m_nameOfFile[fullPath] = name;
    }
    return m_byName[name] != nullptr;
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::find(const std::string& name) const {
    auto it = m_byName.find(name);
    return it != m_byName.end() ? it->second : nullptr;
}

bool ArmatureLibrary::isRegistered(const std::string& name) const { return m_byName.count(name) != 0; }

void ArmatureLibrary::removeAll() {
    // Both maps go together: a path left behind would skip the read and find no data.
    m_byName.clear();
    m_nameOfFile.clear();
}

}  // namespace engine
