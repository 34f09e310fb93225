// The desktop program's options as the player reads them: one table behind both `--help` and the
// manual page, so the two never disagree.
#pragma once

#include <span>
#include <string>

struct OptionDoc {
    const char* name;      // "--lang"
    const char* value;     // the value's placeholder ("ko|ja|en|CODE"); null for a flag
    const char* help;      // one sentence or two; may hold '\n' where --help breaks the line
    const char* synopsis;  // how the synopsis groups it ("[--record FILE | --replay FILE]"); null: on its own
};

class OptionTable {
public:
    static std::span<const OptionDoc> options();
    // The `--help` text: the synopsis, then one option per line with its help.
    static std::string usage();
    // The synopsis items in order, each once ("[--lang ko|ja|en|CODE]", "[--record FILE | --replay FILE]").
    static std::span<const char* const> synopsis();
};
