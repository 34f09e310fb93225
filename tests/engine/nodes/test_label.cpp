/*
 * Checks when a label measures its text and what it hands to the renderer. The drawing tests put a
 * label in a running scene and read the draw list of the backend's last frame. A text command
 * points to its text and style, so the last test keeps copies of a frame and then destroys the
 * label behind them.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "support/Harness.h"

using namespace engine;

TEST(Label, SettingTheSameTextAgainCostsNoMeasuring) {
    testing_support::Harness harness;
    Label* label = Label::create("0", "fonts/Expansivabold.ttf", 20);
    // Read after create, so only the changes below count: the first setString replaces "0" and
    // measures once, the other 99 find the same text.
    const uint64_t measured = label->getMeasureCount();
    for (int i = 0; i < 100; ++i) {
        label->setString("1,234");
    }
    EXPECT_EQ(label->getMeasureCount(), measured + 1);
}

TEST(Label, SizeFollowsTextUnlessDimensionsAreGiven) {
    testing_support::Harness harness;
    Label* free = Label::create("abc", "", 20);
    Label* wide = Label::create("abcdef", "", 20);
    Label* boxed = Label::create("a long text that wraps", "", 20, {100, 80}, TextHAlign::Center, TextVAlign::Center);
    EXPECT_GT(wide->getContentSize().width, free->getContentSize().width);
    EXPECT_EQ(boxed->getContentSize(), (Size{100, 80}));
    // Both lines hold the same three letters, so the width stays that of one line and only the
    // height grows.
    Label* twoLines = Label::create("abc\nabc", "", 20);
    EXPECT_EQ(twoLines->getContentSize().width, free->getContentSize().width);
    EXPECT_GT(twoLines->getContentSize().height, free->getContentSize().height);
}

TEST(Label, DrawsItsTextWithStyleAndColour) {
    testing_support::Harness harness;
    Scene* scene = Scene::create();
    Label* label = Label::create("Sector 1", "fonts/Expansivabold.ttf", 24);
    label->setColor({0, 255, 255});
    scene->addChild(label);
    harness.run(scene);
    const auto& commands = harness.backend().lastFrame().commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawKind::Text);
    ASSERT_NE(commands[0].text, nullptr);
    ASSERT_NE(commands[0].style, nullptr);
    EXPECT_EQ(*commands[0].text, "Sector 1");
    EXPECT_EQ(commands[0].style->font, "fonts/Expansivabold.ttf");
    EXPECT_EQ(commands[0].color, (Color4B{0, 255, 255, 255}));
    EXPECT_TRUE(harness.showsText("Sector 1"));
}

// The frame's list points at the label's text; a kept copy must not follow later changes or die
// with the label.
TEST(Label, AKeptFrameKeepsTheTextItDrewAfterTheLabelChangesAndGoes) {
    testing_support::Harness harness;
    Scene* scene = Scene::create();
    Label* label = Label::create("Sector 1", "fonts/Expansivabold.ttf", 24);
    scene->addChild(label);
    harness.run(scene);
    // Copy construction here and copy assignment below are separate paths, and each has to take
    // its own copy of the text.
    const DrawList kept = harness.backend().lastFrame();
    DrawList copied;
    copied = kept;
    label->setString("Sector 2 and a text too long for any small-string buffer");
    label->removeFromParent();
    harness.step();
    // Draining lets go of objects the pool still holds, so a list that pointed into the label
    // would now read freed memory.
    AutoreleasePool::drain();
    // The cast gives both entries the type const DrawList*; without it the type of the braced list
    // cannot be deduced.
    for (const DrawList* list : {&kept, static_cast<const DrawList*>(&copied)}) {
        ASSERT_EQ(list->size(), 1u);
        const DrawCommand& command = list->commands()[0];
        ASSERT_NE(command.text, nullptr);
        ASSERT_NE(command.style, nullptr);
        EXPECT_EQ(*command.text, "Sector 1");
        EXPECT_EQ(command.style->font, "fonts/Expansivabold.ttf");
        EXPECT_EQ(command.style->fontSize, 24.0f);
    }
    // The empty frame shows that the label really left the scene and that the kept lists are not
    // views of the backend's latest frame.
    EXPECT_EQ(harness.backend().lastFrame().size(), 0u);
}
