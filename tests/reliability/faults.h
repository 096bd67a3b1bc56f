#pragma once
// Storage faults for the fault tests, each on the real database file or its folder: a disk that
// is full, a connection whose writes are refused, the file removed or replaced, a folder that is
// read-only, immutable or not writable to the user, a disk of its own that breaks, has no room
// for another file or is swapped for a copy of itself, and a lock another process holds.
#include <QByteArray>
#include <QString>
#include <sqlite3.h>
#include <sys/types.h>

#include "platform/ado.h"

// The first column of the first row of sql on a handle, as text.
QString HandleScalar(sqlite3* db, const char* sql);

// The disk is full for this connection: the file may not grow by a single page.
// False when the file still has free pages (then a save would not need to grow it).
bool FillDisk(Connection& con);
void FreeDisk(Connection& con);

// The connection goes on reading but every write is refused, as on a file that became read-only.
void RefuseWrites(Connection& con);
void AllowWrites(Connection& con);

// The database file is taken away under the running program, as a tidy-up of the folder or a
// back-up copied over it would: removed (a copy kept at `keep` first, to put back for the next
// start), or a copy of it renamed over it, so that the name holds another file with the same data.
// The program's connection goes on with the file it opened. False when it could not be done.
bool RemoveDatabaseFile(const QString& path, const QString& keep);
bool ReplaceDatabaseFile(const QString& path);

// The folder becomes a read-only file system for this process, as a disk with errors is
// remounted: a bind mount of it onto itself, made read-only, in a mount namespace of the
// process's own. False, with nothing changed, where the process may not make one (it is not
// root); the caller then skips. Writable puts it back.
bool MakeFolderReadOnly(const QString& folder);
void MakeFolderWritable(const QString& folder);

// The folder takes no new file, not even root's (its immutable attribute set, as `chattr +i`
// does), while the files in it may still be written. False, with nothing changed, where the file
// system or the process may not set it. MakeFolderMutable takes the attribute off (where set).
bool MakeFolderImmutable(const QString& folder);
void MakeFolderMutable(const QString& folder);

// The program folder may no longer be written by the process's user, while the database file in
// it stays writable to them (a program folder made read-only to the clerk). Root is not stopped by
// permission bits, so as root the process goes on as another user, nobody, who may look into the
// folder but not write it (only its effective user changes, so that it can come back); any other
// user has the folder made read-only to them, its owner. made() is false where that did not keep
// the user from writing the folder; the end puts the user and the folder back.
class FolderNotWritableToTheUser {
public:
  FolderNotWritableToTheUser(const QString& folder, const QString& file);
  ~FolderNotWritableToTheUser();
  FolderNotWritableToTheUser(const FolderNotWritableToTheUser&) = delete;
  FolderNotWritableToTheUser& operator=(const FolderNotWritableToTheUser&) = delete;
  bool made() const { return made_; }
  // The folder writable to the user again, as its owner would make it (the user stays).
  void LetThemWrite();

private:
  void comeBack();
  QByteArray folder_, file_;
  mode_t folderMode_ = 0, fileMode_ = 0;
  bool changed_ = false;  // the modes above were taken
  bool asNobody_ = false;
  bool made_ = false;
};

// The folder moves onto a small disk of its own: an ext4 image on a loop device, holding a copy
// of the folder's files and room for a hundred-odd files, mounted over the folder in this
// process's own mount namespace with errors=remount-ro, as disks usually are. False, with nothing
// changed, where that cannot be done here (not root, no loop device, no mkfs.ext4).
bool PutFolderOnItsOwnDisk(const QString& folder);
// That disk takes no new file: every file it has room for is used (by files in a folder of their
// own), while the files already there may still grow. True when a new file is then refused with
// ENOSPC. FreeFilesOnFolderDisk removes those files.
bool UseUpFilesOnFolderDisk(const QString& folder);
void FreeFilesOnFolderDisk(const QString& folder);
// An error on that disk (ext4's trigger for tests): the kernel makes it read-only, as after a
// failing write. Recent kernels do so without the read-only mark statvfs reports. True when the
// folder then refuses a new file with EROFS.
bool BreakFolderDisk(const QString& folder);
// That disk swapped for a block copy of itself, as a disk cloned and put in the failing one's place
// is: the image copied as it stands, its file system written out first, and the copy mounted over
// the folder. The names in the folder then hold the copy's files, of the same inode numbers on
// another device, while a connection goes on with the file it opened on the disk beneath. True
// when `file` is then at its name on another device under the same inode.
bool SwapFolderDiskForACopy(const QString& folder, const QString& file);
// The disks taken off the folder (at once, their files still open ones included), its own files back.
void TakeFolderOffItsOwnDisk(const QString& folder);

// Another process takes the write lock on the file and keeps it until Release(). With
// `readersToo` it takes the whole file, as a writer does while it commits: reads wait as well.
class LockHolder {
public:
  explicit LockHolder(const QString& path, bool readersToo = false);
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool held() const { return pid_ > 0; }  // the child reported the lock taken
  void Release();

private:
  pid_t pid_ = -1;
  int toChild_ = -1;
};

// Every row of every table of the file, in one text: equal texts, equal data.
QString DatabaseDump(const QString& path);

// Whether a fresh connection of this process can take the write lock at once.
bool CanTakeWriteLock(const QString& path);
