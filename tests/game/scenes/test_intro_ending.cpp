// The intro and the ending: typing, ">>" at any time, "The End" only once the text is complete,
// and the music around the ending.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneFixture.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "scenes/C_ENDING.h"
#include "scenes/C_INTRO.h"

using hullcraft::C_ENDING;
using hullcraft::C_INTRO;
using hullcraft::SceneId;
using testing_support::Harness;

namespace {

class StoryTest : public scene_tests::SceneTest {
protected:
    StoryTest() {
        stubScene(SceneId::Game);
        store().setBoolForKey("effectsound", true);
        store().setBoolForKey("bgsound", true);
    }
    // The two iterators come from separate hostCalls() calls, so this relies on the harness
    // handing out the same container each time. The whole call must match, arguments included.
    bool called(const std::string& call) const {
        return std::find(h.hostCalls().begin(), h.hostCalls().end(), call) != h.hostCalls().end();
    }
};

TEST_F(StoryTest, TheIntroTypesItsStoryAndSkipsAtOnce) {
    h.run(C_INTRO::scene());
    C_INTRO* intro = layer<C_INTRO>();
    ASSERT_NE(intro, nullptr);
    h.stepSeconds(0.7f);
    const std::string& story = hullcraft::C_STATIC_CLASS::getInstance()->introData().text[0];
    const std::string shown = intro->getTextLabel()->getString();
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), story.size());
    EXPECT_EQ(story.compare(0, shown.size(), shown), 0) << "the start of the story";
    // Both sides are byte counts: size() counts bytes, and the helper turns "ten characters" into
    // the matching byte offset, so the check also holds for multi-byte letters.
    EXPECT_EQ(shown.size(), hullcraft::C_STATIC_CLASS::getNthChar_UTF8(story, 10))
        << "a letter every 0.07 s: ten in 0.7 s, not one every fifth frame";

    // Tapped while the story is still being typed, which is what shows that skipping need not wait
    // for the end.
    h.tap(centre(intro->getButtonMenu()->getChildren().front()));
    EXPECT_TRUE(store().getBoolForKey("intro"));
    EXPECT_TRUE(called("igawAdbrixFTE(Paid_IntroComplete)"));
    const auto played = h.effectsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/button2.wav"), 1);
    expectFadeTo(SceneId::Game, 0.5f);
}

TEST_F(StoryTest, TheIntroStopsTypingAtTheEndOfTheStory) {
    h.run(C_INTRO::scene());
    C_INTRO* intro = layer<C_INTRO>();
    const std::string& story = hullcraft::C_STATIC_CLASS::getInstance()->introData().text[0];
    // The limit only stops a hang: at 0.07 s a letter, 200 s is enough for about 2850 letters.
    ASSERT_TRUE(h.stepUntil([&] { return !intro->getWriter().isWriting(); }, 200.0f));
    EXPECT_EQ(intro->getTextLabel()->getString(), story);
    EXPECT_FALSE(intro->isScheduled(hullcraft::LetterWriter::kTimerKey));
}

TEST_F(StoryTest, TheEndingButtonComesOnlyAfterTheLastCharacter) {
    // Another track is playing before the scene starts, so finding the ending track afterwards
    // proves that the scene changed it.
    h.backend().audio().playMusic("sounds/mainbgsound.mp3", true);
    h.run(C_ENDING::scene());
    C_ENDING* ending = layer<C_ENDING>();
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(h.backend().audio().currentMusic(), "sounds/ending.mp3");
    EXPECT_TRUE(called("igawAdbrixFTE(Ending_Complete)"));

    const std::string& text = hullcraft::C_STATIC_CLASS::getInstance()->endingData().text[0];
    h.stepSeconds(2.0f);
    EXPECT_EQ(ending->getButtonMenu(), nullptr);
    // This is where the button will stand later; a tap there must not start a fade while the text
    // is incomplete.
    h.tap({h.winSize().width / 2, 90});
    EXPECT_EQ(fade(), nullptr) << "nothing to tap yet";

    // Allows 0.2 s per byte plus one second, so 300 bytes get 61 s. Multi-byte characters only
    // make the limit more generous.
    ASSERT_TRUE(h.stepUntil([&] { return ending->getButtonMenu() != nullptr; }, 0.2f * static_cast<float>(text.size()) + 1.0f));
    EXPECT_EQ(ending->getTextLabel()->getString(), text);
    h.step();
    auto* shadow = dynamic_cast<engine::Label*>(h.find(C_ENDING::kTextShadowName));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getString(), text) << "the shadow follows the story";
    const engine::Rect box = Harness::worldBox(ending->getTextLabel());
    const engine::Rect shadowBox = Harness::worldBox(shadow);
    // The shadow lies 2 points right and 2 down, with y growing upwards: a text box with left 100
    // and top 500 needs a shadow at 102 and 498.
    EXPECT_FLOAT_EQ(shadowBox.getMinX(), box.getMinX() + 2.0f);
    EXPECT_FLOAT_EQ(shadowBox.getMaxY(), box.getMaxY() - 2.0f);
    const engine::Node* plate = h.find(C_ENDING::kTextPlateName);
    ASSERT_NE(plate, nullptr);
    const engine::Rect plateBox = Harness::worldBox(plate);
    EXPECT_TRUE(plateBox.getMinX() < box.getMinX() && plateBox.getMaxX() > box.getMaxX() &&
                plateBox.getMinY() < box.getMinY() && plateBox.getMaxY() > box.getMaxY())
        << "the dim plate lies under the whole text";
    EXPECT_LT(plate->getLocalZOrder(), ending->getTextLabel()->getLocalZOrder());
    EXPECT_TRUE(h.showsText("The End"));
    h.tap(centre(ending->getButtonMenu()->getChildren().front()));
    expectFadeTo(SceneId::Game, 0.5f);
    EXPECT_EQ(h.backend().audio().currentMusic(), "sounds/mainbgsound.mp3") << "the main music is back";
}

// The letter has a nearly solid plate of its own between "The End" and the planet, which keeps
// to the sky above it on every design screen the game can choose.
TEST_F(StoryTest, TheEndingLetterSitsOnItsOwnPlateBelowThePlanet) {
    h.run(C_ENDING::scene());
    h.step();
    const engine::Node* plate = h.find(C_ENDING::kTextPlateName);
    ASSERT_NE(plate, nullptr);
    EXPECT_GE(plate->getOpacity(), 220) << "a plate that hides what lies behind the letter";
    const engine::Rect plateBox = Harness::worldBox(plate);
    EXPECT_GE(plateBox.getMinY(), C_ENDING::kLetterBottom - 0.5f) << "clear of the button at y = 90";
    const std::vector<engine::Node*> armatures =
        h.findAll([](engine::Node* n) { return dynamic_cast<engine::Armature*>(n) != nullptr; });
    // Exactly one armature is required, both to make front() valid and to be sure that it is the
    // planet.
    ASSERT_EQ(armatures.size(), 1u);
    const engine::Node* planet = armatures.front();
    // The reach shrinks with the planet: 200 at scale 0.5 is 100, so a planet at y 700 would take
    // up 600 to 800.
    const float reach = C_ENDING::kPlanetReach * planet->getScale();
    EXPECT_GE(planet->getPosition().y - reach, plateBox.getMaxY()) << "the planet stays above the letter";
    EXPECT_LE(planet->getPosition().y + reach, h.winSize().height + 0.5f) << "and on the screen";
}

}  // namespace
