#include "engine/store/StoreSalvage.h"

#include <sqlite3.h>

namespace engine {

namespace {

// A damaged table can hold far more rows than a game ever wrote; a scan stops there.
constexpr int kMaxRows = 1000000;

void collect(sqlite3_stmt* stmt, bool withChecksum, StoreValues& values) {
    StoreRow::Row row;
    int rows = 0;
    while (rows++ < kMaxRows && sqlite3_step(stmt) == SQLITE_ROW) {
        if (StoreRow::read(stmt, withChecksum, row) == StoreRow::Verdict::Good) {
            values.try_emplace(row.key, row.value);
        }
    }
}

}  // namespace

StoreValues StoreSalvage::read(const std::string& path, const std::unordered_set<std::string>& candidates) {
    StoreValues values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return values;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Lets SQLite read a file shorter than its header says (a cut file) instead of refusing it
    // whole; the connection is read-only, so nothing can be written through it.
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    int64_t id = 0;
    int64_t version = 0;
    if (StoreRow::queryInt(db, "PRAGMA application_id", id) != SQLITE_OK || id != StoreRow::kApplicationId) {
        // Not one of ours (or its first page is gone): nothing in it can be trusted as a value.
        sqlite3_close_v2(db);
        return values;
    }
    StoreRow::queryInt(db, "PRAGMA user_version", version);
    const bool withChecksum = version != 1;
    const char* columns = withChecksum ? "SELECT key, type, value, sum FROM kv" : "SELECT key, type, value FROM kv";
    const std::string base = columns;
    for (const char* order : {" ORDER BY key ASC", " ORDER BY key DESC"}) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, (base + order).c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            collect(stmt, withChecksum, values);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_stmt* lookup = nullptr;
    if (sqlite3_prepare_v2(db, (base + " WHERE key = ?1").c_str(), -1, &lookup, nullptr) == SQLITE_OK) {
        for (const std::string& key : candidates) {
            if (values.find(key) != values.end()) {
                continue;
            }
            sqlite3_bind_text(lookup, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            collect(lookup, withChecksum, values);
            sqlite3_reset(lookup);
        }
    }
    sqlite3_finalize(lookup);
    sqlite3_close_v2(db);
    return values;
}

}  // namespace engine
