/*
 * Feeds short XML texts to the manifest reader and checks both what it keeps and how many problems
 * it records. A bad entry is dropped with one problem while the entries around it survive, and an
 * unreadable text gives an empty manifest instead of an exception.
 */
#include "assetgen/manifest/ManifestReader.h"

#include <gtest/gtest.h>

#include <algorithm>

using assetgen::Manifest;
using assetgen::ManifestReader;

namespace {

Manifest read(const std::string& body)
{
    return ManifestReader::readString("<manifest>" + body + "</manifest>");
}

}  // namespace

TEST(ManifestReader, AcceptsOnlyPlainRelativePaths)
{
    struct Case {
        const char* path;
        bool safe;
    };
    // An empty path, a leading or trailing slash, a doubled slash, a backslash and any "." or ".."
    // part are refused. "a/../b.png" fails although it would stay inside the tree.
    for (auto [path, safe] : {Case{"images/bg/bg_00.png", true}, Case{"fail.mp3", true}, Case{"", false},
                              Case{"/etc/passwd", false}, Case{"../outside.png", false}, Case{"a/../b.png", false},
                              Case{"a//b.png", false}, Case{"a/./b.png", false}, Case{"a\\b.png", false},
                              Case{"folder/", false}})
        EXPECT_EQ(ManifestReader::isSafeRelativePath(path), safe) << "path \"" << path << "\"";
}

TEST(ManifestReader, SkipsBadEntriesAndSaysWhy)
{
    // Five entries fail, one for each reason: a path leading outside, zero width, too great a
    // width, a negative length and an unknown element. The good one comes last, so reading must go
    // on past them all.
    Manifest m = read(R"(<picture path="../x.png" width="10" height="10" style="white" />
                         <picture path="ok.png" width="0" height="10" style="white" />
                         <picture path="big.png" width="5000" height="10" style="white" />
                         <sound path="s.wav" style="zap" seconds="-1" />
                         <gadget path="g.bin" />
                         <picture path="good.png" width="4" height="4" style="white" />)");
    ASSERT_EQ(m.pictures.size(), 1u);
    EXPECT_EQ(m.pictures[0].path, "good.png");
    EXPECT_TRUE(m.sounds.empty());
    EXPECT_EQ(m.problems.size(), 5u);
}

TEST(ManifestReader, FirstListingOfAPathWins)
{
    // Paths are unique across kinds of entry: the sound is refused because a picture already has
    // its path, which makes the second problem.
    Manifest m = read(R"(<picture path="a.png" width="4" height="4" style="white" />
                         <picture path="a.png" width="8" height="8" style="starfield" />
                         <sound path="a.png" style="zap" seconds="0.1" />)");
    ASSERT_EQ(m.pictures.size(), 1u);
    EXPECT_EQ(m.pictures[0].sprite.width, 4);
    EXPECT_TRUE(m.sounds.empty());
    EXPECT_EQ(m.problems.size(), 2u);
}

TEST(ManifestReader, MergesAtlasesListedTwiceAndKeepsFrameNamesUnique)
{
    // Frame names are unique across all atlases, not just within one. The three problems are
    // "one.png" in ui/b.png, "one.png" again in the second listing of ui/a.png, and the last
    // listing, which pairs ui/a.png with a different plist.
    Manifest m = read(R"(<atlas path="ui/a.png" plist="ui/a.plist">
                           <frame name="one.png" width="4" height="4" style="white" />
                         </atlas>
                         <atlas path="ui/b.png" plist="ui/b.plist">
                           <frame name="one.png" width="6" height="6" style="white" />
                         </atlas>
                         <atlas path="ui/a.png" plist="ui/a.plist">
                           <frame name="two.png" width="4" height="4" style="white" />
                           <frame name="one.png" width="9" height="9" style="white" />
                         </atlas>
                         <atlas path="ui/a.png" plist="ui/other.plist">
                           <frame name="three.png" width="4" height="4" style="white" />
                         </atlas>)");
    ASSERT_EQ(m.atlases.size(), 2u);
    ASSERT_EQ(m.atlases[0].frames.size(), 2u);
    EXPECT_EQ(m.atlases[0].frames[0].name, "one.png");
    EXPECT_EQ(m.atlases[0].frames[0].width, 4);
    EXPECT_EQ(m.atlases[0].frames[1].name, "two.png");
    // The second atlas stays in the manifest even though its only frame was dropped.
    EXPECT_TRUE(m.atlases[1].frames.empty());
    EXPECT_EQ(m.problems.size(), 3u);
}

TEST(ManifestReader, ParticlesMayShareATextureMadeOnce)
{
    // Unlike other repeated paths, a shared texture is no problem. The first particle owns it, so
    // outputPaths lists it once.
    Manifest m = read(R"(<particle path="effect/a.plist" texture="effect/dot.png" style="spark" />
                         <particle path="effect/b.plist" texture="effect/dot.png" style="cross" />)");
    ASSERT_EQ(m.particles.size(), 2u);
    EXPECT_TRUE(m.particles[0].ownsTexture);
    EXPECT_FALSE(m.particles[1].ownsTexture);
    auto paths = m.outputPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "effect/dot.png"), 1);
    EXPECT_TRUE(m.problems.empty());
}

TEST(ManifestReader, MalformedFileGivesAnEmptyManifestWithAProblem)
{
    // Covers text cut off in the middle, no text at all, and well-formed XML with the wrong root.
    for (const char* text : {"<manifest><picture path=", "", "<other/>"}) {
        Manifest m = ManifestReader::readString(text);
        EXPECT_TRUE(m.outputPaths().empty()) << "input " << text;
        EXPECT_EQ(m.problems.size(), 1u) << "input " << text;
    }
}
