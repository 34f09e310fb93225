// The manual page of the desktop program, hullcraft(6), written as roff from the option table
// `--help` prints.
#pragma once

#include <string>

class ManPage {
public:
    // The whole page; `version` goes into its footer.
    static std::string render(const std::string& version);
    // `text` with roff's special characters made literal (backslashes, leading dots and quotes, hyphens).
    static std::string escape(const std::string& text);
};
