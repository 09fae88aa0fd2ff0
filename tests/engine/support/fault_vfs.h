#pragma once
// A SQLite VFS for the store tests that passes everything to the system's own
// and fails on request: the Nth read, write, sync or lock from now (once), or
// every write as on a full disk, or every open for writing as on a read-only
// mount. Stores reach it with SqliteStoreOptions::vfs = FaultVfs::kName.
namespace lrtest {

enum class FaultOp { Read, Write, Sync, Lock };

class FaultVfs {
public:
    static constexpr const char* kName = "lr_fault";

    // Registers the VFS on first use.
    static FaultVfs& instance();

    // No faults, counters at zero.
    void reset();
    // The `n`th operation of the kind from now on (1 is the next) fails, once.
    void failNth(FaultOp op, long n);
    // The process dies (as by SIGKILL: no cleanup) at the `n`th operation of
    // the kind from now on, before it reaches the disk.
    void crashAtNth(FaultOp op, long n);
    // Writes (and growing the shared-memory index) fail with SQLITE_FULL.
    void setDiskFull(bool full) { diskFull_ = full; }
    // Files open read-only, new files can't be created.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    bool diskFull() const { return diskFull_; }
    bool readOnly() const { return readOnly_; }
    long count(FaultOp op) const { return counts_[static_cast<int>(op)]; }
    // Whether the fault asked for by failNth has happened.
    bool fired() const { return fired_; }

    // For the VFS's own functions: counts one operation, true when it must fail.
    bool shouldFail(FaultOp op);

private:
    FaultVfs();

    long counts_[4] = {};
    int failOp_ = -1;
    long failAt_ = 0;
    bool fired_ = false;
    bool crash_ = false;
    bool diskFull_ = false;
    bool readOnly_ = false;
};

}  // namespace lrtest
