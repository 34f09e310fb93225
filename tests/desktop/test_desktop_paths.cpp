/*
 * Checks how the desktop program finds its resources and chooses its save folder. Resource lookup
 * runs against real folders made in a temporary directory, while the save folder is computed from
 * plain strings, so neither the machine's own environment nor its home folder affects that result.
 */
#include "DesktopPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "session/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One spelling per folder: normalised, without a trailing separator.
std::string normal(const std::string& path) {
    // Normalising "x/." leaves "x/", so the slash is removed to make it equal "x". The length test
    // keeps the root "/" whole, and an empty path stays empty.
    std::string out = fs::path(path).lexically_normal().string();
    if (out.size() > 1 && out.back() == '/') {
        out.pop_back();
    }
    return out;
}

// Makes `folders` under a fresh temp dir and asks where a program in `exe` finds its files.
struct Layout {
    const char* name;
    std::vector<const char*> folders;
    const char* exe;
    const char* want;  // relative to the temp dir; "" when nothing is found
};

TEST(DesktopPaths, FindsItsFilesFromTheProgramsOwnPlace) {
    // Built from the program's own relative path, so the expectation follows it. The string must
    // outlive the table, which keeps pointers into it.
    const std::string share = fs::path("bin").append(DesktopPaths::shareFromBin()).lexically_normal().string();
    const Layout layouts[] = {
        {"installed", {"bin", "share/hullcraft/data", "share/hullcraft/assets"}, "bin", share.c_str()},
        {"build tree", {"desktop", "data", "assets"}, "desktop", "."},
        {"installed wins over a data folder beside it", {"bin", "data", "share/hullcraft/data"}, "bin", share.c_str()},
        {"share folder without data", {"bin", "share/hullcraft/assets"}, "bin", ""},
        {"nothing", {"bin"}, "bin", ""},
    };
    for (const Layout& layout : layouts) {
        // A new directory for each layout keeps the folders of one case from being found by the
        // next.
        session::TempDir dir;
        for (const char* folder : layout.folders) {
            fs::create_directories(fs::path(dir.path()) / folder);
        }
        const std::string found = DesktopPaths::resourceRoot(dir.file(layout.exe));
        // An empty expectation must stay empty; joined to the temp dir it would name a folder.
        const std::string want = layout.want[0] == '\0' ? std::string() : normal(dir.file(layout.want));
        EXPECT_EQ(normal(found), want) << layout.name;
    }
    EXPECT_EQ(DesktopPaths::resourceRoot(""), "") << "unknown program folder";
}

TEST(DesktopPaths, SearchesTheGivenAssetFolderFirst) {
    const std::vector<std::string> paths = DesktopPaths::searchPaths("/elsewhere/assets");
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), "/elsewhere/assets");
}

TEST(DesktopPaths, KeepsTheSaveUnderAnAbsoluteHomeOrNowhere) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* account;
        const char* want;
    };
    // The order is data folder, home, then account home, passing over values that are null, empty
    // or relative. The data folder gets just the program's name appended, while either home gets
    // .local/share before it.
    const Case cases[] = {
        {"/data", "/home/ann", "/home/db", "/data/hullcraft"},
        {nullptr, "/home/ann", "/home/db", "/home/ann/.local/share/hullcraft"},
        {"relative/data", "/home/ann", "", "/home/ann/.local/share/hullcraft"},
        {"", "/home/ann", "", "/home/ann/.local/share/hullcraft"},
        {nullptr, nullptr, "/home/db", "/home/db/.local/share/hullcraft"},
        {nullptr, "", "/home/db", "/home/db/.local/share/hullcraft"},
        {nullptr, "here", "/home/db", "/home/db/.local/share/hullcraft"},
        {nullptr, nullptr, "", ""},
        {"data", "home", "db", ""},
    };
    for (const Case& c : cases) {
        // Null stands for an unset variable and is printed as a word, since a null character
        // pointer must not be streamed.
        EXPECT_EQ(DesktopPaths::writableDirFrom(c.xdg, c.home, c.account), c.want)
            << "XDG_DATA_HOME " << (c.xdg ? c.xdg : "unset") << ", HOME " << (c.home ? c.home : "unset")
            << ", account home " << c.account;
    }
}

}  // namespace
