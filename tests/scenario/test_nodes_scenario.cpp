// Plays a small screen built from the interactive nodes, headless: a scrolling list of buttons,
// a typed amount, a tap effect and a skeletal animation, all from fixture files written here.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/ArmatureLibrary.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureAnimation.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextField.h"
#include "support/Harness.h"
#include "support/LogCapture.h"
#include "support/TestPictures.h"

using namespace engine;

using testing_support::pngHeader;

namespace {

// Builds one screen from fixture files and plays it through in a single test. The Screen
// constructor writes the atlases, the effect and the skeleton into the harness's own folder,
// registers them, assembles the nodes and runs the scene. The test then taps, drags and types, and
// reads the outcome from the clicked rows, the nodes and the draw commands of the last frame. Its
// steps build on one another: scroll offset, clicks and animation time carry on from one to the
// next.
const char* kUiAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>btn_row.png</key><dict><key>frame</key><string>{{0,0},{200,80}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>ui.png</string></dict>
</dict></plist>)";

// At 100 particles a second for 0.2 s about 20 are emitted, under the cap of 30. Each lives 0.3 to
// 0.5 s, so an effect is over in roughly 0.7 s.
const char* kTouchEffect = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>textureFileName</key><string>touch.png</string>
  <key>duration</key><real>0.2</real>
  <key>maxParticles</key><integer>30</integer>
  <key>emissionRate</key><real>100</real>
  <key>particleLifespan</key><real>0.4</real>
  <key>particleLifespanVariance</key><real>0.1</real>
  <key>speed</key><real>120</real>
</dict></plist>)";

// Names no texture of its own; the picture is passed alongside when the armature is registered.
const char* kGirlAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>girl_body.png</key><dict><key>frame</key><string>{{0,0},{60,120}}</string></dict>
    <key>girl_arm.png</key><dict><key>frame</key><string>{{60,0},{16,50}}</string></dict>
  </dict>
</dict></plist>)";

// The arm turns about its top edge (anchorY 1), 30 right of and 30 above the body's origin. The
// animation lasts 48 frames at 24 a second, so 2 s, and begins and ends at rotation 0 so that the
// loop joins without a jump.
const char* kGirlAnimation = R"({
  "armature": "girl", "frameRate": 24,
  "bones": [
    { "name": "body", "frame": "girl_body.png", "x": 0, "y": 0, "z": 0 },
    { "name": "arm", "parent": "body", "frame": "girl_arm.png", "x": 30, "y": 30, "z": 1, "anchorY": 1 }
  ],
  "animations": [
    { "name": "idle", "duration": 48, "loop": true, "tracks": [
      { "bone": "arm", "keys": [ { "frame": 0, "rotation": 0 }, { "frame": 24, "rotation": 40 }, { "frame": 48, "rotation": 0 } ] } ] }
  ]
})";

// The list: a 300 x 400 view at (170, 500) onto twelve rows of 100, each button alone in its own
// non-swallowing menu behind the view in touch order, as the game's popups build their lists.
struct Screen {
    // Declared first, so it is constructed before the other members and destroyed after them. The
    // node pointers below are plain references into the scene and are not deleted here.
    testing_support::Harness harness{testing_support::Harness::ownFiles()};
    Scene* scene = nullptr;
    Node* effects = nullptr;
    ScrollView* list = nullptr;
    std::vector<MenuItemSprite*> rows;
    TextField* amount = nullptr;
    Armature* girl = nullptr;
    std::vector<int> clicked;

    Screen() {
        const session::TempDir& dir = harness.dir();
        dir.write("images/ui/ui.png", pngHeader(256, 128));
        dir.write("images/ui/ui.plist", kUiAtlas);
        dir.write("effect/touch.png", pngHeader(32, 32));
        dir.write("effect/touch.plist", kTouchEffect);
        dir.write("images/armature/girl/girl0.png", pngHeader(128, 128));
        dir.write("images/armature/girl/girl0.plist", kGirlAtlas);
        dir.write("images/armature/girl/girl.ExportJson", kGirlAnimation);
        // Frames must be registered before the rows are created, as these look theirs up by name.
        Director::getInstance()->getSpriteFrameCache().addSpriteFramesWithFile("images/ui/ui.plist");
        ArmatureLibrary::getInstance().addArmatureFileInfo("images/armature/girl/girl0.png",
                                                          "images/armature/girl/girl0.plist",
                                                          "images/armature/girl/girl.ExportJson");

        scene = Scene::create();
        // Twelve rows of 100 make the height of 1200. The alpha of 0 keeps the layer itself out of
        // the picture, and the quad count at the end of the test includes none for it.
        LayerColor* content = LayerColor::create({100, 255, 100, 0}, 300, 1200);
        for (int i = 0; i < 12; ++i) {
            // The callback captures this, so a Screen has to stay where it was constructed.
            MenuItemSprite* row = MenuItemSprite::create(Sprite::createWithSpriteFrameName("btn_row.png"),
                                                         [this](MenuItemSprite* sender) { onRow(sender); });
            row->setTag(i);
            Menu* menu = Menu::createWithItems({row});
            // Without this the button under the finger would keep the touch to itself and the list
            // could not be dragged from a row.
            menu->setSwallowTouches(false);
            menu->setTouchPriority(ScrollView::kDefaultTouchPriority + 6);
            // Centres each row in its band of 100, from the top down: row 0 at y 1150, row 11 at y
            // 50.
            menu->setPosition(150, 1150 - 100.0f * static_cast<float>(i));
            content->addChild(menu);
            rows.push_back(row);
        }
        list = ScrollView::create({300, 400}, content);
        list->setPosition(170, 500);
        // The top offset is 400 - 1200 = -800. Row 0 then has its centre at 500 - 800 + 1150 = 850
        // in the world, inside the view's 500 to 900.
        list->setContentOffset(list->getTopOffset());  // the container was made at (0, 0): its bottom
        scene->addChild(list);

        effects = Node::create();
        // The higher order draws the effects over the list.
        scene->addChild(effects, 10);

        amount = TextField::create("Amount", "fonts/NanumGothic.ttf", 28, {200, 35});
        amount->setPosition(320, 300);
        scene->addChild(amount);

        girl = Armature::create("girl");
        girl->setPosition(320, 150);
        girl->getAnimation()->play(0);
        scene->addChild(girl);
        harness.run(scene);
    }

    // A tapped row flashes a touch effect where it is.
    void onRow(MenuItemSprite* sender) {
        clicked.push_back(sender->getTag());
        ParticleSystem* spark = ParticleSystem::create("effect/touch.plist");
        // The test waits for this node's child count to fall to zero, which depends on effects
        // removing themselves.
        spark->setAutoRemoveOnFinish(true);
        const Rect box = sender->getWorldBoundingBox();
        // The box is in world coordinates; they serve as local ones because the effects node is
        // left at the scene's origin.
        spark->setPosition(box.getMidX(), box.getMidY());
        effects->addChild(spark);
    }

    // Worked out afresh on each call, so the point follows the row as the list scrolls.
    Vec2 centreOf(int row) const {
        const Rect box = testing_support::Harness::worldBox(rows[static_cast<size_t>(row)]);
        return {box.getMidX(), box.getMidY()};
    }
    // Judged by the centre alone: a row cut by the view's edge still counts while its middle is
    // inside.
    bool inView(int row) const { return list->getViewRectInWorld().containsPoint(centreOf(row)); }
    // Counts in the last drawn frame, so a change shows up only after a step. The blend mode
    // matters for quads only and is ignored for the clip commands.
    size_t count(DrawKind kind, BlendMode blend = BlendMode::Alpha) {
        const auto& commands = harness.backend().lastFrame().commands();
        return static_cast<size_t>(std::count_if(commands.begin(), commands.end(), [&](const DrawCommand& c) {
            return c.kind == kind && (kind != DrawKind::Quad || c.blend == blend);
        }));
    }
};

}  // namespace

TEST(NodesScenario, ScrollTapTypeAndWatch) {
    Screen s;
    // At the start the list shows its top: rows 0 to 3.
    for (int row = 0; row < 12; ++row) {
        // Row 3 has its centre at y 550, inside the view, and row 4 at 450, just below its edge at
        // 500.
        EXPECT_EQ(s.inView(row), row < 4) << "row " << row;
    }
    EXPECT_EQ(s.count(DrawKind::ClipPush), 2u) << "the list and the field clip what they hold";
    EXPECT_EQ(s.count(DrawKind::ClipPop), 2u);

    s.harness.tap(s.centreOf(1));
    EXPECT_EQ(s.clicked, (std::vector<int>{1}));
    EXPECT_EQ(s.effects->getChildrenCount(), 1u);
    s.harness.step(2);
    EXPECT_GT(s.count(DrawKind::Quad, BlendMode::Additive), 0u) << "the touch effect sparkles";

    // Drag the list up by 300 points, starting on row 3: it scrolls, and row 3, carried along
    // under the finger, does not fire. Slowly, so the list does not glide on after the lift.
    const Vec2 start = s.centreOf(3);
    // Thirty steps of 10 points each.
    s.harness.drag(start, start + Vec2{0, 300}, 30);
    EXPECT_EQ(s.clicked, (std::vector<int>{1}));
    // The drag threshold is used up before the list starts to move, so the content travels that
    // much less than the finger.
    EXPECT_EQ(s.list->getContentOffset().y, -800 + 300 - ScrollView::kDefaultDragThreshold);
    EXPECT_FALSE(s.inView(2));
    // Row 6 has moved from y 250 to 550 less the threshold. The tap below needs it visible, hence
    // the assertion.
    ASSERT_TRUE(s.inView(6));
    EXPECT_FALSE(s.inView(7));

    s.harness.tap(s.centreOf(6));
    s.harness.tap(s.centreOf(7));  // below the view: hidden, untouchable
    EXPECT_EQ(s.clicked, (std::vector<int>{1, 6}));

    // Every effect removes itself once its sparks are gone.
    EXPECT_TRUE(s.harness.stepUntil([&] { return s.effects->getChildrenCount() == 0; }, 2.0f));
    EXPECT_EQ(s.count(DrawKind::Quad, BlendMode::Additive), 0u);

    // Type an amount in Korean with an emoji, and take the emoji back.
    EXPECT_TRUE(s.harness.showsText("Amount"));
    EXPECT_FALSE(s.harness.type("12")) << "nothing is typed before the field has the keyboard";
    s.amount->attachWithKeyboard();
    EXPECT_TRUE(s.harness.backend().isTextInputActive());
    s.harness.type("점수 99");
    s.harness.type("🚀");
    EXPECT_TRUE(s.harness.showsText("점수 99🚀"));
    // One backspace must remove the whole emoji, which takes four bytes in UTF-8, and not just its
    // last byte.
    s.harness.backspace();
    EXPECT_TRUE(s.harness.showsText("점수 99"));
    // Counted in characters, not bytes: two Korean syllables, a space and two digits make 5,
    // though they fill 9 bytes in UTF-8.
    EXPECT_EQ(s.amount->getCharacterCount(), 5u);

    // The guide keeps waving her arm, looping for ever.
    ArmatureAnimation* wave = s.girl->getAnimation();
    EXPECT_TRUE(wave->isPlaying());
    s.harness.stepSeconds(0.5f);
    // Bone 1 is the arm, the second in the file. Its rotation is above zero everywhere in the loop
    // except where the loop joins.
    EXPECT_GT(wave->poseOf(1).rotation, 0.0f);
    s.harness.stepSeconds(10.0f);
    EXPECT_TRUE(wave->isPlaying());
    // Ten seconds are 240 frames, five full loops, so the frame number must have wrapped back
    // below 48.
    EXPECT_LT(wave->getCurrentFrame(), 48.0f);
    const Rect girlBox = testing_support::Harness::worldBox(s.girl);
    // The body spans x -30 to 30 and the arm, 16 wide about x 30, spans 22 to 38; together that is
    // -30 to 38, or 68. The arm's height lies within the body's 120.
    EXPECT_EQ(girlBox.size, (Size{68, 120})) << "the body and the arm reaching past its right edge";
    EXPECT_EQ(s.count(DrawKind::Quad), 12u + 2u) << "every row (the list's clip hides the outside ones) and two bones";
}
