/*
 * Wraps SQLite's C calls so that connections and statements have owners and failures stay plain
 * result codes. A caller opens, prepares or queries, then can sort a failing code into damage or
 * outside trouble. The text helpers turn keys and codes into something fit for a message.
 */
#include "engine/store/sqlite_helpers.h"

namespace eng::sql {

int openDb(const std::string& path, int flags, const std::string& vfs, DbHandle& out) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, vfs.empty() ? nullptr : vfs.c_str());
    // SQLite usually hands back a connection even when opening fails; owning it at once gets it
    // closed either way.
    out.reset(raw);
    if (raw) sqlite3_busy_timeout(raw, 2000);
    return rc;
}

int prepare(sqlite3* db, const char* sql, StatementHandle& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc;
}

int queryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    StatementHandle statement;
    int rc = prepare(db, sql, statement);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    // No row at all is reported as corruption, so isDamage() counts it against the file.
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    out = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

int queryText(sqlite3* db, const char* sql, std::string& out) {
    StatementHandle statement;
    int rc = prepare(db, sql, statement);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    out = columnString(statement.get(), 0);
    return SQLITE_OK;
}

std::string columnString(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    // The byte count, asked for after the text, keeps zero bytes inside a value.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

int exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

bool isEnvironmental(int rc) {
    // Extended codes carry the primary one in their low byte: SQLITE_IOERR_READ, 266, gives 10,
    // which is SQLITE_IOERR.
    switch (rc & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

bool isDamage(int rc) { return rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE && !isEnvironmental(rc); }

std::string printable(std::string_view text) {
    std::string out(text.substr(0, 64));
    for (char& c : out) {
        // Unsigned, because bytes from 0x80 up could otherwise be negative and get blanked as
        // well.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = ' ';
    }
    return out;
}

std::string message(sqlite3* db, int rc) {
    // A connection describes only its latest call, so its text is used only while its code still
    // matches `rc`.
    if (db && sqlite3_errcode(db) == rc) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

}  // namespace eng::sql
