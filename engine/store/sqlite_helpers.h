#pragma once
// Small handles and one-value queries over SQLite's C interface, shared by the
// profile store's files.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng::sql {

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Opens `path` with `flags` through the VFS named `vfs` ("" for SQLite's own),
// with a short busy wait. Returns SQLite's code; `out` holds the connection
// even on failure, so its message can be read.
int openDb(const std::string& path, int flags, const std::string& vfs, DbHandle& out);

int prepare(sqlite3* db, const char* sql, StatementHandle& out);
// A statement that yields one integer or one text (a pragma, a count).
int queryInt(sqlite3* db, const char* sql, std::int64_t& out);
int queryText(sqlite3* db, const char* sql, std::string& out);
std::string columnString(sqlite3_stmt* statement, int column);
int exec(sqlite3* db, const std::string& sql);

// The file's content is bad (not a database, corrupt, a schema that is not
// ours), as opposed to trouble around it.
bool isDamage(int rc);
// Trouble around the file (the disk, its permissions, a lock, memory): the
// content may be fine and must be left as it is.
bool isEnvironmental(int rc);

// A key or a verdict for a notice: at most 64 bytes, control bytes blanked,
// so a stray byte can't break the notice into several lines.
std::string printable(std::string_view text);

// SQLite's message for a connection, or for a bare code without one.
std::string message(sqlite3* db, int rc);

}  // namespace eng::sql
