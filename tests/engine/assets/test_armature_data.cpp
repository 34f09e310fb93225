/*
 * Checks how a JSON description of a jointed figure becomes ArmatureData and how ArmatureLibrary
 * registers such files. Parsing resolves bone names to indexes, fills in defaults and sorts bones
 * and keys. A bad record inside a description is dropped or repaired with a log line, which
 * LogCapture collects, while a document of the wrong overall shape gives no data. The sample kGirl
 * serves both the parsing test and the library test.
 */
#include <gtest/gtest.h>

#include "engine/assets/ArmatureData.h"
#include "engine/assets/ArmatureLibrary.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/Log.h"
#include "support/Harness.h"
#include "support/LogCapture.h"
#include "support/TestPictures.h"

using namespace engine;

using testing_support::LogCapture;

namespace {

const char* kGirl = R"({
  "armature": "spacegirl",
  "frameRate": 30,
  "bones": [
    { "name": "body", "parent": "", "frame": "spacegirl_body.png", "x": 0, "y": 0, "z": 0 },
    { "name": "arm",  "parent": "body", "frame": "spacegirl_arm.png", "x": 30, "y": 40, "z": 1,
      "anchorX": 0.25, "anchorY": 0.75 }
  ],
  "animations": [
    { "name": "idle", "duration": 48, "loop": true,
      "tracks": [
        { "bone": "arm", "keys": [
          { "frame": 24, "x": 0, "y": 4, "rotation": 15, "scaleX": 1.5, "scaleY": 1, "opacity": 200 },
          { "frame": 0,  "x": 0, "y": 0, "rotation": 0,  "scaleX": 1, "scaleY": 1, "opacity": 255 } ] } ] },
    { "name": "wave", "duration": 12, "loop": false }
  ]
})";

}  // namespace

TEST(ArmatureData, ReadsBonesAndAnimations) {
    auto data = ArmatureData::parse(kGirl, "girl.ExportJson");
    // ASSERT, because the lines below read through the optional.
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->name, "spacegirl");
    EXPECT_EQ(data->frameRate, 30.0f);
    ASSERT_EQ(data->bones.size(), 2u);
    const ArmatureData::Bone& arm = data->bones[1];
    EXPECT_EQ(arm.name, "arm");
    // The parent's name has become an index into bones: "body" is bone 0.
    EXPECT_EQ(arm.parent, 0);
    EXPECT_EQ(arm.frame, "spacegirl_arm.png");
    EXPECT_EQ(arm.position, (Vec2{30, 40}));
    EXPECT_EQ(arm.z, 1);
    EXPECT_EQ(arm.anchor, (Vec2{0.25f, 0.75f}));
    EXPECT_EQ(data->bones[0].anchor, (Vec2{0.5f, 0.5f})) << "the default anchor is the picture's centre";

    ASSERT_EQ(data->animations.size(), 2u);
    const ArmatureData::Animation& idle = data->animations[0];
    EXPECT_EQ(idle.duration, 48.0f);
    EXPECT_TRUE(idle.loop);
    ASSERT_EQ(idle.tracks.size(), 1u);
    // Tracks also refer to their bone by index; "arm" is bone 1.
    EXPECT_EQ(idle.tracks[0].bone, 1);
    ASSERT_EQ(idle.tracks[0].keys.size(), 2u);
    EXPECT_EQ(idle.tracks[0].keys[0].frame, 0.0f) << "keys are put in frame order";
    EXPECT_EQ(idle.tracks[0].keys[1].rotation, 15.0f);
    EXPECT_EQ(idle.tracks[0].keys[1].scale, (Vec2{1.5f, 1}));
    EXPECT_EQ(idle.tracks[0].keys[1].opacity, 200.0f);
    EXPECT_FALSE(data->animations[1].loop);
    EXPECT_EQ(data->findAnimation("wave"), 1);
    // An unknown name gives -1, so a result must be tested before it is used as an index.
    EXPECT_EQ(data->findBone("leg"), -1);
}

// Each case gives a flawed description, part of the log line expected for it, and the numbers of
// bones and tracks that must survive.
TEST(ArmatureData, ABadRecordIsLeftOutOrRepairedWithALogLine) {
    struct Case {
        const char* json;
        const char* logged;
        size_t bones;
        size_t tracks;  // of animation 0
    };
    // A bone without a usable name, or with one already taken, is dropped. A bone with a bad
    // number or an unknown parent stays. Of two tracks for one bone a single one is kept, and an
    // empty bone list is still a valid description.
    const Case cases[] = {
        {R"({"bones": [{"frame": "a.png"}, {"name": "b"}]})", "bone 0: has no name", 1, 0},
        {R"({"bones": [{"name": "b"}, {"name": "b"}]})", "a second bone named \"b\"", 1, 0},
        {R"({"bones": [7, {"name": "b"}]})", "bone 0: not an object", 1, 0},
        {R"({"bones": [{"name": "b", "x": "left"}]})", "\"x\" is not a number", 1, 0},
        {R"({"bones": [{"name": "b", "parent": "nobody"}]})", "parent \"nobody\" is not a bone", 1, 0},
        {R"({"bones": [{"name": "b"}], "animations": [{"tracks": [{"bone": "c", "keys": [{"frame": 0}]}]}]})",
         "track for \"c\", which is not a bone", 1, 0},
        {R"({"bones": [{"name": "b"}], "animations": [{"tracks": [{"bone": "b", "keys": [{"x": 3}]}]}]})",
         "a key has no frame number", 1, 0},
        {R"({"bones": [{"name": "b"}], "animations": [{"tracks": [{"bone": "b", "keys": [{"frame": 0}]},
                                                                  {"bone": "b", "keys": [{"frame": 1}]}]}]})",
         "a second track for \"b\"", 1, 1},
        {R"({"bones": [{"name": "b"}], "animations": [{"loop": "yes", "tracks": "none"}]})",
         "\"loop\" is not true or false", 1, 0},
        {R"({"frameRate": -5, "bones": []})", "frame rate is not positive", 0, 0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto data = ArmatureData::parse(c.json, "test.ExportJson");
        ASSERT_TRUE(data.has_value()) << c.json;
        EXPECT_EQ(data->bones.size(), c.bones) << c.json;
        // Descriptions without animations count as having 0 tracks.
        const size_t tracks = data->animations.empty() ? 0 : data->animations[0].tracks.size();
        EXPECT_EQ(tracks, c.tracks) << c.json;
        bool found = false;
        for (const std::string& line : log.lines) {
            // The file name and the message must stand in the same line; further lines in the log
            // do no harm.
            found = found || (line.find("test.ExportJson") != std::string::npos &&
                              line.find(c.logged) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.json << " should log " << c.logged;
    }
}

// The expected order matches repeated passes over the list, each taking the bones whose parent is
// already placed. With x made a root, the first pass takes body, x, y and z, the second arm and
// the third hand.
TEST(ArmatureData, ParentsComeFirstAndLoopsAreBroken) {
    LogCapture log;
    auto data = ArmatureData::parse(R"({"bones": [
        {"name": "hand", "parent": "arm"}, {"name": "arm", "parent": "body"}, {"name": "body"},
        {"name": "x", "parent": "y"}, {"name": "y", "parent": "x"}, {"name": "z", "parent": "x"}]})",
                                    "loop.ExportJson");
    ASSERT_TRUE(data.has_value());
    std::vector<std::string> order;
    for (const ArmatureData::Bone& bone : data->bones) {
        order.push_back(bone.name);
        if (bone.parent >= 0) {
            // The bone has just been added, so its own index is order.size() - 1, and its parent's
            // must be smaller. Code that walks the list once can then rely on the parent being
            // done.
            EXPECT_LT(static_cast<size_t>(bone.parent), order.size() - 1) << bone.name << " after its parent";
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"body", "x", "y", "z", "arm", "hand"}));
    // Of the two bones in the loop, x comes first in the description; it loses its parent and
    // becomes a root.
    EXPECT_EQ(data->bones[static_cast<size_t>(data->findBone("x"))].parent, -1) << "the loop is broken at x";
    EXPECT_EQ(data->bones[static_cast<size_t>(data->findBone("hand"))].parent, data->findBone("arm"));
    // The loop is reported once; z, which merely hangs on it, adds no line of its own.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(ArmatureData, SomethingThatIsNotADescriptionGivesNothing) {
    // The top level must be an object with a "bones" array, and "animations", when present, must
    // be an array too. A wrong type deeper down, such as "tracks": "none" above, costs just that
    // record.
    for (const char* json : {"", "{", "[]", "42", R"({"bones": {}})", R"({"animations": []})",
                             R"({"bones": [], "animations": 3})"}) {
        EXPECT_FALSE(ArmatureData::parse(json, "x.ExportJson").has_value()) << json;
    }
}

TEST(ArmatureLibrary, RegistersByTheDescriptionsNameOrItsFileName) {
    testing_support::Harness harness{testing_support::Harness::ownFiles()};
    harness.dir().write("a/girl.ExportJson", kGirl);
    harness.dir().write("a/plain.ExportJson", R"({"bones": [{"name": "b"}]})");
    ArmatureLibrary& library = ArmatureLibrary::getInstance();
    // The test writes the descriptions but not the pictures and plists named here, and
    // registration must still succeed.
    EXPECT_TRUE(library.addArmatureFileInfo("a/girl0.png", "a/girl0.plist", "a/girl.ExportJson"));
    EXPECT_TRUE(library.addArmatureFileInfo("a/p.png", "a/p.plist", "a/plain.ExportJson"));
    ASSERT_NE(library.find("spacegirl"), nullptr);
    EXPECT_NE(library.find("plain"), nullptr) << "no name inside: the file's name";
    // The name inside the description wins, so the file's name is not registered as well.
    EXPECT_EQ(library.find("girl"), nullptr);

    // Taken before the second registration, so that a fresh reading of the file would show as a
    // different pointer.
    const auto first = library.find("spacegirl");
    EXPECT_TRUE(library.addArmatureFileInfo("a/girl0.png", "a/girl0.plist", "a/girl.ExportJson"));
    EXPECT_EQ(library.find("spacegirl"), first) << "a file registered again is not read again";
    // The library is a single shared instance, so the test empties it rather than leave its
    // entries to later tests.
    library.removeAll();
    EXPECT_FALSE(library.isRegistered("spacegirl"));
}
