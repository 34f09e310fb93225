/*
 * Holds typed values in an in-memory map and mirrors sets to one SQLite table. open() goes through
 * openFile, checkSchema and loadRows, which judge the file before writing to it; a damaged or
 * foreign file is renamed by moveAside and a fresh one is tried once. Getters read only m_values,
 * while put() updates the map first and then the row, noting in m_unsaved the keys whose write
 * failed. A null m_db means memory only: sets still change the map, and flushUnsaved, checkpoint
 * and close do nothing. Once open() has returned, a non-null m_db comes with a prepared m_upsert.
 */
#include "engine/services/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/services/Clock.h"
#include "engine/services/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Written into the file header so that a store is told from any other SQLite file ("HULL").
constexpr int32_t kApplicationId = 0x48554C4C;
// Has to agree with user_version in kCreateSchema, or checkSchema would set aside a store on the
// open after its creation.
constexpr int32_t kSchemaVersion = 1;
// Long enough to ride out another process's checkpoint, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMs = 250;

// One transaction holds the table and both ids, so an interrupted creation leaves a file that
// still counts as new. IMMEDIATE takes the write lock at the start rather than halfway through.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS kv("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL,"
    "  value"  // no declared type, so a REAL keeps every bit (-0.0, denormals) and is never folded
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1213549644;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1213549644, "the schema text carries the same id");

// The type is replaced together with the value, because a key may be set again with another type.
constexpr const char* kUpsert =
    "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// A file whose content is not ours (or is broken) is set aside; anything else (locks, permissions
// on the folder, a full disk) leaves the file alone and the store runs in memory.
bool isDamage(int rc) {
    // Extended result codes keep the primary code in the low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string describe(sqlite3* db, int rc) {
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

// Runs a statement that yields one integer (a pragma or a count).
int queryInt(sqlite3* db, const char* sql, int64_t& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            out = sqlite3_column_int64(stmt, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out = 0;
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

int queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            // Copied here because finalizing the statement frees the text sqlite returned.
            out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

std::string timestamp() {
    std::time_t now = static_cast<std::time_t>(Clock::nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

bool exists(const std::string& path) {
    std::error_code ec;
    // Looks at a link itself, so a dangling link counts as existing; a path that cannot be
    // examined counts as absent.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Casting a double outside the target's range is undefined, so the ends are caught first:
// 3000000000 becomes 2147483647. Values in range lose their fraction, and NaN becomes 0.
int32_t clampToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// A finite value stays finite: 1e39 becomes FLT_MAX instead of infinity. Real infinities and NaN
// pass through as they are.
float narrowToFloat(double value) {
    if (std::isinf(value) || std::isnan(value)) {
        return static_cast<float>(value);
    }
    if (value > FLT_MAX) {
        return FLT_MAX;
    }
    if (value < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float>(value);
}

}  // namespace

// Retries failed writes while m_db and m_upsert still exist, and leaves out the explicit
// checkpoint that close() makes.
KeyValueStore::~KeyValueStore() {
    flushUnsaved();
    closeDb(true);
}

// Returns true only when sets reach the file. On false the store still works from m_values, which
// may even hold rows loaded from a read-only file.
bool KeyValueStore::open(const std::string& path) {
    // Has to come before the clearing below: it retries unsaved rows out of m_values and names the
    // old m_path in its messages.
    close();
    m_values.clear();
    m_unsaved.clear();
    m_nanWarned.clear();
    m_writeFailing = false;
    m_path = path;

    if (path.empty()) {
        Log::warning("store: no file given; progress is kept in memory only this run");
        return false;
    }
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder)) {
            Log::warning("store: cannot create the folder %s (%s); progress is kept in memory only this run",
                         folder.c_str(), ec ? ec.message().c_str() : "not a folder");
            return false;
        }
    }
    // is_regular_file follows links, so a link to a file is accepted while a dangling one is
    // refused here.
    if (exists(path) && !fs::is_regular_file(path, ec)) {
        Log::warning("store: %s is not a file; progress is kept in memory only this run", path.c_str());
        return false;
    }

    std::string why;
    OpenResult result = openFile(why);
    if (result == OpenResult::Damaged) {
        // The connection is closed before the file is renamed, and rows it may have given are
        // dropped so they do not mix with the fresh store. There is one retry; a second failure of
        // any kind falls through to memory only.
        closeDb(true);
        m_values.clear();
        if (!moveAside(why)) {
            return false;
        }
        result = openFile(why);
    }
    if (result != OpenResult::Ready) {
        closeDb(true);
        // Values read from a file that cannot take writes stay readable for this run.
        Log::warning("store: %s cannot be used (%s); progress is kept in memory only this run", path.c_str(),
                     why.c_str());
        return false;
    }
    return true;
}

KeyValueStore::OpenResult KeyValueStore::openFile(std::string& why) {
    // sqlite reports a file it may not read as "cannot open", which is also what a locked-down
    // folder gives; asking first tells an unreadable store (set aside) from an unusable folder.
    int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    // The probe is closed before sqlite opens the file, because closing any descriptor of a file
    // drops the process's POSIX locks on it. A missing file (ENOENT) goes on, since sqlite creates
    // it.
    if (fd >= 0) {
        ::close(fd);
    } else if (errno == EACCES) {
        why = "cannot be read";
        return OpenResult::Damaged;
    } else if (errno != ENOENT) {
        why = std::strerror(errno);
        return OpenResult::Unavailable;
    }

    // A failed open can still hand back a handle, so failure returns leave m_db set and open()
    // releases it through closeDb.
    int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = describe(m_db, rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // The file may be another program's: no schema code of its own may run, and closing must not
    // fold its journal into it, so its bytes stay as they were until we accept it.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    bool fresh = false;
    OpenResult result = checkSchema(why, fresh);
    if (result != OpenResult::Ready) {
        return result;
    }
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        // The rows are loaded although the result is Unavailable: open() clears m_values only for
        // a damaged file, so saved values can still be read during this run.
        if (!fresh) {
            loadRows(why);
        }
        why = "the file is read-only";
        return OpenResult::Unavailable;
    }

    std::string mode;
    rc = queryText(m_db, "PRAGMA journal_mode = WAL", mode);
    if (rc != SQLITE_OK) {
        why = describe(m_db, rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    if (mode != "wal") {
        // Still durable with a rollback journal, only slower per set.
        Log::warning("store: %s cannot use a write-ahead journal (mode \"%s\")", m_path.c_str(), mode.c_str());
    }
    // With the write-ahead journal this avoids a disk sync on each set; a power cut may lose the
    // latest sets but leaves the file consistent.
    rc = sqlite3_exec(m_db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = describe(m_db, rc);
        return OpenResult::Unavailable;
    }
    if (fresh) {
        rc = sqlite3_exec(m_db, kCreateSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // The message is taken before ROLLBACK, which would replace it on the connection. The
            // rollback is needed because the script stops at the failing statement with its
            // transaction open.
            why = describe(m_db, rc);
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
        }
    } else {
        result = loadRows(why);
        if (result != OpenResult::Ready) {
            return result;
        }
    }
    // Marked persistent because writeRow reuses this one statement until closeDb.
    rc = sqlite3_prepare_v3(m_db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr);
    if (rc != SQLITE_OK) {
        why = describe(m_db, rc);
        return OpenResult::Unavailable;
    }
    // The file is accepted now, so closing may fold the journal in again. The failure returns
    // above leave that switched off.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ready;
}

// Only reads, going from cheap tests to the full check, so a file can be turned down without a
// change to it. `fresh` is set only for a file with no ids and no objects.
KeyValueStore::OpenResult KeyValueStore::checkSchema(std::string& why, bool& fresh) {
    int64_t applicationId = 0;
    int64_t version = 0;
    int64_t objects = 0;
    int rc = queryInt(m_db, "PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK) {
        rc = queryInt(m_db, "PRAGMA user_version", version);
    }
    if (rc == SQLITE_OK) {
        rc = queryInt(m_db, "SELECT count(*) FROM sqlite_schema", objects);
    }
    if (rc != SQLITE_OK) {
        why = describe(m_db, rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    // All three have to be zero: a foreign database without ids but with tables has objects above
    // 0 and is caught by the next test.
    if (applicationId == 0 && version == 0 && objects == 0) {
        // A new or empty file: nothing in it to lose.
        fresh = true;
        return OpenResult::Ready;
    }
    if (applicationId != kApplicationId) {
        why = "belongs to another program";
        return OpenResult::Damaged;
    }
    if (version != kSchemaVersion) {
        why = "has an unknown layout version " + std::to_string(version);
        return OpenResult::Damaged;
    }
    // Asked before anything is written, so a file that turns out not to be ours is set aside untouched.
    sqlite3_stmt* probe = nullptr;
    // Preparing is enough to prove that the table and its three columns exist; the statement is
    // not stepped.
    rc = sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM kv LIMIT 0", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) {
        why = "has no store table (" + describe(m_db, rc) + ")";
        return rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? OpenResult::Unavailable : OpenResult::Damaged;
    }
    std::string verdict;
    // A sound file yields the single row "ok"; otherwise queryText returns the first problem
    // found, which ends up in `why`.
    rc = queryText(m_db, "PRAGMA quick_check", verdict);
    if (rc != SQLITE_OK || verdict != "ok") {
        why = rc != SQLITE_OK ? describe(m_db, rc) : "failed its integrity check (" + verdict + ")";
        return rc == SQLITE_OK || isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    return OpenResult::Ready;
}

// Fills m_values from the table. A row whose type and storage do not fit is counted and left out,
// while a read that fails partway discards everything loaded.
KeyValueStore::OpenResult KeyValueStore::loadRows(std::string& why) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM kv", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        why = "has no store table (" + describe(m_db, rc) + ")";
        sqlite3_finalize(stmt);
        return rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? OpenResult::Unavailable : OpenResult::Damaged;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Uses the byte count, so a key containing a zero byte is kept whole. The text is fetched
        // first because that call may convert the column and change its length.
        std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        int64_t type = sqlite3_column_int64(stmt, 1);
        int storage = sqlite3_column_type(stmt, 2);
        bool number = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
        std::optional<Value> value;
        // A type that matches no case leaves `value` empty, and the row is counted as skipped.
        switch (static_cast<Type>(type)) {
            case Type::Bool:
                if (storage == SQLITE_INTEGER) value = sqlite3_column_int64(stmt, 2) != 0;
                break;
            case Type::Int:
                // A value edited out of range is clamped rather than dropped.
                if (storage == SQLITE_INTEGER) value = clampToInt(static_cast<double>(sqlite3_column_int64(stmt, 2)));
                break;
            case Type::Float:
                // Integer storage is accepted too, so a value edited to a plain 3 reads as 3.0.
                if (number) value = narrowToFloat(sqlite3_column_double(stmt, 2));
                break;
            case Type::Double:
                if (number) value = sqlite3_column_double(stmt, 2);
                break;
            case Type::Text:
                if (storage == SQLITE_TEXT || storage == SQLITE_BLOB) {
                    // An empty value can come back as a null pointer, which the string constructor
                    // must not be given.
                    const char* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
                    value = std::string(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
                }
                break;
        }
        if (value) {
            m_values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) {
        why = describe(m_db, rc);
        sqlite3_finalize(stmt);
        // Half a store must not pass for a whole one, so the rows already read go as well.
        m_values.clear();
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    sqlite3_finalize(stmt);
    if (skipped > 0) {
        Log::warning("store: %s has %d unreadable entries; they read as absent", m_path.c_str(), skipped);
    }
    return OpenResult::Ready;
}

bool KeyValueStore::moveAside(const std::string& why) {
    std::string target = m_path + ".broken-" + timestamp();
    // Two files set aside within one second would share a name, so the second gets "-2", the next
    // "-3". The "-wal" name is tested too because the journal moves under the same target.
    for (int n = 2; exists(target) || exists(target + "-wal"); ++n) {
        target = m_path + ".broken-" + timestamp() + "-" + std::to_string(n);
    }
    std::error_code ec;
    // The main file goes first: if this fails, the journals are still beside it and nothing has
    // changed.
    fs::rename(m_path, target, ec);
    if (ec) {
        Log::error("store: %s %s and cannot be moved aside (%s); progress is kept in memory only this run",
                   m_path.c_str(), why.c_str(), ec.message().c_str());
        return false;
    }
    // The journal files belong to the old file: a fresh store must not replay them.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string side = m_path + suffix;
        if (!exists(side)) {
            continue;
        }
        fs::rename(side, target + suffix, ec);
        if (ec) {
            // Deleting is the fallback when renaming fails. The call overwrites ec, so the test
            // below reports an error only if neither worked.
            fs::remove(side, ec);
        }
        if (ec) {
            Log::error("store: %s cannot be moved aside (%s); progress is kept in memory only this run",
                       side.c_str(), ec.message().c_str());
            return false;
        }
    }
    Log::warning("store: %s %s; moved it aside to %s and started a fresh store", m_path.c_str(), why.c_str(),
                 target.c_str());
    return true;
}

void KeyValueStore::closeDb(bool quiet) {
    if (m_upsert != nullptr) {
        // Has to precede sqlite3_close, which refuses to close a connection that still has
        // statements.
        sqlite3_finalize(m_upsert);
        m_upsert = nullptr;
    }
    if (m_db != nullptr) {
        int rc = sqlite3_close(m_db);
        if (rc != SQLITE_OK && !quiet) {
            Log::warning("store: closing %s: %s", m_path.c_str(), sqlite3_errstr(rc));
        }
        if (rc != SQLITE_OK) {
            // After a refused close this form lets sqlite free the connection once its remaining
            // statements are gone.
            sqlite3_close_v2(m_db);
        }
        // Null is what puts() and the flushing methods test to run in memory only.
        m_db = nullptr;
    }
}

// Leaves m_values alone, so values can still be read and set afterwards, in memory only.
void KeyValueStore::close() {
    if (m_db == nullptr) {
        return;
    }
    flushUnsaved();
    checkpoint();
    closeDb(false);
}

void KeyValueStore::checkpoint() {
    if (m_db == nullptr) {
        return;
    }
    // Failed rows are retried first, so that those which succeed are folded into the file by the
    // checkpoint below.
    flushUnsaved();
    // TRUNCATE also cuts the journal file to zero length once its content is in the main file.
    int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Nothing is lost: the journal stays and is folded in on a later checkpoint or open.
        Log::warning("store: checkpoint of %s did not finish: %s", m_path.c_str(), describe(m_db, rc).c_str());
    }
}

// The pointer leads into m_values, so it must not be kept across a later set or open().
const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

bool KeyValueStore::contains(std::string_view key) const {
    return find(key) != nullptr;
}

std::optional<KeyValueStore::Type> KeyValueStore::typeOf(std::string_view key) const {
    const Value* value = find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    // Type numbers are the variant index plus 1, and writeRow stores the same sum. The order of
    // the variant's alternatives is therefore part of the file format: reordering them would
    // misread existing stores.
    return static_cast<Type>(value->index() + 1);
}

// The indexes are 0 bool, 1 int32, 2 float, 3 double and 4 text, here and in the getters below.
// Numbers convert between types on reading; text and absent keys read as false or zero.
bool KeyValueStore::getBool(std::string_view key) const {
    const Value* value = find(key);
    if (value == nullptr) return false;
    switch (value->index()) {
        case 0: return std::get<bool>(*value);
        case 1: return std::get<int32_t>(*value) != 0;
        case 2: return std::get<float>(*value) != 0.0f;
        case 3: return std::get<double>(*value) != 0.0;
        default: return false;
    }
}

// Fractions are cut toward zero, so 2.9 reads as 2 and -2.9 as -2.
int32_t KeyValueStore::getInt(std::string_view key) const {
    const Value* value = find(key);
    if (value == nullptr) return 0;
    switch (value->index()) {
        case 0: return std::get<bool>(*value) ? 1 : 0;
        case 1: return std::get<int32_t>(*value);
        case 2: return clampToInt(std::get<float>(*value));
        case 3: return clampToInt(std::get<double>(*value));
        default: return 0;
    }
}

float KeyValueStore::getFloat(std::string_view key) const {
    const Value* value = find(key);
    if (value == nullptr) return 0.0f;
    switch (value->index()) {
        case 0: return std::get<bool>(*value) ? 1.0f : 0.0f;
        // Whole numbers beyond 2^24 may be rounded: 16777217 reads as 16777216.
        case 1: return static_cast<float>(std::get<int32_t>(*value));
        case 2: return std::get<float>(*value);
        case 3: return narrowToFloat(std::get<double>(*value));
        default: return 0.0f;
    }
}

double KeyValueStore::getDouble(std::string_view key) const {
    const Value* value = find(key);
    if (value == nullptr) return 0.0;
    switch (value->index()) {
        case 0: return std::get<bool>(*value) ? 1.0 : 0.0;
        case 1: return std::get<int32_t>(*value);
        case 2: return std::get<float>(*value);
        case 3: return std::get<double>(*value);
        default: return 0.0;
    }
}

std::string KeyValueStore::getString(std::string_view key) const {
    const Value* value = find(key);
    // Numbers are not turned into text; use typeOf() to tell an absent key or a number from an
    // empty string.
    if (value == nullptr || value->index() != 4) return {};
    return std::get<std::string>(*value);
}

void KeyValueStore::setBool(std::string_view key, bool value) { put(key, value); }
void KeyValueStore::setInt(std::string_view key, int32_t value) { put(key, value); }
void KeyValueStore::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

void KeyValueStore::setFloat(std::string_view key, float value) {
    // sqlite stores NaN as NULL, which loadRows would skip, so the key would vanish at the next
    // open.
    if (std::isnan(value)) {
        refuseNaN(key);
        return;
    }
    put(key, value);
}

void KeyValueStore::setDouble(std::string_view key, double value) {
    if (std::isnan(value)) {
        refuseNaN(key);
        return;
    }
    put(key, value);
}

void KeyValueStore::refuseNaN(std::string_view key) {
    // emplace reports true only for a new key, which limits this to one warning per key until the
    // next open().
    if (m_nanWarned.emplace(key).second) {
        Log::warning("store: refused to save NaN for \"%.*s\"; it keeps its previous value",
                     static_cast<int>(key.size()), key.data());
    }
}

// The map changes before the row is written, so getters see the new value even when the disk
// refuses it.
void KeyValueStore::put(std::string_view key, Value value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        it = m_values.emplace(std::string(key), std::move(value)).first;
    } else {
        it->second = std::move(value);
    }
    if (m_db == nullptr) {
        return;
    }
    if (!writeRow(it->first, it->second)) {
        // Only the key is noted; the retry writes whatever value the map holds by then.
        m_unsaved.insert(it->first);
        // Logs the first failure of a run of them, not each set while the disk stays unwritable.
        if (!m_writeFailing) {
            m_writeFailing = true;
            Log::error("store: could not save \"%s\" to %s (%s); it is kept in memory and saved again with the next set",
                       it->first.c_str(), m_path.c_str(), sqlite3_errmsg(m_db));
        }
        return;
    }
    if (!m_unsaved.empty()) {
        // This key has just been written, so it is removed before the flush to avoid writing it
        // twice. A success suggests the file takes writes again, which makes this the moment to
        // retry the others.
        m_unsaved.erase(it->first);
        flushUnsaved();
    }
    // Saving counts as restored only when no key is left waiting.
    if (m_writeFailing && m_unsaved.empty()) {
        m_writeFailing = false;
        Log::info("store: saving to %s works again", m_path.c_str());
    }
}

bool KeyValueStore::writeRow(const std::string& key, const Value& value) {
    // SQLITE_STATIC means sqlite keeps the pointer without copying, so key and value have to stay
    // unchanged until the step is done. Callers pass map entries, which do.
    sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(m_upsert, 2, static_cast<int>(value.index() + 1));
    switch (value.index()) {
        case 0: sqlite3_bind_int(m_upsert, 3, std::get<bool>(value) ? 1 : 0); break;
        case 1: sqlite3_bind_int(m_upsert, 3, std::get<int32_t>(value)); break;
        // Widening a float to double is exact, so loadRows gets the same float back.
        case 2: sqlite3_bind_double(m_upsert, 3, std::get<float>(value)); break;
        case 3: sqlite3_bind_double(m_upsert, 3, std::get<double>(value)); break;
        default: {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(m_upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            break;
        }
    }
    int rc = sqlite3_step(m_upsert);
    // Reset at once, whatever the result: it ends the statement's hold on the database, and the
    // next call could not bind without it.
    sqlite3_reset(m_upsert);
    return rc == SQLITE_DONE;
}

void KeyValueStore::flushUnsaved() {
    if (m_db == nullptr) {
        return;
    }
    for (auto it = m_unsaved.begin(); it != m_unsaved.end();) {
        auto found = m_values.find(*it);
        // A key with no value left in the map has nothing to write and is dropped; one that fails
        // again stays for the next attempt.
        if (found == m_values.end() || writeRow(found->first, found->second)) {
            it = m_unsaved.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> result;
    result.reserve(m_values.size());
    for (const auto& entry : m_values) {
        result.push_back(entry.first);
    }
    // Sorted so that the result does not depend on the order the map iterates in.
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace engine
