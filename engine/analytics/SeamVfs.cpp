/*
 * Puts a layer between SQLite and its default file system so that FileCalls can refuse an
 * operation before it reaches the disk. Opening, writing, truncating, syncing and deleting ask
 * FileCalls first; everything else is forwarded unchanged. SeamVfsName registers the layer on
 * first use, Open then sets up a SeamFile around the real file, and later calls find that real
 * file through it. The real layer, g_Real, is shared by all the functions and must be set before
 * any of them runs.
 */
#include "engine/analytics/SeamVfs.h"

#include "engine/core/FileCalls.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace engine
{
namespace
{
constexpr const char* NAME = "tarvix-seam";

// Our file header, followed in the same allocation by the wrapped layer's own file.
struct SeamFile
{
    // Must stay the first member: SQLite passes a sqlite3_file pointer, which the functions below
    // cast back to SeamFile.
    sqlite3_file base;
    const char* path; // owned by SQLite for as long as the file is open
    sqlite3_file* real;
};

// Set once by Register, before SQLite can learn of this layer and call it.
sqlite3_vfs* g_Real = nullptr;

// Turns a refusal into SQLite's terms. ENOSPC on a write gives SQLITE_FULL, while any other error
// gives the caller's code, here SQLITE_IOERR_WRITE. errno is set as a failed system call would
// leave it.
int Refused(int error, int ioCode)
{
    errno = error;
    return error == ENOSPC ? SQLITE_FULL : ioCode;
}

sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<SeamFile*>(file)->real;
}

// Zero lets the call go ahead; any other result is the errno value to report. SQLite opens
// temporary files without a name, so a null path is passed on as an empty string.
int Admit(sqlite3_file* file, FileCall call)
{
    const char* path = reinterpret_cast<SeamFile*>(file)->path;
    return FileCalls::Current().Admit(call, path ? path : "");
}

int Close(sqlite3_file* file)
{
    sqlite3_file* real = Real(file);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    // Null methods mark the file as closed to SQLite, so it is not closed a second time.
    file->pMethods = nullptr;
    return rc;
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset)
{
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    if (const int error = Admit(file, FileCall::Write))
        return Refused(error, SQLITE_IOERR_WRITE);
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int error = Admit(file, FileCall::Truncate))
        return Refused(error, SQLITE_IOERR_TRUNCATE);
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags)
{
    if (const int error = Admit(file, FileCall::Fsync))
        return Refused(error, SQLITE_IOERR_FSYNC);
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out)
{
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg)
{
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file)
{
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file)
{
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out)
{
    return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file)
{
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// The entries are positional and must keep the order of sqlite3_io_methods. Version 3 tells SQLite
// that the shared-memory and the Fetch and Unfetch entries are present, so the wrapped file has to
// provide them as well.
const sqlite3_io_methods METHODS = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* seam = reinterpret_cast<SeamFile*>(file);
    // SQLite calls xClose after a failed open only when the methods are set. Clearing them first
    // means a refused open leaves nothing to close.
    seam->base.pMethods = nullptr;
    seam->path = name;
    // The real file's storage begins right after our header, in the extra room that Register asks
    // for in szOsFile.
    seam->real = reinterpret_cast<sqlite3_file*>(seam + 1);
    if (const int error = FileCalls::Current().Admit(FileCall::Open, name ? name : ""))
        return Refused(error, SQLITE_CANTOPEN);
    const int rc = g_Real->xOpen(g_Real, name, seam->real, flags, outFlags);
    // The real layer may set methods even when it fails; then ours must be set so its close runs.
    if (seam->real->pMethods)
        seam->base.pMethods = &METHODS;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir)
{
    // Asked before the real delete, so a refused file is still on disk.
    if (const int error = FileCalls::Current().Admit(FileCall::Unlink, name))
        return Refused(error, SQLITE_IOERR_DELETE);
    return g_Real->xDelete(g_Real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_Real->xAccess(g_Real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_Real->xFullPathname(g_Real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name)
{
    return g_Real->xDlOpen(g_Real, name);
}
void DlError(sqlite3_vfs*, int size, char* out)
{
    g_Real->xDlError(g_Real, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return g_Real->xDlSym(g_Real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle)
{
    g_Real->xDlClose(g_Real, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out)
{
    return g_Real->xRandomness(g_Real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds)
{
    return g_Real->xSleep(g_Real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out)
{
    return g_Real->xCurrentTime(g_Real, out);
}
// A real layer without xGetLastError is reported as having no error, 0.
int GetLastError(sqlite3_vfs*, int size, char* out)
{
    return g_Real->xGetLastError ? g_Real->xGetLastError(g_Real, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return g_Real->xCurrentTimeInt64(g_Real, out);
}

bool Register()
{
    g_Real = sqlite3_vfs_find(nullptr);
    if (!g_Real)
        return false;
    // Static because SQLite keeps the pointer after registration and does not copy the structure.
    static sqlite3_vfs vfs = {};
    vfs.iVersion = 2;
    // SQLite allocates this many bytes per open file. With 8-byte pointers the header takes 24,
    // and the real layer's own size is added to it.
    vfs.szOsFile = static_cast<int>(sizeof(SeamFile)) + g_Real->szOsFile;
    vfs.mxPathname = g_Real->mxPathname;
    vfs.zName = NAME;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 0 leaves the default layer as it was, so only connections that ask for this name go
    // through the seam.
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
}
} // namespace

const char* SeamVfsName()
{
    // The static runs Register once, even with several threads calling; a failure is remembered
    // and not tried again.
    static const bool registered = Register();
    return registered ? NAME : nullptr; // nullptr: SQLite's default layer
}

} // namespace engine
