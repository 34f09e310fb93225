// hullcraft_contentcheck [--data-root DIR]: validates the game's data files; see CheckCommand.
#include <iostream>
#include <string>
#include <vector>

#include "contentcheck/CheckCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return contentcheck::CheckCommand::run(args, HULLCRAFT_SOURCE_DIR, std::cout, std::cerr);
}
