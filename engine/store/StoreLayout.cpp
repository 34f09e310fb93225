#include "engine/store/StoreLayout.h"

#include <sqlite3.h>

#include <strings.h>
#include <cstring>

#include "engine/store/StoreRow.h"

namespace engine {

// A file whose content is not ours (or is broken) is set aside; anything else (locks, permissions
// on the folder, a full disk) leaves the file alone and the store runs in memory.
bool StoreLayout::isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string StoreLayout::describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* message = sqlite3_errmsg(db);
        if (message != nullptr && text != message) {
            text += ": ";
            text += message;
        }
    }
    return text;
}

StoreLayout::Verdict StoreLayout::check(sqlite3* db, int64_t& version, bool& fresh, std::string& why) {
    fresh = false;
    int64_t applicationId = 0;
    version = 0;
    int64_t objects = 0;
    int rc = StoreRow::queryInt(db, "PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK) {
        rc = StoreRow::queryInt(db, "PRAGMA user_version", version);
    }
    if (rc == SQLITE_OK) {
        rc = StoreRow::queryInt(db, "SELECT count(*) FROM sqlite_schema", objects);
    }
    if (rc != SQLITE_OK) {
        why = describe(db, rc);
        return isDamage(rc) ? Verdict::Damaged : Verdict::Unavailable;
    }
    if (applicationId == 0 && version == 0 && objects == 0) {
        // A new or empty file: nothing in it to lose. Its pages must still be sound, or the store
        // would be built on top of the damage.
        std::string verdict;
        rc = StoreRow::queryText(db, "PRAGMA quick_check", verdict);
        if (rc != SQLITE_OK || verdict != "ok") {
            why = rc != SQLITE_OK ? describe(db, rc) : "failed its integrity check (" + verdict + ")";
            return rc == SQLITE_OK || isDamage(rc) ? Verdict::Damaged : Verdict::Unavailable;
        }
        fresh = true;
        return checkEncoding(db, why);
    }
    if (applicationId != StoreRow::kApplicationId) {
        why = "belongs to another program";
        return Verdict::Damaged;
    }
    if (version != 1 && version != StoreRow::kSchemaVersion) {
        why = "has an unknown layout version " + std::to_string(version);
        return Verdict::Damaged;
    }
    // Asked before anything is written, so a file that turns out not to be ours is set aside untouched.
    Verdict layout = checkTable(db, version, why);
    if (layout != Verdict::Ready) {
        return layout;
    }
    std::string verdict;
    rc = StoreRow::queryText(db, "PRAGMA quick_check", verdict);
    if (rc != SQLITE_OK || verdict != "ok") {
        why = rc != SQLITE_OK ? describe(db, rc) : "failed its integrity check (" + verdict + ")";
        return rc == SQLITE_OK || isDamage(rc) ? Verdict::Damaged : Verdict::Unavailable;
    }
    return Verdict::Ready;
}

// The store writes UTF-8 only; text kept in another encoding would not read back byte for byte.
StoreLayout::Verdict StoreLayout::checkEncoding(sqlite3* db, std::string& why) {
    std::string encoding;
    const int rc = StoreRow::queryText(db, "PRAGMA encoding", encoding);
    if (rc != SQLITE_OK) {
        why = describe(db, rc);
        return isDamage(rc) ? Verdict::Damaged : Verdict::Unavailable;
    }
    if (encoding != "UTF-8") {
        why = "keeps its text as " + encoding + ", which the store never writes";
        return Verdict::Damaged;
    }
    return Verdict::Ready;
}

// Exactly the store's table with its columns, and beside it at most the redo log's mark: no other
// table, index, view or trigger (a trigger could change what a set writes), no column of another
// type (which would change how a value or its checksum is kept).
StoreLayout::Verdict StoreLayout::checkTable(sqlite3* db, int64_t version, std::string& why) {
    Verdict result = checkEncoding(db, why);
    if (result != Verdict::Ready) {
        return result;
    }
    static const Column kStore[] = {{"key", "TEXT", 1, 1},
                                    {"type", "INTEGER", 1, 0},
                                    {"value", "", 0, 0},
                                    {"sum", "INTEGER", 1, 0}};
    static const Column kMark[] = {{"identity", "INTEGER", 1, 0},
                                   {"generation", "INTEGER", 1, 0},
                                   {"sequence", "INTEGER", 1, 0}};
    int64_t objects = 0;
    int64_t marks = 0;
    int rc = StoreRow::queryInt(db, "SELECT count(*) FROM sqlite_schema", objects);
    if (rc == SQLITE_OK) {
        rc = StoreRow::queryInt(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'redo_applied'", marks);
    }
    bool matches = rc == SQLITE_OK && objects == 1 + marks && (marks == 0 || version != 1);
    if (matches) {
        rc = checkColumns(db, "kv", kStore, version == 1 ? 3 : 4, matches);
    }
    if (rc == SQLITE_OK && matches && marks == 1) {
        rc = checkColumns(db, "redo_applied", kMark, 3, matches);
    }
    if (rc != SQLITE_OK) {
        why = describe(db, rc);
        return rc == SQLITE_BUSY || rc == SQLITE_LOCKED || !isDamage(rc) ? Verdict::Unavailable : Verdict::Damaged;
    }
    if (!matches) {
        why = "has no store table of the expected layout";
        return Verdict::Damaged;
    }
    return Verdict::Ready;
}

int StoreLayout::checkColumns(sqlite3* db, const char* table, const Column* columns, size_t expected, bool& matches) {
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = std::string("SELECT name, type, \"notnull\", pk FROM pragma_table_info('") + table + "')";
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    size_t seen = 0;
    while (rc == SQLITE_OK && matches && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const char* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        matches = seen < expected && name != nullptr && type != nullptr && std::strcmp(name, columns[seen].name) == 0 &&
                  strcasecmp(type, columns[seen].type) == 0 && sqlite3_column_int(stmt, 2) == columns[seen].notNull &&
                  sqlite3_column_int(stmt, 3) == columns[seen].key;
        rc = SQLITE_OK;
        ++seen;
    }
    sqlite3_finalize(stmt);
    matches = matches && seen == expected;
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

}  // namespace engine
