// The desktop program's save commands: --export-save writes the saved game as JSON, --import-save
// checks a JSON save and replaces the saved game with it. They run without a window and end the
// program; what happened is printed for the player.
#pragma once

#include <string>

class SaveCommand {
public:
    // Loads the content tables (they name part of the saved keys), opens the store at its usual
    // place, and runs the command. Returns the program's exit status: 0 done, 1 refused or failed.
    static int exportSave(const std::string& path);
    static int importSave(const std::string& path);
};
