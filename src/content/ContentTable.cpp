/*
 * Fills arrays of content data from XML files and reads them back as text. A table joins a
 * definition with a list of fields, each a name and a typed pointer to a column. Loading empties
 * the columns, finds the file for the language and parses it, so that record n of the file lands
 * in slot n of each column. A missing or malformed file leaves the table empty; lesser problems
 * are reported and loading goes on. The table only points to the columns and the count, so they
 * must outlive it.
 */
#include "content/ContentTable.h"

#include <algorithm>
#include <charconv>
#include <set>

#include <pugixml.hpp>

#include "content/ContentReport.h"
#include "content/FieldNumber.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"

namespace hullcraft {
namespace {

// Joins several lambdas into one callable for std::visit. An exact pointer type wins over an auto*
// lambda, so strings can have their own branch while one generic branch serves the number types.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// The guide lets the braces deduce the lambda types, which C++17 does not do for an aggregate by
// itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

template <class T>
std::string shortestText(T value) {
    // to_chars ignores the locale and writes the shortest text that reads back as the same value,
    // so 0.1f appears as 0.1. The buffer has ample room for an int or a double in that form.
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// Keeps a problem line readable when a field holds a whole paragraph.
std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string out = "\"";
    out += text.substr(0, kShown);
    out += text.size() > kShown ? "...\"" : "\"";
    return out;
}

template <class T>
void store(T& slot, ParsedNumber<T> parsed, const char* text, const std::string& file, int record, const char* field,
           ContentReport& report) {
    // The value is stored whatever the status, so a faulty field still holds what the parser made
    // of it. Statuses not tested below pass without a report.
    slot = parsed.value;
    if (parsed.status == NumberStatus::Clamped) {
        report.add(
            {ContentProblem::Clamped, file, record, field, quoted(text) + " kept at " + shortestText(parsed.value)});
    } else if (parsed.status == NumberStatus::TrailingText || parsed.status == NumberStatus::NoNumber) {
        report.add(
            {ContentProblem::BadNumber, file, record, field, quoted(text) + " read as " + shortestText(parsed.value)});
    }
}

int elementCount(const pugi::xml_node& record) {
    int count = 0;
    for (pugi::xml_node child = record.first_child(); child; child = child.next_sibling()) {
        // Loose text inside a record is a child node too, so only elements count; otherwise it
        // would look like an unread field.
        count += child.type() == pugi::node_element ? 1 : 0;
    }
    return count;
}

// An element of a record that no field reads is a misspelt or forgotten field; each name is
// reported once per file, at the first record that has it.
void reportUnreadElements(const ContentTable& table, const pugi::xml_node& record, const std::string& file, int index,
                          std::set<std::string, std::less<>>& reported, ContentReport& report) {
    for (pugi::xml_node child = record.first_child(); child; child = child.next_sibling()) {
        const std::string_view name = child.name();
        // The set is shared by all records of one file, which keeps a misspelt name in a hundred
        // records down to one issue. Its transparent comparison accepts a string_view directly.
        if (child.type() != pugi::node_element || table.hasField(name) || reported.count(name) != 0) {
            continue;
        }
        reported.emplace(name);
        report.add({ContentProblem::UnreadField, file, index, std::string(name),
                    std::string(table.tableName()) + " has no field of that name; its text is not used"});
    }
}

}  // namespace

ContentTable::ContentTable(const Definition& definition, int capacity, int& count, std::vector<Field> fields)
    : m_definition(definition), m_capacity(capacity), m_count(&count), m_fields(std::move(fields)) {
    // A column shorter than the table would be written past its end; read no more than it holds.
    for (const Field& f : m_fields) {
        // The limit shrinks as the loop runs, so the shortest column decides: columns of 50, 40
        // and 45 under a capacity of 50 leave 40, and only the second is logged.
        if (f.size < m_capacity) {
            engine::Log::error("content: %s.%s holds %d records, the table %d", definition.tableName, f.name.c_str(),
                               f.size, m_capacity);
            m_capacity = f.size;
        }
    }
}

// An underscore at the end lets a member stand for an element whose name is a C++ keyword, such as
// class_ for class. Just one is removed.
std::string ContentTable::dataName(std::string_view memberName) {
    if (!memberName.empty() && memberName.back() == '_') {
        memberName.remove_suffix(1);
    }
    return std::string(memberName);
}

std::string ContentTable::fileFor(int language) const {
    const char* fileBase = m_definition.fileBase;
    if (m_definition.folder == Folder::Shared) {
        return std::string("data/") + fileBase + ".xml";
    }
    // The code serves as both folder and suffix, so base "ship" in Japanese becomes
    // "data/jp/ship_jp.xml". A language other than Korean or Japanese falls back to English.
    const char* code = language == engine::DeviceLanguage::Korean     ? "ko"
                       : language == engine::DeviceLanguage::Japanese ? "jp"
                                                                      : "en";
    return std::string("data/") + code + "/" + fileBase + "_" + code + ".xml";
}

const ContentTable::Field* ContentTable::findField(std::string_view name) const {
    auto f = std::find_if(m_fields.begin(), m_fields.end(),
                          [name](const Field& candidate) { return name == candidate.name; });
    return f == m_fields.end() ? nullptr : &*f;
}

// The variant's index is cast straight to the enum, so ContentFieldType must keep the order of the
// column's alternatives. The field number must be a valid index.
ContentFieldType ContentTable::fieldType(int field) const {
    return static_cast<ContentFieldType>(m_fields[static_cast<std::size_t>(field)].column.index());
}

// An unknown field or a record beyond the loaded count gives nullopt, while an existing but empty
// text gives an empty string. Slots between the count and the capacity are therefore not readable
// here.
std::optional<std::string> ContentTable::fieldText(int record, std::string_view field) const {
    if (record < 0 || record >= count()) {
        return std::nullopt;
    }
    const Field* f = findField(field);
    if (f == nullptr) {
        return std::nullopt;
    }
    return std::visit(Overloaded{[record](std::string* values) { return values[record]; },
                                 [record](auto* values) { return shortestText(values[record]); }},
                      f->column);
}

// Each column is wiped over its own size, not the table's capacity, so slots past the capacity in
// a longer column are reset as well.
void ContentTable::clear() {
    for (Field& f : m_fields) {
        std::visit(Overloaded{[&f](std::string* values) { std::fill_n(values, f.size, std::string()); },
                              [&f](auto* values) { std::fill_n(values, f.size, 0); }},
                   f.column);
    }
    *m_count = 0;
}

void ContentTable::load(int language, ContentReport& report) {
    // Emptying first means that a failed load leaves no records of the previous language behind.
    clear();
    const std::string file = fileFor(language);
    std::optional<std::string> bytes = engine::FileUtils::getInstance().getData(file);
    if (!bytes) {
        report.add({ContentProblem::FileMissing, file, -1, {}, std::string(m_definition.tableName) + " stays empty"});
        return;
    }
    readBytes(file, *bytes, report);
}

void ContentTable::readBytes(const std::string& file, const std::string& bytes, ContentReport& report) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        const std::string detail = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset) +
                                   "; " + m_definition.tableName + " stays empty";
        report.add({ContentProblem::ParseError, file, -1, {}, detail});
        return;
    }
    int records = 0;
    std::set<std::string, std::less<>> unread;
    // In pugixml a missing child is a null node whose own lookups are null again, so a file
    // without the expected root or records skips the loop and ends with a count of 0 and no issue.
    for (pugi::xml_node node = doc.child(m_definition.rootName).child(m_definition.recordName); node;
         node = node.next_sibling(m_definition.recordName), ++records) {
        if (records >= m_capacity) {
            // The loop's increment still runs, so the total goes on growing without touching the
            // columns.
            continue;  // counted for the report only
        }
        int present = 0;  // fields the record has an element for
        for (Field& f : m_fields) {
            const char* name = f.name.c_str();
            const pugi::xml_node element = node.child(name);
            present += element ? 1 : 0;
            // For a missing element pugixml returns an empty text, not a null pointer. A string
            // field then becomes empty and a number field goes through its parser like an empty
            // element.
            const char* text = element.text().get();
            std::visit(Overloaded{
                           [&](std::string* values) { values[records] = text; },
                           [&](int* values) {
                               store(values[records], parseIntField(text), text, file, records, name, report);
                           },
                           [&](float* values) {
                               store(values[records], parseFloatField(text), text, file, records, name, report);
                           },
                           [&](double* values) {
                               store(values[records], parseDoubleField(text), text, file, records, name, report);
                           },
                       },
                       f.column);
        }
        // Every element is some field's unless the record holds more elements than fields found.
        if (elementCount(node) != present) {
            // A field's element given twice also leads here, but adds no issue because the name is
            // known; the first of the two supplies the value.
            reportUnreadElements(*this, node, file, records, unread, report);
        }
    }
    *m_count = std::min(records, m_capacity);
    // With 53 records and a capacity of 50 the count is 50, and one issue carries record number
    // 50, the first skipped one when counting from 0.
    if (records > m_capacity) {
        const std::string detail = std::to_string(records) + " records, " + m_definition.tableName + " holds " +
                                   std::to_string(m_capacity) + "; the rest are skipped";
        report.add({ContentProblem::OverCapacity, file, m_capacity, {}, detail});
    }
}

}  // namespace hullcraft
