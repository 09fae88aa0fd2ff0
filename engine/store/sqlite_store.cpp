#include "engine/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <ostream>
#include <system_error>

namespace eng {
namespace {

constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS int_values ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value INTEGER NOT NULL"
    ") STRICT, WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS text_values ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value TEXT NOT NULL"
    ") STRICT, WITHOUT ROWID;";

constexpr const char* kPutInt =
    "INSERT INTO int_values (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kPutText =
    "INSERT INTO text_values (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// Companion files SQLite keeps beside a database; they travel with it when a
// damaged file is moved aside so the pair stays readable for whoever looks.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int prepare(sqlite3* db, const char* sql, StatementHandle& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// Runs a statement that yields one integer (a pragma, a count).
int queryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    StatementHandle statement;
    int rc = prepare(db, sql, statement);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    out = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

int queryText(sqlite3* db, const char* sql, std::string& out) {
    StatementHandle statement;
    int rc = prepare(db, sql, statement);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    out.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement.get(), 0)));
    return SQLITE_OK;
}

std::string columnString(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Keys are short ASCII by convention; keep a stray control byte from breaking
// a notice into several lines.
std::string printable(std::string_view text) {
    std::string out(text.substr(0, 64));
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = ' ';
    }
    return out;
}

std::string hex32(std::int64_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08llX",
                  static_cast<unsigned long long>(static_cast<std::uint32_t>(value)));
    return buffer;
}

bool pathIsFree(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

void syncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Renames without ever replacing an existing file. Returns 0 or an errno.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS && err != ENOTSUP) return err;
    // The filesystem can't rename that way; a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) return errno;
    return 0;
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// Moves a file that can't be our profile out of the way, with its companions,
// under a name that says what happened. Never replaces or removes anything.
bool moveAside(const std::string& path, const std::string& reason, std::ostream& messages,
               std::string& error) {
    const std::string base = path + ".damaged-" + timeStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool available = pathIsFree(target);
        for (const char* suffix : kCompanions) available = available && pathIsFree(target + suffix);
        if (!available) continue;

        int err = renameNoReplace(path, target);
        if (err == EEXIST) continue;
        if (err != 0) {
            error = "profile: " + path + " can't be used (" + reason + ") and could not be moved aside to " +
                    target + ": " + errnoText(err);
            return false;
        }
        for (const char* suffix : kCompanions) {
            if (!pathExists(path + suffix)) continue;
            err = renameNoReplace(path + suffix, target + suffix);
            if (err != 0) {
                error = "profile: moved " + path + " aside to " + target + " but could not move " + path +
                        suffix + ": " + errnoText(err);
                return false;
            }
        }
        syncFolderOf(path);
        messages << "profile: " << path << " can't be used (" << reason << "); moved it to " << target
                 << " and started a fresh profile\n"
                 << std::flush;
        return true;
    }
    error = "profile: " + path + " can't be used (" + reason + ") and there is no free name to move it aside to";
    return false;
}

enum class FileState { Usable, Damaged, Unreadable };

struct Inspection {
    FileState state = FileState::Usable;
    std::string reason;
};

Inspection damaged(std::string reason) { return {FileState::Damaged, std::move(reason)}; }

Inspection fromCode(sqlite3* db, int rc) {
    if ((rc & 0xff) == SQLITE_NOTADB) return damaged("it is not a database");
    if (isDamage(rc)) return damaged(std::string("the database is damaged: ") + sqlite3_errmsg(db));
    return {FileState::Unreadable, sqlite3_errmsg(db)};
}

// Looks at an existing file before anything writes to it. The connection is
// read-only, so a file that turns out to be someone else's is left exactly as
// it was found (a read-only connection never checkpoints its journal either).
Inspection inspect(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return {FileState::Unreadable, errnoText(errno)};
    }
    if (!S_ISREG(st.st_mode)) return {FileState::Unreadable, "it is not a regular file"};
    if (st.st_size == 0) return {};  // created but never written: a fresh profile

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return {FileState::Unreadable, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    sqlite3_busy_timeout(db.get(), 2000);

    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    std::int64_t objects = 0;
    if ((rc = queryInt(db.get(), "PRAGMA application_id", applicationId)) != SQLITE_OK) return fromCode(db.get(), rc);
    if ((rc = queryInt(db.get(), "PRAGMA user_version", version)) != SQLITE_OK) return fromCode(db.get(), rc);
    if ((rc = queryInt(db.get(), "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK)
        return fromCode(db.get(), rc);

    if (applicationId != SqliteStore::kApplicationId) {
        // A file with no mark and nothing in it is one we created and never
        // got to set up; anything else belongs to another program.
        if (applicationId != 0) return damaged("it belongs to another program, application id " + hex32(applicationId));
        if (objects != 0) return damaged("it belongs to another program, it has tables but no application id");
    } else if (version > SqliteStore::kSchemaVersion) {
        return damaged("it was saved by a newer Lanerider, schema version " + std::to_string(version));
    }

    StatementHandle check;
    if ((rc = prepare(db.get(), "PRAGMA quick_check", check)) != SQLITE_OK) return fromCode(db.get(), rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fromCode(db.get(), rc);
    const std::string verdict = columnString(check.get(), 0);
    if (verdict != "ok") return damaged("quick_check failed: " + printable(verdict));
    return {};
}

int acquireLock(const std::string& path, std::string& error) {
    const std::string lockPath = path + ".lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);  // read-only disk
    if (fd < 0) {
        error = "profile: could not open the lock file " + lockPath + ": " + errnoText(errno);
        return -1;
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            error = "Lanerider is already running: another copy of Lanerider is already using the profile at " +
                    path;
        } else {
            error = "profile: could not lock " + lockPath + ": " + errnoText(err);
        }
        return -1;
    }
    return fd;
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would store as NULL.
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SqliteStore::SqliteStore(std::string path, std::ostream& messages, int lockFd)
    : path_(std::move(path)), messages_(&messages), lockFd_(lockFd) {}

SqliteStore::~SqliteStore() {
    disconnect();
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock for the next copy
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, std::ostream& messages,
                                               std::string& error, const SqliteStoreOptions& options) {
    error.clear();
    if (path.empty()) {
        error = "profile: no path given for the profile";
        return nullptr;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "profile: could not create the folder " + folder.string() + ": " + ec.message();
            return nullptr;
        }
    }

    // The lock comes first: nothing may look at, move or write the file while
    // another copy of the game has it open.
    const int lockFd = acquireLock(path, error);
    if (lockFd < 0) return nullptr;
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, messages, lockFd));

    bool movedAside = false;
    const Inspection inspection = inspect(path);
    if (inspection.state == FileState::Unreadable) {
        error = "profile: could not read " + path + ": " + inspection.reason;
        return nullptr;
    }
    if (inspection.state == FileState::Damaged) {
        if (!moveAside(path, inspection.reason, messages, error)) return nullptr;
        movedAside = true;
    }

    const bool created = !pathExists(path);
    int rc = store->connect(options, error);
    if (rc != SQLITE_OK && isDamage(rc) && !movedAside) {
        // Damage the quick check did not see, met while reading every value.
        store->disconnect();
        const std::string reason = std::string("the database is damaged: ") + sqlite3_errstr(rc);
        if (!moveAside(path, reason, messages, error)) return nullptr;
        rc = store->connect(options, error);
    }
    if (rc != SQLITE_OK) return nullptr;
    if (created || movedAside) syncFolderOf(path);
    return store;
}

int SqliteStore::connect(const SqliteStoreOptions& options, std::string& error) {
    const auto fail = [&](int rc, const char* what) {
        error = "profile: could not " + std::string(what) + " " + path_ + ": " +
                (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    };

    const int flags = options.readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_busy_timeout(db_, 2000);

    // WAL with a full sync on every commit: a write that returned survives a
    // crash of the game and a power cut alike.
    std::string mode;
    if ((rc = queryText(db_, "PRAGMA journal_mode", mode)) != SQLITE_OK) return fail(rc, "read");
    if (mode != "wal" && sqlite3_db_readonly(db_, "main") == 0) {
        if ((rc = queryText(db_, "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) return fail(rc, "set up");
    }
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, "set up");

    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    if ((rc = queryInt(db_, "PRAGMA application_id", applicationId)) != SQLITE_OK) return fail(rc, "read");
    if ((rc = queryInt(db_, "PRAGMA user_version", version)) != SQLITE_OK) return fail(rc, "read");
    if (applicationId != kApplicationId || version != kSchemaVersion) {
        // Tables and header marks in one transaction: a file is either fully
        // set up or still empty, whenever the game is stopped.
        const std::string setup = std::string("BEGIN IMMEDIATE;") + kCreateTables +
                                  "PRAGMA application_id = " + std::to_string(kApplicationId) +
                                  ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
        rc = sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const int result = fail(rc, "set up");
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return result;
        }
    }
    if (options.maxPageCount > 0) {
        const std::string limit = "PRAGMA max_page_count = " + std::to_string(options.maxPageCount);
        if ((rc = sqlite3_exec(db_, limit.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, "set up");
    }

    StatementHandle rows;
    if ((rc = prepare(db_, "SELECT key, value FROM int_values", rows)) != SQLITE_OK) return fail(rc, "read");
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        ints_[columnString(rows.get(), 0)] = clampToInt(sqlite3_column_int64(rows.get(), 1));
    }
    if (rc != SQLITE_DONE) return fail(rc, "read");
    if ((rc = prepare(db_, "SELECT key, value FROM text_values", rows)) != SQLITE_OK) return fail(rc, "read");
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        strings_[columnString(rows.get(), 0)] = columnString(rows.get(), 1);
    }
    if (rc != SQLITE_DONE) return fail(rc, "read");
    rows.reset();

    if ((rc = sqlite3_prepare_v3(db_, kPutInt, -1, SQLITE_PREPARE_PERSISTENT, &putInt_, nullptr)) != SQLITE_OK)
        return fail(rc, "prepare writes for");
    if ((rc = sqlite3_prepare_v3(db_, kPutText, -1, SQLITE_PREPARE_PERSISTENT, &putText_, nullptr)) != SQLITE_OK)
        return fail(rc, "prepare writes for");
    return SQLITE_OK;
}

void SqliteStore::disconnect() {
    sqlite3_finalize(putInt_);
    sqlite3_finalize(putText_);
    putInt_ = nullptr;
    putText_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    ints_.clear();
    strings_.clear();
}

int SqliteStore::getInt(std::string_view key) const {
    const auto it = ints_.find(key);
    return it == ints_.end() ? 0 : it->second;
}

std::string SqliteStore::getString(std::string_view key) const {
    const auto it = strings_.find(key);
    return it == strings_.end() ? std::string() : it->second;
}

void SqliteStore::setInt(std::string_view key, int value) {
    const auto it = ints_.find(key);
    if (it == ints_.end()) {
        ints_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    int rc = bindText(putInt_, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(putInt_, 2, value);
    finishWrite(putInt_, key, rc);
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    const auto it = strings_.find(key);
    if (it == strings_.end()) {
        strings_.emplace(std::string(key), std::string(value));
    } else {
        it->second.assign(value);
    }
    int rc = bindText(putText_, 1, key);
    if (rc == SQLITE_OK) rc = bindText(putText_, 2, value);
    finishWrite(putText_, key, rc);
}

// One transaction for the writes of the batch, synced at its end.
void SqliteStore::beginBatch() {
    if (batchDepth_++ > 0 || !db_) return;
    // Refused (a read-only file): the writes go one by one and fail as usual.
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
}

void SqliteStore::endBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !db_ || sqlite3_get_autocommit(db_)) return;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    const std::string detail = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    reportWriteFailure("a purchase", detail);
}

void SqliteStore::finishWrite(sqlite3_stmt* statement, std::string_view key, int bindResult) {
    // One autocommitted statement is one transaction, synced before step
    // returns (inside a batch, the batch's end is).
    const int rc = bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
    const std::string detail = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return;
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    reportWriteFailure("\"" + printable(key) + "\"", detail);
}

void SqliteStore::reportWriteFailure(const std::string& what, const std::string& detail) {
    // The value stays in memory either way; say so once rather than on every
    // coin picked up while the disk is full.
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    *messages_ << "profile: could not save " << what << " to " << path_ << " (" << detail
               << "); the game goes on, but changes may be lost when it closes\n"
               << std::flush;
}

std::string SqliteStore::defaultPath() {
    // Relative values of XDG_DATA_HOME are invalid by the XDG rules and ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/lanerider/profile.db";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/lanerider/profile.db";
    return "profile.db";
}

}  // namespace eng
