/*
 * Runs the checker from the command line and maps the outcome to an exit status. Arguments are
 * read left to right, then the data folder is looked for, and only then does the check start.
 * Problem lines go to `out` and their tally to `err`, so the list can be piped by itself.
 */
#include "contentcheck/CheckCommand.h"

#include <filesystem>

#include "contentcheck/ContentChecker.h"

namespace contentcheck {
namespace {

const char* const kUsage =
    "usage: hullcraft_contentcheck [--data-root DIR]\n"
    "  Checks DIR/data (default: the source tree) in English, Korean and Japanese with the game's\n"
    "  loaders; prints one line per problem and exits 1 when there is any.\n";

}  // namespace

int CheckCommand::run(const std::vector<std::string>& args, const std::string& defaultRoot, std::ostream& out,
                      std::ostream& err) {
    std::string root = defaultRoot;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            out << kUsage;
            return 0;
        }
        if (args[i] == "--data-root" && i + 1 < args.size()) {
            // Steps over the value as well. A later --data-root replaces an earlier one, and one
            // with no value after it falls through to the error below.
            root = args[++i];
            continue;
        }
        err << "hullcraft_contentcheck: unexpected argument \"" << args[i] << "\"\n" << kUsage;
        return 2;
    }
    std::error_code ec;
    // The error_code overload reports a path that cannot be examined as false instead of throwing.
    if (!std::filesystem::is_directory(std::filesystem::path(root) / "data", ec)) {
        err << "hullcraft_contentcheck: no data folder under \"" << root << "\"\n";
        return 2;
    }

    const std::vector<CheckProblem> problems = ContentChecker::check(root);
    for (const CheckProblem& p : problems) {
        out << p.line << '\n';
    }
    if (!problems.empty()) {
        err << "hullcraft_contentcheck: " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
            << " in " << root << "/data\n";
        return 1;
    }
    out << "hullcraft_contentcheck: " << root << "/data is clean in every language\n";
    return 0;
}

}  // namespace contentcheck
