/*
 * Wraps SQLite's default VFS in a second one, registered under kName, that can make a chosen call
 * fail or end the process. The FaultVfs constructor registers it, so instance() has to run before
 * a database is opened by that name. vOpen then builds a FaultFile around the real file, and
 * SQLite calls the functions in kMethods on it. Those ask the single FaultVfs object whether to
 * fail and otherwise forward to the real file. The pending fault and the counters are shared by
 * the open files, so an "nth write" counts writes to the database, its journal and its log
 * together.
 */
#include "tests/engine/support/fault_vfs.h"

#include <sqlite3.h>
#include <unistd.h>

namespace lrtest {
namespace {

// Our file: the methods below, then the real file SQLite's own VFS opened.
struct FaultFile {
    // Has to stay the first member: SQLite only knows the sqlite3_file pointer, and real() casts
    // it back to a FaultFile.
    sqlite3_file base;
    // Points just past this struct into the same block of memory, so it is never freed on its own.
    sqlite3_file* real;
};

// The default VFS stays the system's own because ours is registered as a non-default one;
// otherwise these calls would recurse into themselves.
sqlite3_vfs* realVfs() { return sqlite3_vfs_find(nullptr); }
sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }
FaultVfs& faults() { return FaultVfs::instance(); }

int fClose(sqlite3_file* f) {
    const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    // A null method table is how SQLite knows a file is not open, so it won't close this one
    // again.
    f->pMethods = nullptr;
    return rc;
}
int fRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    if (faults().shouldFail(FaultOp::Read)) return SQLITE_IOERR_READ;
    return real(f)->pMethods->xRead(real(f), out, amount, offset);
}
int fWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Asked before shouldFail, so writes refused by a full disk are not counted and can't use up a
    // fault set by failNth.
    if (faults().diskFull()) return SQLITE_FULL;
    if (faults().shouldFail(FaultOp::Write)) return SQLITE_IOERR_WRITE;
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int fSync(sqlite3_file* f, int flags) {
    // The process is never cut off from its page cache here (a crash is an
    // exit, not a power cut), so a sync that succeeds needs no real one.
    (void)f;
    (void)flags;
    // Still counted though nothing is forwarded, so failNth and crashAtNth work on syncs as on the
    // other kinds.
    return faults().shouldFail(FaultOp::Sync) ? SQLITE_IOERR_FSYNC : SQLITE_OK;
}
int fFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fLock(sqlite3_file* f, int level) {
    if (faults().shouldFail(FaultOp::Lock)) return SQLITE_IOERR_LOCK;
    return real(f)->pMethods->xLock(real(f), level);
}
int fUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // A full or read-only disk can't give the write-ahead index its file.
    if (faults().readOnly()) return SQLITE_READONLY_CANTINIT;
    if (faults().diskFull()) return SQLITE_IOERR_SHMSIZE;
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
// The flag is tested first, so an unlock is not counted. File locks and shared-memory locks share
// one counter.
int fShmLock(sqlite3_file* f, int offset, int n, int flags) {
    // Taking a lock can fail; letting one go never does on this system.
    if ((flags & SQLITE_SHM_LOCK) && faults().shouldFail(FaultOp::Lock)) return SQLITE_IOERR_SHMLOCK;
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int fShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int fFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    *out = nullptr;  // no memory mapping: every read goes through fRead
    (void)f;
    (void)offset;
    (void)amount;
    return SQLITE_OK;
}
int fUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return real(f)->pMethods->xUnfetch(real(f), offset, p); }

// Version 3 tells SQLite that the shared-memory and fetch entries are there. The order is that of
// sqlite3_io_methods, and several neighbours have the same signature, so a swap would compile.
const sqlite3_io_methods kMethods = {
    3,          fClose,     fRead,        fWrite,           fTruncate,          fSync,
    fFileSize,  fLock,      fUnlock,      fCheckReservedLock, fFileControl,     fSectorSize,
    fDeviceCharacteristics, fShmMap,      fShmLock,         fShmBarrier,        fShmUnmap,
    fFetch,     fUnfetch,
};

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<FaultFile*>(f);
    // Set before any return: with no methods SQLite does not call xClose on a file that was
    // refused.
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // A null name is a temporary file, which stays writable even in read-only mode.
    if (faults().readOnly() && name && (flags & SQLITE_OPEN_READWRITE)) {
        if (!(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
        // The main database is opened for reading instead of refused. Create has to go too, since
        // it is only valid together with read-write. The real open reports the flags it used
        // through outFlags.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = realVfs()->xOpen(realVfs(), name, file->real, flags, outFlags);
    // Decided by the real file's methods, not by rc: SQLite closes a file that has methods even
    // when its open failed, and fClose must then reach the real one.
    if (file->real->pMethods) file->base.pMethods = &kMethods;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (faults().readOnly()) return SQLITE_IOERR_DELETE;
    return realVfs()->xDelete(realVfs(), name, syncDir);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs()->xAccess(realVfs(), name, flags, out); }
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return realVfs()->xFullPathname(realVfs(), name, n, out);
}
void* vDlOpen(sqlite3_vfs*, const char* name) { return realVfs()->xDlOpen(realVfs(), name); }
void vDlError(sqlite3_vfs*, int n, char* out) { realVfs()->xDlError(realVfs(), n, out); }
void (*vDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return realVfs()->xDlSym(realVfs(), handle, symbol);
}
void vDlClose(sqlite3_vfs*, void* handle) { realVfs()->xDlClose(realVfs(), handle); }
int vRandomness(sqlite3_vfs*, int n, char* out) { return realVfs()->xRandomness(realVfs(), n, out); }
int vSleep(sqlite3_vfs*, int micros) { return realVfs()->xSleep(realVfs(), micros); }
int vCurrentTime(sqlite3_vfs*, double* out) { return realVfs()->xCurrentTime(realVfs(), out); }
int vGetLastError(sqlite3_vfs*, int n, char* out) { return realVfs()->xGetLastError(realVfs(), n, out); }
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs()->xCurrentTimeInt64(realVfs(), out); }

}  // namespace

FaultVfs::FaultVfs() {
    // Static because SQLite keeps the pointer after registration. The size adds the real VFS's own
    // file size to ours, which is the room vOpen uses behind the FaultFile. Version 2 covers
    // xCurrentTimeInt64; the three nulls after it are the system call hooks of version 3.
    static sqlite3_vfs vfs = {
        2, static_cast<int>(sizeof(FaultFile)) + realVfs()->szOsFile, realVfs()->mxPathname, nullptr, kName, nullptr,
        vOpen, vDelete, vAccess, vFullPathname, vDlOpen, vDlError, vDlSym, vDlClose, vRandomness, vSleep,
        vCurrentTime, vGetLastError, vCurrentTimeInt64, nullptr, nullptr, nullptr,
    };
    sqlite3_vfs_register(&vfs, 0);
}

FaultVfs& FaultVfs::instance() {
    static FaultVfs faults;
    return faults;
}

void FaultVfs::reset() {
    for (long& c : counts_) c = 0;
    failOp_ = -1;
    failAt_ = 0;
    fired_ = false;
    crash_ = false;
    diskFull_ = false;
    readOnly_ = false;
}

void FaultVfs::failNth(FaultOp op, long n) {
    failOp_ = static_cast<int>(op);
    // Kept as an absolute count: after 7 syncs, n = 2 gives 9. Only one fault can be pending, so a
    // new call replaces the last one.
    failAt_ = counts_[failOp_] + n;
    fired_ = false;
    crash_ = false;
}

void FaultVfs::crashAtNth(FaultOp op, long n) {
    failNth(op, n);
    // Set after failNth, which clears it.
    crash_ = true;
}

bool FaultVfs::shouldFail(FaultOp op) {
    const int i = static_cast<int>(op);
    ++counts_[i];
    // Equality rather than "at least" makes the fault happen once; the count has moved past
    // failAt_ by the next call.
    if (i != failOp_ || counts_[i] != failAt_) return false;
    fired_ = true;
    // _exit skips destructors and exit handlers, so SQLite gets no chance to close or roll back.
    // The callers ask before forwarding, so the nth operation itself is not carried out.
    if (crash_) ::_exit(99);
    return true;
}

}  // namespace lrtest
