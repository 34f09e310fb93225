// One saved value as the store keeps it: the typed value, its checksum over key and value, and
// how a row of the store's table is read into it and bound from it. Shared by the store, its
// backups and the salvage of a damaged file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using StoreValue = std::variant<bool, int32_t, float, double, std::string>;

// Lets a map of values be asked with a string_view without building a std::string per read.
struct StoreKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using StoreValues = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;

namespace StoreRow {

// Written into the file header so that a store is told from any other SQLite file ("HULL").
constexpr int32_t kApplicationId = 0x48554C4C;
// 1: key, type, value. 2: adds the per-value checksum.
constexpr int32_t kSchemaVersion = 2;

// The store's one table, created in one transaction with the file's identity and layout.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS kv("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL,"
    "  value,"  // no declared type, so a REAL keeps every bit (-0.0, denormals) and is never folded
    "  sum INTEGER NOT NULL DEFAULT 0"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1213549644;"
    "PRAGMA user_version = 2;"
    "COMMIT;";
static_assert(kApplicationId == 1213549644 && kSchemaVersion == 2, "the schema text carries the same numbers");

// Writes one row (parameters as bind() sets them), replacing the key's previous one. Every column
// is given, so replacing the row whole is the same as updating it, and a little cheaper.
constexpr const char* kUpsert = "REPLACE INTO kv(key, type, value, sum) VALUES(?1, ?2, ?3, ?4)";

// The type number kept in the table: bool 1, int 2, float 3, double 4, text 5.
inline int typeNumber(const StoreValue& value) { return static_cast<int>(value.index()) + 1; }

// 64-bit FNV-1a over the key, the type and the value's bytes as stored (a float as the double the
// table holds). Any flipped byte of key, type or value changes it.
int64_t checksum(std::string_view key, const StoreValue& value);

// A row is read from columns 0..3 = key, type, value, checksum (no checksum column when
// `withChecksum` is false, for files of layout 1).
enum class Verdict { Good, BadChecksum, Unreadable, StrayKey };
struct Row {
    std::string key;
    StoreValue value;
};
Verdict read(sqlite3_stmt* stmt, bool withChecksum, Row& row);
// Binds key, type, value and checksum to parameters 1..4.
void bind(sqlite3_stmt* stmt, const std::string& key, const StoreValue& value);

// The cross-type reads of KeyValueStore.h; no value reads as the asked type's default.
bool asBool(const StoreValue* value);
int32_t asInt(const StoreValue* value);
float asFloat(const StoreValue* value);
double asDouble(const StoreValue* value);

// Runs a statement that yields one integer or text (a pragma or a count).
int queryInt(sqlite3* db, const char* sql, int64_t& out);
int queryText(sqlite3* db, const char* sql, std::string& out);

}  // namespace StoreRow

}  // namespace engine
