/*
 * Moves database files aside and copies them, together with the side files SQLite keeps next to
 * them. Moving aside uses a rename that refuses to overwrite, while rotating the backups replaces
 * older copies on purpose. Both copying calls share one helper, which deletes its target when it
 * fails. Failures come back as text in `error`, and a finished change ends with a sync of the
 * folder, because a new name is durable only once its directory is.
 */
#include "engine/store/profile_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/store/sqlite_helpers.h"

namespace eng::profile_file {
namespace {

// Only ENOENT counts as free: a name that can't be looked at is treated as taken. lstat doesn't
// follow links, so a dangling symlink occupies its name too.
bool pathIsFree(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// Renames without ever replacing an existing file. Returns 0 or an errno.
int renameNoReplace(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
    // A browser page's files are its own (no other process shares them) and
    // have neither renameat2 nor hard links: look, then rename.
    if (!pathIsFree(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int err = errno;
    // These codes mean the kernel or the filesystem may lack the no-replace flag, so the link
    // route is worth trying; any other code, EEXIST included, is the answer.
    if (err != EINVAL && err != ENOSYS && err != ENOTSUP) return err;
    // The filesystem can't rename that way; a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    // Until this succeeds the file has both names, so stopping in between loses no content.
    if (::unlink(from.c_str()) != 0) return errno;
    return 0;
#endif
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

void removeWithCompanions(const std::string& path) {
    ::unlink(path.c_str());
    for (const char* suffix : kCompanions) ::unlink((path + suffix).c_str());
}

// Copies every page of `source` into the database at `to` (created).
bool copyInto(sqlite3* source, const std::string& to, const std::string& vfs, std::string& error) {
    sql::DbHandle dest;
    int rc = sql::openDb(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs, dest);
    if (rc == SQLITE_OK) {
        sqlite3_backup* copy = sqlite3_backup_init(dest.get(), "main", source, "main");
        if (!copy) {
            rc = sqlite3_errcode(dest.get());
        } else {
            rc = sqlite3_backup_step(copy, -1);
            const int finished = sqlite3_backup_finish(copy);
            // A busy or locked step isn't repeated by finish, so the step's own code wins unless
            // it was SQLITE_DONE.
            rc = rc == SQLITE_DONE ? finished : rc;
        }
        // A copy is one self-contained file: no write-ahead companions for
        // whoever reads it later.
        if (rc == SQLITE_OK) rc = sql::exec(dest.get(), "PRAGMA journal_mode = DELETE");
    }
    if (rc != SQLITE_OK) {
        // The message is read while the connection is still open; only then is it closed and the
        // partial file removed. Whatever stood at `to` goes too, so callers pass a name that holds
        // nothing worth keeping.
        error = "could not copy the profile to " + to + ": " + sql::message(dest.get(), rc);
        dest.reset();
        removeWithCompanions(to);
        return false;
    }
    return true;
}

}  // namespace

const char* const kCompanions[3] = {"-wal", "-shm", "-journal"};

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

void syncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: a folder that can't be opened stays unsynced, and the caller isn't told.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string moveAside(const std::string& path, std::string& error) {
    const std::string base = path + ".damaged-" + timeStamp();
    // The first try has no number, the second ends in -2, the last in -1000. A name is used only
    // if its companion names are free as well, so two sets of files don't mix.
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool available = pathIsFree(target);
        for (const char* suffix : kCompanions) available = available && pathIsFree(target + suffix);
        if (!available) continue;

        int err = renameNoReplace(path, target);
        // The name was taken between the look and the rename; try the next one.
        if (err == EEXIST) continue;
        if (err != 0) {
            error = "could not be moved aside to " + target + ": " + errnoText(err);
            return {};
        }
        for (const char* suffix : kCompanions) {
            if (!pathExists(path + suffix)) continue;
            err = renameNoReplace(path + suffix, target + suffix);
            if (err != 0) {
                error = "was moved aside to " + target + " but " + path + suffix + " could not follow: " + errnoText(err);
                return {};
            }
        }
        syncFolderOf(path);
        return target;
    }
    error = "there is no free name to move it aside to";
    return {};
}

std::string backupPath(const std::string& path, int index) { return path + ".backup-" + std::to_string(index); }

bool keepBackup(sqlite3* db, const std::string& path, const std::string& vfs, std::string& error) {
    const std::string fresh = path + ".backup-new";
    removeWithCompanions(fresh);  // a copy cut short by an earlier crash
    if (!copyInto(db, fresh, vfs, error)) return false;
    // Counting down makes room before each move: with two backups, -1 becomes -2 and replaces it,
    // then the fresh copy becomes -1. Rotation starts only after the copy succeeded, so a failed
    // copy leaves the old backups alone.
    for (int i = kBackupCount; i > 1; --i) {
        const std::string newer = backupPath(path, i - 1);
        if (pathExists(newer) && std::rename(newer.c_str(), backupPath(path, i).c_str()) != 0) {
            error = "could not rotate the backup " + newer + ": " + errnoText(errno);
            return false;
        }
    }
    if (std::rename(fresh.c_str(), backupPath(path, 1).c_str()) != 0) {
        error = "could not keep the backup " + backupPath(path, 1) + ": " + errnoText(errno);
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool copyDatabase(const std::string& from, const std::string& to, const std::string& vfs, std::string& error) {
    sql::DbHandle source;
    const int rc = sql::openDb(from, SQLITE_OPEN_READONLY, vfs, source);
    if (rc != SQLITE_OK) {
        error = "could not read " + from + ": " + sql::message(source.get(), rc);
        return false;
    }
    if (!copyInto(source.get(), to, vfs, error)) return false;
    syncFolderOf(to);
    return true;
}

}  // namespace eng::profile_file
