/*
 * Puts a key-value store kept in an SQLite file through normal use, damage, missing permissions,
 * locks held by others and a killed process. Many tests write through one KeyValueStore, close it
 * or let it go out of scope, and open the same path again, so the second reading shows what
 * reached the file and not just what was in memory. Raw SQLite connections and plain file writes
 * play the part of other programs. The warnings caught by the base fixture count as behaviour too:
 * tests check that trouble is logged, and often that it is logged just once.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/store/KeyValueStore.h"
#include "StoreTestBed.h"
#include "session/TempDir.h"
#include "support/Unprivileged.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

// Lets tests compare bit patterns, because == treats -0.0 and 0.0 as equal. Copying with memcpy is
// well defined, whereas reading through a cast pointer would break the aliasing rules.
uint64_t bits(double value) {
    uint64_t out;
    std::memcpy(&out, &value, sizeof out);
    return out;
}

// A separate overload, so a float is compared by its own 32 bits and not after widening to double.
uint32_t bits(float value) {
    uint32_t out;
    std::memcpy(&out, &value, sizeof out);
    return out;
}

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty string and
// no error.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The length test has to come first: for a text shorter than the tail the subtraction would wrap
// round, and compare would throw.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Files next to the store whose name says they were set aside; the journals that went along with
// a file are left out unless asked for.
std::vector<std::string> brokenFiles(const std::string& dir, bool withJournals = false) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // Journals carry their suffix at the very end of the name, so a set-aside journal is
        // recognised even though its name contains the .broken- mark as well.
        bool journal = endsWith(name, "-wal") || endsWith(name, "-shm") || endsWith(name, "-journal") ||
                       endsWith(name, ".journal-id");
        if (name.find(".broken-") != std::string::npos && (withJournals || !journal)) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// The ASSERT leaves only this helper, so after a failed open the calling test still goes on.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // The message pointer stays null on success, hence the check before streaming it; sqlite3_free
    // accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Opens read-only, so that looking at the file can neither create nor change it. The answer is ok
// for a sound database; otherwise it is the first problem reported, or one of the fixed texts here
// if the check could not run.
std::string integrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return "cannot open";
    }
    std::string verdict = "no answer";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        // Copied into the string before the statement is finalized, since that frees the column's
        // text.
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return verdict;
}

class KeyValueStoreTest : public StoreTestBed {};

TEST_F(KeyValueStoreTest, AbsentKeysReadAsTheirTypesDefault) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    // One unrelated key is present, so the defaults below come from a missing key and not from an
    // empty store.
    store.setInt("something_else", 5);
    EXPECT_FALSE(store.getBool("never"));
    EXPECT_EQ(store.getInt("never"), 0);
    EXPECT_EQ(bits(store.getFloat("never")), bits(0.0f));
    EXPECT_EQ(bits(store.getDouble("never")), bits(0.0));
    EXPECT_EQ(store.getString("never"), "");
    EXPECT_FALSE(store.contains("never"));
    EXPECT_EQ(store.typeOf("never"), std::nullopt);
    // Asking for an absent key is normal use and must not be logged.
    EXPECT_TRUE(m_warnings.empty()) << warnings();
}

TEST_F(KeyValueStoreTest, DoublesRoundTripBitForBitNowAndAfterReopen) {
    // Includes both zeros, values below the normal range, both ends of the range and the
    // infinities. Saving through rounded decimal text, or losing the sign of zero, would fail
    // here.
    const std::vector<double> values = {9999999999999.0, 0.1, -0.0, 0.0,
                                        std::numeric_limits<double>::denorm_min(), DBL_MIN / 3, DBL_MIN,
                                        DBL_MAX, -DBL_MAX, std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(), 78000000.123456789,
                                        9999999999999.0 - 0.5, 1.0 / 3.0};
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        for (size_t i = 0; i < values.size(); ++i) {
            std::string key = "d" + std::to_string(i);
            store.setDouble(key, values[i]);
            // Read back while the store is still open, before anything depends on the file; the
            // second loop repeats the comparison on a store that had to load it.
            EXPECT_EQ(bits(store.getDouble(key)), bits(values[i])) << "value " << values[i] << " read at once";
        }
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(m_path));
    for (size_t i = 0; i < values.size(); ++i) {
        std::string key = "d" + std::to_string(i);
        EXPECT_EQ(bits(reopened.getDouble(key)), bits(values[i])) << "value " << values[i] << " after reopen";
        EXPECT_EQ(reopened.typeOf(key), KeyValueStore::Type::Double);
    }
}

TEST_F(KeyValueStoreTest, OtherTypesRoundTripAcrossReopen) {
    const std::vector<int32_t> ints = {0, 1, -1, std::numeric_limits<int32_t>::max(),
                                       std::numeric_limits<int32_t>::min(), -5};
    const std::vector<float> floats = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), FLT_MAX,
                                       -FLT_MAX, 1.5f, std::numeric_limits<float>::infinity()};
    // The explicit length of 10 keeps the zero byte and the text after it; built from a plain
    // literal, the string would stop at nul.
    const std::vector<std::string> texts = {"", "plain", std::string("nul\0inside", 10), "한국어 텍스트",
                                            "日本語のテキスト", "emoji 🚀✨", std::string(5000, 'x')};
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        for (size_t i = 0; i < ints.size(); ++i) store.setInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i) store.setFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < texts.size(); ++i) store.setString("t" + std::to_string(i), texts[i]);
        store.setBool("yes", true);
        store.setBool("no", false);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    for (size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(store.getInt("i" + std::to_string(i)), ints[i]) << "int " << ints[i];
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(bits(store.getFloat("f" + std::to_string(i))), bits(floats[i])) << "float " << floats[i];
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(store.getString("t" + std::to_string(i)), texts[i]) << "text #" << i;
    }
    EXPECT_TRUE(store.getBool("yes"));
    EXPECT_FALSE(store.getBool("no"));
    // A saved false reads the same as an absent key, so only contains and typeOf can show that it
    // was really stored.
    EXPECT_TRUE(store.contains("no"));
    EXPECT_EQ(store.typeOf("no"), KeyValueStore::Type::Bool);
}

TEST_F(KeyValueStoreTest, UnicodeKeysAreDistinctKeys) {
    // The two accented keys look alike but differ in bytes, one being a single code point and the
    // other a letter plus a combining mark. Keys must not be normalised, case-folded or trimmed,
    // or some of these would merge.
    const std::vector<std::string> keys = {"돈", "お金", "money", "Money", "money ", "🚀", "é", "e\xCC\x81"};
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        // The added 100 keeps the first key's value away from 0, which is also what an absent key
        // would return.
        for (size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], static_cast<int32_t>(i) + 100);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(store.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.getInt(keys[i]), static_cast<int32_t>(i) + 100) << "key " << keys[i];
    }
}

TEST_F(KeyValueStoreTest, NaNIsRefusedAndTheKeyKeepsItsValue) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        store.setDouble("money", 1234.5);
        store.setDouble("money", std::nan(""));
        store.setDouble("money", -std::numeric_limits<double>::quiet_NaN());
        store.setFloat("rate", std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(store.getDouble("money"), 1234.5);
        EXPECT_FALSE(store.contains("rate"));
    }
    // Three writes were refused but only two keys were involved: the second NaN for the same key
    // adds no line.
    EXPECT_EQ(m_warnings.size(), 2u) << "one line per refused key:\n" << warnings();
    EXPECT_TRUE(warned("NaN")) << warnings();
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(store.getDouble("money"), 1234.5);
    EXPECT_FALSE(store.contains("rate"));
}

TEST_F(KeyValueStoreTest, DistanceSavedAsDoubleReadsAsNearestFloat) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    struct Case { double saved; float want; };
    // Floats near 78 million are 8 apart, so 78000000.5 reads as 78000000. Finite values beyond
    // the float range stop at FLT_MAX with their sign, while infinity stays infinite.
    for (auto [saved, want] : {Case{0.0, 0.0f}, Case{12345.678, 12345.678f}, Case{78000000.5, 78000000.0f},
                               Case{-2.5, -2.5f}, Case{1e300, FLT_MAX}, Case{-1e300, -FLT_MAX},
                               Case{std::numeric_limits<double>::infinity(), std::numeric_limits<float>::infinity()}}) {
        store.setDouble("now_distance", saved);
        EXPECT_EQ(store.getFloat("now_distance"), want) << "saved " << saved;
        // Reading as a float only converts the answer; the stored double keeps its full precision.
        EXPECT_EQ(bits(store.getDouble("now_distance")), bits(saved)) << "double still exact for " << saved;
    }
}

TEST_F(KeyValueStoreTest, CrossTypeReadsFollowTheDocumentedRules) {
    KeyValueStore store;
    store.open(m_path);
    store.setBool("b", true);
    store.setInt("i", -7);
    store.setInt("big", std::numeric_limits<int32_t>::max());
    store.setFloat("f", 2.75f);
    store.setDouble("d", -3.9);
    store.setDouble("huge", 1e20);
    store.setString("t", "42");

    struct Case { const char* key; bool b; int32_t i; float f; double d; const char* t; };
    // Reading as an integer cuts towards zero, 2.75 to 2 and -3.9 to -3, and stops at the ends of
    // the range, so 1e20 gives 2147483647. As a float that largest integer becomes 2147483648,
    // since a float has only 24 significant bits. Any of these nonzero numbers reads as true. Text
    // is not parsed: "42" reads as 0 and false, and numbers read as an empty text.
    for (const Case& c : {Case{"b", true, 1, 1.0f, 1.0, ""}, Case{"i", true, -7, -7.0f, -7.0, ""},
                          Case{"big", true, 2147483647, 2147483648.0f, 2147483647.0, ""},
                          Case{"f", true, 2, 2.75f, 2.75, ""}, Case{"d", true, -3, -3.9f, -3.9, ""},
                          Case{"huge", true, 2147483647, 1e20f, 1e20, ""}, Case{"t", false, 0, 0.0f, 0.0, "42"}}) {
        EXPECT_EQ(store.getBool(c.key), c.b) << "bool of " << c.key;
        EXPECT_EQ(store.getInt(c.key), c.i) << "int of " << c.key;
        EXPECT_EQ(store.getFloat(c.key), c.f) << "float of " << c.key;
        EXPECT_EQ(store.getDouble(c.key), c.d) << "double of " << c.key;
        EXPECT_EQ(store.getString(c.key), c.t) << "text of " << c.key;
    }
    store.setDouble("neg", -1e20);
    // The lower end is clamped too. Converting such a double directly to int would be undefined
    // behaviour, so the range check has to come before the conversion.
    EXPECT_EQ(store.getInt("neg"), std::numeric_limits<int32_t>::min());
}

TEST_F(KeyValueStoreTest, WritingTwiceLeavesTheSecondValueEvenAcrossTypes) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        store.setInt("selected_ship", 3);
        store.setInt("selected_ship", 4);
        EXPECT_EQ(store.getInt("selected_ship"), 4);
        store.setDouble("money", 10.0);
        store.setDouble("money", 20.25);
        EXPECT_EQ(store.getDouble("money"), 20.25);
        store.setInt("mixed", 9);
        // The new value replaces the type along with the content, so the old 9 is gone and an
        // integer read gives 0.
        store.setString("mixed", "nine");
        EXPECT_EQ(store.getString("mixed"), "nine");
        EXPECT_EQ(store.getInt("mixed"), 0);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(store.getInt("selected_ship"), 4);
    EXPECT_EQ(store.getDouble("money"), 20.25);
    EXPECT_EQ(store.getString("mixed"), "nine");
    EXPECT_EQ(store.typeOf("mixed"), KeyValueStore::Type::Text);
    // Six sets on three keys must leave three entries; a row left over under an old type would
    // show up here.
    EXPECT_EQ(store.size(), 3u);
}

TEST_F(KeyValueStoreTest, CheckpointEmptiesTheJournalAndKeepsEveryValue) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    for (int i = 0; i < 50; ++i) store.setInt("k" + std::to_string(i), i);
    // Flushing makes sure the sets have been handed to the database, so the write-ahead log
    // checked next has something in it.
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(fs::exists(m_path + "-wal"));
    EXPECT_GT(fs::file_size(m_path + "-wal"), 0u);
    // Moves the logged pages into the main file and cuts the log to zero length. The log file
    // itself remains, because the store still has the database open.
    store.checkpoint();
    EXPECT_EQ(fs::file_size(m_path + "-wal"), 0u);
    // Written after the checkpoint, so close has something new to save. The reopened store must
    // then hold 50 + 1 = 51 keys.
    store.setInt("after", 1);
    store.close();
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(store.getInt("k49"), 49) << "values stay readable after close";
    // Checked after close, so it is the finished file that is judged and not one still in use.
    EXPECT_EQ(integrityOf(m_path), "ok");

    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(m_path));
    EXPECT_EQ(reopened.size(), 51u);
    EXPECT_EQ(reopened.getInt("after"), 1);
}

struct DamagedCase {
    const char* name;
    // Makes the file at the given path; a SQL text is run into a real SQLite file, anything else
    // is written as raw bytes.
    std::string bytes;
    // Null selects the raw bytes above; when it is set, they are not used.
    const char* sql;
};

TEST_F(KeyValueStoreTest, DamagedOrForeignFileIsMovedAsideIntactAndAFreshStoreOpens) {
    // Each case gives another reason to refuse a file: no database at all, a foreign table or id,
    // a newer layout number, another text encoding, a trigger or a changed column type. The header
    // case passes a length of 16 to keep the header's closing zero byte, and 16 + 4080 fills one
    // page of 4096. The trigger case has the right id and table, yet each insert would empty the
    // table, so matching names alone are not enough to accept a file.
    const std::vector<DamagedCase> cases = {
        {"garbage bytes", std::string("\x01\x02garbage, not a database\xff\xfe") + std::string(4000, 'z'), nullptr},
        {"sqlite header then garbage", std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f'), nullptr},
        {"another program's table", "", "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 7);"},
        {"another program's id", "", "PRAGMA application_id = 7; CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value);"},
        {"our id without the table", "", "PRAGMA application_id = 1213549644; PRAGMA user_version = 1; CREATE TABLE other(x);"},
        {"our id with a newer layout", "", "PRAGMA application_id = 1213549644; PRAGMA user_version = 9; CREATE TABLE kv(key, type, value);"},
        {"an empty file keeping text as UTF-16", "", "PRAGMA encoding = 'UTF-16le'; CREATE TABLE t(x); DROP TABLE t;"},
        {"our layout with a trigger", "",
         "PRAGMA application_id = 1213549644; PRAGMA user_version = 2;"
         "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, sum INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;"
         "CREATE TRIGGER wipe AFTER INSERT ON kv BEGIN DELETE FROM kv; END;"},
        {"our layout with a checksum kept as a real", "",
         "PRAGMA application_id = 1213549644; PRAGMA user_version = 2;"
         "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, sum REAL NOT NULL DEFAULT 0) WITHOUT ROWID;"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, because the set-aside files in it are counted.
        session::TempDir dir;
        std::string path = dir.file("store.db");
        if (c.sql != nullptr) {
            runSql(path, c.sql);
        } else {
            dir.write("store.db", c.bytes);
        }
        const std::string before = readBytes(path);
        // m_warnings refers to the captured lines themselves, so this empties what warned()
        // searches; otherwise a line from an earlier case could satisfy this one.
        m_warnings.clear();

        KeyValueStore store;
        // Opening succeeds although the old content is unusable, because a fresh file takes its
        // place; the caller learns of the loss from the log.
        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(store.size(), 0u);
        std::vector<std::string> aside = brokenFiles(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), before) << "the old bytes are kept as they were";
        EXPECT_EQ(aside[0].rfind(path + ".broken-", 0), 0u) << aside[0];
        EXPECT_TRUE(warned("moved it aside")) << warnings();

        // Saving and reopening shows that the fresh file passes the same checks that turned the
        // old one away.
        store.setDouble("money", 5.0);
        store.close();
        KeyValueStore reopened;
        EXPECT_TRUE(reopened.open(path));
        EXPECT_EQ(reopened.getDouble("money"), 5.0);
        EXPECT_EQ(brokenFiles(dir.path()).size(), 1u) << "the fresh store is not set aside again";
    }
}

TEST_F(KeyValueStoreTest, StoreWithDamagedPagesIsMovedAsideAndWhatCanBeReadComesBack) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        // 400 values of 100 characters come to at least 40,000 bytes, so the rows spread over many
        // pages of 4096.
        for (int i = 0; i < 400; ++i) store.setString("key_" + std::to_string(i), std::string(100, 'a'));
    }
    std::string bytes = readBytes(m_path);
    // Makes sure the loop below stays inside the string, and that pages remain which it does not
    // touch.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Overwrites the second page from its 16th byte on and the whole third page. The first page,
    // with the file header and the table definitions, stays intact, so the damage shows only once
    // rows are read.
    for (size_t i = 4096 + 16; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 31);
    m_dir.write("store.db", bytes);

    KeyValueStore store;
    EXPECT_TRUE(store.open(m_path));
    EXPECT_GT(store.size(), 0u) << "the intact pages are read back";
    EXPECT_LT(store.size(), 400u);
    // A row may be lost, but one that comes back must be exact; a value altered by the damage must
    // not be passed off as saved.
    for (const auto& [key, value] : store.values()) {
        EXPECT_EQ(store.getString(key), std::string(100, 'a')) << key;
    }
    std::vector<std::string> aside = brokenFiles(m_dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Recovery works on a copy or only reads: the set-aside file still has the damaged bytes
    // unchanged.
    EXPECT_EQ(readBytes(aside[0]), bytes);
    EXPECT_TRUE(warned("moved it aside")) << warnings();
    EXPECT_TRUE(store.health().recovered);
}

TEST_F(KeyValueStoreTest, TwoBreakagesInOneSecondGetTwoNamesAndNoJournalIsReplayed) {
    // With the clock standing still both breakages happen in the same second, so a name made from
    // the time alone would clash and could overwrite the first file.
    engine::Clock::fix(1800000000);
    m_dir.write("store.db", "first broken file");
    m_dir.write("store.db-wal", "a journal that must not be replayed");
    {
        KeyValueStore store;
        EXPECT_TRUE(store.open(m_path));
        store.setInt("x", 1);
    }
    // Replaces the fresh store that held x, so the next open meets a second broken file under the
    // same name.
    m_dir.write("store.db", "second broken file");
    {
        KeyValueStore store;
        EXPECT_TRUE(store.open(m_path));
        // The value was in the file just overwritten, and no leftover journal may bring it back.
        EXPECT_FALSE(store.contains("x"));
    }
    engine::Clock::unfix();
    std::string first, journal, second;
    // The exact names are not known beforehand, so the files are recognised by their content.
    for (const std::string& file : brokenFiles(m_dir.path(), true)) {
        std::string bytes = readBytes(file);
        if (bytes == "first broken file") first = file;
        if (bytes == "a journal that must not be replayed") journal = file;
        if (bytes == "second broken file") second = file;
    }
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(journal.empty()) << "a file that is no journal is set aside on its own, before the store is read";
    bool journalKept = false;
    for (const auto& entry : fs::directory_iterator(m_dir.path())) {
        // A foreign journal is given a name of its own kind, without the .broken- mark, so
        // brokenFiles cannot find it and the folder is searched again.
        if (entry.path().filename().string().rfind("store.db-wal.foreign-", 0) == 0) {
            journalKept = readBytes(entry.path().string()) == "a journal that must not be replayed";
        }
    }
    EXPECT_TRUE(journalKept);
}

TEST_F(KeyValueStoreTest, UnwritableFolderKeepsTheStoreInMemoryWithOneLogLine) {
    // A plain file stands where a folder is needed, so the path cannot be made even by root, whom
    // permission bits would not stop.
    std::string blocker = m_dir.write("plain_file", "a file where a folder should be");
    KeyValueStore store;
    EXPECT_FALSE(store.open(blocker + "/sub/store.db"));
    EXPECT_FALSE(store.isPersistent());
    store.setDouble("money", 77.0);
    store.setString("name", "pilot");
    store.checkpoint();
    EXPECT_EQ(store.getDouble("money"), 77.0);
    EXPECT_EQ(store.getString("name"), "pilot");
    // The line comes from the failed open; the sets and the checkpoint that follow must not add
    // any.
    EXPECT_EQ(m_warnings.size(), 1u) << warnings();
    EXPECT_TRUE(warned("memory only")) << warnings();
}

TEST_F(KeyValueStoreTest, UnreadableFileIsMovedAside) {
    m_dir.write("store.db", "secret");
    // Root may read a file whatever its permission bits say, so the check has to run as an
    // ordinary user, who must first be given the folder.
    testing_support::giveToUnprivileged(m_dir.path());
    fs::permissions(m_path, fs::perms::none);
    // The body returns its first problem as text and an empty string when all is well, so the
    // comparison happens out here.
    const std::string problems = testing_support::runUnprivileged([&]() -> std::string {
        KeyValueStore store;
        if (!store.open(m_path)) return "the store did not open";
        if (brokenFiles(m_dir.path()).size() != 1) return "the unreadable file was not set aside";
        if (!warned("cannot be read")) return "no log line: " + warnings();
        return "";
    });
    EXPECT_EQ(problems, "");
}

TEST_F(KeyValueStoreTest, ReadOnlyFolderOrFileKeepsSavedValuesReadableInMemory) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        store.setDouble("money", 42.0);
        store.setInt("now_time", 900);
    }
    // Removes the backups folder, so the saved values can only come from the store file itself.
    fs::remove_all(m_dir.file("backups"));
    std::string locked = m_dir.file("locked");
    fs::create_directories(locked);
    fs::copy_file(m_path, locked + "/store.db");
    testing_support::giveToUnprivileged(m_dir.path());
    // The first case can read the file but not write it. In the second the folder can be listed
    // and entered but takes no new entries, which also rules out the journal files SQLite puts
    // next to a database.
    fs::permissions(m_path, fs::perms::owner_read);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);

    struct Case {
        const char* name;
        std::string path;
    };
    for (const Case& c : {Case{"read-only file", m_path}, Case{"read-only folder", locked + "/store.db"}}) {
        SCOPED_TRACE(c.name);
        const std::string problems = testing_support::runUnprivileged([&]() -> std::string {
            // Starts each case without captured lines, since exactly one is expected below.
            m_warnings.clear();
            KeyValueStore store;
            // False here means that nothing will be saved, not that the store is empty: the values
            // already in the file must still be loaded.
            if (store.open(c.path)) return "opened for writing";
            if (store.getDouble("money") != 42.0 || store.getInt("now_time") != 900) return "saved values not loaded";
            if (!store.health().readOnly || store.health().persistent) return "health does not say read-only";
            store.setDouble("money", 43.0);
            if (store.getDouble("money") != 43.0) return "a set is not kept in memory";
            if (m_warnings.size() != 1) return "want one log line, got:\n" + warnings();
            if (!warned("can be read but not written")) return "log line does not say so: " + warnings();
            return "";
        });
        EXPECT_EQ(problems, "");
    }
    // Lack of write access is not damage, so a sound file must stay where it is.
    EXPECT_TRUE(brokenFiles(m_dir.path()).empty());
    EXPECT_TRUE(brokenFiles(locked).empty());

    // The folder has no store in it and none can be created, so there is nothing to load and only
    // memory is left to work with.
    std::string empty = m_dir.file("empty_locked");
    fs::create_directories(empty);
    testing_support::giveToUnprivileged(empty);
    fs::permissions(empty, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string problems = testing_support::runUnprivileged([&]() -> std::string {
        KeyValueStore store;
        if (store.open(empty + "/store.db")) return "opened a store that cannot be made";
        store.setInt("x", 1);
        return store.getInt("x") == 1 ? "" : "a set is not kept in memory";
    });
    EXPECT_EQ(problems, "");
    // Full permissions are given back so that the temporary folder and its contents can be deleted
    // afterwards.
    fs::permissions(locked, fs::perms::owner_all);
    fs::permissions(empty, fs::perms::owner_all);
    fs::permissions(m_path, fs::perms::owner_all);
}

TEST_F(KeyValueStoreTest, StoreHeldByAnotherProgramIsLeftAlone) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        store.setInt("kept", 11);
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &holder), SQLITE_OK);
    // Holds the whole file locked with an uncommitted change to 12, so the store can neither read
    // nor write it.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET value = 12;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        KeyValueStore store;
        // A locked file says nothing about its content, so the store falls back to memory and must
        // not set the file aside or start a new one.
        EXPECT_FALSE(store.open(m_path));
        store.setInt("kept", 13);
        EXPECT_EQ(store.getInt("kept"), 13);
    }
    // Drops the 12 again. The last check then expects 11, which shows that the 13 set in memory
    // was never written to the file either.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(brokenFiles(m_dir.path()).empty());
    EXPECT_TRUE(warned("memory only")) << warnings();
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(store.getInt("kept"), 11);
}

TEST_F(KeyValueStoreTest, SetsThatFailWhileLockedAreSavedWithTheNextSet) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &holder), SQLITE_OK);
    // Takes the write lock only, so the open store keeps running while its writes fail.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("a", 2);
    store.setDouble("money", 3.5);
    // Memory is updated whether or not the write works, so reads already give the new values.
    EXPECT_EQ(store.getInt("a"), 2);
    EXPECT_EQ(store.getDouble("money"), 3.5);
    EXPECT_FALSE(store.flush()) << "the file is held: the sets wait in the redo log";
    // A second failure in the same streak, so that the count below can show it adds no warning.
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.health().writeFailing);
    EXPECT_EQ(m_warnings.size(), 1u) << "one line for the failing streak:\n" << warnings();
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    // The lock is gone, so this set and the close that follows must carry the two waiting ones
    // into the file as well; reopening checks all three.
    store.setInt("b", 4);
    store.close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(m_path));
    EXPECT_EQ(reopened.getInt("a"), 2);
    EXPECT_EQ(reopened.getDouble("money"), 3.5);
    EXPECT_EQ(reopened.getInt("b"), 4);
}

TEST_F(KeyValueStoreTest, StoreWithoutAFileWorksInMemory) {
    KeyValueStore store;
    EXPECT_FALSE(store.open(""));
    store.setBool("first", true);
    EXPECT_TRUE(store.getBool("first"));
    EXPECT_TRUE(warned("memory only")) << warnings();
}

// A child process saves key after key and reports each acknowledged set through a pipe; the
// parent kills it without warning mid-stream. Every acknowledged value must be in the file.
TEST_F(KeyValueStoreTest, AcknowledgedSetsSurviveTheProcessBeingKilled) {
    constexpr int kAcksBeforeKill = 300;
    int ack[2];
    ASSERT_EQ(pipe(ack), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child only writes to the pipe, so it gives up its reading end.
        close(ack[0]);
        alarm(20);  // never outlive a parent that died
        KeyValueStore store;
        // Leaves with _exit because the child is a copy of the whole test program and must not run
        // its exit handlers or flush output it inherited. The codes 2 and 3 tell a failed open
        // from a failed report.
        if (!store.open(m_path)) _exit(2);
        for (int32_t i = 0; i < 1000000; ++i) {
            // i * 7 + 1 is never 0, so a lost key cannot pass for a saved one, and for the largest
            // i it is 6,999,994, well within an int32.
            store.setInt("count_" + std::to_string(i), i * 7 + 1);
            store.setDouble("money", 0.1 * i);
            // Sent only after both sets have returned, so an index in the pipe vouches for its key
            // and for the money set with it. No flush is called: returning from a set has to be
            // enough.
            if (write(ack[1], &i, sizeof i) != sizeof i) _exit(3);
        }
        _exit(0);
    }
    // The parent must give up its writing end, or the read loop after the kill would wait for ever
    // instead of reaching the end of the pipe.
    close(ack[1]);
    int32_t last = -1;
    int32_t index = 0;
    // The count is tested before reading, so the loop stops right after the 300th report, index
    // 299. A short read means that the child ended early, which the status check below reports.
    while (last + 1 < kAcksBeforeKill && read(ack[0], &index, sizeof index) == sizeof index) {
        last = index;
    }
    kill(child, SIGKILL);
    // Acks already in the pipe were given before the kill and count too.
    while (read(ack[0], &index, sizeof index) == sizeof index) {
        last = index;
    }
    close(ack[0]);
    int status = 0;
    // Collects the child and makes sure the kill ended it, and not its own exit or the alarm;
    // otherwise the test would prove nothing.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_GE(last, kAcksBeforeKill - 1);

    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    // A killed writer is not damage: the file must open without a warning and without being set
    // aside.
    EXPECT_TRUE(m_warnings.empty()) << warnings();
    EXPECT_TRUE(brokenFiles(m_dir.path()).empty());
    int missing = 0;
    for (int32_t i = 0; i <= last; ++i) {
        if (store.getInt("count_" + std::to_string(i)) != i * 7 + 1) ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << last + 1 << " acknowledged sets";
    // At least and not equal, because the child may have saved a larger amount after its last
    // report and before it died.
    EXPECT_GE(store.getDouble("money"), 0.1 * last);
    store.close();
    EXPECT_EQ(integrityOf(m_path), "ok");
}

}  // namespace
