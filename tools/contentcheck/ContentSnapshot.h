// The content of one language as the loaders left it, every field as text, taken from the content
// singleton right after loading so that languages can be compared once it has loaded the next one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/C_STATIC_CLASS.h"
#include "contentcheck/CheckRules.h"

namespace contentcheck {

struct ContentSnapshot {
    struct Table {
        hullcraft::TableId id;
        std::string name;  // "SHIP_DATA"
        std::string file;  // "data/en/ship_en.xml"
        int count = 0;
        int capacity = 0;
        bool readable = true;  // false when the file was missing or not well-formed
        std::map<std::string, std::vector<std::string>, std::less<>> values;  // field -> one text per record
        std::vector<std::string> numberFields;                                // fields the loader reads as numbers

        // nullptr for an unknown field or a record at or past count.
        const std::string* text(int record, std::string_view field) const;
    };

    static ContentSnapshot take(const hullcraft::C_STATIC_CLASS& content, CheckLanguage language);

    const Table& table(hullcraft::TableId id) const { return tables[static_cast<std::size_t>(id)]; }

    CheckLanguage language{};
    std::vector<Table> tables;  // in TableId order
    std::vector<hullcraft::ContentIssue> issues;
};

}  // namespace contentcheck
