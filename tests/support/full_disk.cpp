/*
 * Puts a thin SQLite VFS in front of the system's default one and makes it the default, so
 * databases opened without naming a VFS pass through it. Each opened file pairs a shim header with
 * the real file behind it, and the methods forward to that real file. One shared flag, set by
 * fill() and cleared by makeRoom(), decides whether writes are turned away.
 */
#include "support/full_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace testing_support {

namespace {

// Atomic, so a test can fill or empty the disk while another thread is writing.
std::atomic<bool> full = false;
// The VFS being wrapped. It is non-null exactly while a FullDisk exists, which is how the
// constructor detects a second one.
sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;

// A file of the real system, with the shim's methods in front of it.
struct ShimFile {
  // Must stay the first member: SQLite holds a pointer to this base, and realOf() casts it back to
  // the whole struct.
  sqlite3_file base;
  sqlite3_file* real;  // allocated just after this struct
};

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

int shimClose(sqlite3_file* f) {
  // A real file without methods was never opened, so there is nothing to close.
  int rc = realOf(f)->pMethods ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
  return rc;
}
int shimRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return realOf(f)->pMethods->xRead(realOf(f), out, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Refuses before the real file is touched, so a failed write leaves no partial data. Truncating,
  // syncing and locking still go through, which lets SQLite roll back while the disk is full.
  if (full) return SQLITE_FULL;
  return realOf(f)->pMethods->xWrite(realOf(f), data, amount, offset);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
int shimSync(sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int shimLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int shimUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int shimCheckReservedLock(sqlite3_file* f, int* out) {
  return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int shimSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int shimDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int shimShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int shimShmUnmap(sqlite3_file* f, int deleteFlag) { return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag); }

// Version 2: shared memory for WAL, no memory mapping (SQLite then reads through xRead).
const sqlite3_io_methods kMethods = {
    2,          shimClose,      shimRead,      shimWrite,        shimTruncate,    shimSync,
    shimFileSize, shimLock,     shimUnlock,    shimCheckReservedLock, shimFileControl, shimSectorSize,
    shimDeviceCharacteristics, shimShmMap, shimShmLock, shimShmBarrier, shimShmUnmap, nullptr, nullptr};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shimFile = reinterpret_cast<ShimFile*>(file);
  // SQLite allocates szOsFile bytes for each file. If ShimFile takes 16 and the real file 120, the
  // block is 136 bytes and the real file starts at byte 16.
  shimFile->real = reinterpret_cast<sqlite3_file*>(shimFile + 1);
  shimFile->base.pMethods = nullptr;
  int rc = real->xOpen(real, name, shimFile->real, flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open. So the shim's methods
  // go in if the real open succeeded or left methods of its own, and stay null otherwise.
  if (rc == SQLITE_OK || shimFile->real->pMethods) shimFile->base.pMethods = &kMethods;
  return rc;
}

}  // namespace

FullDisk::FullDisk() {
  if (real) throw std::logic_error("one full disk at a time");
  real = sqlite3_vfs_find(nullptr);
  // Copying the real VFS keeps its other functions and its limits, so deleting files or resolving
  // paths goes straight to the system. The fields set below are the ones that must differ; the
  // name has to be distinct because SQLite finds VFSes by name.
  shim = *real;
  shim.zName = "tilvora-full-disk";
  shim.szOsFile = int(sizeof(ShimFile)) + real->szOsFile;
  shim.xOpen = shimOpen;
  shim.pNext = nullptr;
  sqlite3_vfs_register(&shim, 1);
}

FullDisk::~FullDisk() {
  full = false;
  // Files opened meanwhile keep the shim's methods, which now pass everything through.
  sqlite3_vfs_register(real, 1);
  real = nullptr;
}

void FullDisk::fill() { full = true; }
void FullDisk::makeRoom() { full = false; }

}  // namespace testing_support
