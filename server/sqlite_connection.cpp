#include <sqlite3.h>

#include <map>

#include "server/board_schema.h"
#include "server/sql_connection.h"

namespace board {
namespace {

class SqliteConnection final : public SqlConnection {
public:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a handle that still has some.
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    bool run(const char* sql, const std::vector<SqlParam>& params, std::vector<SqlRow>& rows,
             std::string& error) override {
        rows.clear();
        sqlite3_stmt* stmt = prepared(sql, error);
        if (!stmt) return false;
        sqlite3_reset(stmt);
        // A reset keeps the old bindings; clearing them makes a parameter that is not bound this
        // time NULL instead of the last call's value.
        sqlite3_clear_bindings(stmt);
        for (std::size_t i = 0; i < params.size(); ++i) {
            const std::string name = "$" + std::to_string(i + 1);
            // SQLite numbers named parameters by first appearance, so in a statement that mentions
            // "$2" before "$1" the index of "$2" is 1. Looking the name up puts params[0] at "$1"
            // wherever it stands; 0 means the statement does not use that name.
            const int at = sqlite3_bind_parameter_index(stmt, name.c_str());
            if (at == 0) continue;
            if (const auto* n = std::get_if<long long>(&params[i])) sqlite3_bind_int64(stmt, at, *n);
            else {
                const std::string& s = std::get<std::string>(params[i]);
                // SQLITE_TRANSIENT makes SQLite keep its own copy of the text.
                sqlite3_bind_text(stmt, at, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        for (;;) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) {
                // Read before the reset, since a later call on the handle may replace the message.
                error = sqlite3_errmsg(db_);
                sqlite3_reset(stmt);
                return false;
            }
            SqlRow row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // Numbers are converted to text here too. The pointer lasts only until the next
                // step, hence the copy.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.emplace_back(text ? text : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(stmt);
        return true;
    }

    bool runOnce(const std::string& sql, std::string& error) override {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
        error = message ? message : "unknown SQLite error";
        sqlite3_free(message);
        return false;
    }

    const char* identityColumn() const override { return sql::kSqliteId; }

private:
    sqlite3_stmt* prepared(const char* sql, std::string& error) {
        if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return nullptr;
        }
        statements_.emplace(sql, stmt);
        return stmt;
    }

    sqlite3* db_;
    std::map<const char*, sqlite3_stmt*> statements_;  // keyed by the statement's constant text
};

}  // namespace

std::unique_ptr<SqlConnection> openSqlite(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error = "cannot open the board " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        // A failed open can still leave a handle that must be closed; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to five seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 5000);
    auto connection = std::make_unique<SqliteConnection>(db);
    std::string why;
    // Durable commits; the board's file must survive a power cut.
    if (!connection->runOnce("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON", why)) {
        error = "the board " + path + " is not a database SQLite can use: " + why;
        return nullptr;
    }
    return connection;
}

}  // namespace board
