/*
 * Keeps the whole profile in memory and writes changes through to one SQLite file. Opening takes a
 * lock, inspects the file, replaces a damaged one by a backup or a fresh start, and then connects
 * for writing. Reads are answered from memory alone; a set changes memory first, notes the key as
 * dirty and flushes unless a batch is open. A flush writes the dirty keys and the check row in one
 * transaction, and a failed one keeps them dirty for the next try. When saving is impossible the
 * game still plays on, with the reason kept in `health_.unsaved`.
 */
#include "engine/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "engine/store/profile_files.h"
#include "engine/store/sqlite_helpers.h"

namespace eng {
namespace {

namespace pf = profile_file;
using SteadyClock = std::chrono::steady_clock;

// Insert or overwrite in one statement, so the writer needn't know whether the key is already in
// the file.
constexpr const char* kPutInt =
    "INSERT INTO int_values (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kPutText =
    "INSERT INTO text_values (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// How long a profile that could not be opened for writing waits before the
// next try: opening is cheap, but not a thing to do for every coin.
constexpr auto kReconnectPause = std::chrono::seconds(2);

// Nothing here closes `fd`: whoever receives a Lock owns it. A value of -1 means no lock is held,
// and `problem` then says why if one was tried for.
struct Lock {
    int fd = -1;
    bool heldByAnother = false;
    std::string problem;
};

// The lock is on a separate file, so the profile itself can be renamed or replaced while it is
// held. The kernel drops it when the process ends, so a crash leaves only a harmless lock file
// behind; its mere existence means nothing.
Lock acquireLock(const std::string& path) {
    Lock lock;
    const std::string lockPath = path + ".lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only disk with the lock file on it
    if (fd < 0) {
        const int err = errno;
        lock.problem = (err == EROFS || err == EACCES || err == EPERM ? "the folder is read-only: " : "") +
                       std::string("could not create the lock file ") + lockPath + ": " + pf::errnoText(err);
        return lock;
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved before close(), which may overwrite errno.
        const int err = errno;
        ::close(fd);
        // Only this code proves that another holder exists. Any other failure lets the game start,
        // without saving.
        lock.heldByAnother = err == EWOULDBLOCK;
        lock.problem = "could not lock " + lockPath + ": " + pf::errnoText(err);
        return lock;
    }
    lock.fd = fd;
    return lock;
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would store as NULL.
    const char* data = text.empty() ? "" : text.data();
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must stay alive
    // and unchanged until the statement has been stepped.
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs a statement that returns no rows and makes it ready for the next use. Clearing the bindings
// also drops the pointers bindText() left in it, and SQLITE_DONE becomes SQLITE_OK so that callers
// compare with one code.
int stepOnce(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, std::ostream& messages, SqliteStoreOptions options, int lockFd)
    : path_(std::move(path)), messages_(&messages), options_(std::move(options)), lockFd_(lockFd) {}

// The order matters: pending changes get a last try without the reconnect pause, then the backup
// is taken from the still open connection, and the lock goes last, when nothing of ours touches
// the file any more.
SqliteStore::~SqliteStore() {
    if (!dirty_.empty()) {
        nextReconnect_ = {};
        flush();
    }
    if (writtenSinceBackup_) keepBackup();
    disconnect();
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock for the next copy
}

// Returns null only for an empty path or a profile locked by another copy. Every other trouble
// yields a store that works in memory, with `error` left empty and the reason in its health.
std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, std::ostream& messages,
                                               std::string& error, const SqliteStoreOptions& options) {
    error.clear();
    if (path.empty()) {
        error = "profile: no path given for the profile";
        return nullptr;
    }
    std::string folderProblem;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) folderProblem = "could not create the folder " + folder.string() + ": " + ec.message();
    }

    // The lock comes first: nothing may look at, move or write the file while
    // another copy of the game has it open.
    Lock lock = folderProblem.empty() ? acquireLock(path) : Lock {};
    if (lock.heldByAnother) {
        error = "Lanerider is already running: another copy of Lanerider is already using the profile at " + path;
        return nullptr;
    }
    // From here the store owns the lock's descriptor, and its destructor closes it.
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, messages, options, lock.fd));
    std::string notWritable;
    if (!folderProblem.empty() || lock.fd < 0) {
        // Without the lock nothing is written: the profile is read and the game
        // plays on in memory.
        store->options_.readOnly = true;
        notWritable = folderProblem.empty() ? lock.problem : folderProblem;
    }
    store->start(notWritable);
    return store;
}

// Fills `values_` before connecting, because connectForWrites() may compute the check row of an
// old file from them. Each path that can't save ends in becomeUnsaved(), except that
// replaceUnusable() has already called it when it clears `mayWrite_`.
void SqliteStore::start(const std::string& notWritable) {
    pf::Inspection inspection = pf::inspect(path_, options_.vfs);
    if (inspection.state == pf::FileState::Damaged) {
        replaceUnusable(inspection.reason);
    } else if (inspection.state == pf::FileState::Unreadable) {
        // Nothing is known about the file: play a fresh profile in memory and
        // leave the file exactly as it is.
        mayWrite_ = false;
        becomeUnsaved("it could not be read: " + inspection.reason + "; a fresh profile is played without saving");
        return;
    } else {
        values_ = std::move(inspection.values);
    }
    if (!mayWrite_) return;

    std::string why;
    if (!options_.readOnly && connectForWrites(why)) {
        keepBackup();
        return;
    }
    // `why` is still empty when the read-only option skipped the connection attempt, so the reason
    // found by open() is used, or a general one.
    if (why.empty()) why = notWritable.empty() ? "the profile is read-only" : notWritable;
    if (!pf::pathExists(path_)) why += "; nothing is saved";
    becomeUnsaved(why);
}

// After a successful move, start() goes on to connect, which opens the restored copy or creates a
// new file. If the move fails, `mayWrite_` turns false and stays so, which keeps later flushes
// from writing to the bad file.
void SqliteStore::replaceUnusable(const std::string& reason) {
    std::string error;
    const std::string movedTo = options_.readOnly ? std::string() : pf::moveAside(path_, error);
    if (movedTo.empty()) {
        // The bad file stays where it is, untouched; nothing is written over it.
        mayWrite_ = false;
        if (options_.readOnly) error = "the profile is read-only";
        becomeUnsaved("it can't be used (" + reason + ") and " + error + "; a fresh profile is played without saving");
        return;
    }
    health_.movedTo = movedTo;
    // Newest first. A copy is inspected before it is used, and one that is missing, fails
    // inspection or can't be copied gives way to the next older one.
    for (int i = 1; i <= pf::kBackupCount; ++i) {
        const std::string backup = pf::backupPath(path_, i);
        if (!pf::pathExists(backup)) continue;
        pf::Inspection copy = pf::inspect(backup, options_.vfs);
        if (copy.state != pf::FileState::Usable) continue;
        std::string copyError;
        if (!pf::copyDatabase(backup, path_, options_.vfs, copyError)) continue;
        values_ = std::move(copy.values);
        health_.restoredFrom = backup;
        *messages_ << "profile: " << path_ << " can't be used (" << reason << "); moved it to " << movedTo
                   << " and restored the backup copy " << backup << "\n"
                   << std::flush;
        return;
    }
    *messages_ << "profile: " << path_ << " can't be used (" << reason << "); moved it to " << movedTo
               << " and started a fresh profile\n"
               << std::flush;
}

// Builds the connection and its three prepared statements, or leaves nothing open: each failure
// goes through disconnect(), so a null `db_` tells flush() to connect again. Needs `values_` to be
// loaded already.
bool SqliteStore::connectForWrites(std::string& why) {
    disconnect();
    const auto fail = [&](int rc) {
        why = sql::message(db_, rc);
        disconnect();
        return false;
    };
    sql::DbHandle db;
    int rc = sql::openDb(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options_.vfs, db);
    db_ = db.release();
    if (rc != SQLITE_OK) return fail(rc);
    // SQLite may open a file read-only and still report success although writing was asked for, so
    // the connection itself is asked.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "the profile is read-only";
        disconnect();
        return false;
    }

    // WAL with a full sync on every commit: a write that returned survives a
    // crash of the game and a power cut alike.
    std::string mode;
    if ((rc = sql::queryText(db_, "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) return fail(rc);
    if ((rc = sql::exec(db_, "PRAGMA synchronous = FULL")) != SQLITE_OK) return fail(rc);

    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    if ((rc = sql::queryInt(db_, "PRAGMA application_id", applicationId)) != SQLITE_OK) return fail(rc);
    if ((rc = sql::queryInt(db_, "PRAGMA user_version", version)) != SQLITE_OK) return fail(rc);
    // `version` keeps the 0 read above even after setup, so a new file skips the migration below
    // and just gets its check statement prepared.
    if (applicationId != kApplicationId || version == 0) {
        // Tables and header marks in one transaction: a file is either fully
        // set up or still empty, whenever the game is stopped.
        if ((rc = sql::exec(db_, pf::setupSql())) != SQLITE_OK) {
            // Autocommit is off while a transaction is open. Some errors make SQLite roll back by
            // itself, and then there is nothing left to undo.
            if (!sqlite3_get_autocommit(db_)) sql::exec(db_, "ROLLBACK");
            return fail(rc);
        }
    }
    // Compiling a statement needs its table to exist, so this has to follow the setup.
    if ((rc = sqlite3_prepare_v3(db_, kPutInt, -1, SQLITE_PREPARE_PERSISTENT, &putInt_, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db_, kPutText, -1, SQLITE_PREPARE_PERSISTENT, &putText_, nullptr)) != SQLITE_OK)
        return fail(rc);
    if (version == 1) {
        // An older profile gains its check row, computed from the values it
        // holds (they passed the file's own check when it opened).
        rc = sql::exec(db_, pf::migrateFromVersion1Sql());
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, pf::kPutCheck, -1, SQLITE_PREPARE_PERSISTENT, &putCheck_, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(putCheck_, 1, pf::valueCount(values_));
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(putCheck_, 2, pf::digest(values_));
        if (rc == SQLITE_OK) rc = stepOnce(putCheck_);
        // Ends the transaction that the migration statements leave open, so the new version and
        // its check row appear together or not at all.
        if (rc == SQLITE_OK) rc = sql::exec(db_, "COMMIT");
        if (rc != SQLITE_OK) {
            if (!sqlite3_get_autocommit(db_)) sql::exec(db_, "ROLLBACK");
            return fail(rc);
        }
    } else if ((rc = sqlite3_prepare_v3(db_, pf::kPutCheck, -1, SQLITE_PREPARE_PERSISTENT, &putCheck_, nullptr)) !=
               SQLITE_OK) {
        return fail(rc);
    }
    // SQLite doesn't store this limit in the file, so it is set again on each connection. Growing
    // past it fails with SQLITE_FULL.
    if (options_.maxPageCount > 0) {
        const std::string limit = "PRAGMA max_page_count = " + std::to_string(options_.maxPageCount);
        if ((rc = sql::exec(db_, limit)) != SQLITE_OK) return fail(rc);
    }
    return true;
}

// Works at any stage of a half-built connection, since finalizing or closing a null pointer does
// nothing, and the nulls set here allow a second call.
void SqliteStore::disconnect() {
    for (sqlite3_stmt** statement : {&putInt_, &putText_, &putCheck_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// A missing key reads as 0 and can't be told from a stored 0.
int SqliteStore::getInt(std::string_view key) const {
    const auto it = values_.ints.find(key);
    return it == values_.ints.end() ? 0 : it->second;
}

std::string SqliteStore::getString(std::string_view key) const {
    const auto it = values_.strings.find(key);
    return it == values_.strings.end() ? std::string() : it->second;
}

// Agrees with getString(): a missing key equals the empty string. Compares in place, without
// copying the value.
bool SqliteStore::stringIs(std::string_view key, std::string_view value) const {
    const auto it = values_.strings.find(key);
    return it == values_.strings.end() ? value.empty() : it->second == value;
}

// The value is stored before markDirty(), which may flush at once and reads it back from
// `values_`. Setting an unchanged value still causes a write.
void SqliteStore::setInt(std::string_view key, int value) {
    const auto it = values_.ints.find(key);
    if (it == values_.ints.end()) {
        values_.ints.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    markDirty(false, key);
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    const auto it = values_.strings.find(key);
    if (it == values_.strings.end()) {
        values_.strings.emplace(std::string(key), std::string(value));
    } else {
        it->second.assign(value);
    }
    markDirty(true, key);
}

// Records the kind and the key, not the value. A key set three times in a batch is therefore
// written once, with its last value, while a number and a text under the same key are two entries.
void SqliteStore::markDirty(bool text, std::string_view key) {
    const bool known = std::any_of(dirty_.begin(), dirty_.end(),
                                   [&](const auto& entry) { return entry.first == text && entry.second == key; });
    if (!known) dirty_.emplace_back(text, std::string(key));
    if (batchDepth_ == 0) flush();
}

void SqliteStore::beginBatch() { ++batchDepth_; }

void SqliteStore::endBatch() {
    // Batches nest: with two open, the inner end goes from 2 to 1 and returns, the outer one
    // reaches 0 and flushes. An end without a beginning is ignored, so the depth can't go
    // negative.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    flush();
}

void SqliteStore::retryWrites() {
    if (dirty_.empty()) return;
    // A zero time point lies in the past, so flush() may reconnect without waiting out the pause.
    nextReconnect_ = {};
    flush();
}

// Returns true only when nothing is left to write. After a failure `dirty_` is untouched, so the
// next change carries all earlier ones with it.
bool SqliteStore::flush() {
    if (dirty_.empty()) return true;
    if (!mayWrite_ || options_.readOnly) return false;
    if (!db_) {
        // The pause holds back only reconnecting; a write that failed on an open connection is
        // tried again at the next flush.
        if (SteadyClock::now() < nextReconnect_) return false;
        std::string why;
        if (!connectForWrites(why)) {
            nextReconnect_ = SteadyClock::now() + kReconnectPause;
            becomeUnsaved(why);
            return false;
        }
    }
    const int rc = writeDirty();
    if (rc != SQLITE_OK) {
        // Read before the rollback, which would replace the connection's error with its own
        // result.
        const std::string detail = sql::message(db_, rc);
        if (!sqlite3_get_autocommit(db_)) sql::exec(db_, "ROLLBACK");
        // Names the first key and counts the rest: three dirty keys give the first in quotes and 2
        // more.
        std::string what = "\"" + sql::printable(dirty_.front().second) + "\"";
        if (dirty_.size() > 1) what += " and " + std::to_string(dirty_.size() - 1) + " more";
        if (health_.unsaved.empty()) {
            *messages_ << "profile: could not save " << what << " to " << path_ << " (" << detail
                       << "); the game goes on and tries again, but changes may be lost when it closes\n"
                       << std::flush;
        }
        health_.unsaved = detail;
        return false;
    }
    dirty_.clear();
    writtenSinceBackup_ = true;
    if (!health_.unsaved.empty()) {
        health_.unsaved.clear();
        *messages_ << "profile: saving to " << path_ << " works again; every change is saved\n" << std::flush;
    }
    if (options_.saved) options_.saved();
    return true;
}

// Every change kept in memory, and the check row that covers them, in one
// transaction synced at its commit.
int SqliteStore::writeDirty() {
    // IMMEDIATE takes the write lock at the start, so a lock conflict shows before any row is
    // written. From here the first failing code skips all later steps and is returned; flush()
    // does the rollback.
    int rc = sql::exec(db_, "BEGIN IMMEDIATE");
    for (const auto& [text, key] : dirty_) {
        if (rc != SQLITE_OK) break;
        sqlite3_stmt* statement = text ? putText_ : putInt_;
        rc = bindText(statement, 1, key);
        if (rc == SQLITE_OK) {
            // The lookup needs no check for a missing key: setters store the value before marking
            // it, and no key is removed afterwards.
            rc = text ? bindText(statement, 2, values_.strings.find(key)->second)
                      : sqlite3_bind_int64(statement, 2, values_.ints.find(key)->second);
        }
        if (rc == SQLITE_OK) rc = stepOnce(statement);
    }
    // Count and digest cover all values, not just the dirty ones. They match the file after the
    // commit because every value that isn't dirty is already stored there.
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(putCheck_, 1, pf::valueCount(values_));
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(putCheck_, 2, pf::digest(values_));
    if (rc == SQLITE_OK) rc = stepOnce(putCheck_);
    if (rc == SQLITE_OK) rc = sql::exec(db_, "COMMIT");
    return rc;
}

// An empty `health_.unsaved` means saving works, so `why` must not be empty. The stored reason is
// always the latest, but the message appears only on the change from saved to unsaved.
void SqliteStore::becomeUnsaved(const std::string& why) {
    const bool known = !health_.unsaved.empty();
    health_.unsaved = why;
    if (known) return;  // told once, not for every coin while the disk stays full
    *messages_ << "profile: changes to " << path_ << " can't be saved (" << why << "); the game plays on"
               << (mayWrite_ && !options_.readOnly ? " and keeps trying" : "") << "\n"
               << std::flush;
}

void SqliteStore::keepBackup() {
    // The copy is made from the file, so it is taken only when the file holds everything that
    // memory does.
    if (!db_ || !dirty_.empty() || !health_.unsaved.empty()) return;
    std::string error;
    if (pf::keepBackup(db_, path_, options_.vfs, error)) {
        // Cleared only on success, so after a failed copy a set flag still makes the destructor
        // try again.
        writtenSinceBackup_ = false;
        if (options_.saved) options_.saved();
    } else {
        *messages_ << "profile: " << error << "\n" << std::flush;
    }
}

std::string SqliteStore::defaultPath() {
    // Relative values of XDG_DATA_HOME are invalid by the XDG rules and ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/lanerider/profile.db";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/lanerider/profile.db";
    // With neither variable usable, the profile lands in the current working directory.
    return "profile.db";
}

}  // namespace eng
