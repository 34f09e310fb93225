// The store against the damage a player's files meet after a crash, a copy or a restore: cut
// files, flipped bytes, journals of another copy, full disks; and its backups.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/Log.h"
#include "engine/store/KeyValueStore.h"
#include "StoreTestBed.h"
#include "session/TempDir.h"
#include "support/Unprivileged.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string key(int i) {
    return "key_" + std::to_string(i);
}

std::string value(int i, int generation = 0) {
    return "value-" + std::to_string(i) + "-" + std::to_string(generation) + "-padding-padding";
}

// Keys [from, to) of `store` that do not hold value(i).
int missingValues(const KeyValueStore& store, int from, int to) {
    int missing = 0;
    for (int i = from; i < to; ++i) missing += store.getString(key(i)) == value(i) ? 0 : 1;
    return missing;
}

// No file this process writes may grow past `bytes` until lifted: writes fail as on a full disk.
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit full{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull() { lift(); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;
    void lift() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

std::vector<std::string> filesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path().string());
    }
    return found;
}

// Damaged store files set aside in `dir`, without their journal files.
size_t setAsideStores(const std::string& dir) {
    size_t stores = 0;
    for (const std::string& file : filesStartingWith(dir, "store.db.broken-")) {
        const bool companion = file.ends_with("-wal") || file.ends_with("-shm") || file.ends_with(".journal-id");
        stores += companion ? 0 : 1;
    }
    return stores;
}

// The store step, and the how-manieth time it is reached, at which a child is killed.
const char* s_killStep = nullptr;
int s_killCountdown = 0;

void killAtStep(const char* step) {
    if (s_killStep != nullptr && std::strcmp(step, s_killStep) == 0 && --s_killCountdown == 0) raise(SIGKILL);
}

// Runs `body` in a child process killed the `nth` time the store reaches `step` (or by `body`
// itself); true when the child was killed rather than running to its end.
bool killedInChild(const char* step, int nth, const std::function<void()>& body) {
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        alarm(20);
        s_killStep = step;
        s_killCountdown = nth;
        KeyValueStore::setStepHook(killAtStep);
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class StoreSafetyTest : public StoreTestBed {
protected:
    // Writes keys [from, to) with the given generation and closes the store.
    void fill(int from, int to, int generation = 0) {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        for (int i = from; i < to; ++i) store.setString(key(i), value(i, generation));
    }

    std::vector<std::string> allKeys(int count) const {
        std::vector<std::string> keys;
        for (int i = 0; i < count; ++i) keys.push_back(key(i));
        return keys;
    }
};

TEST_F(StoreSafetyTest, FileCutInHalfKeepsWhatIsStillReadable) {
    fill(0, 2000);
    const std::string bytes = readBytes(m_path);
    writeBytes(m_path, bytes.substr(0, bytes.size() / 2));

    KeyValueStore store;
    store.setKnownKeys(allKeys(2000));
    EXPECT_TRUE(store.open(m_path));
    EXPECT_GE(store.size(), 600u) << "about half the values sit in the first half of the file";
    int wrong = 0;
    for (const auto& [k, v] : store.values()) {
        const int i = std::stoi(k.substr(4));
        if (store.getString(k) != value(i)) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(store.health().recovered);
    EXPECT_TRUE(warned("recovered")) << warnings();
    EXPECT_EQ(setAsideStores(m_dir.path()), 1u);
}

TEST_F(StoreSafetyTest, CutFileWithABackupLosesAtMostWhatCameAfterTheBackup) {
    fill(0, 1000);
    {
        KeyValueStore store;  // this open takes the backup
        ASSERT_TRUE(store.open(m_path));
        ASSERT_EQ(store.backups().list().size(), 1u);
        for (int i = 1000; i < 1200; ++i) store.setString(key(i), value(i));
    }
    const std::string bytes = readBytes(m_path);
    writeBytes(m_path, bytes.substr(0, bytes.size() / 2));

    KeyValueStore store;
    EXPECT_TRUE(store.open(m_path));
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(store.getString(key(i)), value(i)) << key(i);
    }
    EXPECT_TRUE(store.health().recovered);
    EXPECT_NE(store.recoveryNote().find("backup"), std::string::npos) << store.recoveryNote();
}

TEST_F(StoreSafetyTest, FlippedByteInAValueIsCaughtAndTakenFromTheBackup) {
    struct Case {
        const char* name;
        bool withBackup;
    };
    for (const Case& c : {Case{"with a backup", true}, Case{"without a backup", false}}) {
        SCOPED_TRACE(c.name);
        session::TempDir dir;
        const std::string path = dir.file("store.db");
        {
            KeyValueStore store;
            ASSERT_TRUE(store.open(path));
            for (int i = 0; i < 50; ++i) store.setString(key(i), value(i));
            store.setDouble("money", 12345.5);
        }
        if (c.withBackup) {
            KeyValueStore store;
            ASSERT_TRUE(store.open(path));
        } else {
            fs::remove_all(dir.file("backups"));
        }
        std::string bytes = readBytes(path);
        const size_t at = bytes.find(value(17));
        ASSERT_NE(at, std::string::npos);
        bytes[at + 6] ^= 0x04;  // "value-17" -> "value-57": still a text, only wrong
        writeBytes(path, bytes);
        m_warnings.clear();

        KeyValueStore store;
        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(store.getString(key(17)), c.withBackup ? value(17) : "") << "never the wrong value";
        EXPECT_EQ(store.contains(key(17)), c.withBackup);
        EXPECT_EQ(store.getString(key(16)), value(16));
        EXPECT_EQ(store.getDouble("money"), 12345.5);
        EXPECT_TRUE(warned("failed their checksum")) << warnings();
        EXPECT_TRUE(warned(key(17))) << warnings();
        store.close();

        m_warnings.clear();
        KeyValueStore again;
        EXPECT_TRUE(again.open(path));
        EXPECT_TRUE(m_warnings.empty()) << "the repair was written back:\n" << warnings();
    }
}

// Copy B of the save, a few sets ahead, with its journal still beside it; that journal is then
// put beside copy A, as a restore or a file copy can leave it.
TEST_F(StoreSafetyTest, JournalOfAnotherCopyIsSetAsideAndNeverFoldedIn) {
    fill(0, 100);
    const std::string copyPath = m_dir.file("copy/store.db");
    fs::create_directories(m_dir.file("copy"));
    fs::copy_file(m_path, copyPath);
    {
        KeyValueStore copy;
        ASSERT_TRUE(copy.open(copyPath));
        for (int i = 0; i < 100; i += 3) copy.setString(key(i), value(i, 1));
        copy.setString("only_in_copy", "x");
        ASSERT_TRUE(copy.flush());
        ASSERT_TRUE(fs::exists(copyPath + "-wal"));
        ASSERT_GT(fs::file_size(copyPath + "-wal"), 32u);
        fs::copy_file(copyPath + "-wal", m_path + "-wal");
    }
    const std::string foreign = readBytes(m_path + "-wal");

    KeyValueStore store;
    EXPECT_TRUE(store.open(m_path));
    int kept = 0;
    for (int i = 0; i < 100; ++i) kept += store.getString(key(i)) == value(i) ? 1 : 0;
    EXPECT_EQ(kept, 100);
    EXPECT_FALSE(store.contains("only_in_copy"));
    EXPECT_TRUE(warned("another copy of the save")) << warnings();
    const std::vector<std::string> aside = filesStartingWith(m_dir.path(), "store.db-wal.foreign-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), foreign) << "kept as it was";
    EXPECT_TRUE(filesStartingWith(m_dir.path(), "store.db.broken-").empty()) << "the store itself is intact";
}

TEST_F(StoreSafetyTest, FileThatIsNoJournalNeverGetsTheStoreThrownAway) {
    fill(0, 20);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"text", "this is not a journal at all, just some text someone left here"},
        {"zeros", std::string(4096, '\0')},
        {"journal magic, cut short", std::string("\x37\x7f\x06\x82\x00\x2d", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(m_path + "-wal", c.bytes);
        m_warnings.clear();
        KeyValueStore store;
        EXPECT_TRUE(store.open(m_path));
        EXPECT_EQ(store.size(), 20u);
        EXPECT_EQ(store.getString(key(7)), value(7));
        EXPECT_TRUE(filesStartingWith(m_dir.path(), "store.db.broken-").empty()) << warnings();
    }
}

TEST_F(StoreSafetyTest, OwnJournalLeftByACrashIsFoldedInWithoutAWord) {
    struct Case {
        const char* name;
        int keys;
        bool checkpointFirst;  // the game went to the background once, cutting the journal back
    };
    for (const Case& c : {Case{"after a checkpoint", 80, true}, Case{"past the store's own journal restarts", 2500, false}}) {
        SCOPED_TRACE(c.name);
        session::TempDir dir;
        const std::string path = dir.file("store.db");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(20);
            KeyValueStore store;
            if (!store.open(path)) _exit(2);
            for (int i = 0; i < c.keys; ++i) {
                store.setString(key(i), value(i));
                if (c.checkpointFirst && i == c.keys / 2) store.checkpoint();
            }
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(fs::exists(path + "-wal"));
        m_warnings.clear();

        KeyValueStore store;
        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(store.size(), static_cast<size_t>(c.keys));
        EXPECT_EQ(store.getString(key(c.keys - 1)), value(c.keys - 1));
        EXPECT_TRUE(m_warnings.empty()) << warnings();
    }
}

TEST_F(StoreSafetyTest, ABatchReachesTheDiskWholeOrNotAtAll) {
    struct Case {
        const char* name;
        const char* killStep;  // nullptr: the child kills itself where `killInside` says
        bool killInside;       // inside the outer batch, after an inner one has ended
        bool kept;
    };
    for (const Case& c : {Case{"killed inside the batch", nullptr, true, false},
                          Case{"killed as the batch commits", "commit", false, false},
                          Case{"killed after the batch", nullptr, false, true}}) {
        SCOPED_TRACE(c.name);
        session::TempDir dir;
        const std::string path = dir.file("store.db");
        {
            KeyValueStore store;
            ASSERT_TRUE(store.open(path));
            store.setDouble("money", 100.0);
        }
        ASSERT_TRUE(killedInChild(c.killStep, 1, [&] {
            KeyValueStore store;
            if (!store.open(path)) _exit(2);
            {
                KeyValueStore::Batch purchase(store);
                store.setDouble("money", 40.0);
                {
                    KeyValueStore::Batch inner(store);
                    for (int i = 0; i < 40; ++i) store.setString(key(i), value(i));
                }
                store.setBool("ship_is_buy_3", true);
                if (store.getDouble("money") != 40.0) _exit(3);  // read back at once
                if (c.killInside) raise(SIGKILL);
            }
            raise(SIGKILL);
        }));
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getDouble("money"), c.kept ? 40.0 : 100.0);
        EXPECT_EQ(store.getBool("ship_is_buy_3"), c.kept);
        EXPECT_EQ(store.size(), c.kept ? 42u : 1u);
    }
}

// Kills a child at each marked step of the recovery of a cut file (with the damaged file's last
// values found nowhere else): the next start has every value an uninterrupted recovery keeps.
TEST_F(StoreSafetyTest, AKillAtAnyStepOfRecoveryLosesNoRescuedValue) {
    fill(0, 1000);
    {
        KeyValueStore store;  // takes the backup; the values set after it live only in the file
        ASSERT_TRUE(store.open(m_path));
        for (int i = 0; i < 1000; ++i) store.setString(key(i), value(i, 1));
    }
    const std::string bytes = readBytes(m_path);
    writeBytes(m_path, bytes.substr(0, bytes.size() * 6 / 10));

    session::TempDir reference;
    fs::copy(m_dir.path(), reference.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    engine::StoreValues expected;
    {
        KeyValueStore store;
        store.setKnownKeys(allKeys(1000));
        ASSERT_TRUE(store.open(reference.file("store.db")));
        expected = store.values();
    }
    int fromFile = 0;
    for (int i = 0; i < 1000; ++i) fromFile += expected[key(i)] == engine::StoreValue(value(i, 1)) ? 1 : 0;
    ASSERT_GT(fromFile, 100) << "the cut file still holds values set after the backup";

    struct Kill {
        const char* step;
        const char* second;  // killed again at this step of the next start (nullptr: not)
    };
    for (const Kill& kill : {Kill{"recovery-writing", nullptr}, Kill{"recovery-built", nullptr},
                             Kill{"recovery-set-aside", nullptr}, Kill{"recovery-writing", "recovery-built"}}) {
        SCOPED_TRACE(std::string(kill.step) + (kill.second ? std::string(", then ") + kill.second : ""));
        session::TempDir dir;
        fs::copy(m_dir.path(), dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string path = dir.file("store.db");
        auto recover = [&] {
            KeyValueStore store;
            store.setKnownKeys(allKeys(1000));
            store.open(path);
        };
        ASSERT_TRUE(killedInChild(kill.step, 1, recover));
        if (kill.second != nullptr) {
            ASSERT_TRUE(killedInChild(kill.second, 1, recover));
        }
        m_warnings.clear();

        KeyValueStore store;
        store.setKnownKeys(allKeys(1000));
        ASSERT_TRUE(store.open(path));
        size_t lost = 0;
        for (const auto& [k, v] : expected) lost += store.contains(k) && store.getString(k) == std::get<std::string>(v) ? 0 : 1;
        EXPECT_EQ(lost, 0u) << "of " << expected.size();
        EXPECT_TRUE(store.health().recovered);
        EXPECT_FALSE(store.health().lost);
        EXPECT_EQ(store.recoveryNote().find("missing"), std::string::npos) << store.recoveryNote();
        EXPECT_FALSE(warned("another copy")) << warnings();
        EXPECT_FALSE(fs::exists(path + ".rebuilt"));
        EXPECT_FALSE(fs::exists(path + ".rebuilding"));
    }
}

TEST_F(StoreSafetyTest, NothingLeftToKeepIsSaidAndTheDamagedFilesStay) {
    const std::string garbage(8192, 'x');
    struct Case {
        const char* name;
        bool withBackup;
        bool emptied;  // the file cut to nothing instead of overwritten
        bool lost;
    };
    for (const Case& c : {Case{"damaged, no backup", false, false, true},
                          Case{"damaged, every backup damaged", true, false, true},
                          Case{"emptied, no backup", false, true, true},
                          Case{"emptied, every backup damaged", true, true, true}}) {
        SCOPED_TRACE(c.name);
        session::TempDir dir;
        const std::string path = dir.file("store.db");
        { KeyValueStore s; ASSERT_TRUE(s.open(path)); s.setDouble("money", 5.0); }
        std::vector<std::string> backups;
        if (c.withBackup) {
            { KeyValueStore s; ASSERT_TRUE(s.open(path)); backups = s.backups().list(); }
            ASSERT_FALSE(backups.empty());
            for (const std::string& b : backups) writeBytes(b, garbage);
        }
        writeBytes(path, c.emptied ? "" : garbage);

        KeyValueStore store;
        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(store.health().lost, c.lost);
        EXPECT_FALSE(store.health().recovered);
        EXPECT_EQ(store.size(), 0u);
        EXPECT_EQ(setAsideStores(dir.path()), c.emptied ? 0u : 1u);
        for (const std::string& b : backups) EXPECT_TRUE(fs::exists(b + ".broken")) << b;
        store.setDouble("money", 1.0);
        store.close();
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.open(path));
        EXPECT_EQ(reopened.getDouble("money"), 1.0);
        EXPECT_FALSE(reopened.health().lost) << "said once, for the start that found the loss";
    }
    session::TempDir fresh;
    KeyValueStore first;
    ASSERT_TRUE(first.open(fresh.file("store.db")));
    EXPECT_FALSE(first.health().lost) << "a first start has nothing to lose";
}

// Two copies of the game on one save: the second is refused (it only reads), so the first copy's
// progress is never overwritten; once the first closes, the save opens as usual.
TEST_F(StoreSafetyTest, ASecondRunningCopyOfTheSaveIsRefusedAndWritesNothing) {
    fill(0, 3);
    KeyValueStore first;
    ASSERT_TRUE(first.open(m_path));
    first.setDouble("money", 1000.0);
    ASSERT_TRUE(first.flush());  // no thread of the store is inside SQLite as the child forks
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);
        int code = 0;
        {
            KeyValueStore second;
            if (second.open(m_path)) code = 3;
            if (!second.health().inUseElsewhere) code = 4;
            if (second.getDouble("money") != 1000.0) code = 5;  // still readable (an export works)
            second.setDouble("money", 1.0);
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: opened for writing, 4: not told, 5: not read";

    KeyValueStore sameProcess;
    EXPECT_FALSE(sameProcess.open(m_path));
    EXPECT_TRUE(sameProcess.health().inUseElsewhere);
    EXPECT_TRUE(warned("in use by another running copy")) << warnings();
    first.setDouble("money", first.getDouble("money") + 1000.0);
    first.close();

    KeyValueStore after;
    ASSERT_TRUE(after.open(m_path));
    EXPECT_FALSE(after.health().inUseElsewhere);
    EXPECT_EQ(after.getDouble("money"), 2000.0);
}

TEST_F(StoreSafetyTest, BackupsRotateKeepingTheNewestFive) {
    for (int run = 0; run < 7; ++run) {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        store.setInt("run", run);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));  // backs up run 6
    const std::vector<std::string> backups = store.backups().list();
    ASSERT_EQ(backups.size(), 5u);
    auto newest = engine::StoreBackups::load(backups.front());
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(std::get<int32_t>(newest->at("run")), 6);
    auto oldest = engine::StoreBackups::load(backups.back());
    ASSERT_TRUE(oldest.has_value());
    EXPECT_EQ(std::get<int32_t>(oldest->at("run")), 2);

    store.setInt("run", 7);
    EXPECT_TRUE(store.backupNow());
    EXPECT_EQ(store.backups().list().size(), 5u);
    engine::StoreBackups trimmed = store.backups();
    EXPECT_EQ(trimmed.trim(2), 3u) << "all but the newest two go";
    EXPECT_EQ(std::get<int32_t>(engine::StoreBackups::load(store.backups().list().front())->at("run")), 7);
    EXPECT_TRUE(store.backupNow());
    EXPECT_EQ(store.backups().list().size(), 3u);
}

TEST_F(StoreSafetyTest, DamagedBackupIsPassedOverForAnOlderGoodOne) {
    fill(0, 10);
    { KeyValueStore s; ASSERT_TRUE(s.open(m_path)); s.setInt("gen", 1); }
    { KeyValueStore s; ASSERT_TRUE(s.open(m_path)); }  // backup holding gen 1
    KeyValueStore probe;
    ASSERT_TRUE(probe.open(m_path));  // and one more
    const std::vector<std::string> backups = probe.backups().list();
    probe.close();
    ASSERT_GE(backups.size(), 2u);
    writeBytes(backups.front(), "not a database any more");
    fs::remove(m_path);

    KeyValueStore store;
    EXPECT_TRUE(store.open(m_path));
    EXPECT_EQ(store.getInt("gen"), 1);
    EXPECT_EQ(store.getString(key(3)), value(3));
    EXPECT_TRUE(store.health().recovered);
    EXPECT_TRUE(warned("fails its checks")) << warnings();
}

TEST_F(StoreSafetyTest, MissingOrEmptyStoreComesBackFromTheNewestBackup) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "emptied" : "deleted");
        session::TempDir dir;
        const std::string path = dir.file("store.db");
        { KeyValueStore s; ASSERT_TRUE(s.open(path)); s.setDouble("money", 99.0); }
        { KeyValueStore s; ASSERT_TRUE(s.open(path)); }
        fs::remove(path);
        if (empty) writeBytes(path, "");
        KeyValueStore store;
        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(store.getDouble("money"), 99.0);
        EXPECT_TRUE(store.health().recovered);
    }
}

TEST_F(StoreSafetyTest, StoreOfTheFirstLayoutGetsChecksumsAndKeepsItsValues) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL;"
                           "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                           "PRAGMA application_id = 1213549644; PRAGMA user_version = 1;"
                           "INSERT INTO kv VALUES('money', 4, 250.25), ('first', 1, 1), ('res_00', 2, 17),"
                           " ('name', 5, 'pilot');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(m_path));
        EXPECT_EQ(store.getDouble("money"), 250.25);
        EXPECT_TRUE(store.getBool("first"));
        EXPECT_EQ(store.getInt("res_00"), 17);
        EXPECT_EQ(store.getString("name"), "pilot");
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(store.size(), 4u);
    EXPECT_TRUE(m_warnings.empty()) << warnings();
}

TEST_F(StoreSafetyTest, ReplaceAllIsAllOrNothingAndKeepsTheContentHash) {
    fill(0, 30);
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    const uint64_t before = store.contentHash();
    engine::StoreValues values = store.values();
    values.erase(key(0));
    values["money"] = 5.0;
    ASSERT_TRUE(store.replaceAll(values));
    EXPECT_FALSE(store.contains(key(0)));
    const uint64_t after = store.contentHash();
    EXPECT_NE(after, before);
    store.close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(m_path));
    EXPECT_EQ(reopened.contentHash(), after);
}

// A file size limit stands in for a full disk: writes past it fail as they would on a full one.
TEST_F(StoreSafetyTest, FullDiskIsReportedAndNothingSetMeanwhileIsLost) {
    fill(0, 5);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);
        signal(SIGXFSZ, SIG_IGN);
        int code = 0;
        {
            KeyValueStore store;
            if (!store.open(m_path)) _exit(2);
            store.checkpoint();
            DiskFull disk(1024);  // not even one journal page fits
            for (int i = 100; i < 150; ++i) store.setString(key(i), value(i));
            if (!store.health().writeFailing) code = 3;
            if (store.getString(key(120)) != value(120)) code = 4;
            disk.lift();
            // No further set: what was set while the disk was full is saved when the game ends.
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_NE(WEXITSTATUS(status), 3) << "health did not report the failing writes";
    ASSERT_EQ(WEXITSTATUS(status), 0);

    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(missingValues(store, 100, 150), 0);
    EXPECT_EQ(store.getString(key(4)), value(4));
}

}  // namespace

namespace {

int s_commits = 0;
void countCommits(const char* step) {
    if (std::strcmp(step, "commit") == 0) ++s_commits;
}

// What a child reports about a store on a disk that fills: exits with 0 when all went as it should.
enum FullDiskCode { kFine = 0, kNotFailing = 3, kNotReadable = 4, kStillFailing = 5, kNotOneCommit = 6, kNotSaid = 7 };

}  // namespace

// A disk full for 2000 sets, then freed: everything set meanwhile reaches the disk in one commit
// with the next set, and is there after a kill right after it.
TEST_F(StoreSafetyTest, ValuesSetWhileTheDiskIsFullAreWrittenTogetherWhenSpaceReturns) {
    fill(0, 5);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(30);
        signal(SIGXFSZ, SIG_IGN);
        KeyValueStore store;
        if (!store.open(m_path)) _exit(2);
        store.checkpoint();
        DiskFull disk(16);  // not even one record fits
        for (int i = 100; i < 2100; ++i) store.setString(key(i), value(i));
        if (!store.health().writeFailing) _exit(kNotFailing);
        if (store.getString(key(1500)) != value(1500)) _exit(kNotReadable);
        if (store.unsavedCount() != 2000) _exit(kNotFailing);
        disk.lift();
        usleep(300 * 1000);  // past the wait between two tries
        KeyValueStore::setStepHook(countCommits);
        store.setDouble("money", 7.0);
        if (store.health().writeFailing || store.unsavedCount() != 0) _exit(kStillFailing);
        if (s_commits != 1) _exit(kNotOneCommit);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);

    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(missingValues(store, 100, 2100), 0);
    EXPECT_EQ(store.getDouble("money"), 7.0);
}

// What is still unwritten when the store closes on a full disk is said, not dropped in silence.
TEST_F(StoreSafetyTest, ValuesStillUnwrittenAtCloseAreSaid) {
    fill(0, 5);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);
        signal(SIGXFSZ, SIG_IGN);
        std::vector<std::string> errors;
        engine::Log::setSink([&errors](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Error) errors.push_back(line);
        });
        KeyValueStore store;
        if (!store.open(m_path)) _exit(2);
        store.checkpoint();
        DiskFull disk(1024);
        for (int i = 100; i < 110; ++i) store.setString(key(i), value(i));
        store.close();
        bool said = false;
        for (const std::string& line : errors) said = said || line.find("10 values could not be written") != std::string::npos;
        _exit(said ? kFine : kNotSaid);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kFine);
    // The redo log took them though the store file did not: the next start writes them.
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(missingValues(store, 100, 110), 0);
}

// A kill between the commit that starts a journal afresh and the record of its header: the next
// start knows the journal as its own, folds it in and keeps the value.
TEST_F(StoreSafetyTest, AKillBeforeTheJournalIsNotedNeverMakesTheStoreDoubtIt) {
    fill(0, 5);
    ASSERT_TRUE(killedInChild("journal-unnoted", 1, [&] {
        KeyValueStore store;
        if (!store.open(m_path)) _exit(2);
        store.checkpoint();  // the next commit starts the journal afresh
        store.setDouble("money", 55.0);
    }));
    ASSERT_TRUE(fs::exists(m_path + "-wal"));
    m_warnings.clear();
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(store.getDouble("money"), 55.0);
    EXPECT_FALSE(warned("another copy")) << warnings();
    EXPECT_TRUE(filesStartingWith(m_dir.path(), "store.db-wal.foreign").empty());
}

// The game never asks for a checkpoint while it plays: the worker folds the journal in by itself
// (once the sets pause, as the game's do), the journal starts afresh and stops growing, and the
// store still knows it as its own after a kill.
TEST_F(StoreSafetyTest, TheJournalIsFoldedInOffTheGameThreadAndStopsGrowing) {
    constexpr int kSets = 3000;
    const auto journalHeader = [this] {
        std::ifstream in(m_path + "-wal", std::ios::binary);
        char header[32] = {};
        in.read(header, sizeof header);
        return std::string(header, sizeof header);
    };
    ASSERT_TRUE(killedInChild(nullptr, 1, [&] {
        KeyValueStore store;
        if (!store.open(m_path)) _exit(2);
        for (int i = 0; i < kSets; ++i) store.setString(key(i % 50), value(i));
        const std::string before = journalHeader();
        for (int tries = 0; tries < 200 && journalHeader() == before; ++tries) {
            usleep(25 * 1000);
            store.setString(key(0), value(kSets + tries));
        }
        if (journalHeader() == before) _exit(3);
        raise(SIGKILL);
    })) << "the journal never started afresh";
    EXPECT_LT(fs::file_size(m_path + "-wal"), static_cast<std::uintmax_t>(kSets + 1000) * 4200);
    m_warnings.clear();
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(store.getString(key((kSets - 1) % 50)), value(kSets - 1));
    EXPECT_TRUE(m_warnings.empty()) << warnings();
}

// After the worker's pass lets the journal start afresh, the record goes back to naming that journal
// alone: a journal of another copy put beside the store later is still told apart and set aside.
TEST_F(StoreSafetyTest, AfterTheWorkerStartsTheJournalAfreshAnotherCopysJournalIsStillRefused) {
    constexpr int kSets = 3000;
    const std::string record = m_path + ".journal-id";
    const auto journalHeader = [this] { return readBytes(m_path + "-wal").substr(0, 32); };
    const auto recordIsOpen = [&] { return readBytes(record).find("or the next") != std::string::npos; };
    ASSERT_TRUE(killedInChild(nullptr, 1, [&] {
        KeyValueStore store;
        if (!store.open(m_path)) _exit(2);
        for (int i = 0; i < kSets; ++i) store.setString(key(i % 50), value(i));
        const std::string before = journalHeader();
        int tries = 0;
        for (; tries < 400 && (journalHeader() == before || recordIsOpen()); ++tries) {
            usleep(25 * 1000);
            store.setString(key(0), value(kSets + tries));
        }
        if (tries == 400) _exit(3);
        raise(SIGKILL);
    })) << "the journal never started afresh, or the record never named it alone";

    const std::string copyPath = m_dir.file("copy/store.db");
    fs::create_directories(m_dir.file("copy"));
    fs::copy_file(m_path, copyPath);
    {
        KeyValueStore copy;
        ASSERT_TRUE(copy.open(copyPath));
        copy.setString("only_in_copy", "x");
        ASSERT_TRUE(copy.flush());
        fs::copy_file(copyPath + "-wal", m_path + "-wal", fs::copy_options::overwrite_existing);
    }
    fs::remove(m_path + "-shm");
    m_warnings.clear();
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_FALSE(store.contains("only_in_copy"));
    EXPECT_TRUE(warned("another copy of the save")) << warnings();
}

namespace {

// Holds the store file's write lock from another connection, so the store's writer cannot apply
// what the game sets and it stays in the redo log alone.
class FileHolder {
public:
    explicit FileHolder(const std::string& path) {
        sqlite3_open(path.c_str(), &m_db);
        m_held = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~FileHolder() {
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;
    bool held() const { return m_held; }

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
};

}  // namespace

// A kill once a commit's record is in the redo log, before the writer has it: the next start lays
// it over the file's values, whole.
TEST_F(StoreSafetyTest, AKillAfterTheRecordIsLoggedKeepsItWhole) {
    for (bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "a batch" : "a set");
        session::TempDir dir;
        const std::string path = dir.file("store.db");
        {
            KeyValueStore store;
            ASSERT_TRUE(store.open(path));
            store.setDouble("money", 100.0);
        }
        ASSERT_TRUE(killedInChild("logged", 1, [&] {
            KeyValueStore store;
            if (!store.open(path)) _exit(2);
            KeyValueStore::Batch purchase(store);
            store.setDouble("money", 40.0);
            if (batch) {
                for (int i = 0; i < 40; ++i) store.setString(key(i), value(i));
            }
        }));
        m_warnings.clear();
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getDouble("money"), 40.0);
        EXPECT_EQ(store.size(), batch ? 41u : 1u);
        EXPECT_TRUE(m_warnings.empty()) << warnings();
    }
}

// A power cut can keep an older state of the log's pages than the file holds; what the file has
// applied is never laid over again, so older values never come back over newer ones.
TEST_F(StoreSafetyTest, RecordsTheFileHasAppliedAreNeverLaidOverItAgain) {
    const std::string log = m_path + "-redo";
    ASSERT_TRUE(killedInChild(nullptr, 1, [&] {
        KeyValueStore store;
        if (!store.open(m_path)) _exit(2);
        store.setDouble("money", 1.0);
        store.setDouble("money", 1.5);
        if (!store.flush()) _exit(3);
        fs::copy_file(log, m_dir.file("old-redo"));
        store.setDouble("money", 2.0);
        if (!store.flush()) _exit(3);
        raise(SIGKILL);
    }));
    fs::copy_file(m_dir.file("old-redo"), log, fs::copy_options::overwrite_existing);
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(store.getDouble("money"), 2.0);
    EXPECT_TRUE(m_warnings.empty()) << warnings();
}

// The log starts again over records only once the file holds them and has been synced, so a
// power cut can never take back both; it still starts again once enough has been synced.
TEST_F(StoreSafetyTest, TheRedoLogStartsAgainOnlyOverRecordsSyncedToTheFile) {
    const std::string log = m_path + "-redo";
    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    store.setDouble("money", 1.0);
    ASSERT_TRUE(store.flush());
    const auto first = fs::file_size(log);
    for (int i = 0; i < 20; ++i) {
        store.setDouble("money", 2.0 + i);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_GT(fs::file_size(log), first) << "applied but not synced: the records stay";
    const std::string padding(1000, 'p');
    for (int i = 0; i < 400; ++i) {
        store.setString("note", padding + std::to_string(i));
        ASSERT_TRUE(store.flush());
    }
    EXPECT_LT(fs::file_size(log), 200'000u) << "400 KB logged: the log started again after a sync";
    store.close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(m_path));
    EXPECT_EQ(reopened.getString("note"), padding + "399");
    EXPECT_EQ(reopened.getDouble("money"), 21.0);
}

TEST_F(StoreSafetyTest, RedoLogOfAnotherSaveIsSetAsideAndNeverReplayed) {
    fill(0, 20);
    const std::string other = m_dir.file("other/store.db");
    fs::create_directories(m_dir.file("other"));
    ASSERT_TRUE(killedInChild(nullptr, 1, [&] {
        KeyValueStore store;
        if (!store.open(other)) _exit(2);
        const FileHolder holder(other);
        store.setString(key(3), "from another save");
        store.setString("only_in_other", "x");
        raise(SIGKILL);
    }));
    fs::copy_file(other + "-redo", m_path + "-redo");
    const std::string foreign = readBytes(m_path + "-redo");
    ASSERT_FALSE(foreign.empty());

    KeyValueStore store;
    ASSERT_TRUE(store.open(m_path));
    EXPECT_EQ(store.getString(key(3)), value(3));
    EXPECT_FALSE(store.contains("only_in_other"));
    EXPECT_TRUE(warned("redo log of another save")) << warnings();
    const std::vector<std::string> aside = filesStartingWith(m_dir.path(), "store.db-redo.foreign-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), foreign) << "kept as it was";
    store.setDouble("money", 3.0);
    store.close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(m_path));
    EXPECT_EQ(reopened.getDouble("money"), 3.0);
}

// What the running copy has set but its writer has not yet put in the file is read from its log
// by a copy that only reads (an export of a save in use).
TEST_F(StoreSafetyTest, ASaveInUseIsReadWithTheSetsStillInItsLog) {
    fill(0, 3);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);
        KeyValueStore first;
        if (!first.open(m_path) || !first.flush()) _exit(2);
        const FileHolder holder(m_path);
        if (!holder.held()) _exit(3);
        first.setDouble("money", 77.0);
        first.setString(key(1), "changed");
        const char done = 1;
        if (write(ready[1], &done, 1) != 1) _exit(4);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char done = 0;
    const bool held = read(ready[0], &done, 1) == 1;
    close(ready[0]);
    KeyValueStore second;
    const bool opened = second.open(m_path);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(held) << "the running copy did not get going, status " << status;
    EXPECT_FALSE(opened);
    EXPECT_TRUE(second.health().inUseElsewhere);
    EXPECT_EQ(second.getDouble("money"), 77.0);
    EXPECT_EQ(second.getString(key(1)), "changed");
    EXPECT_EQ(second.getString(key(2)), value(2));
}

// A damaged file whose latest sets never left the log: the rebuilt store has them over what was
// rescued from the backup.
TEST_F(StoreSafetyTest, ADamagedFileGetsItsLatestSetsBackFromTheLog) {
    fill(0, 100);
    ASSERT_TRUE(killedInChild(nullptr, 1, [&] {
        KeyValueStore store;  // takes a backup of the 100 values
        if (!store.open(m_path)) _exit(2);
        const FileHolder holder(m_path);
        for (int i = 0; i < 10; ++i) store.setString(key(i), value(i, 1));
        raise(SIGKILL);
    }));
    writeBytes(m_path, std::string(8192, 'x'));
    KeyValueStore store;
    store.setKnownKeys(allKeys(100));
    ASSERT_TRUE(store.open(m_path));
    EXPECT_TRUE(store.health().recovered);
    int wrong = 0;
    for (int i = 0; i < 100; ++i) wrong += store.getString(key(i)) == value(i, i < 10 ? 1 : 0) ? 0 : 1;
    EXPECT_EQ(wrong, 0);
    store.close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(m_path));
    EXPECT_EQ(reopened.getString(key(5)), value(5, 1));
    EXPECT_FALSE(reopened.health().recovered);
}

// The file refuses the log's records at open (held by another program): they are read from the
// log all the same, stay in it, and reach the file once it takes them.
TEST_F(StoreSafetyTest, RecordsTheFileRefusesAtOpenStayInTheLogUntilItTakesThem) {
    fill(0, 5);
    ASSERT_TRUE(killedInChild(nullptr, 1, [&] {
        KeyValueStore store;
        if (!store.open(m_path)) _exit(2);
        const FileHolder holder(m_path);
        for (int i = 0; i < 5; ++i) store.setString(key(i), value(i, 1));
        raise(SIGKILL);
    }));
    KeyValueStore store;
    {
        const FileHolder holder(m_path);
        ASSERT_TRUE(holder.held());
        ASSERT_TRUE(store.open(m_path));
        EXPECT_EQ(store.getString(key(3)), value(3, 1));
        store.setString("later", "x");
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(store.health().writeFailing);
    }
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.health().writeFailing);
    store.close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(m_path));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(reopened.getString(key(i)), value(i, 1));
    EXPECT_EQ(reopened.getString("later"), "x");
}
