/*
 * Runs one contract against two key-value stores, one in memory and one in an SQLite file, then
 * tests the file store with damaged files, a full disk, read-only opens and a second opener. The
 * fixture gives a test its own folder, profile path and message stream, so it can open, close and
 * reopen one profile and see what was reported. A raw SQLite connection checks what is on disk, as
 * opposed to what the store remembers. Opening a profile that is still open is refused, so tests
 * end the first store by scope or reset() before they reopen it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::KeyValueStore;
using eng::SqliteStore;
using eng::SqliteStoreOptions;
using lrtest::readFile;
using lrtest::TempDir;
using lrtest::writeFile;
namespace fs = std::filesystem;

// A plain SQLite connection, to look at or tamper with a file behind the store's back.
class RawDb {
public:
    // sqlite3_open creates a missing file, which is how the damage cases build a database from
    // nothing. A failure is recorded without ending the test, since gtest's ASSERT macros cannot
    // be used in a constructor.
    explicit RawDb(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK) << path;
    }
    // Closing the last connection to a WAL database normally copies the log into the main file and
    // deletes it, so the scope of a RawDb decides when that happens.
    ~RawDb() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs one or more statements separated by semicolons and records a test failure if one of
    // them is refused.
    void exec(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        // SQLite allocates the message, so it has to be released here; on success it is still
        // null, which sqlite3_free accepts.
        sqlite3_free(message);
    }
    // Returns the result code without judging it, for statements a test expects to fail.
    int tryExec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

    // Gives the first column of the first row as text. No row, or a statement that does not
    // compile, gives nullopt; an SQL NULL gives an empty string.
    std::optional<std::string> queryText(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::optional<std::string> result;
        // The statement stays null when it could not be compiled, so it must be checked before
        // stepping.
        if (statement && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // The text belongs to the statement and dies with sqlite3_finalize below, so it is
            // copied first.
            result = text ? text : "";
        }
        sqlite3_finalize(statement);
        return result;
    }
    // -999 stands for "no row", so a missing value shows up as a mismatch and cannot pass for 0.
    std::int64_t queryInt(const std::string& sql) { return std::stoll(queryText(sql).value_or("-999")); }

    // Lends the handle for direct SQLite calls; the RawDb still owns and closes it.
    sqlite3* get() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// getline yields no extra element for a final newline: "a\n" gives one line and an empty text
// gives none. The tests rely on this to count notices by size().
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Files in `folder` whose names start with `prefix`.
std::vector<std::string> filesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // starts-with test.
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// "profile.db.damaged-YYYYMMDD-HHMMSS"
bool isDamagedName(const std::string& name) {
    const std::string prefix = "profile.db.damaged-";
    const std::string shape = "dddddddd-dddddd";
    // The prefix has 19 characters and the shape 15, so only names of 34 pass. Checking the length
    // first also keeps the index in the loop within the name.
    if (name.size() != prefix.size() + shape.size() || name.rfind(prefix, 0) != 0) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        const char c = name[prefix.size() + i];
        // A 'd' in the shape asks for a digit; the one other character, at index 8, asks for a
        // dash.
        if (shape[i] == 'd' ? (c < '0' || c > '9') : c != '-') return false;
    }
    return true;
}

// The contract every store keeps, written and then checked (on the same store
// or, for the file store, on a reopened one).
void writeContractValues(KeyValueStore& store) {
    store.setInt("gold", 120);
    store.setInt("Gold", 7);  // keys are case-sensitive
    store.setInt("gold", 125);  // overwrite
    // Integers and texts are separate sets of keys: this must leave the 125 above untouched.
    store.setString("gold", "a text under the same key");
    store.setInt("lowest", INT_MIN);
    store.setInt("highest", INT_MAX);
    store.setString("statechars", "1;0;1;");
    store.setString("empty", std::string_view());  // no characters, and no pointer either
    store.setString("word", "first");
    store.setString("word", "second");
    // The length is explicit because the value holds a zero byte, where a C string would end. The
    // 0xff also makes it invalid UTF-8, so a store has to keep raw bytes.
    store.setString("bytes", std::string("a\0b\xff", 4));
}

// The counterpart of writeContractValues; a change to one needs a change to the other. Where a key
// was written twice, the later value counts, so "gold" is 125 and not 120.
void checkContractValues(const KeyValueStore& store) {
    EXPECT_EQ(store.getInt("gold"), 125);
    EXPECT_EQ(store.getInt("Gold"), 7);
    EXPECT_EQ(store.getInt("GOLD"), 0);
    EXPECT_EQ(store.getString("gold"), "a text under the same key");
    EXPECT_EQ(store.getInt("lowest"), INT_MIN);
    EXPECT_EQ(store.getInt("highest"), INT_MAX);
    EXPECT_EQ(store.getString("statechars"), "1;0;1;");
    EXPECT_EQ(store.getString("empty"), "");
    EXPECT_EQ(store.getString("word"), "second");
    EXPECT_EQ(store.getString("bytes"), std::string("a\0b\xff", 4));
    // Never written, or written only as the other kind: defaults.
    EXPECT_EQ(store.getInt("never"), 0);
    EXPECT_EQ(store.getString("never"), "");
    EXPECT_EQ(store.getInt("word"), 0);
    EXPECT_EQ(store.getString("highest"), "");
}

TEST(MemoryStore, KeepsTheStoreContract) {
    eng::MemoryStore store;
    writeContractValues(store);
    checkContractValues(store);
}

// Stores are locals of the test bodies, so they are destroyed before the message stream and folder
// they use, which are members here.
class SqliteStoreTest : public ::testing::Test {
protected:
    std::string profile() const { return dir.file("profile.db"); }

    // Opens the test's profile and records a failure if there is no store or if an error text was
    // set. The result can still be null, so callers assert on it before using it.
    std::unique_ptr<SqliteStore> open(const SqliteStoreOptions& options = {}) {
        std::string error;
        auto store = SqliteStore::open(profile(), messages, error, options);
        EXPECT_TRUE(store) << error;
        EXPECT_EQ(error, "");
        return store;
    }

    TempDir dir;
    std::ostringstream messages;
};

TEST_F(SqliteStoreTest, KeepsTheStoreContractAcrossReopening) {
    {
        auto store = open();
        ASSERT_TRUE(store);
        writeContractValues(*store);
        // Checked before closing too, so a failure tells a wrong write from a value lost on the
        // way through the file.
        checkContractValues(*store);
    }
    auto reopened = open();
    ASSERT_TRUE(reopened);
    checkContractValues(*reopened);
    // The stream is shared by both opens, so this covers the writes as well as the reload.
    EXPECT_EQ(messages.str(), "") << "no write may have been refused";
}

TEST_F(SqliteStoreTest, CreatesMissingFoldersOnFirstUse) {
    const std::string nested = dir.file("a/b/c/profile.db");
    std::string error;
    auto store = SqliteStore::open(nested, messages, error);
    ASSERT_TRUE(store) << error;
    store->setInt("gold", 3);
    EXPECT_TRUE(fs::is_regular_file(nested));
    // The lock file sits beside the profile under the same name plus ".lock".
    EXPECT_TRUE(fs::exists(nested + ".lock"));
}

TEST_F(SqliteStoreTest, FileIsMarkedOursInWalModeWithStrictTablesAndEveryWriteIsInItAtOnce) {
    auto store = open();
    ASSERT_TRUE(store);
    store->setInt("gold", 42);
    store->setString("gold", "text");

    // A second connection sees the writes while the store is still open.
    RawDb raw(profile());
    EXPECT_EQ(raw.queryInt("PRAGMA application_id"), SqliteStore::kApplicationId);
    EXPECT_EQ(raw.queryInt("PRAGMA user_version"), SqliteStore::kSchemaVersion);
    // WAL mode is recorded in the database file, so another connection sees it without setting it.
    EXPECT_EQ(raw.queryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.queryInt("SELECT value FROM int_values WHERE key = 'gold'"), 42);
    EXPECT_EQ(raw.queryText("SELECT value FROM text_values WHERE key = 'gold'"), "text");
    EXPECT_EQ(raw.queryInt("SELECT count(*) FROM pragma_table_list WHERE name LIKE '%_values' AND strict = 1"), 2);
    // A STRICT table refuses text that cannot become an integer, where an ordinary SQLite table
    // would store it as it is.
    EXPECT_NE(raw.tryExec("INSERT INTO int_values VALUES ('bad', 'not a number')"), SQLITE_OK);
}

// A batch's writes land together: another connection sees none of them
// until the outermost batch ends, then all; the store itself reads them at once.
TEST_F(SqliteStoreTest, ABatchLandsWholeAtItsEnd) {
    auto store = open();
    ASSERT_TRUE(store);
    store->setInt("gold", 500);
    RawDb raw(profile());
    const auto gold = [&] { return raw.queryInt("SELECT value FROM int_values WHERE key = 'gold'"); };
    // Counts rows instead of reading the value, so a key that is not there yet gives a plain 0.
    const auto level = [&] { return raw.queryInt("SELECT count(*) FROM int_values WHERE key = 'e1'"); };
    {
        // The batch ends when this object is destroyed at the closing brace, so the braces here
        // decide when the writes reach the file.
        eng::StoreBatch purchase(*store);
        store->setInt("gold", 0);
        {
            eng::StoreBatch inner(*store);
            store->setInt("e1", 1);
        }
        // The store already answers 0 for gold while the second connection still reads 500.
        EXPECT_EQ(store->getInt("gold"), 0);
        EXPECT_EQ(store->getInt("e1"), 1);
        EXPECT_EQ(gold(), 500) << "not on disk before the batch ends";
        EXPECT_EQ(level(), 0) << "an inner batch's end does not commit";
    }
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(level(), 1);
    store->setInt("gold", 7);  // and single writes go on one by one
    EXPECT_EQ(gold(), 7);
    // The profile has to be closed before it can be opened again.
    store.reset();
    auto reopened = open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("e1"), 1);
}

TEST_F(SqliteStoreTest, ReadsComeFromMemoryLoadedAtOpen) {
    {
        // This store is closed before the next one opens, so the second gets its values from the
        // file and not from its own writes.
        auto store = open();
        ASSERT_TRUE(store);
        store->setInt("gold", 9);
        store->setString("word", "lane");
    }
    auto store = open();
    ASSERT_TRUE(store);
    {
        RawDb raw(profile());
        // Empties both tables under the open store. A getter that queried the file would now
        // return 0 and an empty string.
        raw.exec("DELETE FROM int_values; DELETE FROM text_values;");
    }
    EXPECT_EQ(store->getInt("gold"), 9);
    EXPECT_EQ(store->getString("word"), "lane");
}

// A profile of the first schema version (no check row), edited by hand.
TEST_F(SqliteStoreTest, IntegersBeyondThirtyTwoBitsClampOnReadOfAnOlderProfile) {
    // Creates a profile with the current tables and closes it at once, leaving a file to edit.
    open().reset();
    {
        RawDb raw(profile());
        // With the check row gone and the version set back to 1, the hand-made rows below are not
        // measured against a check made before them.
        raw.exec("DROP TABLE store_check; PRAGMA user_version = 1;");
        raw.exec(
            "INSERT INTO int_values (key, value) VALUES"
            " ('huge', 9223372036854775807), ('big', 4294967296), ('edge', 2147483648),"
            " ('max', 2147483647), ('min', -2147483648), ('under', -2147483649),"
            " ('tiny', -9223372036854775808)");
    }
    auto store = open();
    ASSERT_TRUE(store);
    // "max" and "min" are the last values that fit and must come through unchanged; "edge" and
    // "under" lie one step beyond. A plain cast to 32 bits would typically turn "big", which is 2
    // to the power 32, into 0, so the test tells clamping from truncation.
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"huge", INT_MAX}, {"big", INT_MAX}, {"edge", INT_MAX}, {"max", INT_MAX},
                 {"min", INT_MIN},  {"under", INT_MIN}, {"tiny", INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(store->getInt(c.key), c.expected) << c.key;

    // The file was brought to the current version, its check row covering the
    // values as the game reads them.
    store.reset();
    // The temporary connection closes at the end of this statement, before the profile is opened
    // again.
    EXPECT_EQ(RawDb(profile()).queryInt("PRAGMA user_version"), SqliteStore::kSchemaVersion);
    auto upgraded = open();
    ASSERT_TRUE(upgraded);
    // An empty movedTo means the upgraded file passed its check and was not set aside as damaged.
    EXPECT_TRUE(upgraded->health().movedTo.empty()) << messages.str();
    for (const auto& c : cases) EXPECT_EQ(upgraded->getInt(c.key), c.expected) << c.key;
}

// ---- damaged files ---------------------------------------------------------

struct DamageCase {
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Creates the bad file at the given path. It must leave a file with content, and no connection
    // open, before the test reads the bytes.
    std::function<void(const std::string& path)> make;
    // Whether make leaves a log with content beside the file; the test compares this with what it
    // finds on disk.
    bool hasWal = false;
};

// The connection closes on return, so the content is in the main file by the time the test reads
// it.
void makeForeignDb(const std::string& path, const std::string& sql) {
    RawDb raw(path);
    raw.exec(sql);
}

// A real profile with one run of bytes replaced by another of the same
// length, and no backup copy to fall back on.
void damageOurProfile(const std::string& path, const std::string& from, const std::string& to) {
    {
        // Setup gets its own stream, so nothing it reports is counted among the test's notices.
        std::ostringstream ignored;
        std::string error;
        auto store = SqliteStore::open(path, ignored, error);
        ASSERT_TRUE(store) << error;
        store->setString("word", "lanerider-word");
        store->setInt("record", 78);
    }
    for (int i = 1; i <= 2; ++i) fs::remove(path + ".backup-" + std::to_string(i));
    std::string bytes = readFile(path);
    const size_t at = bytes.find(from);
    // Shows that the bytes to damage are in the main file; otherwise the case would test an
    // undamaged profile. A failed ASSERT leaves only this function, not the calling test.
    ASSERT_NE(at, std::string::npos) << from;
    // Equal lengths keep every later byte at its offset, so the file's layout survives and only
    // the content differs.
    bytes.replace(at, from.size(), to);
    writeFile(path, bytes);
}

const DamageCase kDamageCases[] = {
    {"JunkBytes",
     [](const std::string& path) {
         std::string junk;
         // A fixed pattern, the same on each run. It begins 11, 48, 85, whereas an SQLite file
         // begins with the letter S.
         for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
         writeFile(path, junk);
     }},
    {"TextFile", [](const std::string& path) { writeFile(path, "gold=100\npizza=3\n"); }},
    {"OtherProgramsDatabase",
     [](const std::string& path) {
         // SQLite finds nothing wrong with this file; it has to be set aside because it is not a
         // profile.
         makeForeignDb(path, "PRAGMA application_id = 305419896; CREATE TABLE notes (body TEXT);"
                             "INSERT INTO notes VALUES ('keep me');");
     }},
    {"UnmarkedDatabaseWithTables",
     [](const std::string& path) {
         // The table looks like the store's own but no application_id is set. The file must not be
         // adopted: the test expects gold to read 0, not this 5.
         makeForeignDb(path, "CREATE TABLE int_values (key TEXT, value INTEGER); INSERT INTO int_values VALUES ('gold', 5);");
     }},
    {"NewerSchemaVersion",
     [](const std::string& path) {
         // Carries the store's own mark. The 3 has to stay above kSchemaVersion for this case to
         // keep its meaning.
         makeForeignDb(path, "PRAGMA application_id = " + std::to_string(SqliteStore::kApplicationId) +
                                 "; PRAGMA user_version = 3; CREATE TABLE int_values (key TEXT PRIMARY KEY, value INTEGER);"
                                 "INSERT INTO int_values VALUES ('gold', 5);");
     }},
    {"OurProfileWithACorruptPage",
     [](const std::string& path) {
         {
             std::ostringstream ignored;
             std::string error;
             auto store = SqliteStore::open(path, ignored, error);
             ASSERT_TRUE(store) << error;
             // 400 values of 80 bytes are 32000 bytes, enough to pass the size check of 6 * 4096 =
             // 24576 below.
             for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(80, 'v'));
         }
         // No backup copy to fall back on: a fresh profile starts.
         for (int i = 1; i <= 2; ++i) fs::remove(path + ".backup-" + std::to_string(i));
         std::string bytes = readFile(path);
         ASSERT_GT(bytes.size(), 6u * 4096u);
         // Overwrites bytes 8192 to 20479 and leaves the start of the file, with its header,
         // readable. The size check above keeps these offsets inside the file.
         for (size_t i = 2 * 4096; i < 5 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
         writeFile(path, bytes);
     }},
    // Damage SQLite itself does not notice: the check row does.
    {"OurProfileWithAValueChangedBehindItsBack",
     [](const std::string& path) { damageOurProfile(path, "lanerider-word", "lanerider-w0rd"); }},
    {"OurProfileWithItsTablesDamaged",
     [](const std::string& path) { damageOurProfile(path, "value INTEGER", "valuX INTEGER"); }},
    {"OtherProgramsDatabaseWithItsWal",
     [](const std::string& path) {
         RawDb raw(path);
         raw.exec("PRAGMA application_id = 305419896; PRAGMA journal_mode = WAL; CREATE TABLE notes (body TEXT);"
                  "INSERT INTO notes VALUES ('only in the wal');");
         // Leave the last commit in the -wal file, as a crashed program would.
         sqlite3_db_config(raw.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
     },
     true},
};

// gtest builds a new fixture for each case, so the cases share no folder and no messages.
class DamagedProfile : public SqliteStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedProfile, IsMovedAsideIntactAndAFreshProfileStarts) {
    GetParam().make(profile());
    const std::string original = readFile(profile());
    // An assertion that fails inside make does not stop this test, so a missing file is caught
    // here.
    ASSERT_FALSE(original.empty());
    const std::string originalWal = readFile(profile() + "-wal");
    ASSERT_EQ(GetParam().hasWal, !originalWal.empty());

    {
        auto store = open();
        ASSERT_TRUE(store);
        // Nothing from the bad file may show through: some cases hold a gold of 5, another a
        // "key1".
        EXPECT_EQ(store->getInt("gold"), 0);
        EXPECT_EQ(store->getString("key1"), "");
        store->setInt("gold", 77);
    }

    // The file and whatever companions SQLite had beside it move together.
    const auto moved = filesStartingWith(dir.path(), "profile.db.damaged-");
    ASSERT_GE(moved.size(), 1u);
    // The names are sorted and the bare one is a prefix of its companions, so it comes first.
    const std::string movedName = moved.front();
    EXPECT_TRUE(isDamagedName(movedName)) << movedName;
    for (const auto& name : moved) {
        EXPECT_TRUE(name == movedName || name == movedName + "-wal" || name == movedName + "-shm") << name;
    }
    const std::string movedPath = dir.file(movedName);
    EXPECT_EQ(readFile(movedPath), original) << "the damaged file must keep its bytes";
    // In the cases without a log both sides are empty.
    EXPECT_EQ(readFile(movedPath + "-wal"), originalWal);

    const auto notice = lines(messages.str());
    ASSERT_EQ(notice.size(), 1u) << messages.str();
    // The trailing space matters: the new path begins with the old one, so without it the new path
    // alone would satisfy this check.
    EXPECT_NE(notice[0].find(profile() + " "), std::string::npos) << notice[0];
    EXPECT_NE(notice[0].find(movedPath), std::string::npos) << notice[0];

    // The fresh profile is a working one: it keeps what was written and is not
    // taken for damaged again.
    messages.str("");
    auto reopened = open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("gold"), 77);
    EXPECT_EQ(messages.str(), "");
    // The same count as before means the reopen set nothing further aside.
    EXPECT_EQ(filesStartingWith(dir.path(), "profile.db.damaged-").size(), moved.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedProfile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, MovingAsideNeverReplacesAnEarlierDamagedFile) {
    // Files already holding the names a move in the next few seconds would use.
    std::vector<std::string> decoys;
    const std::time_t now = std::time(nullptr);
    // Seven decoys cover one second before now to five seconds after, so the name is already taken
    // as long as the open below happens within that span.
    for (int second = -1; second <= 5; ++second) {
        const std::time_t when = now + second;
        std::tm local {};
        // The stamps are in local time, the clock the decoys must share with the store for the
        // names to collide.
        localtime_r(&when, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        const std::string decoy = profile() + ".damaged-" + stamp;
        writeFile(decoy, "earlier damaged profile " + std::to_string(second));
        decoys.push_back(decoy);
    }
    writeFile(profile(), "junk that is not a database");

    auto store = open();
    ASSERT_TRUE(store);
    for (size_t i = 0; i < decoys.size(); ++i) {
        // Index 0 was written for second -1. The cast comes before the subtraction because size_t
        // would wrap around below zero.
        EXPECT_EQ(readFile(decoys[i]), "earlier damaged profile " + std::to_string(static_cast<int>(i) - 1));
    }
    const auto moved = filesStartingWith(dir.path(), "profile.db.damaged-");
    ASSERT_EQ(moved.size(), decoys.size() + 1);
    int found = 0;
    for (const auto& name : moved) {
        // The file set aside is recognised by its content, because its name after a collision is
        // not fixed by this test.
        if (readFile(dir.file(name)) != "junk that is not a database") continue;
        ++found;
        EXPECT_NE(messages.str().find(dir.file(name)), std::string::npos) << messages.str();
    }
    EXPECT_EQ(found, 1);
}

TEST_F(SqliteStoreTest, EmptyFileIsTakenForAFreshProfile) {
    // SQLite itself treats a file of zero length as an empty database, so there is nothing to set
    // aside.
    writeFile(profile(), "");
    auto store = open();
    ASSERT_TRUE(store);
    store->setInt("gold", 1);
    EXPECT_EQ(messages.str(), "");
    EXPECT_TRUE(filesStartingWith(dir.path(), "profile.db.damaged-").empty());
}

// ---- refused writes ----------------------------------------------------------

TEST_F(SqliteStoreTest, FullDiskIsReportedOnceAndValuesStayInMemory) {
    auto store = open({.readOnly = false, .maxPageCount = 1, .vfs = {}, .saved = {}});  // no room to grow at all
    ASSERT_TRUE(store);
    // Sixty of these come to more than 36000 bytes, so the writes are sure to outgrow the page
    // limit.
    const std::string big(600, 'x');
    for (int i = 0; i < 60; ++i) {
        store->setString("text" + std::to_string(i), big + std::to_string(i));
        store->setInt("int" + std::to_string(i), i * 11);
    }
    const auto notice = lines(messages.str());
    ASSERT_EQ(notice.size(), 1u) << messages.str();
    EXPECT_NE(notice[0].find(profile()), std::string::npos) << notice[0];
    EXPECT_NE(notice[0].find("full"), std::string::npos) << notice[0];
    // Covers the refused values too: a failed write to the file must not undo the one in memory.
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(store->getString("text" + std::to_string(i)), big + std::to_string(i));
        EXPECT_EQ(store->getInt("int" + std::to_string(i)), i * 11);
    }
    // The file itself is still sound: nothing half-written.
    store.reset();
    // Cleared so that the check after reopening sees only what the new store reports.
    messages.str("");
    auto reopened = open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(messages.str(), "");
    EXPECT_EQ(RawDb(profile()).queryText("PRAGMA quick_check"), "ok");
}

TEST_F(SqliteStoreTest, AFullDiskUnderBatchesIsReportedOnceAndLeavesTheFileSound) {
    auto store = open({.readOnly = false, .maxPageCount = 1, .vfs = {}, .saved = {}});
    ASSERT_TRUE(store);
    const std::string big(600, 'x');
    for (int i = 0; i < 30; ++i) {
        // Destroyed at the end of each pass, so the writes are committed, or refused, thirty
        // separate times; still only one notice is expected.
        eng::StoreBatch purchase(*store);
        store->setString("text" + std::to_string(i), big);
        store->setInt("int" + std::to_string(i), i);
    }
    EXPECT_EQ(lines(messages.str()).size(), 1u) << messages.str();
    EXPECT_EQ(store->getInt("int29"), 29) << "kept in memory";
    store.reset();
    messages.str("");
    auto reopened = open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(messages.str(), "");
    EXPECT_EQ(RawDb(profile()).queryText("PRAGMA quick_check"), "ok");
}

TEST_F(SqliteStoreTest, TheSavedHookFollowsEachWriteThatReachedTheFileAndNoFailedOne) {
    int saved = 0;
    SqliteStoreOptions counting;
    // Captures the counter by reference, so the counter is declared ahead of the stores and
    // outlives them.
    counting.saved = [&saved] { ++saved; };
    {
        auto store = open(counting);
        ASSERT_TRUE(store);
        // Opening may call the hook itself, so the counts below are relative to this value.
        const int opened = saved;
        store->setInt("gold", 7);
        EXPECT_EQ(saved, opened + 1);
        {
            eng::StoreBatch purchase(*store);
            store->setInt("gold", 2);
            store->setString("owned", "1;");
            EXPECT_EQ(saved, opened + 1) << "nothing reached the file inside the batch";
        }
        EXPECT_EQ(saved, opened + 2) << "one for the whole batch";
    }
    // The first store is closed by now, so the file can be removed and the page limit applies to a
    // new one.
    fs::remove(profile());
    counting.maxPageCount = 1;  // no room to grow: the file is full after a few writes
    auto full = open(counting);
    ASSERT_TRUE(full);
    const std::string big(600, 'x');
    // Stops at the first refused write, which health() shows by a text in unsaved. The limit of 60
    // ends the loop if the file never fills, and the assertion below then reports it.
    for (int i = 0; i < 60 && full->health().unsaved.empty(); ++i) full->setString("text" + std::to_string(i), big);
    ASSERT_FALSE(full->health().unsaved.empty()) << "the file never filled up";
    const int before = saved;
    for (int i = 0; i < 5; ++i) full->setString("more" + std::to_string(i), big);
    EXPECT_EQ(saved, before);
}

TEST_F(SqliteStoreTest, ReadOnlyFileOpensWithANoticeAndValuesStayInMemory) {
    {
        auto store = open();
        ASSERT_TRUE(store);
        store->setInt("gold", 5);
        store->setString("word", "saved");
    }
    {
        // The same file as above, now opened so that no write can reach it; the 5 must still load.
        auto store = open({.readOnly = true, .maxPageCount = 0, .vfs = {}, .saved = {}});
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("gold"), 5);
        EXPECT_NE(store->health().unsaved.find("read-only"), std::string::npos) << store->health().unsaved;
        const auto notice = lines(messages.str());
        ASSERT_EQ(notice.size(), 1u) << "told once, when the profile opens: " << messages.str();
        EXPECT_NE(notice[0].find(profile()), std::string::npos) << notice[0];
        store->setInt("gold", 9);
        store->setString("word", "unsaved");
        store->setInt("pizza", 2);
        store->setInt("gold", 10);
        EXPECT_EQ(store->getInt("gold"), 10);
        EXPECT_EQ(store->getString("word"), "unsaved");
        EXPECT_EQ(store->getInt("pizza"), 2);
        EXPECT_EQ(lines(messages.str()).size(), 1u) << messages.str();
        // Four writes were made but gold was written twice, so the count is of changed keys: gold,
        // word and pizza.
        EXPECT_EQ(store->unsavedChanges(), 3u);
    }
    auto store = open();
    ASSERT_TRUE(store);
    // A normal open finds the values saved before the read-only session, and no pizza.
    EXPECT_EQ(store->getInt("gold"), 5);
    EXPECT_EQ(store->getString("word"), "saved");
    EXPECT_EQ(store->getInt("pizza"), 0);
}

TEST_F(SqliteStoreTest, ReadOnlyOpenOfAMissingProfilePlaysInMemoryAndCreatesNothing) {
    std::string error;
    auto store = SqliteStore::open(profile(), messages, error, {.readOnly = true, .maxPageCount = 0, .vfs = {}, .saved = {}});
    ASSERT_TRUE(store) << error;
    store->setInt("gold", 4);
    EXPECT_EQ(store->getInt("gold"), 4);
    EXPECT_FALSE(store->health().unsaved.empty());
    EXPECT_NE(messages.str().find(profile()), std::string::npos) << messages.str();
    store.reset();
    // Checked after the store is gone, so a file written on closing would be caught too.
    EXPECT_FALSE(fs::exists(profile()));
}

// ---- a second copy of the game ---------------------------------------------------

TEST_F(SqliteStoreTest, SecondOpenOfTheSameProfileIsRefusedUntilTheFirstCloses) {
    auto first = open();
    ASSERT_TRUE(first);
    first->setInt("gold", 3);

    std::string error;
    std::ostringstream secondMessages;
    EXPECT_FALSE(SqliteStore::open(profile(), secondMessages, error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    EXPECT_NE(error.find("another copy of Lanerider is already using the profile at " + profile()),
              std::string::npos)
        << error;
    // A refusal is told through the error text alone; the message stream is for stores that did
    // open.
    EXPECT_EQ(secondMessages.str(), "");

    // The refused copy changed nothing for the first one.
    first->setInt("gold", 4);
    EXPECT_EQ(first->getInt("gold"), 4);
    EXPECT_EQ(messages.str(), "");
    // Gives the profile up. The 4 read below was written after the refused attempt, so that
    // attempt did not disturb the first store's saving.
    first.reset();

    auto second = SqliteStore::open(profile(), secondMessages, error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->getInt("gold"), 4);
}

TEST_F(SqliteStoreTest, DifferentProfilesOpenSideBySide) {
    auto first = open();
    std::string error;
    auto other = SqliteStore::open(dir.file("other.db"), messages, error);
    // Asserted only once both have been opened, so the two stores are alive at the same time: the
    // refusal applies to one profile, not to the program.
    ASSERT_TRUE(first);
    ASSERT_TRUE(other) << error;
}

// ---- where the profile lives -------------------------------------------------------

class EnvGuard {
public:
    // Remembers the variable's value and puts it back on destruction, so a test can change the
    // environment without affecting later ones. The value is copied because a later setenv may
    // invalidate the pointer from getenv.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvGuard() {
        // A variable that was unset is unset again, not left as an empty string; the path test
        // below treats these as separate cases.
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A null pointer removes the variable; an empty string sets it to nothing.
    void set(const char* value) {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the test below passes
    // literals.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(SqliteStoreDefaultPath, FollowsXdgDataHomeThenHome) {
    EnvGuard xdg("XDG_DATA_HOME");
    EnvGuard home("HOME");
    // Null means unset. An empty or relative XDG_DATA_HOME counts as missing and HOME decides, as
    // the XDG rules ask; with neither set, the profile is a plain file name in the current folder.
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data", "/home/ann", "/data/lanerider/profile.db"},
        {nullptr, "/home/ann", "/home/ann/.local/share/lanerider/profile.db"},
        {"", "/home/ann", "/home/ann/.local/share/lanerider/profile.db"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/lanerider/profile.db"},
        {"/data", nullptr, "/data/lanerider/profile.db"},
        {nullptr, nullptr, "profile.db"},
    };
    // Both variables are set on each pass, so no case inherits a value from the one before it.
    for (const auto& c : cases) {
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(SqliteStore::defaultPath(), c.expected)
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
