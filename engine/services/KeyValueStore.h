// The persistent settings store: typed values by text key, all held in memory and every set written
// through at once to one SQLite file (WAL journal), so reads never touch the disk and an acknowledged
// set survives the process being killed. Owns the database connection and its one prepared UPSERT.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Reads and cross-type rules. A key that was never written reads as false, 0, 0.0f, 0.0 or "".
// A key holding another type than the one asked for reads as follows (anything not listed reads
// as the asked type's default):
//   bool   <- int, float, double: value != 0 (so NaN can never be read: NaN is never stored)
//   int    <- bool: 0/1; float, double: truncated toward zero, clamped to the int32 range
//   float  <- bool: 0/1; int: nearest float; double: nearest float, clamped to +-FLT_MAX
//             ("now_distance" is saved as double and once read as float)
//   double <- bool: 0/1; int, float: exact
//   text   <- text only; a number does not read as text and text does not read as a number
// Writes: a set replaces the key's value and its type. A double or float set to NaN is refused
// (the key keeps what it had, a warning is logged once per key) because a NaN money or distance,
// re-read after every save, would never recover. Infinities, -0.0 and denormals round-trip bit
// for bit.
//
// Failures never reach the caller. A damaged, unreadable or foreign file is renamed aside to
// "<path>.broken-YYYYMMDD-HHMMSS" and a fresh store is started; a folder that cannot be created or
// written leaves the store working in memory only. Both are logged.
//
// Main thread only. Destruction closes the file without logging, so a store living until process
// end is safe to destroy after the log has gone.
class KeyValueStore {
public:
    enum class Type : uint8_t { Bool = 1, Int = 2, Float = 3, Double = 4, Text = 5 };

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Loads every value of the file at `path` (created with its folder when missing). Returns true
    // when sets will reach the disk; false when the store runs in memory only (empty path, folder
    // not writable, file locked by another process). Any previous file is closed first.
    bool open(const std::string& path);
    // Checkpoints the journal into the main file and closes it; the values stay readable in memory.
    void close();
    // Folds the write-ahead journal into the main file and truncates it (app going to background).
    void checkpoint();

    bool isPersistent() const { return m_db != nullptr; }
    const std::string& path() const { return m_path; }

    bool getBool(std::string_view key) const;
    int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    double getDouble(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);

    bool contains(std::string_view key) const;
    // The type the key was last written with; nullopt for a key never written.
    std::optional<Type> typeOf(std::string_view key) const;
    size_t size() const { return m_values.size(); }
    // Every key held, in byte order (a stable order for fingerprints and listings).
    std::vector<std::string> keys() const;

private:
    using Value = std::variant<bool, int32_t, float, double, std::string>;

    // Lets the map be asked with a string_view without building a std::string per read.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    enum class OpenResult { Ready, Damaged, Unavailable };

    const Value* find(std::string_view key) const;
    void put(std::string_view key, Value value);
    bool writeRow(const std::string& key, const Value& value);
    void flushUnsaved();

    void refuseNaN(std::string_view key);

    OpenResult openFile(std::string& why);
    OpenResult checkSchema(std::string& why, bool& fresh);
    OpenResult loadRows(std::string& why);
    bool moveAside(const std::string& why);
    void closeDb(bool quiet);

    Map m_values;
    // Keys whose last write did not reach the disk; retried with the next successful set.
    std::unordered_set<std::string> m_unsaved;
    std::unordered_set<std::string> m_nanWarned;
    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    bool m_writeFailing = false;
};

}  // namespace engine
