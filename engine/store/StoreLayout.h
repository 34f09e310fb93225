// Tells whether an open SQLite file is the store, before anything is read from it or written
// to it: our application id, a layout version we know, UTF-8 text, exactly the store's table with
// its columns (and the redo log's mark beside it), and sound pages. A new or empty file is fresh
// (if its pages are sound).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct sqlite3;

namespace engine {

class StoreLayout {
public:
    enum class Verdict {
        Ready,       // ours (or fresh): the store may load and write it
        Damaged,     // not ours, or broken: set aside
        Unavailable  // cannot be asked now (locked, unreadable folder): left alone
    };

    // `version` gets the file's layout version (0 when fresh), `fresh` whether it holds nothing.
    static Verdict check(sqlite3* db, int64_t& version, bool& fresh, std::string& why);

    // A SQLite result that says the file itself is broken or not a database.
    static bool isDamage(int rc);
    // The result's text with the connection's message.
    static std::string describe(sqlite3* db, int rc);

private:
    static Verdict checkEncoding(sqlite3* db, std::string& why);
    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int key;
    };
    static Verdict checkTable(sqlite3* db, int64_t version, std::string& why);
    // Whether `table` has exactly `columns`; a SQLite result other than SQLITE_OK when it cannot be asked.
    static int checkColumns(sqlite3* db, const char* table, const Column* columns, size_t expected, bool& matches);
};

}  // namespace engine
