// The content checker: loads data/ in every language through the game's own loaders and lists every
// problem with its file and record: table sizes, stored-key texts, the game-text rows the game
// reads, the assets the data names, and what must agree between languages.
#pragma once

#include <string>
#include <vector>

#include "contentcheck/CheckProblem.h"

namespace contentcheck {

class ContentChecker {
public:
    // `dataRoot` is the folder that holds data/. Problems come in the order found: each language
    // in turn, then the comparison of the languages; a line is listed once. The content singleton
    // is left holding the last language loaded; file search paths and the log sink are restored.
    static std::vector<CheckProblem> check(const std::string& dataRoot);
};

}  // namespace contentcheck
