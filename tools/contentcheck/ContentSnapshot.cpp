/*
 * Copies each content table, cell by cell, into strings the snapshot owns. take() walks the table
 * ids, derives readability from the loader's issues, and fills one column per field; text() later
 * looks up single cells in those columns.
 */
#include "contentcheck/ContentSnapshot.h"

#include <algorithm>

namespace contentcheck {

using hullcraft::ContentIssue;
using hullcraft::ContentProblem;
using hullcraft::ContentTable;
using hullcraft::TableId;

// The pointer leads into this table's own column, so it lasts only as long as the table.
const std::string* ContentSnapshot::Table::text(int record, std::string_view field) const {
    auto column = values.find(field);
    if (column == values.end() || record < 0 || record >= count) {
        return nullptr;
    }
    return &column->second[static_cast<std::size_t>(record)];
}

ContentSnapshot ContentSnapshot::take(const hullcraft::C_STATIC_CLASS& content, CheckLanguage language) {
    ContentSnapshot snap;
    snap.language = language;
    snap.issues = content.report().issues();
    // Tables are pushed in id order because table() uses the id as the index.
    for (int id = 0; id < static_cast<int>(TableId::Count); ++id) {
        const ContentTable& source = content.table(static_cast<TableId>(id));
        Table t{static_cast<TableId>(id),
                source.tableName(),
                source.fileFor(language.code),
                source.count(),
                source.capacity(),
                true,
                {},
                {}};
        // Issues are matched by file path; other problems in the same file leave the table
        // readable.
        t.readable = std::none_of(snap.issues.begin(), snap.issues.end(), [&t](const ContentIssue& i) {
            return i.file == t.file &&
                   (i.problem == ContentProblem::FileMissing || i.problem == ContentProblem::ParseError);
        });
        for (int f = 0; f < source.fieldCount(); ++f) {
            if (source.fieldType(f) != hullcraft::ContentFieldType::Text) {
                t.numberFields.push_back(source.fieldName(f));
            }
            std::vector<std::string>& column = t.values[source.fieldName(f)];
            for (int r = 0; r < t.count; ++r) {
                // A cell without text becomes an empty string, so each column keeps exactly count
                // entries and text() can index it.
                column.push_back(source.fieldText(r, source.fieldName(f)).value_or(std::string()));
            }
        }
        snap.tables.push_back(std::move(t));
    }
    return snap;
}

}  // namespace contentcheck
