#pragma once
// The player's saved profile: a KeyValueStore kept in one SQLite file.
//
// Everything is read into memory when the profile opens, so reads never touch
// the file; every write goes to the file at once as its own small transaction
// and is on disk when the call returns. The profile always opens: a file that
// can't be used is moved aside (and the newest good backup copy taken in its
// place), and a disk that refuses writes leaves the game playing with its
// changes in memory, retried until the disk takes them. See docs/profile.md.
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/key_value_store.h"
#include "engine/store/profile_check.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

struct SqliteStoreOptions {
    // Open the file without write access, as on a read-only disk: the game
    // plays on with its changes in memory, and never writes to the file.
    bool readOnly = false;
    // Upper limit on the file's size in database pages (0: SQLite's own).
    // A write that would grow the file past it fails as on a full disk.
    int maxPageCount = 0;
    // The SQLite VFS every connection goes through ("" for SQLite's own); the
    // tests name one that fails chosen reads, writes, syncs or locks.
    std::string vfs;
    // Called after each write that reached the file (a committed change or
    // batch, a backup copy kept): the browser's page copies its file system
    // to lasting storage here. Not called for a write that failed.
    std::function<void()> saved;
};

class SqliteStore final : public KeyValueStore {
public:
    static constexpr std::int32_t kApplicationId = profile_file::kApplicationId;
    static constexpr int kSchemaVersion = profile_file::kSchemaVersion;

    // Opens the profile at `path`, creating its folder and file on first use.
    // Returns nullptr with `error` filled only when the profile must not be
    // touched at all: another copy of the game holds it, or no path was
    // given. Every other trouble is told on `messages` and in health(), and
    // the game plays. `messages` must outlive the store.
    static std::unique_ptr<SqliteStore> open(const std::string& path, std::ostream& messages,
                                             std::string& error,
                                             const SqliteStoreOptions& options = {});

    // $XDG_DATA_HOME/lanerider/profile.db, else $HOME/.local/share/lanerider/profile.db
    // (else profile.db in the working folder when neither is set).
    static std::string defaultPath();

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) const override;
    bool stringIs(std::string_view key, std::string_view value) const override;
    void setString(std::string_view key, std::string_view value) override;
    void beginBatch() override;
    void endBatch() override;
    StoreHealth health() const override { return health_; }
    void retryWrites() override;
    void keepBackup() override;

    // Changes kept in memory that the file does not hold yet.
    std::size_t unsavedChanges() const { return dirty_.size(); }
    const std::string& path() const { return path_; }

private:
    SqliteStore(std::string path, std::ostream& messages, SqliteStoreOptions options, int lockFd);

    void start(const std::string& notWritable);
    // The file can't be used: move it aside, take the newest good backup.
    void replaceUnusable(const std::string& reason);
    // Opens the connection that writes, setting up or upgrading the file.
    bool connectForWrites(std::string& why);
    void disconnect();
    void markDirty(bool text, std::string_view key);
    // Writes every change kept in memory as one transaction.
    bool flush();
    int writeDirty();
    void becomeUnsaved(const std::string& why);

    std::string path_;
    std::ostream* messages_;
    SqliteStoreOptions options_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* putInt_ = nullptr;
    sqlite3_stmt* putText_ = nullptr;
    sqlite3_stmt* putCheck_ = nullptr;
    // False when the file's values could not be read: memory then holds a
    // fresh profile that must never be written over the file.
    bool mayWrite_ = true;
    bool writtenSinceBackup_ = false;
    int batchDepth_ = 0;
    std::chrono::steady_clock::time_point nextReconnect_ {};
    StoreHealth health_;
    ProfileValues values_;
    std::vector<std::pair<bool, std::string>> dirty_;  // (is text, key), in the order first changed
};

}  // namespace eng
