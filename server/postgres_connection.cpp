/*
 * Runs the board's statements on PostgreSQL through libpq. openPostgres connects, hands the
 * connection to an object that closes it, and sets up the session. From then on run() prepares a
 * statement when it first meets it, sends the parameters as text and copies the answer into
 * strings. Statements pass through one check that turns a libpq failure into a message, and
 * whoever asked for a result clears it. The class takes no lock, so two threads must not use one
 * connection at the same time.
 */
#include <libpq-fe.h>

#include <map>

#include "server/board_schema.h"
#include "server/sql_connection.h"

namespace board {
namespace {

class PostgresConnection final : public SqlConnection {
public:
    // Takes ownership of `db`: the destructor closes it, so nobody else may call PQfinish on it.
    explicit PostgresConnection(PGconn* db) : db_(db) {}
    ~PostgresConnection() override { PQfinish(db_); }

    bool run(const char* sql, const std::vector<SqlParam>& params, std::vector<SqlRow>& rows,
             std::string& error) override {
        rows.clear();
        const std::string* name = prepared(sql, static_cast<int>(params.size()), error);
        if (!name) return false;
        std::vector<std::string> texts;
        texts.reserve(params.size());
        for (const SqlParam& p : params)
            texts.push_back(std::holds_alternative<long long>(p) ? std::to_string(std::get<long long>(p))
                                                                 : std::get<std::string>(p));
        // These pointers lead into `texts`, so they are taken only once it is complete, and it
        // must outlive the call below. A number travels as its digits, 42 as "42".
        std::vector<const char*> values;
        for (const std::string& t : texts) values.push_back(t.c_str());
        PGresult* res = PQexecPrepared(db_, name->c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                       nullptr, 0);
        const bool ok = answered(res, error);
        if (ok) {
            for (int r = 0; r < PQntuples(res); ++r) {
                SqlRow row;
                // PQgetvalue gives an empty string for NULL. The text is copied because PQclear
                // frees it.
                for (int c = 0; c < PQnfields(res); ++c) row.emplace_back(PQgetvalue(res, r, c));
                rows.push_back(std::move(row));
            }
        }
        PQclear(res);
        return ok;
    }

    bool runOnce(const std::string& sql, std::string& error) override {
        PGresult* res = PQexec(db_, sql.c_str());
        const bool ok = answered(res, error);
        PQclear(res);
        return ok;
    }

    const char* identityColumn() const override { return sql::kPostgresId; }

private:
    bool answered(PGresult* res, std::string& error) const {
        // A null result has the status PGRES_FATAL_ERROR, so it falls through to the connection's
        // own message. A query that finds no rows is still PGRES_TUPLES_OK.
        const ExecStatusType status = PQresultStatus(res);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return true;
        error = res ? PQresultErrorMessage(res) : PQerrorMessage(db_);
        while (!error.empty() && error.back() == '\n') error.pop_back();
        return false;
    }

    const std::string* prepared(const char* sql, int params, std::string& error) {
        // The map compares addresses, not text: a buffer reused for another statement would find
        // the old one.
        if (auto it = names_.find(sql); it != names_.end()) return &it->second;
        const std::string name = "s" + std::to_string(names_.size());
        PGresult* res = PQprepare(db_, name.c_str(), sql, params, nullptr);
        const bool ok = answered(res, error);
        PQclear(res);
        if (!ok) return nullptr;
        // Stored only after the server accepted it, so a failed statement leaves its name, such as
        // "s0", free for the next try. Map entries do not move, so the returned pointer stays
        // good.
        return &names_.emplace(sql, name).first->second;
    }

    PGconn* db_;
    std::map<const char*, std::string> names_;  // keyed by the statement's constant text
};

}  // namespace

std::unique_ptr<SqlConnection> openPostgres(const std::string& url, std::string& error) {
    PGconn* db = PQconnectdb(url.c_str());
    if (PQstatus(db) != CONNECTION_OK) {
        // The message names the host and the reason, never the password.
        error = std::string("cannot reach the PostgreSQL board: ") + PQerrorMessage(db);
        while (!error.empty() && error.back() == '\n') error.pop_back();
        PQfinish(db);
        return nullptr;
    }
    auto connection = std::make_unique<PostgresConnection>(db);
    std::string why;
    // Quiet the schema's "already exists, skipping" notices.
    if (!connection->runOnce("SET client_min_messages = warning", why)) {
        error = "the PostgreSQL board refused the session: " + why;
        return nullptr;
    }
    return connection;
}

}  // namespace board
