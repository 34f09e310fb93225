/*
 * Holds the wording of the command-line help and lays it out as text. usage() wraps the synopsis
 * items into lines and then prints one aligned entry per option, while options() and synopsis()
 * hand out views of the same constant tables, which stay valid for the whole run. Nothing here
 * parses: the handlers are registered in CommandLine::parse, so a new option has to be added in
 * both places.
 */
#include "OptionTable.h"

#include <algorithm>
#include <cstring>

namespace {

// Each row is the name, the value's placeholder (null for a flag), the help text and, for options
// that share one synopsis item, that item. Such an item is spelled out again in kSynopsis, so
// change both together. A line break in the help text starts an indented line in usage().
constexpr OptionDoc kOptions[] = {
    {"--lang", "ko|ja|en|CODE", "language of the game's texts and fonts (a game language number 0-12 also works)",
     nullptr},
    {"--store", "PATH", "the saved game's file (or a folder to keep it in)", nullptr},
    {"--assets", "DIR", "the generated asset folder (default: the one the program came with)", nullptr},
    {"--window", "WxH", "window size in screen units, e.g. 540x960 (default: the size it had last time)", nullptr},
    {"--screenshot", "FILE.png", "draw N frames (default 1) offscreen, write them as a PNG and quit",
     "[--screenshot FILE.png [--frames N]]"},
    {"--frames", "N", "how many frames --screenshot draws (1-100000)", "[--screenshot FILE.png [--frames N]]"},
    {"--scene", "NAME",
     "open loading, intro, game, warp, planet, secret-planet or ending first,\n"
     "from the saved game as it stands (for looking at one screen)",
     nullptr},
    {"--export-save", "FILE", "write the saved game to FILE as JSON and quit",
     "[--export-save FILE | --import-save FILE]"},
    {"--import-save", "FILE", "check the JSON save FILE, back up the saved game and replace it with FILE, and quit",
     "[--export-save FILE | --import-save FILE]"},
    {"--record", "FILE", "write the seed, the clock and every input with its frame to FILE",
     "[--record FILE | --replay FILE]"},
    {"--replay", "FILE",
     "play FILE back (with --screenshot: headless, to its end unless --frames)\n"
     "and check that it reaches the recorded state",
     "[--record FILE | --replay FILE]"},
    {"--verbose", nullptr, "also print the debug lines (what was loaded, opened and played)", nullptr},
    {"--version", nullptr, "print the game's version and quit", nullptr},
    {"--help", nullptr, "print this help and quit (also -h)", nullptr},
};

constexpr const char* kSynopsis[] = {
    "[--lang ko|ja|en|CODE]",
    "[--store PATH]",
    "[--assets DIR]",
    "[--window WxH]",
    "[--screenshot FILE.png [--frames N]]",
    "[--scene NAME]",
    "[--export-save FILE | --import-save FILE]",
    "[--record FILE | --replay FILE]",
    "[--verbose]",
    "[--version]",
    "[--help]",
};

constexpr size_t kHelpColumn = 16;
constexpr size_t kSynopsisWidth = 96;

}  // namespace

std::span<const OptionDoc> OptionTable::options() { return kOptions; }

std::span<const char* const> OptionTable::synopsis() { return kSynopsis; }

std::string OptionTable::usage() {
    const std::string lead = "usage: hullcraft ";
    std::string text = lead;
    size_t lineLength = text.size();
    bool first = true;
    for (const char* item : kSynopsis) {
        const size_t length = std::strlen(item);
        // The 1 is the blank between items. The first four items bring the line from 17 to 84
        // characters; the 36 of the screenshot item would make 121, over 96, so it starts the next
        // line, indented by the lead's 17. An item is not split, even if it alone is too wide.
        if (!first && lineLength + 1 + length > kSynopsisWidth) {
            text += '\n';
            text.append(lead.size(), ' ');
            lineLength = lead.size();
        } else if (!first) {
            text += ' ';
            ++lineLength;
        }
        text += item;
        lineLength += length;
        first = false;
    }
    text += '\n';
    for (const OptionDoc& option : kOptions) {
        std::string line(2, ' ');
        line += option.name;
        // Pads to the help column but keeps at least one blank: "  --export-save" has 15
        // characters and just fits 16, while a name one letter longer would push its help text to
        // column 17.
        line.resize(std::max(kHelpColumn, line.size() + 1), ' ');
        for (const char* c = option.help; *c != '\0'; ++c) {
            line += *c;
            if (*c == '\n') {
                line.append(kHelpColumn, ' ');
            }
        }
        text += line + '\n';
    }
    return text;
}
