#pragma once
// One database connection as the board's store uses it: prepared
// statements with bound parameters and rows read back as text. The SQLite
// and PostgreSQL connections answer it alike, so the store's logic is
// written once.
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace board {

using SqlParam = std::variant<long long, std::string>;
using SqlRow = std::vector<std::string>;  // NULL reads as ""

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    // Runs a statement, prepared once and kept; false with a message.
    virtual bool run(const char* sql, const std::vector<SqlParam>& params, std::vector<SqlRow>& rows,
                     std::string& error) = 0;
    // A statement of the schema, run as it stands.
    virtual bool runOnce(const std::string& sql, std::string& error) = 0;
    // The identity column's spelling in this database (board_schema.h).
    virtual const char* identityColumn() const = 0;
};

std::unique_ptr<SqlConnection> openSqlite(const std::string& path, std::string& error);
std::unique_ptr<SqlConnection> openPostgres(const std::string& url, std::string& error);

}  // namespace board
