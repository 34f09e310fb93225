/*
 * Takes skeletal armatures from their files to the drawn frame. The Fixture writes a picture
 * header, an atlas and a bone description into the harness's directory, registers them with
 * ArmatureLibrary and runs a scene. The order matters: files are written before they are
 * registered, and registered before an armature is created by name. Tests then step game frames
 * and read the result either as a bone's pose from the animation or as quads from the backend's
 * last frame. Broken or unregistered descriptions go through the same path to check the fallbacks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NodeFixtures.h"
#include "engine/assets/ArmatureData.h"
#include "engine/assets/ArmatureLibrary.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureAnimation.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Each frame is x, y, width and height within the 128 x 64 picture: the body takes x 0..40, the
// arm 40..50 and the head 50..70. These rectangles return as the source of the drawn quads, and
// their sizes are the sizes of the bones.
const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>robot_body.png</key><dict><key>frame</key><string>{{0,0},{40,60}}</string></dict>
    <key>robot_arm.png</key><dict><key>frame</key><string>{{40,0},{10,30}}</string></dict>
    <key>robot_head.png</key><dict><key>frame</key><string>{{50,0},{20,20}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>robot0.png</string></dict>
</dict></plist>)";

// Body 40 x 60 centred on the origin, the head on top of it, an arm hanging from its right
// shoulder by its top edge. Animation 0 swings the arm for ever; 1 raises the head once; 2 turns
// the whole body.
const char* kRobot = R"({
  "armature": "robot", "frameRate": 24,
  "bones": [
    { "name": "arm",  "parent": "body", "frame": "robot_arm.png",  "x": 15, "y": 10, "z": 2, "anchorX": 0.5, "anchorY": 1 },
    { "name": "body", "parent": "",     "frame": "robot_body.png", "x": 0,  "y": 0,  "z": 0 },
    { "name": "head", "parent": "body", "frame": "robot_head.png", "x": 0,  "y": 40, "z": 1 }
  ],
  "animations": [
    { "name": "swing", "duration": 24, "loop": true, "tracks": [
      { "bone": "arm", "keys": [ { "frame": 0, "rotation": 0 }, { "frame": 12, "rotation": 90 }, { "frame": 24, "rotation": 0 } ] } ] },
    { "name": "nod", "duration": 12, "loop": false, "tracks": [
      { "bone": "head", "keys": [ { "frame": 0, "y": 0 }, { "frame": 12, "y": 12, "opacity": 128 } ] } ] },
    { "name": "turn", "duration": 24, "loop": false, "tracks": [
      { "bone": "body", "keys": [ { "frame": 0, "rotation": 0 }, { "frame": 24, "rotation": 90 } ] } ] }
  ]
})";

struct Fixture {
    testing_support::Harness harness{testing_support::Harness::ownFiles()};
    Scene* scene = Scene::create();
    Fixture() {
        harness.dir().write("images/armature/robot/robot0.png", node_fixtures::pngHeader(128, 64));
        harness.dir().write("images/armature/robot/robot0.plist", kAtlas);
        harness.dir().write("images/armature/robot/robot.ExportJson", kRobot);
        EXPECT_TRUE(ArmatureLibrary::getInstance().addArmatureFileInfo("images/armature/robot/robot0.png",
                                                                       "images/armature/robot/robot0.plist",
                                                                       "images/armature/robot/robot.ExportJson"));
        harness.run(scene);
    }
    // Places each armature's origin at (300, 400), so expected world positions are that point plus
    // a bone's offset. The body's left edge at -20, for example, is drawn at 280.
    Armature* add(const std::string& name = "robot") {
        Armature* armature = Armature::create(name);
        armature->setPosition(300, 400);
        scene->addChild(armature);
        return armature;
    }
    // The pointers refer to commands held by the backend's last frame, so fetch them again after
    // stepping.
    std::vector<const DrawCommand*> quads() {
        std::vector<const DrawCommand*> result;
        for (const DrawCommand& c : harness.backend().lastFrame().commands()) {
            if (c.kind == DrawKind::Quad) {
                result.push_back(&c);
            }
        }
        return result;
    }
    // poseOf takes a bone's index, which is looked up by name here because the description lists
    // the arm before its parent, in neither hierarchy nor draw order.
    static int bone(const std::string& name) { return ArmatureLibrary::getInstance().find("robot")->findBone(name); }
};

}  // namespace

TEST(Armature, SizeAndAnchorComeFromTheSetupPose) {
    Fixture f;
    Armature* robot = f.add();
    // Body x -20..20, y -30..30; head y 30..50; arm x 10..20, y -20..10.
    EXPECT_EQ(robot->getContentSize(), (Size{40, 80}));
    // The union of the bones is x -20..20 and y -30..50. The origin therefore lies 20/40 = 0.5
    // across and 30/80 = 0.375 up, and the box starts at 300 - 20 = 280 and 400 - 30 = 370.
    EXPECT_EQ(robot->getAnchorPoint(), (Vec2{0.5f, 0.375f}));
    EXPECT_EQ(robot->getBoundingBox(), (Rect{280, 370, 40, 80}));
    EXPECT_EQ(robot->getBoneCount(), 3u);
    EXPECT_TRUE(robot->isLoaded());
}

TEST(Armature, DrawsItsBonesInZOrderFromTheirFrames) {
    Fixture f;
    f.add();
    f.harness.step();
    const auto quads = f.quads();
    ASSERT_EQ(quads.size(), 3u);
    struct Want {
        Rect source;
        Vec2 bottomLeft;  // world
    };
    // The head is centred 40 above the origin, so its corner is (300 - 10, 400 + 30). The arm
    // hangs by the middle of its top edge from (15, 10), so its corner is (300 + 15 - 5, 400 + 10
    // - 30) = (310, 380).
    const Want want[] = {{{0, 0, 40, 60}, {280, 370}},   // body, z 0
                         {{50, 0, 20, 20}, {290, 430}},  // head, z 1
                         {{40, 0, 10, 30}, {310, 380}}}; // arm, z 2
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(quads[i]->source, want[i].source) << "quad " << i;
        EXPECT_EQ(quads[i]->size, want[i].source.size) << "quad " << i;
        EXPECT_EQ(quads[i]->transform.apply({0, 0}), want[i].bottomLeft) << "quad " << i;
        EXPECT_NE(quads[i]->texture, 0u);
        EXPECT_FALSE(quads[i]->placeholder);
    }
}

TEST(Armature, ALoopingAnimationGoesRoundAndRound) {
    Fixture f;
    Armature* robot = f.add();
    robot->getAnimation()->play(0);
    struct Case {
        int frames;  // at 60 a second: 2.5 game frames per animation frame
        float rotation;
    };
    int stepped = 0;
    // Frame counts are totals from the start, so each pass steps only the difference. 15 game
    // frames are 6 animation frames, halfway to the 90 degrees at frame 12, hence 45. 60 game
    // frames are 24, where the loop is back at 0, and 150 are 60, which is two rounds plus 12 and
    // gives 90 again.
    for (const Case& c : {Case{15, 45}, Case{30, 90}, Case{60, 0}, Case{75, 45}, Case{150, 90}}) {
        f.harness.step(c.frames - stepped);
        stepped = c.frames;
        EXPECT_NEAR(robot->getAnimation()->poseOf(Fixture::bone("arm")).rotation, c.rotation, 0.01) << c.frames;
        EXPECT_TRUE(robot->getAnimation()->isPlaying());
    }
}

TEST(Armature, AnAnimationThatDoesNotLoopHoldsItsLastFrame) {
    Fixture f;
    Armature* robot = f.add();
    robot->play(1);
    // Two seconds are 48 animation frames, far past the 12 of this animation, so the time has to
    // stop at the last key instead of running on.
    f.harness.stepSeconds(2.0f);
    ArmatureAnimation* animation = robot->getAnimation();
    EXPECT_TRUE(animation->isComplete());
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->getCurrentFrame(), 12.0f);
    EXPECT_EQ(animation->poseOf(Fixture::bone("head")).offset, (Vec2{0, 12}));
    const auto quads = f.quads();
    ASSERT_EQ(quads.size(), 3u);
    // Quad 1 is the head, by z order. Its corner was at y 430 in the setup pose, and the last key
    // adds 12.
    EXPECT_EQ(quads[1]->transform.apply({0, 0}), (Vec2{290, 442})) << "the head stays raised";
    EXPECT_EQ(quads[1]->color.a, 128);
}

TEST(Armature, ChildBonesFollowTheirParent) {
    Fixture f;
    Armature* robot = f.add();
    robot->play(2);
    f.harness.stepSeconds(2.0f);
    // The arm hangs from (15, 10) of the body; turned 90 degrees clockwise that is (10, -15).
    const auto quads = f.quads();
    ASSERT_EQ(quads.size(), 3u);
    // (5, 30) is the middle of the top edge of the 10 x 30 arm, the point by which it hangs. Only
    // the body has a track here, so the arm moves purely through its parent.
    const Vec2 shoulder = quads[2]->transform.apply({5, 30});
    const Vec2 origin{300, 400};
    EXPECT_NEAR(shoulder.x - origin.x, 10, 1e-3);
    EXPECT_NEAR(shoulder.y - origin.y, -15, 1e-3);
}

TEST(Armature, PlayingAnIndexOutOfRangeIsIgnoredWithALogLine) {
    Fixture f;
    Armature* robot = f.add();
    robot->play(0);
    f.harness.step(10);
    const float frame = robot->getAnimation()->getCurrentFrame();
    node_fixtures::LogCapture log;
    // The robot has animations 0 to 2, so 3 is the first index past the end. A refused call must
    // neither restart nor stop the one that is playing, and each of the three calls writes its own
    // line.
    for (int index : {3, -1, 1000}) {
        robot->play(index);
        EXPECT_EQ(robot->getAnimation()->getCurrentIndex(), 0) << index;
        EXPECT_EQ(robot->getAnimation()->getCurrentFrame(), frame) << index;
    }
    EXPECT_EQ(log.countContaining("robot has no animation"), 3u);
}

TEST(Armature, AMissingOrMalformedDescriptionGivesAnArmatureThatDrawsNothing) {
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no file
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"not json", "{\"bones\": ["}, Case{"a list", "[1, 2]"},
                          Case{"bones not a list", R"({"armature": "ghost", "bones": 5})"},
                          Case{"animations not a list", R"({"armature": "ghost", "bones": [], "animations": {}})"}}) {
        // Every case uses the same ghost path with a new fixture, and each expects its own log
        // line. What the library remembers of a failed file must therefore not last from one
        // fixture to the next.
        Fixture f;
        node_fixtures::LogCapture log;
        if (c.contents != nullptr) {
            f.harness.dir().write("images/armature/ghost/ghost.ExportJson", c.contents);
        }
        // The second attempt must fail again, but without a second log line.
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_FALSE(ArmatureLibrary::getInstance().addArmatureFileInfo(
                "images/armature/ghost/ghost0.png", "images/armature/ghost/ghost0.plist",
                "images/armature/ghost/ghost.ExportJson"))
                << c.name;
        }
        EXPECT_EQ(log.countContaining("ghost.ExportJson"), 1u) << c.name << ": logged once";
        Armature* ghost = f.add("ghost");
        // A second armature of the same name checks that the "unusable" line is also written once,
        // not per armature.
        f.add("ghost");
        EXPECT_FALSE(ghost->isLoaded()) << c.name;
        // An armature without usable data still has a size, 100 x 100 around its origin, so its
        // box starts at (300 - 50, 400 - 50).
        EXPECT_EQ(ghost->getContentSize(), (Size{100, 100})) << c.name;
        EXPECT_EQ(ghost->getBoundingBox(), (Rect{250, 350, 100, 100})) << c.name;
        ghost->play(0);
        f.harness.step();
        EXPECT_TRUE(f.quads().empty()) << c.name;
        EXPECT_EQ(log.countContaining("skeletal animation ghost is unusable"), 1u) << c.name;
    }
    Fixture f;
    node_fixtures::LogCapture log;
    // A name that was never registered gets the same fallback size but a different message from
    // one whose description failed to load.
    Armature* nobody = f.add("nobody");
    EXPECT_EQ(nobody->getContentSize(), (Size{100, 100}));
    EXPECT_EQ(log.countContaining("skeletal animation nobody is not registered"), 1u);
}

TEST(Armature, AMissingFrameIsDrawnAsAPlaceholder) {
    Fixture f;
    // The description itself is valid, but its only bone names a frame that the robot's atlas
    // lacks. Unlike an unusable armature, this one draws a quad, marked as a placeholder and
    // counted as 64 x 64.
    f.harness.dir().write("images/armature/odd/odd.ExportJson",
                          R"({"armature": "odd", "bones": [{"name": "b", "frame": "odd_nothing.png"}]})");
    ArmatureLibrary::getInstance().addArmatureFileInfo("images/armature/robot/robot0.png",
                                                      "images/armature/robot/robot0.plist",
                                                      "images/armature/odd/odd.ExportJson");
    Armature* odd = f.add("odd");
    f.harness.step();
    EXPECT_EQ(odd->getContentSize(), (Size{64, 64}));
    const auto quads = f.quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(quads[0]->placeholder);
}
