#pragma once
// The player's saved profile: a KeyValueStore kept in one SQLite file.
//
// Everything is read into memory when the profile opens, so reads never touch
// the file; every write goes to the file at once as its own small transaction
// and is on disk when the call returns. See docs/profile.md for the file's
// layout and what happens with a damaged file, a full disk or a second copy
// of the game.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

struct SqliteStoreOptions {
    // Open the file without write access, as SQLite itself does when the file
    // or its disk is read-only. The file must already hold a profile; every
    // write is refused by the file and kept in memory only.
    bool readOnly = false;
    // Upper limit on the file's size in database pages (0: SQLite's own).
    // A write that would grow the file past it fails as on a full disk.
    int maxPageCount = 0;
};

class SqliteStore final : public KeyValueStore {
public:
    // Marks the file as ours in its header ("LRPF"); a file with another mark
    // belongs to some other program and is never written to.
    static constexpr std::int32_t kApplicationId = 0x4C525046;
    static constexpr int kSchemaVersion = 1;

    // Opens the profile at `path`, creating its folder and file on first use.
    // A damaged or foreign file is moved aside (one line on `messages`) and a
    // fresh profile started in its place. Returns nullptr with `error` filled
    // when the profile can't be used at all, e.g. another copy of the game
    // holds it. `messages` also receives the notice of a refused write later
    // on, so it must outlive the store.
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
    void setString(std::string_view key, std::string_view value) override;
    void beginBatch() override;
    void endBatch() override;

    const std::string& path() const { return path_; }

private:
    SqliteStore(std::string path, std::ostream& messages, int lockFd);

    // Opens the file, sets it up on first use and reads every value into
    // memory. Returns SQLITE_OK or the code that stopped it (error filled).
    int connect(const SqliteStoreOptions& options, std::string& error);
    void disconnect();
    void finishWrite(sqlite3_stmt* statement, std::string_view key, int bindResult);
    void reportWriteFailure(const std::string& what, const std::string& detail);

    std::string path_;
    std::ostream* messages_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* putInt_ = nullptr;
    sqlite3_stmt* putText_ = nullptr;
    bool writeFailureReported_ = false;
    int batchDepth_ = 0;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> strings_;
};

}  // namespace eng
