/*
 * Wraps SQLite's default VFS in a second one that passes calls through, except where the chosen
 * fault makes an open read-only, a delete fail or the shared-memory map fail. SQLite calls the v
 * functions for the file system and the f functions for an open file; both hand the call on to the
 * real VFS. The fault is process-wide state, copied into each file as it opens, so it has to be
 * set before the store is opened.
 */
#include "support/faulty_vfs.hpp"

#include <sqlite3.h>

#include <cstring>

namespace vexa::test {

namespace {

DiskFault gFault = DiskFault::None;
sqlite3_vfs* gReal = nullptr;

// A file of the real VFS behind one of ours; only the shared-memory map is interfered with.
struct FaultyFile {
    // Must stay the first member: SQLite only knows a sqlite3_file pointer, and self() casts that
    // back to the whole struct.
    sqlite3_file base;
    DiskFault fault;
    // The real file lies directly behind this struct in the same block, which SQLite allocates
    // with the szOsFile size given below. With 8-byte pointers the struct takes 16 bytes, so the
    // real file starts at byte 16.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile* self(sqlite3_file* f) {
    return reinterpret_cast<FaultyFile*>(f);
}
sqlite3_file* real(sqlite3_file* f) {
    return self(f)->real();
}

int fClose(sqlite3_file* f) {
    return real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
}
int fRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return real(f)->pMethods->xRead(real(f), b, n, o);
}
int fWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fSync(sqlite3_file* f, int flags) {
    return real(f)->pMethods->xSync(real(f), flags);
}
int fFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fLock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int fUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int fCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int fDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int fShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // Uses the file's own copy of the fault, so changing the global later does not affect a file
    // already open.
    if (self(f)->fault == DiskFault::ShmFull) return SQLITE_IOERR_SHMSIZE;
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int fShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int fShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}

// Version 2 makes SQLite look at the four shared-memory methods, which WAL needs. The two null
// entries belong to version 3, memory-mapped reads, and are not consulted.
const sqlite3_io_methods kMethods = {
    2,
    fClose,
    fRead,
    fWrite,
    fTruncate,
    fSync,
    fFileSize,
    fLock,
    fUnlock,
    fCheckReservedLock,
    fFileControl,
    fSectorSize,
    fDeviceCharacteristics,
    fShmMap,
    fShmLock,
    fShmBarrier,
    fShmUnmap,
    nullptr,
    nullptr,
};

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyFile* f = self(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // open has set its own.
    f->base.pMethods = nullptr;
    f->fault = gFault;
    if (gFault == DiskFault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
        // READWRITE with CREATE becomes plain READONLY. CREATE has to go too, as SQLite allows it
        // only together with READWRITE, and a missing file is then not created.
        flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        flags |= SQLITE_OPEN_READONLY;
    }
    // Cleared so that a real open that fails early leaves a null pMethods to test, not leftover
    // bytes.
    std::memset(f->real(), 0, std::size_t(gReal->szOsFile));
    const int rc = gReal->xOpen(gReal, name, f->real(), flags, outFlags);
    if (f->real()->pMethods) f->base.pMethods = &kMethods;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int sync) {
    // A delete has no open file to carry a fault, so this reads the current global.
    if (gFault == DiskFault::ReadOnly) return SQLITE_IOERR_DELETE;
    return gReal->xDelete(gReal, name, sync);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return gReal->xAccess(gReal, name, flags, out);
}
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return gReal->xFullPathname(gReal, name, n, out);
}
int vRandomness(sqlite3_vfs*, int n, char* out) {
    return gReal->xRandomness(gReal, n, out);
}
int vSleep(sqlite3_vfs*, int micros) {
    return gReal->xSleep(gReal, micros);
}
int vCurrentTime(sqlite3_vfs*, double* out) {
    return gReal->xCurrentTime(gReal, out);
}
int vGetLastError(sqlite3_vfs*, int n, char* out) {
    return gReal->xGetLastError ? gReal->xGetLastError(gReal, n, out) : 0;
}

}  // namespace

const char* faultyVfs(DiskFault fault) {
    // Built once, on the first call, and static because SQLite keeps the pointer after
    // registration. SQLite is initialized first so that the default VFS can be found.
    static sqlite3_vfs vfs = [] {
        sqlite3_initialize();
        gReal = sqlite3_vfs_find(nullptr);
        sqlite3_vfs v{};
        v.iVersion = 1;
        v.szOsFile = int(sizeof(FaultyFile)) + gReal->szOsFile;
        v.mxPathname = gReal->mxPathname;
        v.zName = "faulty";
        v.xOpen = vOpen;
        v.xDelete = vDelete;
        v.xAccess = vAccess;
        v.xFullPathname = vFullPathname;
        v.xRandomness = vRandomness;
        v.xSleep = vSleep;
        v.xCurrentTime = vCurrentTime;
        v.xGetLastError = vGetLastError;
        return v;
    }();
    // The 0 keeps the real VFS as the default, so only stores that ask for this one by name are
    // affected.
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    (void)registered;
    gFault = fault;
    return vfs.zName;
}

}  // namespace vexa::test
