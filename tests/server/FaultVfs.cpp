#include "FaultVfs.h"

#include <cstring>
#include <sqlite3.h>
#include <stdexcept>

namespace testsupport {

std::atomic<FaultVfs::Fault> FaultVfs::sFault{FaultVfs::Fault::None};

namespace {

// The wrapper's file: our methods first, the system VFS's file right after.
struct File {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs;

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }

int xClose(sqlite3_file* f) { return realOf(f)->pMethods->xClose(realOf(f)); }
int xRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return realOf(f)->pMethods->xRead(realOf(f), out, n, at);
}
int xWrite(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    if (FaultVfs::sFault == FaultVfs::Fault::FullDisk) return SQLITE_FULL;
    return realOf(f)->pMethods->xWrite(realOf(f), in, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
int xSync(sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int xLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int xUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int xShmUnmap(sqlite3_file* f, int drop) { return realOf(f)->pMethods->xShmUnmap(realOf(f), drop); }

// Version 2: no memory mapping, so every write goes through xWrite.
const sqlite3_io_methods gMethods = {2,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     nullptr,
                                     nullptr};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->base.pMethods = nullptr;
    const FaultVfs::Fault fault = FaultVfs::sFault;
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (fault == FaultVfs::Fault::ReadOnlyFolder && !mainDb && (flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
    if (fault == FaultVfs::Fault::ReadOnlyFile && mainDb)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    int local = 0;
    const int rc = gReal->xOpen(gReal, name, file->real(), flags, &local);
    if (outFlags) *outFlags = local;
    if (rc == SQLITE_OK) file->base.pMethods = &gMethods;
    return rc;
}

}  // namespace

FaultVfs::FaultVfs() {
    gReal = sqlite3_vfs_find(nullptr);
    if (!gReal) throw std::runtime_error("no SQLite VFS");
    gVfs = *gReal;
    gVfs.iVersion = 1;  // the system's time and syscall entries are not needed
    gVfs.szOsFile = int(sizeof(File)) + gReal->szOsFile;
    gVfs.zName = "velmora-fault";
    gVfs.pNext = nullptr;
    gVfs.xOpen = xOpen;
    sFault = Fault::None;
    sqlite3_vfs_register(&gVfs, 1);
}

FaultVfs::~FaultVfs() {
    sFault = Fault::None;
    sqlite3_vfs_unregister(&gVfs);
}

}  // namespace testsupport
