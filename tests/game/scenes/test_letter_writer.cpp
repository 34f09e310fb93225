// The letter-by-letter writing of the intro and the ending, and the scrolling two-copy background.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "scenes/LetterWriter.h"
#include "scenes/ScrollingBackground.h"

using hullcraft::LetterWriter;
using hullcraft::ScrollingBackground;

namespace {

// The writer puts its timer on m_owner and its text into m_label. The scene is running, so
// stepping the harness fires that timer, while tests that need exact steps call writeLetter()
// themselves.
class LetterWriterTest : public scene_tests::SceneTest {
protected:
    LetterWriterTest() {
        engine::Scene* scene = engine::Scene::create();
        m_label = engine::Label::create("", "", 20);
        scene->addChild(m_label);
        h.run(scene);
        m_owner = scene;
    }
    engine::Node* m_owner = nullptr;
    engine::Label* m_label = nullptr;
    LetterWriter m_writer;
};

TEST_F(LetterWriterTest, TenAsciiLettersTakeTenStepsThenTheTimerStops) {
    m_writer.start(m_owner, m_label, "abcdefghij", 0.07f);
    // No frame is stepped here, so the timer adds nothing and each call accounts for one letter:
    // after step 3 the label reads "abc". Nine letters still count as writing; the tenth ends it.
    for (int i = 1; i <= 9; ++i) {
        m_writer.writeLetter();
        EXPECT_EQ(m_label->getString(), std::string("abcdefghij").substr(0, static_cast<size_t>(i))) << "step " << i;
    }
    EXPECT_TRUE(m_writer.isWriting());
    m_writer.writeLetter();
    EXPECT_EQ(m_label->getString(), "abcdefghij");
    EXPECT_FALSE(m_writer.isWriting());
    EXPECT_FALSE(m_owner->isScheduled(LetterWriter::kTimerKey));
    // Finishing clears the writer's own progress, while the label keeps the full text.
    EXPECT_EQ(m_writer.getCounter(), 0);
    EXPECT_TRUE(m_writer.getShownText().empty());
}

TEST_F(LetterWriterTest, TheTimerTypesTenLettersInUnderASecond) {
    // One letter every 0.07 s, rounded up to whole frames.
    m_writer.start(m_owner, m_label, "abcdefghij", 0.07f);
    // Ten letters need at least 0.70 s, so the text cannot be complete at 0.65 s. By 0.90 s each
    // letter has had 0.09 s, which leaves room for the rounding to frames.
    h.stepSeconds(0.65f);
    EXPECT_TRUE(m_writer.isWriting()) << m_label->getString();
    h.stepSeconds(0.25f);
    EXPECT_EQ(m_label->getString(), "abcdefghij");
    EXPECT_FALSE(m_owner->isScheduled(LetterWriter::kTimerKey));
}

TEST_F(LetterWriterTest, AWholeCharacterIsAddedInOneStep) {
    struct Case {
        const char* text;
        const char* afterOneStep;
    };
    // These first characters take two to four bytes in UTF-8, and adding single bytes would show a
    // broken one. Each case also restarts the writer before the previous text is finished, so
    // start() must drop the old progress.
    for (auto [text, first] : {Case{"한글", "한"}, Case{"日本", "日"}, Case{"é!", "é"}, Case{"\xF0\x9F\x9A\x80 go", "\xF0\x9F\x9A\x80"}}) {
        m_writer.start(m_owner, m_label, text, 0.07f);
        m_writer.writeLetter();
        EXPECT_EQ(m_label->getString(), first) << "text " << text;
    }
}

TEST_F(LetterWriterTest, AnEmptyTextEndsAtTheFirstStep) {
    int finished = 0;
    // The callback does not run inside start(), even with nothing to write; it waits for the first
    // tick at 0.2 s.
    m_writer.start(m_owner, m_label, "", 0.2f, [&] { ++finished; });
    EXPECT_EQ(finished, 0);
    h.stepSeconds(0.25f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(m_writer.isWriting());
    h.stepSeconds(1.0f);
    EXPECT_EQ(finished, 1) << "the end is announced once";
}

TEST_F(LetterWriterTest, TheTypedLinesStayInPlaceWhileTheRestComesIn) {
    m_writer.start(m_owner, m_label, "first line\nsecond, longer line", 0.07f);
    // Measured before any letter is written: start() already gives the label the size of the whole
    // text, so lines do not shift as letters arrive.
    const engine::Size box = m_label->getContentSize();
    m_writer.writeLetter();
    EXPECT_EQ(m_label->getContentSize(), box);
    EXPECT_GT(box.height, 20.0f) << "sized for both lines";
}

TEST_F(LetterWriterTest, TheBackgroundCopiesScrollDownAndComeBackOnTop) {
    ScrollingBackground* background = ScrollingBackground::create("images/bg/bg_06.jpg");
    m_owner->addChild(background);
    const engine::Size win = h.winSize();
    EXPECT_FLOAT_EQ(background->first()->getPositionY(), win.height / 2);
    // The centres are the height less 2 apart: with a height of 800 they start at 400 and 1198.
    EXPECT_FLOAT_EQ(background->second()->getPositionY(), win.height * 1.5f - 2);
    h.stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(background->first()->getPositionY(), win.height / 2) << "still until started";

    background->startScrolling(10.0f);
    h.stepSeconds(5.0f);
    // Ten seconds move a copy by about one height, so after five the first centre has dropped from
    // half the height to about 0.
    EXPECT_NEAR(background->first()->getPositionY(), 0.0f, 1.0f);
    // At 10.5 s in total the first copy would be wholly below the bottom, so it has moved above
    // the second: with a height of 800, to about 1156 over 358.
    h.stepSeconds(5.5f);
    // The first copy went past the bottom and is back on top, overlapping the second.
    EXPECT_GT(background->first()->getPositionY(), background->second()->getPositionY());
    const float apart = background->first()->getPositionY() - background->second()->getPositionY();
    EXPECT_NEAR(apart, win.height - 2, 0.01f) << "the copies still overlap by 2 points";
}

}  // namespace
