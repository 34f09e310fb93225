// The problems found while loading content tables, each with its file and record, so that the
// content checker can list every one of them; each problem is also written to the log as it comes.
#pragma once

#include <string>
#include <vector>

namespace hullcraft {

enum class ContentProblem {
    FileMissing,   // not found or unreadable: the table stays empty
    ParseError,    // not well-formed XML: the table stays empty
    OverCapacity,  // more records than the table holds: the rest are skipped
    BadNumber,     // a number field whose text is not a plain number (read by its leading number)
    Clamped,       // a number beyond its field's range, kept at the nearest value that fits
    UnreadField,   // a record element that no field of the table reads
};

struct ContentIssue {
    ContentProblem problem;
    std::string file;   // as the game names it, e.g. "data/en/ship_en.xml"
    int record = -1;    // record number, -1 for the file as a whole
    std::string field;  // field name, empty for the file or record as a whole
    std::string detail;
};

class ContentReport {
public:
    void add(ContentIssue issue);
    void clear() { m_issues.clear(); }

    const std::vector<ContentIssue>& issues() const { return m_issues; }
    bool empty() const { return m_issues.empty(); }
    int count(ContentProblem problem) const;

    // One line: file, record, field and what is wrong.
    static std::string describe(const ContentIssue& issue);

private:
    std::vector<ContentIssue> m_issues;
};

}  // namespace hullcraft
