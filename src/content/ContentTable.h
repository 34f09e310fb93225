// One content table as the loaders and the content checker see it: its names, its data file, its
// capacity and record count, and the columns that hold its fields (owned by the table struct, which
// lists them once). Loading reads the data file into those columns; the const side only reads.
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

    // A field's data element bound to the column array that stores it.
    struct Field {
        template <class T, std::size_t N>
        Field(std::string_view memberName, std::array<T, N>& values)
            : name(dataName(memberName)), column(values.data()), size(static_cast<int>(N)) {}

        std::string name;
        Column column;
        int size;
    };

    // PerLanguage: "data/<lang>/<file>_<lang>.xml"; Shared: "data/<file>.xml" for every language.
    enum class Folder { PerLanguage, Shared };

    // Where a table's records are found.
    struct Definition {
        const char* tableName;   // "SHIP_DATA"
        const char* fileBase;    // "ship"
        const char* rootName;    // "ship": the document element
        const char* recordName;  // "shipdata": one element per record under the root
        Folder folder = Folder::PerLanguage;
    };

    // Binds every column the table struct lists to the data element of the same name.
    template <class Table>
    ContentTable(const Definition& definition, Table& table)
        : ContentTable(definition, Table::kCapacity, table.count, fieldsOf(table)) {}

    ContentTable(const Definition& definition, int capacity, int& count, std::vector<Field> fields);

    // The data element a table struct's member reads: its name without a trailing underscore,
    // which only keeps a C++ keyword out of the code ("export_" reads "export").
    static std::string dataName(std::string_view memberName);

    const char* tableName() const { return m_definition.tableName; }
    const char* fileBase() const { return m_definition.fileBase; }
    const char* rootName() const { return m_definition.rootName; }
    const char* recordName() const { return m_definition.recordName; }
    int capacity() const { return m_capacity; }
    int count() const { return *m_count; }

    // Korean reads the ko folder, Japanese jp, every other language en.
    std::string fileFor(int language) const;

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const char* fieldName(int field) const { return m_fields[static_cast<std::size_t>(field)].name.c_str(); }
    ContentFieldType fieldType(int field) const;
    bool hasField(std::string_view name) const { return findField(name) != nullptr; }
    // The stored value as text (numbers in their shortest exact form); nullopt for an unknown
    // field or a record at or past count().
    std::optional<std::string> fieldText(int record, std::string_view field) const;

    // Every text empty, every number 0, no records.
    void clear();
    // Empties the table, then reads the language's data file into it. Problems go to `report`;
    // a missing or malformed file leaves the table empty.
    void load(int language, ContentReport& report);

private:
    template <class Table>
    static std::vector<Field> fieldsOf(Table& table) {
        std::vector<Field> fields;
        Table::forEachField(table,
                            [&fields](const char* member, auto& column) { fields.emplace_back(member, column); });
        return fields;
    }

    void readBytes(const std::string& file, const std::string& bytes, ContentReport& report);
    const Field* findField(std::string_view name) const;

    Definition m_definition;
    int m_capacity;
    int* m_count;
    std::vector<Field> m_fields;
};

}  // namespace hullcraft
