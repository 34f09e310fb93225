// The command line of hullcraft_contentcheck: reads the arguments, runs the checker, prints one line
// per problem and gives the exit status (0 clean, 1 problems, 2 bad arguments).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace contentcheck {

class CheckCommand {
public:
    // `args` without the program name; `defaultRoot` is used without --data-root.
    static int run(const std::vector<std::string>& args, const std::string& defaultRoot, std::ostream& out,
                   std::ostream& err);
};

}  // namespace contentcheck
