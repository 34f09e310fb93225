/*
 * Gathers the problems of content loading in order of arrival. Adding one logs its description and
 * then stores it, so log lines and later listings can share the same wording. Repeated problems
 * are all kept, and the list grows over several loads until it is cleared.
 */
#include "content/ContentReport.h"

#include <algorithm>

#include "engine/services/Log.h"

namespace hullcraft {
namespace {

const char* problemName(ContentProblem problem) {
    switch (problem) {
        case ContentProblem::FileMissing: return "file missing";
        case ContentProblem::ParseError: return "parse error";
        case ContentProblem::OverCapacity: return "over capacity";
        case ContentProblem::BadNumber: return "bad number";
        case ContentProblem::Clamped: return "number clamped";
        case ContentProblem::UnreadField: return "field not read";
    }
    return "problem";
}

}  // namespace

void ContentReport::add(ContentIssue issue) {
    // Logging comes before the move below, which may leave the issue's strings empty.
    engine::Log::warning("content: %s", describe(issue).c_str());
    m_issues.push_back(std::move(issue));
}

int ContentReport::count(ContentProblem problem) const {
    return static_cast<int>(std::count_if(m_issues.begin(), m_issues.end(),
                                          [problem](const ContentIssue& i) { return i.problem == problem; }));
}

// A record of -1 and empty texts are left out. A full line looks like: data/en/ship_en.xml record
// 3 field price: bad number ("12x" read as 12).
std::string ContentReport::describe(const ContentIssue& issue) {
    std::string line = issue.file;
    if (issue.record >= 0) {
        line += " record " + std::to_string(issue.record);
    }
    if (!issue.field.empty()) {
        line += " field " + issue.field;
    }
    line += ": ";
    line += problemName(issue.problem);
    if (!issue.detail.empty()) {
        line += " (" + issue.detail + ")";
    }
    return line;
}

}  // namespace hullcraft
