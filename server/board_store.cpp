/*
 * Keeps players and ranked runs in SQLite or PostgreSQL behind one BoardStore. openBoardStore
 * picks the connection from the address and makes the tables; the other calls run the statements
 * of the sql namespace, whose rows come back as text and are turned into numbers here. The
 * BoardStore methods hold lock_ for their whole length, so work made of several statements is not
 * mixed with another thread's on the shared connection; the private helpers expect it held.
 */
#include "server/board_store.h"

#include <charconv>
#include <mutex>
#include <stdexcept>

#include "server/board_schema.h"
#include "server/sql_connection.h"

namespace board {
namespace {

// Text that is not a number gives 0, so this is only for columns known to hold whole numbers.
long long number(const std::string& text) {
    long long v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The store's logic over either connection. One connection, one statement
// at a time; a database error is thrown, and the server answers 500.
class SqlBoardStore final : public BoardStore {
public:
    explicit SqlBoardStore(std::unique_ptr<SqlConnection> db) : db_(std::move(db)) {}

    bool createSchema(std::string& error) {
        // Runs at every start, so the statements must also succeed on tables that already exist.
        for (const char* statement : sql::kSchema) {
            std::string text = statement;
            for (std::size_t at; (at = text.find("%ID%")) != std::string::npos;) text.replace(at, 4, db_->identityColumn());
            if (!db_->runOnce(text, error)) return false;
        }
        return true;
    }

    long long addPlayer(const std::string& name, const std::string& tokenHash) override {
        std::lock_guard hold(lock_);
        return number(one(sql::kAddPlayer, {name, tokenHash}).at(0).at(0));
    }

    std::optional<long long> playerWithToken(const std::string& tokenHash) override {
        std::lock_guard hold(lock_);
        return firstNumber(one(sql::kPlayerWithToken, {tokenHash}));
    }

    std::optional<VerifiedRun> knownRun(const std::string& recordingHash) override {
        std::lock_guard hold(lock_);
        const auto rows = one(sql::kKnownRun, {recordingHash});
        if (rows.empty()) return std::nullopt;
        const SqlRow& r = rows[0];
        return VerifiedRun{number(r.at(0)), recordingHash, number(r.at(1)), number(r.at(2)), number(r.at(3))};
    }

    bool addRun(const VerifiedRun& run) override {
        std::lock_guard hold(lock_);
        // The run and the player's best change together or not at all.
        transaction("BEGIN");
        try {
            const auto rows = one(sql::kAddRun, {run.player, run.recordingHash, run.score, run.coins, run.frames});
            if (rows.empty()) {
                transaction("ROLLBACK");
                return false;
            }
            one(sql::kRaiseBest, {run.player, number(rows[0][0]), run.score, run.coins});
            transaction("COMMIT");
            return true;
        } catch (...) {
            // Without this the shared connection would stay inside the transaction, and later
            // calls would work in it.
            transaction("ROLLBACK");
            throw;
        }
    }

    std::vector<BoardRow> top(int n) override {
        std::lock_guard hold(lock_);
        return rows(n, 0);
    }

    std::vector<BoardRow> around(long long player, int span) override {
        std::lock_guard hold(lock_);
        const auto above = firstNumber(one(sql::kRowsAbove, {player}));
        if (!above) return {};
        // With 10 rows above and a span of 5, from is 5 and 11 rows are asked for, places 6 to 16.
        // With 2 above, from stops at 0 and 8 rows cover places 1 to 8.
        const long long from = std::max(0LL, *above - span);
        return rows(static_cast<int>(*above - from) + span + 1, from);
    }

    std::optional<BoardRow> best(long long player) override {
        std::lock_guard hold(lock_);
        const auto above = firstNumber(one(sql::kRowsAbove, {player}));
        if (!above) return std::nullopt;
        const auto found = one(sql::kBest, {player});
        if (found.empty()) return std::nullopt;
        // Both statements ran under one lock, so no run added through this store can fall between
        // the count above and the row.
        return row(found[0], *above + 1);
    }

private:
    std::vector<SqlRow> one(const char* statement, const std::vector<SqlParam>& params) {
        std::vector<SqlRow> out;
        std::string error;
        if (!db_->run(statement, params, out, error)) throw std::runtime_error("the board's database: " + error);
        return out;
    }
    void transaction(const char* what) {
        std::string error;
        if (!db_->runOnce(what, error)) throw std::runtime_error("the board's database: " + error);
    }
    static std::optional<long long> firstNumber(const std::vector<SqlRow>& rows) {
        if (rows.empty() || rows[0].empty()) return std::nullopt;
        return number(rows[0][0]);
    }
    // Expects player, name, score and coins in this order, from kBest and kTop alike.
    static BoardRow row(const SqlRow& r, long long place) {
        return {place, number(r.at(0)), r.at(1), number(r.at(2)), number(r.at(3))};
    }
    std::vector<BoardRow> rows(int n, long long offset) {
        std::vector<BoardRow> out;
        // Places are counted, not read: offset 5 makes the first row place 6. So kTop must sort
        // the way kRowsAbove counts, or top() and best() would disagree.
        long long place = offset;
        for (const SqlRow& r : one(sql::kTop, {static_cast<long long>(n), offset})) out.push_back(row(r, ++place));
        return out;
    }

    std::mutex lock_;
    std::unique_ptr<SqlConnection> db_;
};

}  // namespace

std::unique_ptr<BoardStore> openBoardStore(const std::string& db, std::string& error) {
    // An address without one of these prefixes is taken as an SQLite file.
    const bool postgres = db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
    auto connection = postgres ? openPostgres(db, error) : openSqlite(db, error);
    if (!connection) return nullptr;
    auto store = std::make_unique<SqlBoardStore>(std::move(connection));
    std::string why;
    if (!store->createSchema(why)) {
        error = "cannot make the board's tables: " + why;
        return nullptr;
    }
    return store;
}

}  // namespace board
