/*
 * Checks which font file is picked for a font name, a language and a text. The fixture points the
 * shared FileUtils search path at a temporary directory of its own, so a game font is found there
 * just when the test has written one. The path from resolve() is then compared with systemFont(),
 * matched by file name or passed to covers(). The expected names need the DejaVu and Nanum fonts
 * to be installed where the tests run.
 */
#include "engine/backend/sdl/FontResolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "session/TempDir.h"

namespace {

using engine::DeviceLanguage;
using engine::FontResolver;

// Drops the directory, since system fonts are installed in different places on different machines.
std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

class FontResolverTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance().setSearchPaths({m_dir.path()}); }
    // FileUtils is one shared instance that outlives the fixture, so without this it would go on
    // searching this test's directory.
    void TearDown() override { engine::FileUtils::getInstance().setSearchPaths({}); }

    // Puts a copy of a system font under the search path as `name`.
    std::string installFont(const std::string& name, const std::string& systemPath) {
        std::ifstream in(systemPath, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // If the system font can't be read, the copy is an empty file. The returned path is the
        // one that resolve() is expected to give back.
        return m_dir.write(name, bytes.str());
    }

    session::TempDir m_dir;
    FontResolver m_fonts;
};

TEST_F(FontResolverTest, DefaultFontFollowsTheLanguageAndCoversItsScript) {
    struct Case {
        int language;
        const char* sample;  // text in the language's own script
    };
    for (auto [language, sample] : {Case{DeviceLanguage::Korean, "우주 여행"}, Case{DeviceLanguage::Japanese, "宇宙の旅・ロケット"},
                                    Case{DeviceLanguage::English, "Space travel"}}) {
        const std::string path = m_fonts.resolve("", language, sample);
        ASSERT_FALSE(path.empty()) << "language " << language;
        EXPECT_TRUE(m_fonts.covers(path, sample)) << "language " << language << " chose " << path;
        EXPECT_EQ(path, m_fonts.systemFont(language, false)) << "language " << language;
    }
    EXPECT_NE(fileName(m_fonts.systemFont(DeviceLanguage::English, false)).find("DejaVuSans"), std::string::npos);
    EXPECT_NE(fileName(m_fonts.systemFont(DeviceLanguage::Korean, false)).find("Nanum"), std::string::npos);
}

// resolve() gives one file for the whole text, so "Rank 계급" needs a font with both Latin and
// Hangul. The test asks for coverage and leaves open which font is chosen.
TEST_F(FontResolverTest, TextOutsideTheFontFallsBackToOneThatHasItsGlyphs) {
    struct Case {
        int language;
        const char* text;
    };
    for (auto [language, text] : {Case{DeviceLanguage::English, "Rank 계급"}, Case{DeviceLanguage::English, "ランキング"},
                                  Case{DeviceLanguage::Korean, "ひらがなとカタカナ"}, Case{DeviceLanguage::Japanese, "기체 엔진"}}) {
        const std::string path = m_fonts.resolve("", language, text);
        EXPECT_TRUE(m_fonts.covers(path, text)) << "language " << language << " text " << text << " chose " << path;
    }
}

TEST_F(FontResolverTest, GameFontFileUnderTheSearchPathsWinsWhenItHasTheGlyphs) {
    // The game's file name gets the bytes of the bold Latin system font, so its glyphs are known.
    // "LEVEL 10" still picks it when the language is Korean: the glyphs the text needs decide, not
    // the language.
    const std::string latin = m_fonts.systemFont(DeviceLanguage::English, true);
    const std::string installed = installFont("fonts/Expansivabold.ttf", latin);
    EXPECT_EQ(m_fonts.resolve("fonts/Expansivabold.ttf", DeviceLanguage::English, "HULLCRAFT 1,234"), installed);
    EXPECT_EQ(m_fonts.resolve("fonts/Expansivabold.ttf", DeviceLanguage::Korean, "LEVEL 10"), installed);
    // The copied Latin font has no Hangul: the label still gets a font that draws it.
    const std::string korean = m_fonts.resolve("fonts/Expansivabold.ttf", DeviceLanguage::Korean, "계급 10");
    EXPECT_NE(korean, installed);
    EXPECT_TRUE(m_fonts.covers(korean, "계급 10")) << korean;
}

TEST_F(FontResolverTest, FontNamedByAPatternIsTheSystemFontFontconfigMatches) {
    struct Case {
        const char* name;
        const char* pattern;
        int language;
        const char* text;
        const char* file;  // part of the matched file's name
    };
    for (auto c : {Case{"fonts/Expansivabold.ttf", "DejaVu Sans:bold\n", DeviceLanguage::English, "HULLCRAFT 1,234",
                        "DejaVuSans-Bold"},
                   Case{"fonts/DaumSemiBold.ttf", "NanumGothic:bold", DeviceLanguage::Korean, "계급 10", "NanumGothicBold"}}) {
        // Only the pattern is written, beside the place where the font file would be. The first
        // pattern ends in a line break and the second doesn't, and both have to match.
        m_dir.write(std::string(c.name) + ".fcpattern", c.pattern);
        std::vector<std::string> warnings;
        // The sink refers to warnings, which lives for one pass of the loop, so the previous sink
        // must be back before the pass ends.
        auto previous = engine::Log::setSink([&warnings](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Warning) {
                warnings.push_back(line);
            }
        });
        const std::string path = m_fonts.resolve(c.name, c.language, c.text);
        engine::Log::setSink(previous);
        EXPECT_NE(fileName(path).find(c.file), std::string::npos) << c.name << " chose " << path;
        // The message is put together only on failure, when warnings has at least one entry, so
        // front() isn't called on an empty vector.
        EXPECT_TRUE(warnings.empty()) << c.name << ": " << warnings.front();
    }
    // A Latin design font asked for Hangul still ends on a font that draws it.
    const std::string korean = m_fonts.resolve("fonts/Expansivabold.ttf", DeviceLanguage::Korean, "계급 10");
    EXPECT_TRUE(m_fonts.covers(korean, "계급 10")) << korean;
}

// The weight of the fallback follows the name that was asked for: DaumSemiBold ends on the bold
// Korean face, while broken.ttf, with no "bold" in its name, ends on the regular English one.
TEST_F(FontResolverTest, MissingOrBrokenFontFileFallsBackToTheSystemFont) {
    EXPECT_EQ(m_fonts.resolve("fonts/DaumSemiBold.ttf", DeviceLanguage::Korean, "안녕"),
              m_fonts.systemFont(DeviceLanguage::Korean, true));
    m_dir.write("fonts/broken.ttf", "not a font at all");
    EXPECT_EQ(m_fonts.resolve("fonts/broken.ttf", DeviceLanguage::English, "Hello"),
              m_fonts.systemFont(DeviceLanguage::English, false));
}

// Upper and lower case both count: "bold" in Expansivabold and "Bold" in DaumSemiBold. The last
// check shows that the name sets the weight even when no such file exists.
TEST_F(FontResolverTest, BoldNamesAskForABoldFace) {
    struct Case {
        const char* name;
        bool bold;
    };
    for (auto [name, bold] : {Case{"fonts/Expansivabold.ttf", true}, Case{"fonts/DaumSemiBold.ttf", true},
                              Case{"fonts/Plain.ttf", false}, Case{"", false}}) {
        EXPECT_EQ(FontResolver::looksBold(name), bold) << name;
    }
    EXPECT_NE(fileName(m_fonts.resolve("fonts/Missingbold.ttf", DeviceLanguage::English, "A")).find("Bold"),
              std::string::npos);
}

TEST_F(FontResolverTest, MalformedTextStillResolves) {
    // The bytes 0xFF and 0xFE can't occur in UTF-8, and 0xC3 opens a two-byte character that the
    // end of the text cuts off.
    const std::string broken("abc\xff\xfe\xc3", 6);
    EXPECT_FALSE(m_fonts.resolve("", DeviceLanguage::English, broken).empty());
    EXPECT_FALSE(m_fonts.resolve("", DeviceLanguage::English, "").empty());
    // Controls and line breaks need no glyph.
    EXPECT_TRUE(m_fonts.covers(m_fonts.systemFont(DeviceLanguage::English, false), "two\nlines\t"));
}

// The number 99 matches no language in the table and must get the English tag and family, not a
// null pointer.
TEST(FontResolverTags, LanguagesMapToFontconfigTags) {
    struct Case {
        int language;
        const char* tag;
        const char* family;
    };
    for (auto [language, tag, family] :
         {Case{DeviceLanguage::Korean, "ko", "NanumGothic"}, Case{DeviceLanguage::Japanese, "ja", "IPAPGothic"},
          Case{DeviceLanguage::English, "en", "DejaVu Sans"}, Case{DeviceLanguage::Russian, "ru", "DejaVu Sans"},
          Case{99, "en", "DejaVu Sans"}}) {
        EXPECT_STREQ(FontResolver::languageTag(language), tag) << "language " << language;
        EXPECT_STREQ(FontResolver::preferredFamily(language), family) << "language " << language;
    }
}

}  // namespace
