/*
 * Tests the asset generator end to end: a small manifest held in a string is read, generated into
 * a temporary folder, and the files are opened again with small parsers written here. One run is
 * shared by the fixture's tests, which compare the output with the same manifest, so they must
 * leave both unchanged. The re-run test builds a folder of its own, since it damages files and
 * entries on purpose and counts what is made again. Helpers return -1 sizes or empty strings for
 * unreadable input, so that a bad file shows up as a failed expectation.
 */
#include "assetgen/AssetGenerator.h"
#include "assetgen/GeneratorBuild.h"
#include "assetgen/manifest/ManifestReader.h"
#include "assetgen/writers/BuildRecord.h"
#include "assetgen/writers/FontPattern.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using assetgen::AssetGenerator;
using assetgen::GenerationReport;
using assetgen::Manifest;
using assetgen::ManifestReader;

namespace {

// A little of everything, including styles nobody knows and an atlas listed in two places.
const char* kFixture = R"(<manifest>
  <picture path="pics/bg.jpg" width="64" height="96" style="starfield" band="3" subject="karman_line" />
  <picture path="pics/odd.png" width="30" height="20" style="mystery" />
  <atlas path="ui/ui.png" plist="ui/ui.plist">
    <frame name="ok.png" width="40" height="20" style="button" color="cyan" text="OK" />
    <frame name="rank.png" width="24" height="24" style="icon_rank" index="2" />
    <frame name="warp_ko.png" width="50" height="30" style="hud_button" text="워프" lang="ko" />
    <frame name="what.png" width="16" height="12" style="no-such-style" />
  </atlas>
  <atlas path="ui/ui.png" plist="ui/ui.plist">
    <frame name="late.png" width="20" height="10" style="bar" />
  </atlas>
  <armature name="girl" folder="arm/girl" width="60" height="100" style="girl" />
  <armature name="blob" folder="arm/blob" width="30" height="30" style="no-such-rig" />
  <particle path="fx/p.plist" texture="fx/p.png" style="spark" />
  <sound path="s/a.wav" style="zap" seconds="0.1" />
  <music path="s/m.mp3" style="main" seconds="2" />
  <font path="f/a.ttf" family="DejaVu Sans" weight="bold" />
</manifest>)";

std::string readFile(const fs::path& path)
{
    // A file that can't be opened yields an empty string, not an error, so callers that index into
    // the result check its length first. Binary mode keeps the bytes exact for the size and
    // equality checks.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Width and height from a JPEG's first frame header (SOF0..SOF15 but DHT, JPG and DAC).
std::pair<int, int> jpegSize(const std::string& jpeg)
{
    // Starts past the two-byte start-of-image marker, at the first segment.
    size_t at = 2;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(jpeg[i]); };
    // The bound keeps byte(at + 8), the furthest one read below, inside the string; a byte other
    // than 0xFF means the segment chain is broken and ends the search.
    while (at + 9 < jpeg.size() && byte(at) == 0xFF) {
        const unsigned char marker = byte(at + 1);
        const size_t length = (byte(at + 2) << 8) | byte(at + 3);
        // After marker and length come one precision byte, then height at +5 and width at +7, both
        // big-endian; the pair is returned width first.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {(byte(at + 7) << 8) | byte(at + 8), (byte(at + 5) << 8) | byte(at + 6)};
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + length;
    }
    return {-1, -1};
}

std::pair<int, int> pngSize(const std::string& png);

std::pair<int, int> pictureSize(const std::string& bytes)
{
    if (bytes.size() > 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0)
        return jpegSize(bytes);
    return pngSize(bytes);
}

std::pair<int, int> pngSize(const std::string& png)
{
    // The 8-byte signature, the chunk length and the "IHDR" tag fill 16 bytes, so width sits at 16
    // and height at 20, and 24 bytes are enough. The comparison starts at 1 to skip the
    // signature's non-text first byte.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0)
        return {-1, -1};
    auto be32 = [&](size_t at) {
        // The casts stop bytes of 0x80 and above from being sign-extended and spoiling the higher
        // bits.
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    return {be32(16), be32(20)};
}

struct Rect {
    int x, y, w, h;
};

// Frames of an atlas description by name, and the picture size it declares.
std::map<std::string, Rect> atlasFrames(const std::string& plist, std::pair<int, int>& size)
{
    // `size` is written only when the metadata holds a readable size; otherwise the caller's
    // starting value stays.
    std::map<std::string, Rect> frames;
    pugi::xml_document doc;
    doc.load_string(plist.c_str());
    pugi::xml_node top = doc.child("plist").child("dict");
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        // A plist dict stores keys and values as alternating siblings, so the value belonging to a
        // key is found by walking forward from it.
        pugi::xml_node dict = key.next_sibling("dict");
        std::string what = key.text().get();
        if (what == "frames") {
            for (pugi::xml_node f = dict.child("key"); f; f = f.next_sibling("key")) {
                pugi::xml_node fd = f.next_sibling("dict");
                Rect r{-1, -1, -1, -1};
                // Takes the first string of the frame's dict as its rectangle, so the writer has
                // to put that one first. Text such as "{{2,4},{40,20}}" gives x 2, y 4, w 40, h
                // 20; text that doesn't match leaves -1, which the size checks reject.
                std::sscanf(fd.child("string").text().get(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h);
                frames[f.text().get()] = r;
            }
        } else if (what == "metadata") {
            for (pugi::xml_node m = dict.child("key"); m; m = m.next_sibling("key")) {
                // pugixml drops whitespace between elements by default, so the very next sibling
                // is the value and not a line break.
                if (std::string(m.text().get()) == "size")
                    std::sscanf(m.next_sibling().text().get(), "{%d,%d}", &size.first, &size.second);
            }
        }
    }
    return frames;
}

fs::path freshDir(const std::string& name)
{
    // The random number keeps test processes running side by side out of each other's folders.
    // Only the path is returned; the folder itself is not created here.
    fs::path dir = fs::temp_directory_path() / ("assetgen_" + name + "_" + std::to_string(std::random_device{}()));
    fs::remove_all(dir);
    return dir;
}

class AssetGeneratorTest : public ::testing::Test {
protected:
    // Generating is done once for the whole suite, not once per test. The manifest has to exist
    // before the generator that reads it, and the report is kept so that a test can look at its
    // errors and notes.
    static void SetUpTestSuite()
    {
        s_manifest = new Manifest(ManifestReader::readString(kFixture));
        s_dir = new fs::path(freshDir("a"));
        s_report = new GenerationReport(AssetGenerator(*s_manifest, ".", s_dir->string(), 4).run());
    }
    static void TearDownTestSuite()
    {
        // The folder is removed first, because its path is read from s_dir.
        fs::remove_all(*s_dir);
        delete s_report;
        delete s_dir;
        delete s_manifest;
    }

    static Manifest* s_manifest;
    static fs::path* s_dir;
    static GenerationReport* s_report;
};

Manifest* AssetGeneratorTest::s_manifest = nullptr;
fs::path* AssetGeneratorTest::s_dir = nullptr;
GenerationReport* AssetGeneratorTest::s_report = nullptr;

// Cairo and fontconfig keep caches for the whole process; drop them at the end so the leak checker
// reports only our own leaks.
class ReleaseCaches : public ::testing::Environment {
public:
    void TearDown() override { AssetGenerator::releaseSharedCaches(); }
};
// The initialiser registers the environment before the tests run; the pointer is there only to
// give the call a place at namespace scope. GoogleTest owns the object and deletes it, so nothing
// here may.
const auto* const kReleaseCaches = ::testing::AddGlobalTestEnvironment(new ReleaseCaches);

}  // namespace

TEST_F(AssetGeneratorTest, MakesEveryListedFileAndTheStamp)
{
    // Unknown styles and an atlas listed twice are accepted input: neither counts as a manifest
    // problem or a generation error.
    EXPECT_TRUE(s_manifest->problems.empty());
    EXPECT_TRUE(s_report->ok());
    for (const auto& e : s_report->errors)
        ADD_FAILURE() << e;
    // The three unknown styles became placeholders, each with a note.
    EXPECT_EQ(s_report->notes.size(), 3u);
    auto paths = s_manifest->outputPaths();
    // Two pictures, two files for the atlas (its second listing adds none), three for each of two
    // armatures, two for the particle, and one each for sound, music and font: 2 + 2 + 6 + 2 + 3 =
    // 15.
    EXPECT_EQ(paths.size(), 15u);
    // The order of the two checks matters, as file_size throws for a missing file.
    for (const auto& p : paths)
        EXPECT_TRUE(fs::is_regular_file(*s_dir / p) && fs::file_size(*s_dir / p) > 0) << p;
    EXPECT_TRUE(fs::exists(*s_dir / AssetGenerator::kStampName));
    EXPECT_TRUE(fs::exists(*s_dir / assetgen::BuildRecord::kFileName));
    // Nothing else: only the listed files, the stamp and the build record.
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(*s_dir))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, paths.size() + 2);
}

TEST_F(AssetGeneratorTest, PicturesHaveTheirListedSize)
{
    struct Case {
        const char* path;
        int w, h;
    };
    // The particle entry lists no size, so 32 by 32 is the generator's own choice for its texture.
    for (auto [path, w, h] : {Case{"pics/bg.jpg", 64, 96}, Case{"pics/odd.png", 30, 20}, Case{"fx/p.png", 32, 32}}) {
        auto size = pictureSize(readFile(*s_dir / path));
        EXPECT_EQ(size.first, w) << path;
        EXPECT_EQ(size.second, h) << path;
    }
}

TEST_F(AssetGeneratorTest, PicturesAreInTheFormatTheirNameSays)
{
    const std::string jpeg = readFile(*s_dir / "pics/bg.jpg");
    // Must stop the test here, since the size() - 2 below would wrap round on a shorter string.
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF") << "pics/bg.jpg is not a JPEG";
    EXPECT_EQ(jpeg.substr(jpeg.size() - 2), "\xFF\xD9") << "pics/bg.jpg is cut short";
    EXPECT_EQ(readFile(*s_dir / "pics/odd.png").substr(1, 3), "PNG");
}

TEST_F(AssetGeneratorTest, FontsAreFontconfigPatternsNotCopies)
{
    EXPECT_FALSE(fs::exists(*s_dir / "f/a.ttf"));
    EXPECT_EQ(readFile(*s_dir / "f/a.ttf.fcpattern"), "DejaVu Sans:bold\n");
    // In a fontconfig pattern a bare dash ends the family name and starts the point size, so a
    // dash within the name has to be escaped.
    EXPECT_EQ(assetgen::FontPattern::text("Noto Sans CJK-JP", "regular"), "Noto Sans CJK\\-JP:regular\n");
}

TEST_F(AssetGeneratorTest, AtlasFramesMatchTheManifestInsideThePictureWithoutOverlap)
{
    std::pair<int, int> declared{0, 0};
    auto frames = atlasFrames(readFile(*s_dir / "ui/ui.plist"), declared);
    EXPECT_EQ(pngSize(readFile(*s_dir / "ui/ui.png")), declared);
    const auto& listed = s_manifest->atlases.at(0).frames;
    // Frames are held by name, so two frames of the same name in the description would collapse
    // into one and leave the count short.
    ASSERT_EQ(frames.size(), listed.size());
    for (const auto& sprite : listed) {
        ASSERT_EQ(frames.count(sprite.name), 1u) << sprite.name;
        Rect r = frames[sprite.name];
        EXPECT_EQ(r.w, sprite.width) << sprite.name;
        EXPECT_EQ(r.h, sprite.height) << sprite.name;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= declared.first && r.y + r.h <= declared.second) << sprite.name;
        for (const auto& [other, o] : frames) {
            if (other == sprite.name)
                continue;
            // Edges that only touch don't overlap: a 40-wide frame at x 0 and its neighbour at x
            // 40 give 40 < 40, which is false.
            bool overlap = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
            EXPECT_FALSE(overlap) << sprite.name << " overlaps " << other;
        }
    }
}

TEST_F(AssetGeneratorTest, ArmatureDescriptionNamesItsBonesFrames)
{
    for (const char* name : {"girl", "blob"}) {
        fs::path folder = *s_dir / "arm" / name;
        std::pair<int, int> size{0, 0};
        auto frames = atlasFrames(readFile(folder / (std::string(name) + "0.plist")), size);
        // The last argument turns exceptions off, so malformed JSON comes back as a discarded
        // value that the next line can report.
        nlohmann::json doc = nlohmann::json::parse(readFile(folder / (std::string(name) + ".ExportJson")), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << name;
        EXPECT_EQ(doc.value("armature", ""), name);
        std::set<std::string> seen;
        for (const auto& bone : doc["bones"]) {
            std::string frame = bone.value("frame", "");
            EXPECT_EQ(frames.count(frame), 1u) << name << ": " << frame;
            std::string parent = bone.value("parent", "");
            // `seen` holds only the bones listed so far, so a parent that comes later in the list
            // fails just as a missing one does. A root bone has an empty parent.
            EXPECT_TRUE(parent.empty() || seen.count(parent) != 0) << name << ": parent " << parent << " not listed first";
            seen.insert(bone.value("name", ""));
        }
        // A repeated bone name or a frame left without a bone would by itself make these counts
        // differ.
        EXPECT_EQ(seen.size(), frames.size()) << name;
        ASSERT_GE(doc["animations"].size(), 2u) << name << " needs animations 0 and 1";
        for (const auto& anim : doc["animations"]) {
            int duration = anim.value("duration", 0);
            EXPECT_GT(duration, 0);
            for (const auto& track : anim["tracks"]) {
                EXPECT_EQ(seen.count(track.value("bone", "")), 1u) << name;
                // Key frames run from 0 to the duration inclusive; a key without a frame number
                // reads as -1 and fails.
                for (const auto& key : track["keys"])
                    EXPECT_TRUE(key.value("frame", -1) >= 0 && key.value("frame", -1) <= duration) << name;
            }
        }
    }
}

TEST_F(AssetGeneratorTest, SoundsAreMonoPcmOfTheListedLength)
{
    struct Case {
        const char* path;
        double seconds;
    };
    // The music entry is held to the same WAV layout although its name ends in .mp3.
    for (auto [path, seconds] : {Case{"s/a.wav", 0.1}, Case{"s/m.mp3", 2.0}}) {
        std::string wav = readFile(*s_dir / path);
        ASSERT_GE(wav.size(), 44u) << path;
        EXPECT_EQ(wav.substr(0, 4), "RIFF") << path;
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ") << path;
        EXPECT_EQ(wav.substr(36, 4), "data") << path;
        // At 22050 samples a second and two bytes a sample after a 44-byte header, 0.1 s is 2205
        // samples and 4454 bytes, and 2 s is 44100 samples and 88244 bytes.
        size_t samples = static_cast<size_t>(std::lround(seconds * 22050));
        EXPECT_EQ(wav.size(), 44 + samples * 2) << path;
    }
}

TEST_F(AssetGeneratorTest, ParticleNamesItsTextureBesideIt)
{
    std::string plist = readFile(*s_dir / "fx/p.plist");
    // The texture is named relative to the plist's folder, so "p.png" and not "fx/p.png". The
    // search text includes the line break and indentation, so a change in how the writer lays out
    // the XML fails here too.
    EXPECT_NE(plist.find("<key>textureFileName</key>\n  <string>p.png</string>"), std::string::npos) << plist;
    EXPECT_NE(plist.find("<key>duration</key>"), std::string::npos);
}

TEST_F(AssetGeneratorTest, SameBytesEveryRun)
{
    fs::path other = freshDir("b");
    // Passes 2 where the shared run passed 4, so the bytes must not depend on that argument
    // either.
    GenerationReport second = AssetGenerator(*s_manifest, ".", other.string(), 2).run();
    EXPECT_TRUE(second.ok());
    // Compared inside EXPECT_TRUE so that a mismatch prints the path and not two whole binary
    // files.
    for (const auto& p : s_manifest->outputPaths())
        EXPECT_TRUE(readFile(*s_dir / p) == readFile(other / p)) << p << " differs between runs";
    fs::remove_all(other);

}

// A re-run over an up-to-date tree makes nothing; what changed since (an entry, a file, the
// generator's own build) is made again, and only that.
TEST(AssetGeneratorRerun, MakesOnlyWhatIsNotUpToDate)
{
    Manifest manifest = ManifestReader::readString(kFixture);
    const size_t all = manifest.outputPaths().size();
    fs::path dir = freshDir("rerun");
    ASSERT_TRUE(AssetGenerator(manifest, ".", dir.string(), 4, "build-1").run().ok());
    // Kept to show that the second run leaves the file itself alone and doesn't merely report it
    // as up to date.
    auto written = fs::last_write_time(dir / "pics/bg.jpg");

    GenerationReport again = AssetGenerator(manifest, ".", dir.string(), 4, "build-1").run();
    EXPECT_TRUE(again.ok());
    // The message is evaluated only when the expectation fails, which is when `counts` has a first
    // element to name.
    EXPECT_TRUE(again.counts.empty()) << "made " << again.counts.begin()->first;
    EXPECT_EQ(again.filesUpToDate, all);
    EXPECT_EQ(again.filesWritten, 1u);  // the stamp, which tells the build the run happened
    EXPECT_EQ(fs::last_write_time(dir / "pics/bg.jpg"), written);

    struct Case {
        const char* what;
        std::function<void(Manifest&)> change;
        std::string build;
        size_t remade;  // files made again
    };
    // `remade` counts files, not entries. Cutting short the particle's texture gives 2 because its
    // plist is made again with it, an atlas frame gives 2 for picture and plist, and a new build
    // id remakes all 15.
    const Case cases[] = {
        {"an entry's attribute", [](Manifest& m) { m.pictures[0].sprite.attrs.set("band", "9"); }, "build-1", 1},
        {"a file removed", [&](Manifest&) { fs::remove(dir / "s/a.wav"); }, "build-1", 1},
        {"a file cut short", [&](Manifest&) { std::ofstream(dir / "fx/p.png", std::ios::trunc) << "x"; }, "build-1", 2},
        {"a file written over by something else",
         [&](Manifest&) {
             // The same size, at another time: only the time tells.
             auto then = fs::last_write_time(dir / "s/m.mp3") - std::chrono::seconds(5);
             // Read in full before the stream below opens, since opening truncates the file.
             std::string bytes = readFile(dir / "s/m.mp3");
             std::ofstream(dir / "s/m.mp3", std::ios::binary | std::ios::trunc) << bytes;
             // Set last, once the temporary stream has closed, because writing would move the time
             // again.
             fs::last_write_time(dir / "s/m.mp3", then);
         },
         "build-1", 1},
        {"an atlas frame", [](Manifest& m) { m.atlases[0].frames[0].attrs.set("text", "GO"); }, "build-1", 2},
        {"another generator build", [](Manifest&) {}, "build-2", all},
    };
    for (const Case& c : cases) {
        // Each case alters its own copy, so manifest changes don't add up; changes to files are
        // undone by the restoring run at the end of the loop.
        Manifest changed = manifest;
        c.change(changed);
        GenerationReport report = AssetGenerator(changed, ".", dir.string(), 4, c.build).run();
        EXPECT_TRUE(report.ok()) << c.what;
        // For the atlas case this is 15 - 2 = 13, so remaking too much fails as surely as remaking
        // too little.
        EXPECT_EQ(report.filesUpToDate, all - c.remade) << c.what;
        // Put the tree back as the next case expects it: made from the fixture by build-1.
        AssetGenerator(manifest, ".", dir.string(), 4, "build-1").run();
    }
    fs::remove_all(dir);
}

TEST(AssetGeneratorRerun, TheGeneratorKnowsItsOwnBuild)
{
    std::string id = assetgen::GeneratorBuild::id();
    EXPECT_FALSE(id.empty());
    // A fixed word would be the same for every build, and a changed generator would then look up
    // to date.
    EXPECT_NE(id, "unknown");
    // The id has to hold still between calls, since a different one causes every file to be made
    // again.
    EXPECT_EQ(id, assetgen::GeneratorBuild::id());
}
