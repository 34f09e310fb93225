/*
 * Checks how the words of a command line become DesktopOptions and which lines are refused. The
 * parse helper puts a program name in front and hands the words to CommandLine::parse, which fills
 * the options or returns false with an error text. The tests search that text for the word at
 * fault, so its wording is part of what they fix. Language and window values are also tried
 * directly through parseLanguage and parseSize.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/SceneFlow.h"
#include "engine/services/DeviceLanguage.h"

namespace {

using engine::DeviceLanguage;

// The first word of argv is the program's name, so one is inserted before the options. Callers
// pass a fresh DesktopOptions for each line, so no value carries over from an earlier one.
bool parse(std::vector<const char*> args, DesktopOptions& options, std::string& error) {
    args.insert(args.begin(), "hullcraft");
    return CommandLine::parse(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(CommandLine, ReadsEveryOption) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--lang", "ko", "--store", "/tmp/s.db", "--assets", "/a", "--window", "540x960", "--screenshot",
                       "out.png", "--frames", "5", "--scene", "secret-planet"},
                      o, error))
        << error;
    EXPECT_EQ(o.language, DeviceLanguage::Korean);
    EXPECT_EQ(o.storePath, "/tmp/s.db");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.window, engine::Size(540, 960));
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.frames, 5);
    // The scene is given by name but kept as an int, hence the cast of the enum value.
    EXPECT_EQ(o.scene, static_cast<int>(hullcraft::SceneId::SecretPlanet));
    EXPECT_FALSE(o.help);
}

TEST(CommandLine, SaveExportAndImport) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--export-save", "out.json"}, o, error)) << error;
    EXPECT_EQ(o.exportSave, "out.json");
    DesktopOptions i;
    ASSERT_TRUE(parse({"--import-save", "in.json", "--store", "/tmp/s.db"}, i, error)) << error;
    EXPECT_EQ(i.importSave, "in.json");
    DesktopOptions both;
    // Both options were accepted on their own above, so the refusal comes from the pair.
    EXPECT_FALSE(parse({"--export-save", "a.json", "--import-save", "b.json"}, both, error));
    EXPECT_NE(error.find("together"), std::string::npos) << error;
    DesktopOptions missing;
    EXPECT_FALSE(parse({"--import-save"}, missing, error));
}

TEST(CommandLine, Languages) {
    struct Case {
        const char* value;
        int code;
    };
    // A value may be a short name, a number or a locale with a suffix after "_" or "-". Anything
    // else gives -1, including the number 13, a negative number and empty text.
    for (auto [value, code] : {Case{"ko", DeviceLanguage::Korean}, Case{"ja", DeviceLanguage::Japanese},
                               Case{"jp", DeviceLanguage::Japanese}, Case{"en", DeviceLanguage::English},
                               Case{"8", DeviceLanguage::Korean}, Case{"0", DeviceLanguage::English},
                               Case{"ko_KR.UTF-8", DeviceLanguage::Korean}, Case{"en-US", DeviceLanguage::English},
                               Case{"13", -1}, Case{"-1", -1}, Case{"klingon", -1}, Case{"", -1}}) {
        EXPECT_EQ(CommandLine::parseLanguage(value), code) << value;
    }
}

TEST(CommandLine, WindowSizes) {
    struct Case {
        const char* value;
        bool ok;
    };
    // Either case of the letter x separates the two sides. Each side must be a whole number of at
    // least 1 with nothing trailing, and 99999 is over the limit.
    for (auto [value, ok] : {Case{"540x960", true}, Case{"800X800", true}, Case{"1x1", true}, Case{"0x960", false},
                             Case{"540", false}, Case{"540x", false}, Case{"x960", false}, Case{"-5x10", false},
                             Case{"99999x10", false}, Case{"12ax10", false}}) {
        engine::Size size;
        EXPECT_EQ(CommandLine::parseSize(value, size), ok) << value;
    }
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<const char*> args;
        const char* mentions;
    };
    // A missing value is reported under the option's name, while most bad values are quoted
    // themselves; "--frames 0" names the option.
    for (const Case& c : {Case{{"--bogus"}, "--bogus"}, Case{{"--lang"}, "--lang"}, Case{{"--lang", "xx"}, "xx"},
                          Case{{"--window", "big"}, "big"}, Case{{"--frames", "0"}, "--frames"},
                          Case{{"--frames", "many"}, "many"}, Case{{"--scene", "secret planet"}, "secret planet"},
                          Case{{"--scene"}, "--scene"}}) {
        DesktopOptions o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    DesktopOptions o;
    std::string error;
    // Asking for help is a valid line: parse returns true, and the caller has to look at the flag.
    EXPECT_TRUE(parse({"--help"}, o, error));
    EXPECT_TRUE(o.help);
}

}  // namespace

TEST(CommandLine, RecordAndReplayTakeAFileEachButNotBoth) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--record", "s.rec"}, o, error)) << error;
    EXPECT_EQ(o.recordPath, "s.rec");
    // framesGiven tells a --frames on the line from the default number of frames; the replay below
    // sets it.
    EXPECT_FALSE(o.framesGiven);
    DesktopOptions r;
    ASSERT_TRUE(parse({"--replay", "s.rec", "--frames", "9"}, r, error)) << error;
    EXPECT_EQ(r.replayPath, "s.rec");
    EXPECT_TRUE(r.framesGiven);
    DesktopOptions both;
    EXPECT_FALSE(parse({"--record", "a.rec", "--replay", "b.rec"}, both, error));
    EXPECT_NE(error.find("cannot be used together"), std::string::npos) << error;
    DesktopOptions missing;
    EXPECT_FALSE(parse({"--replay"}, missing, error));
}
