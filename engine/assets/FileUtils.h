// File lookup over an ordered list of search paths, and whole-file reads. Game code names assets
// by relative path ("data/en/ship_en.xml", "images/ui/hullcraft_ui.plist"); this finds them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    // Folders asked in order; a relative name is looked up under each, first hit wins.
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // The full path of `name`, or the empty text when no search path holds it. An absolute path
    // that exists is returned as it is.
    std::string fullPathForFilename(const std::string& name) const;

    // The whole file as bytes; nullopt when it is missing or unreadable. Accepts a relative name
    // (looked up) or a full path.
    std::optional<std::string> getData(const std::string& name) const;

    // Where the game may write (the store); created on demand.
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return m_writablePath; }

private:
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

}  // namespace engine
