// The board's store over SQLite and PostgreSQL alike: each player's best
// run ranked, ties in the order they came, the rows around a player, a
// recording ranked once, a best that only rises; an SQLite board kept
// across a restart.
#include "server/board_store.h"
#include "tests/board/board_test_support.h"

namespace boardtest {
namespace {

// Checks the ranking rules on the store itself, with no server: players and runs go in, then the
// lists, the best runs and the known recordings are read back. open() gives a store over the
// test's parameter; when PostgreSQL is not to be had it gives null, and the test skips with the
// reason left in skip_. The file's folder and the address stay in the fixture, so a second open()
// in one test reaches the same data, which the restart test relies on.
class BoardStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    std::unique_ptr<board::BoardStore> open() {
        std::string db = dir_.file("board.db"), error;
        if (GetParam() == StoreKind::Postgres) {
            // Asked for once and then kept: asking again on the second open() could lead to
            // another database, without the first one's runs.
            db = url_.empty() ? (url_ = freshPostgres(skip_)) : url_;
            if (db.empty()) return nullptr;
        }
        auto store = board::openBoardStore(db, error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    lrtest::TempDir dir_;
    std::string url_, skip_;
};

// Reduces rows to their player ids in order, so one comparison checks both the ranking and the
// number of rows.
std::vector<long long> players(const std::vector<board::BoardRow>& rows) {
    std::vector<long long> out;
    for (const auto& r : rows) out.push_back(r.player);
    return out;
}

TEST_P(BoardStoreTest, RanksEachPlayersBestRun) {
    auto store = open();
    if (!store) GTEST_SKIP() << skip_;
    const long long a = store->addPlayer("Ann", "ha"), b = store->addPlayer("Bob", "hb"),
                    c = store->addPlayer("Cy", "hc"), d = store->addPlayer("Di", "hd");
    EXPECT_EQ(store->playerWithToken("hb"), b);
    EXPECT_FALSE(store->playerWithToken("nobody"));
    EXPECT_TRUE(store->addRun({a, "r1", 500, 5, 300}));
    EXPECT_TRUE(store->addRun({b, "r2", 900, 9, 300}));
    EXPECT_TRUE(store->addRun({c, "r3", 500, 1, 300}));  // ties with Ann, came later
    EXPECT_TRUE(store->addRun({d, "r4", 100, 0, 300}));
    EXPECT_TRUE(store->addRun({a, "r5", 200, 2, 300}));  // worse than Ann's best: kept, not her best
    EXPECT_FALSE(store->addRun({b, "r1", 999, 9, 300})) << "a recording ranked twice";
    const auto known = store->knownRun("r1");
    ASSERT_TRUE(known);
    EXPECT_EQ(known->player, a);
    EXPECT_EQ(known->score, 500);
    EXPECT_EQ(known->coins, 5);
    EXPECT_FALSE(store->knownRun("r9"));

    // The bests are 900, 500, 500 and 100; Ann stands before Cy because her 500 came first, and
    // her later 200 changes nothing.
    EXPECT_EQ(players(store->top(10)), (std::vector<long long>{b, a, c, d}));
    EXPECT_EQ(players(store->top(2)), (std::vector<long long>{b, a}));
    const auto best = store->best(a);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->place, 2);
    EXPECT_EQ(best->score, 500);
    EXPECT_EQ(best->coins, 5);
    EXPECT_EQ(best->name, "Ann");
    EXPECT_EQ(store->best(c)->place, 3);

    // One row on either side of the player; at the top, as for Bob below, the missing side is left
    // out and not made up from the other.
    EXPECT_EQ(players(store->around(c, 1)), (std::vector<long long>{a, c, d}));
    EXPECT_EQ(players(store->around(b, 1)), (std::vector<long long>{b, a}));
    EXPECT_EQ(store->around(d, 0).at(0).place, 4);
    // A better run moves Di to the top.
    EXPECT_TRUE(store->addRun({d, "r6", 1000, 3, 300}));
    EXPECT_EQ(players(store->top(1)), (std::vector<long long>{d}));
    // The coins belong to the new best run, not to the earlier one with 0.
    EXPECT_EQ(store->best(d)->coins, 3);
    const long long e = store->addPlayer("Eve", "he");
    EXPECT_FALSE(store->best(e));
    EXPECT_TRUE(store->around(e, 5).empty());
}

TEST_P(BoardStoreTest, TheBoardIsKeptAcrossARestart) {
    long long a = 0;
    {
        // The inner block destroys this store before the next is opened, which stands in for the
        // restart.
        auto store = open();
        if (!store) GTEST_SKIP() << skip_;
        a = store->addPlayer("Ann", "ha");
        ASSERT_TRUE(store->addRun({a, "r1", 500, 5, 300}));
    }
    auto store = open();  // the schema is there already
    ASSERT_TRUE(store);
    EXPECT_EQ(store->best(a)->score, 500);
    EXPECT_EQ(store->playerWithToken("ha"), a);
    EXPECT_FALSE(store->addRun({a, "r1", 500, 5, 300}));
}

TEST(BoardStore, ADamagedFileIsRefusedWithItsName) {
    lrtest::TempDir dir;
    // No SQLite file starts like this. It must be refused and left as it is, not replaced by an
    // empty board.
    const std::string path = dir.write("board.db", std::string(4096, 'x'));
    std::string error;
    EXPECT_FALSE(board::openBoardStore(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(lrtest::readFile(path), std::string(4096, 'x')) << "the damaged file was changed";
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardStoreTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         storeParamName);

}  // namespace
}  // namespace boardtest
