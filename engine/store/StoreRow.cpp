/*
 * Converts between rows of the store's table and typed values. A row is key, type number, value
 * and checksum, in that order, and read() and bind() both depend on it. bind() computes the
 * checksum that read() later computes again from the converted value, so both must see the same
 * value for a row to pass. The as… functions turn a value of one type into another with fixed
 * results for a null pointer or text, and the query functions fetch a single number or string.
 */
#include "engine/store/StoreRow.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::StoreRow {

namespace {

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

// FNV-1a: the XOR comes before the multiplication. `hash` carries on from call to call, so the
// order of the calls is part of the result, and changing it would fail the checksums already
// stored.
void mix(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= kFnvPrime;
    }
}

// Feeds the bytes lowest first rather than straight from memory, so a file checks the same on a
// machine of the other byte order.
void mixInteger(uint64_t& hash, int64_t number) {
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(static_cast<uint64_t>(number) >> (8 * i));
    mix(hash, bytes, sizeof bytes);
}

// Hashes the bits and not the numeric value, so 0.0 and -0.0 have different checksums although
// they compare equal.
void mixReal(uint64_t& hash, double number) {
    uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    mixInteger(hash, static_cast<int64_t>(bits));
}

int32_t clampToInt(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Converting a double outside the int32 range is undefined in C++, so the limits are tested first.
// 2.9 gives 2, -2.9 gives -2, 1e10 gives 2147483647 and NaN gives 0.
int32_t truncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Infinity and NaN pass through as they are, but a finite number too large for a float stops at
// the largest one: 1e300 becomes FLT_MAX, not infinity.
float narrowToFloat(double value) {
    if (std::isinf(value) || std::isnan(value)) return static_cast<float>(value);
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

}  // namespace

int64_t checksum(std::string_view key, const StoreValue& value) {
    uint64_t hash = kFnvOffset;
    mix(hash, key.data(), key.size());
    // The zero byte marks off the key from what follows, and the type number keeps equal payloads
    // apart: true and the integer 1 both mix in 1, yet their checksums differ.
    const unsigned char separator[2] = {0, static_cast<unsigned char>(typeNumber(value))};
    mix(hash, separator, sizeof separator);
    switch (value.index()) {
        case 0: mixInteger(hash, std::get<bool>(value) ? 1 : 0); break;
        case 1: mixInteger(hash, std::get<int32_t>(value)); break;
        // A float is hashed as the double that bind() stores. Widening is exact and narrowing back
        // restores the same float, so the checksum survives the trip through the file.
        case 2: mixReal(hash, static_cast<double>(std::get<float>(value))); break;
        case 3: mixReal(hash, std::get<double>(value)); break;
        default: {
            const std::string& text = std::get<std::string>(value);
            mix(hash, text.data(), text.size());
            break;
        }
    }
    return static_cast<int64_t>(hash);
}

// `row.key` is filled in before the value is looked at, so a caller can name the key of a row that
// fails. `row.value` is to be used only with Good.
Verdict read(sqlite3_stmt* stmt, bool withChecksum, Row& row) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) {
        // The store writes text keys only; another key could stand beside a text key of the same
        // bytes and shadow it.
        return Verdict::StrayKey;
    }
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The text is fetched before its size, so the size is that of the UTF-8 form. Using the size
    // also keeps zero bytes inside a key.
    row.key.assign(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    const int64_t type = sqlite3_column_int64(stmt, 1);
    const int storage = sqlite3_column_type(stmt, 2);
    // An integer cell is accepted for a float or double, so a value of 3 reads as 3.0.
    const bool number = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    std::optional<StoreValue> value;
    switch (type) {
        case 1:
            if (storage == SQLITE_INTEGER) value = sqlite3_column_int64(stmt, 2) != 0;
            break;
        case 2:
            // A value edited out of range is clamped rather than dropped.
            if (storage == SQLITE_INTEGER) value = clampToInt(sqlite3_column_int64(stmt, 2));
            break;
        case 3:
            if (number) value = narrowToFloat(sqlite3_column_double(stmt, 2));
            break;
        case 4:
            if (number) value = sqlite3_column_double(stmt, 2);
            break;
        case 5:
            if (storage == SQLITE_TEXT || storage == SQLITE_BLOB) {
                // Text as UTF-8 whatever the file's encoding; a blob as its bytes.
                const char* bytes = storage == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))
                                                           : static_cast<const char*>(sqlite3_column_blob(stmt, 2));
                value = std::string(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
            }
            break;
        default: break;
    }
    // Reached with an unknown type number or a cell whose storage does not suit its type. A table
    // with checksums reports this like any other failed row.
    if (!value) {
        return withChecksum ? Verdict::BadChecksum : Verdict::Unreadable;
    }
    row.value = std::move(*value);
    // The check runs on the converted value, not the raw cell. An integer 5 edited to 3000000000
    // is clamped to 2147483647, whose checksum is not the one stored for 5, so clamping helps
    // mainly where there are no checksums.
    if (withChecksum && sqlite3_column_int64(stmt, 3) != checksum(row.key, row.value)) {
        return Verdict::BadChecksum;
    }
    return Verdict::Good;
}

// SQLITE_STATIC means SQLite keeps pointers and copies nothing: `key` and `value` must stay alive
// and unchanged until the statement has run or is bound again.
void bind(sqlite3_stmt* stmt, const std::string& key, const StoreValue& value) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(stmt, 2, typeNumber(value));
    switch (value.index()) {
        case 0: sqlite3_bind_int(stmt, 3, std::get<bool>(value) ? 1 : 0); break;
        case 1: sqlite3_bind_int(stmt, 3, std::get<int32_t>(value)); break;
        case 2: sqlite3_bind_double(stmt, 3, std::get<float>(value)); break;
        case 3: sqlite3_bind_double(stmt, 3, std::get<double>(value)); break;
        default: {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            break;
        }
    }
    sqlite3_bind_int64(stmt, 4, checksum(key, value));
}

// Any number other than zero is true, NaN included. Text is false whatever it says, even "true".
bool asBool(const StoreValue* value) {
    if (value == nullptr) return false;
    switch (value->index()) {
        case 0: return std::get<bool>(*value);
        case 1: return std::get<int32_t>(*value) != 0;
        case 2: return std::get<float>(*value) != 0.0f;
        case 3: return std::get<double>(*value) != 0.0;
        default: return false;
    }
}

int32_t asInt(const StoreValue* value) {
    if (value == nullptr) return 0;
    switch (value->index()) {
        case 0: return std::get<bool>(*value) ? 1 : 0;
        case 1: return std::get<int32_t>(*value);
        // The float widens to double without loss, so one truncation serves both types.
        case 2: return truncateToInt(std::get<float>(*value));
        case 3: return truncateToInt(std::get<double>(*value));
        default: return 0;
    }
}

float asFloat(const StoreValue* value) {
    if (value == nullptr) return 0.0f;
    switch (value->index()) {
        case 0: return std::get<bool>(*value) ? 1.0f : 0.0f;
        // A float has 24 significant bits, so large integers are rounded: 16777217 becomes
        // 16777216.
        case 1: return static_cast<float>(std::get<int32_t>(*value));
        case 2: return std::get<float>(*value);
        case 3: return narrowToFloat(std::get<double>(*value));
        default: return 0.0f;
    }
}

double asDouble(const StoreValue* value) {
    if (value == nullptr) return 0.0;
    switch (value->index()) {
        case 0: return std::get<bool>(*value) ? 1.0 : 0.0;
        // Every int32 and every float fits a double exactly, so nothing is clamped or rounded
        // here.
        case 1: return std::get<int32_t>(*value);
        case 2: return std::get<float>(*value);
        case 3: return std::get<double>(*value);
        default: return 0.0;
    }
}

int queryInt(sqlite3* db, const char* sql, int64_t& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            out = sqlite3_column_int64(stmt, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            // A query without rows counts as success with 0, the same as a NULL column gives. On
            // an error `out` keeps its old value and the SQLite code is returned.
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
            // The text belongs to the statement and is gone after the finalize below, so it is
            // copied here. NULL becomes an empty string, and the copy ends at the first zero byte.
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

}  // namespace engine::StoreRow
