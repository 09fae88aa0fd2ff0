#pragma once
// The files around the profile: moving an unusable one aside, the rolling
// backup copies, and syncing the folder so a rename survives a power cut.
#include <string>

struct sqlite3;

namespace eng::profile_file {

// Companion files SQLite keeps beside a database; they travel with it.
extern const char* const kCompanions[3];

// Renames `path` (with its companions) to `path.damaged-YYYYMMDD-HHMMSS`
// (or -2, -3, ...), never replacing or removing anything. Returns the new
// name, or "" with `error` filled.
std::string moveAside(const std::string& path, std::string& error);

// The rolling copies of a good profile, newest first.
std::string backupPath(const std::string& path, int index);
constexpr int kBackupCount = 2;

// Copies the open database `db` (through SQLite's backup interface) to a new
// file and makes it the newest backup, the previous newest becoming the
// older one. Returns false with `error` filled; the existing copies stay.
bool keepBackup(sqlite3* db, const std::string& path, const std::string& vfs, std::string& error);

// Copies the database file `from` to the missing file `to`.
bool copyDatabase(const std::string& from, const std::string& to, const std::string& vfs, std::string& error);

bool pathExists(const std::string& path);
void syncFolderOf(const std::string& path);
std::string errnoText(int err);

}  // namespace eng::profile_file
