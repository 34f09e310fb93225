// One content table as the loaders and the content checker see it: its names, its data file, its
// capacity and record count, and the columns that hold its fields (owned by the table struct).
// Loading reads the data file into those columns; the const side only reads.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hullcraft {

class ContentReport;

enum class ContentFieldType { Text, Int, Float, Double };

class ContentTable {
public:
    using Column = std::variant<std::string*, int*, float*, double*>;

    // A field name bound to the column array that stores it.
    struct Field {
        template <class T, std::size_t N>
        Field(const char* fieldName, std::array<T, N>& values)
            : name(fieldName), column(values.data()), size(static_cast<int>(N)) {}

        const char* name;
        Column column;
        int size;
    };

    // PerLanguage: "data/<lang>/<file>_<lang>.xml"; Shared: "data/<file>.xml" for every language.
    enum class Folder { PerLanguage, Shared };

    template <class Table>
    ContentTable(const char* tableName, const char* fileBase, const char* rootName,
                 const char* recordName, Table& table, std::vector<Field> fields,
                 Folder folder = Folder::PerLanguage)
        : ContentTable(tableName, fileBase, rootName, recordName, Table::kCapacity, table.count,
                       std::move(fields), folder) {}

    ContentTable(const char* tableName, const char* fileBase, const char* rootName,
                 const char* recordName, int capacity, int& count, std::vector<Field> fields,
                 Folder folder);

    const char* tableName() const { return m_tableName; }  // "SHIP_DATA"
    const char* fileBase() const { return m_fileBase; }    // "ship"
    const char* rootName() const { return m_rootName; }    // "ship"
    const char* recordName() const { return m_recordName; }  // "shipdata"
    int capacity() const { return m_capacity; }
    int count() const { return *m_count; }

    // Korean (8) reads the ko folder, Japanese (9) jp, every other language en.
    std::string fileFor(int language) const;

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const char* fieldName(int field) const { return m_fields[static_cast<std::size_t>(field)].name; }
    ContentFieldType fieldType(int field) const;
    // The stored value as text (numbers in their shortest exact form); nullopt for an unknown
    // field or a record at or past count().
    std::optional<std::string> fieldText(int record, std::string_view field) const;

    // Every text empty, every number 0, no records.
    void clear();
    // Empties the table, then reads the language's data file into it. Problems go to `report`;
    // a missing or malformed file leaves the table empty.
    void load(int language, ContentReport& report);

private:
    void readBytes(const std::string& file, const std::string& bytes, ContentReport& report);

    const char* m_tableName;
    const char* m_fileBase;
    const char* m_rootName;
    const char* m_recordName;
    int m_capacity;
    int* m_count;
    std::vector<Field> m_fields;
    Folder m_folder;
};

}  // namespace hullcraft
