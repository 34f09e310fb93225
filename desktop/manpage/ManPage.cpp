/*
 * Builds the whole manual page as one string: fixed roff sections around two loops over the option
 * table. Text from the table and the version goes through escape, while the fixed text carries its
 * roff escapes already written in. The table's text therefore stays plain and can also serve the
 * help output.
 */
#include "ManPage.h"

#include "OptionTable.h"

std::string ManPage::escape(const std::string& text) {
    std::string out;
    bool lineStart = true;
    for (char c : text) {
        // A dot or quote opening a line would be read as a roff request, so a zero-width mark goes
        // before it: ".5" becomes "\&.5", but "1.5" is left alone.
        if (lineStart && (c == '.' || c == '\'')) {
            out += "\\&";
        }
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            // A bare hyphen may be typeset as a typographic one; this form keeps options such as
            // "\-\-lang" copyable as typed.
            out += "\\-";
        } else if (c == '\n') {
            // Breaks meant for the terminal become spaces, so roff fills the help as one
            // paragraph.
            out += ' ';
        } else {
            out += c;
        }
        lineStart = c == '\n';
    }
    return out;
}

std::string ManPage::render(const std::string& version) {
    std::string page;
    page += ".TH HULLCRAFT 6 \"\" \"hullcraft ";
    page += escape(version);
    page += "\" \"Games\"\n.nh\n";
    page += ".SH NAME\nhullcraft \\- idle tapping game about a ship flying outward through space\n";
    page += ".SH SYNOPSIS\n.B hullcraft\n";
    for (const char* item : OptionTable::synopsis()) {
        page += escape(item) + "\n";
    }
    page +=
        ".SH DESCRIPTION\n"
        "Tap asteroids, jewels and bosses to earn resources, build better ships and extractors, and fly "
        "outward through 22 sections of space, in English, Korean or Japanese.\n"
        ".PP\n"
        "The mouse is the finger; Escape (or Backspace outside a text field) is the back key; F11 toggles "
        "fullscreen. Closing the window saves and quits; minimising it pauses the game. The window keeps "
        "its size and place from one run to the next.\n"
        ".PP\n"
        "The game prints only warnings and errors; \\fB\\-\\-verbose\\fR adds the debug lines.\n";
    page += ".SH OPTIONS\n";
    for (const OptionDoc& option : OptionTable::options()) {
        // The tag macro takes the next input line as the label and what follows as its body, so
        // name and value must share a line.
        page += ".TP\n.B ";
        page += escape(option.name);
        if (option.value != nullptr) {
            page += " \\fI";
            page += escape(option.value);
            page += "\\fR";
        }
        page += '\n';
        page += escape(option.help);
        page += '\n';
    }
    page +=
        ".SH FILES\n"
        ".TP\n.I $XDG_DATA_HOME/hullcraft/\n"
        "The saved game, its backups and the window's size and place "
        "(\\fI~/.local/share/hullcraft/\\fR when XDG_DATA_HOME is not set).\n"
        ".TP\n.I /usr/share/hullcraft/\n"
        "The game's pictures, sounds and texts.\n";
    page +=
        ".SH EXIT STATUS\n"
        "0 when the game ended normally, 1 when it could not start or write what it was asked to, "
        "2 for an unusable command line, 3 when a replay did not reach the recorded state.\n";
    return page;
}
