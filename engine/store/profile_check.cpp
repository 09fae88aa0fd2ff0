/*
 * Decides whether a profile file can be used, and supplies the SQL and digest that make it
 * checkable. inspect() looks at the path, then opens the file in up to three ways until one gives
 * a verdict. Each opening leads to examine(), which goes from the header through structure, tables
 * and values to the stored count and digest. Errors of the surroundings give Unreadable and errors
 * of the contents Damaged; just the first kind is worth another attempt.
 */
#include "engine/store/profile_check.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/store/sqlite_helpers.h"

namespace eng::profile_file {
namespace {

// This text is part of the file format: SQLite keeps the creating statement in sqlite_schema and
// examine() compares it as text, so even a changed space between columns would make existing
// profiles count as damaged.
constexpr const char* kValueTables =
    "CREATE TABLE IF NOT EXISTS int_values ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value INTEGER NOT NULL"
    ") STRICT, WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS text_values ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value TEXT NOT NULL"
    ") STRICT, WITHOUT ROWID;";

// The CHECK on id limits the table to one row, the one kPutCheck updates in place.
constexpr const char* kCheckTable =
    "CREATE TABLE IF NOT EXISTS store_check ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " count INTEGER NOT NULL,"
    " digest INTEGER NOT NULL"
    ") STRICT;";

// Row hashes are joined by XOR, so their bits are spread well first. Each step can be undone, so
// two different inputs stay different.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Hashes one row as kind, key, a zero byte and value; integer 12 under "coins" feeds i, coins, 0,
// 12. The kind keeps it apart from the text "12" under the same key. Results are stored in
// profiles, so a change here makes existing ones fail their check.
std::uint64_t hashValue(char kind, std::string_view key, std::string_view value) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    const auto feed = [&h](std::string_view bytes) {
        for (const char c : bytes) {
            // Whether char is signed depends on the platform; without the cast, bytes above 127
            // could hash differently from one machine to another.
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ULL;
        }
    };
    feed(std::string_view(&kind, 1));
    feed(key);
    feed(std::string_view("\0", 1));
    feed(value);
    // The length closes the value, so "ab"+"c" never hashes like "a"+"bc".
    return mix(h ^ (static_cast<std::uint64_t>(key.size()) << 32 | value.size()));
}

std::string hex32(std::int64_t value) {
    // Narrowing to 32 bits first keeps a negative id to eight digits: -1 prints as 0xFFFFFFFF,
    // which fits the buffer with its closing zero.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08llX",
                  static_cast<unsigned long long>(static_cast<std::uint32_t>(value)));
    return buffer;
}

Inspection damaged(std::string reason) {
    Inspection out;
    out.state = FileState::Damaged;
    out.reason = std::move(reason);
    return out;
}

Inspection fromCode(sqlite3* db, int rc) {
    // A failure of the surroundings says nothing about the contents, so it must not be reported as
    // damage; inspect() goes on to another way of opening after it.
    if (sql::isEnvironmental(rc)) {
        Inspection out;
        out.state = FileState::Unreadable;
        out.reason = sql::message(db, rc);
        out.code = rc;
        return out;
    }
    // Extended SQLite codes carry the primary code in their low byte.
    if ((rc & 0xff) == SQLITE_NOTADB) return damaged("it is not a database");
    return damaged("the database is damaged: " + sql::message(db, rc));
}

// The tables (type, name and creating statement) a file of `version` must hold.
std::vector<std::string> expectedSchema(int version) {
    // Creating the tables in a scratch database yields the statements just as SQLite records them,
    // ready to compare with readSchema(), which uses the same format and order.
    sql::DbHandle db;
    std::vector<std::string> out;
    if (sql::openDb(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, "", db) != SQLITE_OK) return out;
    sql::exec(db.get(), std::string(kValueTables) + (version >= 2 ? kCheckTable : ""));
    sql::StatementHandle rows;
    sql::prepare(db.get(), "SELECT type || ' ' || name || ' ' || sql FROM sqlite_schema ORDER BY name", rows);
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) out.push_back(sql::columnString(rows.get(), 0));
    return out;
}

int readSchema(sqlite3* db, std::vector<std::string>& out) {
    sql::StatementHandle rows;
    // SQLite leaves sql null for the indexes it makes itself, and joining a null would turn the
    // whole row into null.
    int rc = sql::prepare(db, "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_schema ORDER BY name",
                          rows);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) out.push_back(sql::columnString(rows.get(), 0));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Has two ways to fail: the return code tells of SQLite errors, while a malformed row sets
// `problem` and still returns SQLITE_OK. The caller must check both.
int readValues(sqlite3* db, ProfileValues& values, std::string& problem) {
    sql::StatementHandle rows;
    int rc = sql::prepare(db, "SELECT key, value, typeof(key), typeof(value) FROM int_values", rows);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string key = sql::columnString(rows.get(), 0);
        // The stored types are asked for because sqlite3_column_int64 would quietly convert a text
        // to a number. A failed emplace means the key has already been read.
        if (sql::columnString(rows.get(), 2) != "text" || sql::columnString(rows.get(), 3) != "integer" ||
            !values.ints.emplace(key, clampToInt(sqlite3_column_int64(rows.get(), 1))).second) {
            problem = "the integer value \"" + sql::printable(key) + "\" is malformed";
        }
    }
    if (rc != SQLITE_DONE) return rc;
    rc = sql::prepare(db, "SELECT key, value, typeof(key), typeof(value) FROM text_values", rows);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string key = sql::columnString(rows.get(), 0);
        if (sql::columnString(rows.get(), 2) != "text" || sql::columnString(rows.get(), 3) != "text" ||
            !values.strings.emplace(key, sql::columnString(rows.get(), 1)).second) {
            problem = "the text value \"" + sql::printable(key) + "\" is malformed";
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Stored integers beyond 32 bits clamp on reading, so the digest is of what
// the file holds, not of the clamped value.
int digestOfFile(sqlite3* db, std::int64_t& count, std::int64_t& out) {
    // XOR gives the same digest whatever order the rows come in, so no sorting is needed to agree
    // with digest().
    std::uint64_t d = 0;
    count = 0;
    sql::StatementHandle rows;
    int rc = sql::prepare(db, "SELECT key, value FROM int_values", rows);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        d ^= hashValue('i', sql::columnString(rows.get(), 0), std::to_string(sqlite3_column_int64(rows.get(), 1)));
        ++count;
    }
    if (rc != SQLITE_DONE) return rc;
    rc = sql::prepare(db, "SELECT key, value FROM text_values", rows);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        d ^= hashValue('t', sql::columnString(rows.get(), 0), sql::columnString(rows.get(), 1));
        ++count;
    }
    // SQLite integers are signed 64-bit, so the digest is stored and compared in that form.
    out = static_cast<std::int64_t>(d);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Inspection examine(sqlite3* db) {
    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    std::int64_t objects = 0;
    int rc = SQLITE_OK;
    if ((rc = sql::queryInt(db, "PRAGMA application_id", applicationId)) != SQLITE_OK) return fromCode(db, rc);
    if ((rc = sql::queryInt(db, "PRAGMA user_version", version)) != SQLITE_OK) return fromCode(db, rc);
    if ((rc = sql::queryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) return fromCode(db, rc);

    if (applicationId != kApplicationId) {
        // A file with no mark and nothing in it is one we created and never
        // got to set up; anything else belongs to another program.
        if (applicationId != 0) return damaged("it belongs to another program, application id " + hex32(applicationId));
        if (objects != 0) return damaged("it belongs to another program, it has tables but no application id");
        if (version != 0) return damaged("its header is damaged");
        Inspection fresh;
        fresh.state = FileState::Usable;
        return fresh;
    }
    // Tested before the tables, because expectedSchema() can describe versions up to
    // kSchemaVersion at most.
    if (version > kSchemaVersion) {
        return damaged("it was saved by a newer Lanerider, schema version " + std::to_string(version));
    }
    // setupSql() writes the application id and the version in one transaction, so an id without a
    // version is not a setup cut short.
    if (version < 1) return damaged("its header is damaged");

    sql::StatementHandle check;
    if ((rc = sql::prepare(db, "PRAGMA quick_check", check)) != SQLITE_OK) return fromCode(db, rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fromCode(db, rc);
    // A sound file gives the single row "ok"; otherwise the first row already names a problem,
    // which is enough for the verdict.
    const std::string verdict = sql::columnString(check.get(), 0);
    if (verdict != "ok") return damaged("quick_check failed: " + sql::printable(verdict));
    check.reset();

    std::vector<std::string> schema;
    if ((rc = readSchema(db, schema)) != SQLITE_OK) return fromCode(db, rc);
    // The match is exact, so an added table or index also counts as damage.
    if (schema != expectedSchema(static_cast<int>(version))) return damaged("its tables are not a profile's");

    Inspection out;
    out.state = FileState::Usable;
    out.version = static_cast<int>(version);
    std::string problem;
    if ((rc = readValues(db, out.values, problem)) != SQLITE_OK) return fromCode(db, rc);
    if (!problem.empty()) return damaged(problem);
    if (version >= 2) {
        // No real count is negative, so a count left unset can't pass the comparison below.
        std::int64_t storedCount = -1;
        std::int64_t storedDigest = 0;
        std::int64_t count = 0;
        std::int64_t actual = 0;
        if ((rc = sql::queryInt(db, "SELECT count FROM store_check WHERE id = 1", storedCount)) != SQLITE_OK ||
            (rc = sql::queryInt(db, "SELECT digest FROM store_check WHERE id = 1", storedDigest)) != SQLITE_OK)
            return fromCode(db, rc);
        if ((rc = digestOfFile(db, count, actual)) != SQLITE_OK) return fromCode(db, rc);
        if (count != storedCount || actual != storedDigest) return damaged("its values fail their check");
    }
    return out;
}

// The file as a URI that reads it without locks or companion files.
std::string immutableUri(const std::string& path) {
    // These three characters have a meaning of their own in a URI: "/saves/a#1" becomes
    // "file:/saves/a%231?immutable=1".
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", static_cast<unsigned char>(c));
            uri += buffer;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool hasWalContent(const std::string& path) {
    struct stat st {};
    return ::stat((path + "-wal").c_str(), &st) == 0 && st.st_size > 0;
}

// Opens a read connection and examines the file through it.
Inspection inspectWith(const std::string& path, const std::string& vfs, int flags) {
    sql::DbHandle db;
    const int rc = sql::openDb(path, flags, vfs, db);
    if (rc != SQLITE_OK) return fromCode(db.get(), rc);
    return examine(db.get());
}

}  // namespace

// Takes the count as ?1 and the digest as ?2. Run it in the transaction that changes the values:
// if one landed without the other, examine() would find the profile damaged.
const char* const kPutCheck =
    "INSERT INTO store_check (id, count, digest) VALUES (1, ?1, ?2)"
    " ON CONFLICT (id) DO UPDATE SET count = excluded.count, digest = excluded.digest";

// One transaction, so an interrupted setup leaves the file unmarked and empty, which examine()
// accepts as fresh. The check row starts as 0, 0 because a profile without values has count 0 and
// digest 0.
std::string setupSql() {
    return std::string("BEGIN IMMEDIATE;") + kValueTables + kCheckTable +
           "INSERT OR IGNORE INTO store_check (id, count, digest) VALUES (1, 0, 0);"
           "PRAGMA application_id = " +
           std::to_string(kApplicationId) + ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
}

// Ends with its transaction still open and store_check empty: the caller has to write the check
// row with kPutCheck and then commit, or the file would be version 2 without a valid check.
std::string migrateFromVersion1Sql() {
    // Values beyond 32 bits are stored as the game reads them, so the check
    // covers what the game sees.
    return std::string("BEGIN IMMEDIATE;") + kCheckTable +
           "UPDATE int_values SET value = max(min(value, 2147483647), -2147483648);"
           "PRAGMA user_version = " + std::to_string(kSchemaVersion) +
           ";";
}

// Must hash as digestOfFile() does, with the same kind letters and integers in decimal. The two
// agree as long as the file's integers fit 32 bits; a stored 3000000000 is 2147483647 here.
std::int64_t digest(const ProfileValues& values) {
    std::uint64_t d = 0;
    for (const auto& [key, value] : values.ints) d ^= hashValue('i', key, std::to_string(value));
    for (const auto& [key, value] : values.strings) d ^= hashValue('t', key, value);
    return static_cast<std::int64_t>(d);
}

std::int64_t valueCount(const ProfileValues& values) {
    return static_cast<std::int64_t>(values.ints.size() + values.strings.size());
}

// 3000000000 becomes 2147483647, where a plain cast would typically wrap to -1294967296.
int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

Inspection inspect(const std::string& path, const std::string& vfs) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        Inspection out;
        // A missing file is no error: the Inspection goes back with its default state.
        if (errno == ENOENT) return out;
        out.state = FileState::Unreadable;
        out.reason = std::error_code(errno, std::generic_category()).message();
        // SQLite has not been called yet, so a fitting code of its kind is filled in for the
        // caller.
        out.code = SQLITE_CANTOPEN;
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        Inspection out;
        out.state = FileState::Unreadable;
        out.reason = "it is not a regular file";
        out.code = SQLITE_CANTOPEN;
        return out;
    }
    if (st.st_size == 0) {
        Inspection fresh;  // created but never written
        fresh.state = FileState::Usable;
        return fresh;
    }
    // Read-only first: a file that turns out to be someone else's is left
    // exactly as it was. A leftover journal of a write that was cut short
    // needs a writer to roll it back; a disk that allows no companion files
    // needs the write-ahead index kept in memory.
    Inspection result = inspectWith(path, vfs, SQLITE_OPEN_READONLY);
    // Usable and Damaged are both final; just Unreadable leads to the next attempt.
    if (result.state != FileState::Unreadable) return result;
    result = inspectWith(path, vfs, SQLITE_OPEN_READWRITE);
    if (result.state != FileState::Unreadable) return result;
    // A full or read-only disk may allow no file for the write-ahead index.
    // With no writes waiting in the -wal file the database file alone is the
    // whole profile, and can be read as it lies.
    if (hasWalContent(path)) return result;
    return inspectWith(immutableUri(path), vfs, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

}  // namespace eng::profile_file
