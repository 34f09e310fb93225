/*
 * Builds a problem's printed line from its parts, leaving out a negative record number or an empty
 * field name; record 0 is still printed.
 */
#include "contentcheck/CheckProblem.h"

#include <utility>

namespace contentcheck {

CheckProblem CheckProblem::make(std::string file, int record, std::string field, const std::string& what) {
    CheckProblem p{std::move(file), record, std::move(field), {}};
    // Reads p, since the parameters have been moved from.
    p.line = p.file;
    if (p.record >= 0) {
        p.line += " record " + std::to_string(p.record);
    }
    if (!p.field.empty()) {
        p.line += " field " + p.field;
    }
    p.line += ": " + what;
    return p;
}

}  // namespace contentcheck
