#include <gtest/gtest.h>

#include <string>

#include "engine/text/LineBreak.h"

namespace engine {
namespace {

// Every character one unit wide, whatever its script.
int characters(const std::string& line) {
    int count = 0;
    for (const char c : line) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts code points:
        // "金" is three bytes and adds 1.
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    }
    return count;
}

struct Case {
    const char* name;
    std::string text;
    int width;
    std::string expected;
};

class LineBreakTest : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreakTest, BreaksAsExpected) {
    const Case& c = GetParam();
    EXPECT_EQ(LineBreak::wrap(c.text, c.width, characters), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakTest,
    ::testing::Values(
        Case{"FitsOnOneLine", "素顔を隠す、鏡の月。", 20, "素顔を隠す、鏡の月。"},
        Case{"BreaksBetweenIdeographs", "金色の空に金色の風", 5, "金色の空に\n金色の風"},
        // "。" alone at the start of the second line would be wrong: "風" comes down with it.
        Case{"FullStopTakesItsCharacterAlong", "金色の空に、金色の追い風。青い海", 12,
             "金色の空に、金色の追い\n風。青い海"},
        // A last line of one character and its mark reads as a stray: one more comes down.
        Case{"LastLineKeepsTwoCharacters", "金色の空に金色の風にら。", 5, "金色の空に\n金色の風\nにら。"},
        Case{"LastLineAfterAFullStopTakesOneMore", "金色の空に、金色の追い風。", 12,
             "金色の空に、金色の追\nい風。"},
        Case{"LastLineTakesAWholeWordAlong", "速度 boostだ。", 8, "速度\nboostだ。"},
        Case{"LastLineStaysWhenNothingIsLeftAbove", "金色だ。", 2, "金色\nだ。"},
        Case{"LastLineStaysInANarrowBox", "金色の空に金色の風にら。", 2,
             "金色\nの空\nに金\n色の\n風に\nら。"},
        // "暗黒星" is one word: the line ends before it rather than inside it.
        Case{"KanjiCompoundStaysTogether", "カーマンラインで、暗黒星が", 10, "カーマンラインで、\n暗黒星が"},
        Case{"KanjiCompoundTooLongIsCut", "あ暗黒星雲団が", 4, "あ暗黒星\n雲団が"},
        Case{"SmallKanaNeverStartsALine", "アイテムゲット", 5, "アイテム\nゲット"},
        Case{"KeepsItsOwnLineBreaks", "船長……\nやったね。", 20, "船長……\nやったね。"},
        Case{"SpacesBreakAndAreDropped", "ワープ 10回", 4, "ワープ\n10回"},
        Case{"LatinWordStaysWhole", "速度 boost です", 6, "速度\nboost\nです"},
        Case{"EnglishLeftToTheRenderer", "A long English line.", 5, "A long English line."},
        Case{"KoreanLeftToTheRenderer", "깊은 곳이 북적여요.", 4, "깊은 곳이 북적여요."},
        Case{"NoWidthNoChange", "金色の空。", 0, "金色の空。"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The label renderer keeps the lines of these texts as they are broken here.
TEST(LineBreak, BreaksTheLinesOfJapaneseAndChineseOnly) {
    EXPECT_TRUE(LineBreak::breaksLines("Speed boost 速度"));
    EXPECT_TRUE(LineBreak::breaksLines("ワープ"));
    EXPECT_FALSE(LineBreak::breaksLines("Travel speed"));
    EXPECT_FALSE(LineBreak::breaksLines("깊은 곳이 북적여요."));
    EXPECT_FALSE(LineBreak::breaksLines(""));
}

TEST(LineBreak, EveryLineFitsTheBox) {
    const std::string text = "炎火のように赤く光る巨星。ミラの笑顔が、少し大きくなった。「どこまでも」行こう！";
    // Starts at 2 because a closing mark may not open a line and needs room beside the character
    // it follows.
    for (int width = 2; width <= 14; ++width) {
        const std::string lines = LineBreak::wrap(text, width, characters);
        size_t start = 0;
        // After the last line start becomes size() + 1, which ends the loop; an empty last line is
        // still visited.
        while (start <= lines.size()) {
            size_t end = lines.find('\n', start);
            end = end == std::string::npos ? lines.size() : end;
            const std::string line = lines.substr(start, end - start);
            EXPECT_LE(characters(line), width) << line;
            EXPECT_FALSE(line.rfind("。", 0) == 0 || line.rfind("、", 0) == 0 || line.rfind("」", 0) == 0) << line;
            start = end + 1;
        }
    }
}

}  // namespace
}  // namespace engine
