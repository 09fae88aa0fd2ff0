// The profile under a failing disk: every acknowledged write survives, and
// the game always starts. The faults come from a VFS that fails (or kills the
// process at) a chosen read, write, sync or lock, or acts as a full or
// read-only disk.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "engine/store/sqlite_store.h"
#include "game/core/first_run.h"
#include "tests/engine/support/fault_vfs.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::SqliteStore;
using eng::SqliteStoreOptions;
using lrtest::FaultOp;
using lrtest::FaultVfs;
namespace fs = std::filesystem;

constexpr FaultOp kOps[] = {FaultOp::Read, FaultOp::Write, FaultOp::Sync, FaultOp::Lock};
const char* opName(FaultOp op) {
    switch (op) {
        case FaultOp::Read: return "read";
        case FaultOp::Write: return "write";
        case FaultOp::Sync: return "sync";
        case FaultOp::Lock: return "lock";
    }
    return "?";
}

SqliteStoreOptions throughFaults() { return {.readOnly = false, .maxPageCount = 0, .vfs = FaultVfs::kName, .saved = {}}; }

class StoreFaults : public ::testing::Test {
protected:
    void SetUp() override { FaultVfs::instance().reset(); }
    void TearDown() override { FaultVfs::instance().reset(); }

    std::string profile() const { return dir.file("profile.db"); }
    std::unique_ptr<SqliteStore> open(const SqliteStoreOptions& options = {}) {
        std::string error;
        auto store = SqliteStore::open(profile(), messages, error, options);
        EXPECT_TRUE(store) << error;
        return store;
    }
    bool anyMovedAside() const {
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
        return false;
    }

    lrtest::TempDir dir;
    std::ostringstream messages;
};

// What a session wrote and had acknowledged: every change saved when the
// write returned.
using Expected = std::map<std::string, int>;

void setAndNote(SqliteStore& store, Expected& pending, Expected& acknowledged, const std::string& key, int value) {
    store.setInt(key, value);
    pending[key] = value;
    if (store.unsavedChanges() == 0) acknowledged = pending;
}

// ---- the start --------------------------------------------------------------

// A launch killed at each write and sync of the first set-up leaves what a
// killed first launch leaves (among others, a database page beside a
// leftover rollback journal); the next start always plays, with the first
// run's values all there or none.
TEST_F(StoreFaults, AFirstLaunchKilledAtAnyPointNeverBlocksTheNextStart) {
    bool sawLeftoverJournal = false;
    for (FaultOp op : {FaultOp::Write, FaultOp::Sync}) {
        for (long n = 1; n <= 60; ++n) {
            SCOPED_TRACE(std::string(opName(op)) + " " + std::to_string(n));
            for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                FaultVfs::instance().crashAtNth(op, n);
                std::ostringstream ignored;
                std::string error;
                auto store = SqliteStore::open(profile(), ignored, error, throughFaults());
                if (store) game::initialiseFirstRun(*store);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            const bool killed = WEXITSTATUS(status) == 99;
            sawLeftoverJournal = sawLeftoverJournal || fs::exists(profile() + "-journal");

            messages.str("");
            auto store = open();
            ASSERT_TRUE(store);
            EXPECT_EQ(store->health().unsaved, "") << messages.str();
            EXPECT_EQ(store->health().movedTo, "") << messages.str();
            if (store->getInt("kvbirth") == 1) {
                EXPECT_EQ(store->getInt("kvtckt"), 500);
                EXPECT_EQ(store->getString("statechars"), "1;1;1;1;1;1;1;1;1;1;1;1;");
            } else {
                EXPECT_EQ(store->getInt("kvtckt"), 0) << "the first run's values land together";
            }
            game::initialiseFirstRun(*store);
            EXPECT_EQ(store->getInt("kvtckt"), 500);
            if (!killed) break;  // the launch got through: every point was tried
        }
    }
    EXPECT_TRUE(sawLeftoverJournal) << "some kill point should leave a rollback journal behind";
}

TEST_F(StoreFaults, AHealthyProfileOnAFullDiskOpensWithItsValuesAndSavesOnceThereIsRoom) {
    {
        auto store = open();
        store->setInt("gold", 120);
        store->setInt("kvtckt", 9);
    }
    FaultVfs::instance().setDiskFull(true);
    messages.str("");
    auto store = open(throughFaults());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("gold"), 120);
    EXPECT_NE(store->health().unsaved, "");
    EXPECT_NE(messages.str().find("can't be saved"), std::string::npos) << messages.str();

    store->setInt("gold", 150);   // refused, kept
    store->setInt("kvtckt", 10);  // refused, kept
    EXPECT_EQ(store->unsavedChanges(), 2u);
    FaultVfs::instance().setDiskFull(false);
    store->retryWrites();
    EXPECT_EQ(store->unsavedChanges(), 0u);
    EXPECT_EQ(store->health().unsaved, "");
    EXPECT_NE(messages.str().find("works again"), std::string::npos) << messages.str();
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("gold"), 150);
    EXPECT_EQ(reopened->getInt("kvtckt"), 10);
}

TEST_F(StoreFaults, AProfileOnAReadOnlyDiskOpensAsItIsAndIsNeverWritten) {
    {
        auto store = open();
        game::initialiseFirstRun(*store);
        store->setInt("gold", 33);
    }
    FaultVfs::instance().setReadOnly(true);
    {
        auto store = open(throughFaults());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("gold"), 33);
        EXPECT_EQ(store->getInt("kvtckt"), 500);
        EXPECT_NE(store->health().unsaved, "");
        store->setInt("gold", 40);
        EXPECT_EQ(store->getInt("gold"), 40);
    }
    FaultVfs::instance().setReadOnly(false);
    EXPECT_EQ(open()->getInt("gold"), 33);
    EXPECT_FALSE(anyMovedAside());
}

TEST_F(StoreFaults, ANewProfileOnAReadOnlyDiskPlaysInMemory) {
    FaultVfs::instance().setReadOnly(true);
    auto store = open(throughFaults());
    ASSERT_TRUE(store);
    game::initialiseFirstRun(*store);
    EXPECT_EQ(store->getInt("kvtckt"), 500);
    EXPECT_NE(store->health().unsaved, "");
}

TEST_F(StoreFaults, ALockFileThatCannotBeCreatedStillLetsThePlayerPlay) {
    {
        auto store = open();
        store->setInt("gold", 8);
    }
    fs::remove(profile() + ".lock");
    fs::create_symlink(dir.file("missing-folder/lock"), profile() + ".lock");
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("gold"), 8);
    EXPECT_NE(store->health().unsaved.find("lock file"), std::string::npos) << store->health().unsaved;
    store->setInt("gold", 9);  // kept in memory; without the lock nothing is written
    store.reset();
    fs::remove(profile() + ".lock");
    EXPECT_EQ(open()->getInt("gold"), 8);
}

// ---- refused writes -----------------------------------------------------------

// Once a write is refused, every later one waits with it, so the file never
// mixes values from before the refusal with values from after it; when the
// disk takes writes again they land together, in one transaction.
TEST_F(StoreFaults, RefusedWritesAreRetriedTogetherAndTheFileNeverHoldsAMixedState) {
    auto store = open(throughFaults());
    store->setInt("gold", 100);
    store->setInt("kvtckt", 500);
    FaultVfs::instance().setDiskFull(true);
    store->setInt("gold", 90);    // a purchase, refused
    store->setInt("kvtckt", 501);  // a ticket picked up afterwards
    EXPECT_EQ(store->unsavedChanges(), 2u);
    EXPECT_NE(store->health().unsaved, "");
    {
        // Meanwhile the file still holds the state from before, whole.
        std::ostringstream ignored;
        std::string error;
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(profile().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(raw, "SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM int_values ORDER BY key)",
                           -1, &q, nullptr);
        ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), "gold=100,kvtckt=500");
        sqlite3_finalize(q);
        sqlite3_close(raw);
    }
    FaultVfs::instance().setDiskFull(false);
    store->setInt("pizza", 1);  // the next write takes the waiting ones along
    EXPECT_EQ(store->unsavedChanges(), 0u);
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("gold"), 90);
    EXPECT_EQ(reopened->getInt("kvtckt"), 501);
    EXPECT_EQ(reopened->getInt("pizza"), 1);
    EXPECT_FALSE(anyMovedAside());
}

// ---- the walk -------------------------------------------------------------------

// Fails the Nth read, write, sync or lock, for every N the session reaches,
// over opening and setting up a new profile, a single write and a batch; then
// restarts on a sound disk. No acknowledged write is ever lost, no start is
// refused, and nothing is taken for damaged.
TEST_F(StoreFaults, FailingAnyOneOperationLosesNoAcknowledgedWriteAndNeverStopsAStart) {
    int sessions = 0;
    for (FaultOp op : kOps) {
        for (long n = 1; n <= 400; ++n) {
            SCOPED_TRACE(std::string(opName(op)) + " " + std::to_string(n));
            for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
            FaultVfs::instance().reset();
            FaultVfs::instance().failNth(op, n);
            Expected pending;
            Expected acknowledged;
            {
                auto store = open(throughFaults());
                ASSERT_TRUE(store);
                {
                    eng::StoreBatch firstRun(*store);
                    setAndNote(*store, pending, acknowledged, "kvtckt", 500);
                    setAndNote(*store, pending, acknowledged, "kvbirth", 1);
                }
                if (store->unsavedChanges() == 0) acknowledged = pending;
                setAndNote(*store, pending, acknowledged, "gold", 5);
                {
                    eng::StoreBatch purchase(*store);
                    setAndNote(*store, pending, acknowledged, "gold", 3);
                    setAndNote(*store, pending, acknowledged, "e1", 1);
                }
                if (store->unsavedChanges() == 0) acknowledged = pending;
                store->retryWrites();
                if (store->unsavedChanges() == 0) acknowledged = pending;
            }
            const bool fired = FaultVfs::instance().fired();
            FaultVfs::instance().reset();
            ++sessions;

            messages.str("");
            auto store = open(throughFaults());
            ASSERT_TRUE(store) << "the start after a fault must never be refused";
            EXPECT_EQ(store->health().movedTo, "") << messages.str();
            for (const auto& [key, value] : acknowledged) EXPECT_EQ(store->getInt(key), value) << key;
            if (!fired) break;  // N is past the session's last operation of the kind
        }
    }
    EXPECT_GT(sessions, 40);
}

// ---- silent damage ----------------------------------------------------------------

// Random 8-byte damage anywhere in a real profile: the game starts with the
// profile as it was (the damage missed every value, or the backup copy was
// taken), or with a notice that names where the damaged file went. Never with
// a silently different value.
TEST_F(StoreFaults, RandomDamageNeverStartsWithASilentlyDifferentValue) {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
    {
        auto store = open();
        game::initialiseFirstRun(*store);
        for (int i = 0; i < 40; ++i) store->setInt("k" + std::to_string(i), i * 37 - 400);
        store->setInt("record", 78);
        store->setString("kvdlyrwrd", "1;0;0;0;0;0;0;0;");
        for (int i = 0; i < 15; ++i) store->setString("achvmt" + std::to_string(i), "1;3;10;100;");
    }
    {
        std::ostringstream ignored;
        std::string error;
        auto store = SqliteStore::open(profile(), ignored, error, {});
        for (const char* key : {"record", "gold", "kvtckt", "kvbirth"}) ints[key] = store->getInt(key);
        for (int i = 0; i < 40; ++i) ints["k" + std::to_string(i)] = store->getInt("k" + std::to_string(i));
        for (const char* key : {"statechars", "kvdlyrwrd", "achvmt3"}) texts[key] = store->getString(key);
    }
    const std::string original = lrtest::readFile(profile());
    const std::string backup1 = lrtest::readFile(profile() + ".backup-1");
    ASSERT_FALSE(backup1.empty());

    std::mt19937 random(20261225);
    int intact = 0;
    int restored = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
        std::string bytes = original;
        const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 8)(random);
        for (size_t i = 0; i < 8; ++i) bytes[at + i] = static_cast<char>(random());
        lrtest::writeFile(profile(), bytes);
        lrtest::writeFile(profile() + ".backup-1", backup1);

        messages.str("");
        auto store = open();
        ASSERT_TRUE(store);
        const eng::StoreHealth health = store->health();
        if (!health.movedTo.empty()) {
            EXPECT_NE(messages.str().find(health.movedTo), std::string::npos);
            EXPECT_EQ(lrtest::readFile(health.movedTo), bytes) << "moved aside unchanged";
            ASSERT_EQ(health.restoredFrom, profile() + ".backup-1") << messages.str();
            ++restored;
        } else {
            ++intact;
        }
        for (const auto& [key, value] : ints) ASSERT_EQ(store->getInt(key), value) << key << " damage at " << at;
        for (const auto& [key, value] : texts) ASSERT_EQ(store->getString(key), value) << key << " damage at " << at;
    }
    EXPECT_GT(restored, 10);
    EXPECT_GT(intact, 0);
}

}  // namespace
