/*
 * Checks how output files are written and how one output names another. Paths are worked out
 * relative to the folder of the describing file, and a write whose bytes are already on disk is
 * counted but not repeated.
 */
#include "assetgen/writers/OutputTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using assetgen::OutputTree;

TEST(OutputTree, RelativePathSeenFromADescriptionsFolder)
{
    struct Case {
        const char* from;
        const char* target;
        const char* want;
    };
    // Shared leading folders drop out and each one left becomes "..": x/y/z.plist and x/w.png
    // share x, which leaves y to climb out of, so "../w.png".
    for (auto [from, target, want] :
         {Case{"effect/touch.plist", "effect/touch.png", "touch.png"},
          Case{"images/ui/hullcraft_ui.plist", "images/ui/hullcraft_ui.png", "hullcraft_ui.png"},
          Case{"effect/touch.plist", "images/dot.png", "../images/dot.png"},
          Case{"a.plist", "b/c.png", "b/c.png"}, Case{"x/y/z.plist", "x/w.png", "../w.png"}})
        EXPECT_EQ(OutputTree::relativePath(from, target), want) << from << " -> " << target;
}

TEST(OutputTree, WritesFoldersOnDemandAndLeavesSameBytesAlone)
{
    auto root = std::filesystem::temp_directory_path() / ("assetgen_tree_" + std::to_string(std::random_device{}()));
    {
        OutputTree tree(root.string());
        EXPECT_TRUE(tree.write("a/b/c.txt", "hello"));
        EXPECT_TRUE(tree.write("a/b/c.txt", "hello"));
        // The third argument forces the write although the bytes match, so the counts end at two
        // written and one unchanged.
        EXPECT_TRUE(tree.write("a/b/c.txt", "hello", true));
        EXPECT_EQ(tree.writtenCount(), 2u);
        EXPECT_EQ(tree.unchangedCount(), 1u);
        std::ifstream in(root / "a/b/c.txt");
        std::string text;
        in >> text;
        EXPECT_EQ(text, "hello");
        // No partial file may remain beside the finished one.
        EXPECT_FALSE(std::filesystem::exists(root / "a/b/c.txt.part"));
        EXPECT_TRUE(tree.errors().empty());
    }
    std::filesystem::remove_all(root);
}
