/*
 * Checks that the option table, the command-line parser, the usage text and the manual page agree.
 * The first two tests walk OptionTable::options(), so a new row is checked without editing them,
 * unless its value needs its own sample. The last test covers the escaping that option names go
 * through on the manual page.
 */
#include "OptionTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"
#include "manpage/ManPage.h"

namespace {

// A value every documented option accepts.
const char* sampleValue(const std::string& name) {
    // An option whose value has a format of its own needs a line here, because the fallback is
    // just a file name.
    if (name == "--lang") return "ko";
    if (name == "--window") return "540x960";
    if (name == "--frames") return "3";
    if (name == "--scene") return "game";
    return "x.file";
}

TEST(OptionTable, EveryDocumentedOptionIsOneTheProgramTakes) {
    for (const OptionDoc& option : OptionTable::options()) {
        std::vector<const char*> args{"hullcraft", option.name};
        if (option.value != nullptr) {
            args.push_back(sampleValue(option.name));
        }
        DesktopOptions parsed;
        std::string error;
        EXPECT_TRUE(CommandLine::parse(static_cast<int>(args.size()), args.data(), parsed, error))
            << option.name << ": " << error;
    }
    DesktopOptions parsed;
    std::string error;
    const char* version[] = {"hullcraft", "--version", "--verbose"};
    ASSERT_TRUE(CommandLine::parse(3, version, parsed, error)) << error;
    EXPECT_TRUE(parsed.version);
    EXPECT_TRUE(parsed.verbose);
}

TEST(OptionTable, HelpAndManualPageListTheSameOptions) {
    const std::string usage = CommandLine::usage();
    const std::string page = ManPage::render("9.8.7");
    for (const OptionDoc& option : OptionTable::options()) {
        // The spaces on both sides make the whole name match, so "--lang" is not satisfied by a
        // longer name that starts with it.
        EXPECT_NE(usage.find(std::string("  ") + option.name + " "), std::string::npos) << option.name;
        EXPECT_NE(page.find(".B " + ManPage::escape(option.name)), std::string::npos) << option.name;
    }
    EXPECT_NE(page.find(".TH HULLCRAFT 6"), std::string::npos);
    EXPECT_NE(page.find("hullcraft 9.8.7"), std::string::npos);
}

TEST(OptionTable, RoffEscapesItsSpecialCharacters) {
    struct Case {
        const char* text;
        const char* roff;
    };
    // A leading dot or apostrophe would start a roff request, hence the "\&" before it; the dot
    // inside "x.y" needs none.
    for (auto [text, roff] : {Case{"--lang", "\\-\\-lang"}, Case{"a\\b", "a\\eb"}, Case{".hidden", "\\&.hidden"},
                              Case{"'quote", "\\&'quote"}, Case{"two\nlines", "two lines"}, Case{"x.y", "x.y"}}) {
        EXPECT_EQ(ManPage::escape(text), roff) << text;
    }
}

}  // namespace
