#include "faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

// Text of the first column of the first row; an empty string when the statement fails to prepare
// or yields no row. Finalizing a null statement does nothing, so this runs on both paths.
QString HandleScalar(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  QString out;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  return out;
}

// A nonempty free list would let writes reuse pages inside the cap, so the fault is refused then.
bool FillDisk(Connection& con) {
  if (HandleScalar(con.handle(), "PRAGMA freelist_count").toInt() != 0) return false;
  const QByteArray pages = HandleScalar(con.handle(), "PRAGMA page_count").toUtf8();
  // The cap is set to the present size: with page_count 12, max_page_count becomes 12, and a write
  // needing a 13th page fails with "database or disk is full".
  const QByteArray sql = "PRAGMA max_page_count=" + pages;
  sqlite3_exec(con.handle(), sql.constData(), nullptr, nullptr, nullptr);
  // SQLite keeps the cap at or above the present size, so only the read-back shows whether it
  // took.
  return HandleScalar(con.handle(), "PRAGMA max_page_count") == QString::fromUtf8(pages);
}

// Lifts the cap FillDisk set, so the file may grow again.
void FreeDisk(Connection& con) {
  sqlite3_exec(con.handle(), "PRAGMA max_page_count=1073741823", nullptr, nullptr, nullptr);
}

// query_only makes this connection refuse every write while others can still write.
void RefuseWrites(Connection& con) { sqlite3_exec(con.handle(), "PRAGMA query_only=1", nullptr, nullptr, nullptr); }
void AllowWrites(Connection& con) { sqlite3_exec(con.handle(), "PRAGMA query_only=0", nullptr, nullptr, nullptr); }

// The child takes BEGIN EXCLUSIVE when readersToo, else BEGIN IMMEDIATE, reports 'y' or 'n' on the
// up pipe, then blocks on the down pipe until Release writes to it or the parent's end closes.
LockHolder::LockHolder(const QString& path, bool readersToo) {
  int up[2], down[2];
  if (pipe(up) != 0) return;
  if (pipe(down) != 0) {
    close(up[0]);
    close(up[1]);
    return;
  }
  const QByteArray file = path.toUtf8();
  const pid_t pid = fork();
  if (pid == 0) {
    // The child: only SQLite and the pipes, then straight out.
    close(up[0]);
    close(down[1]);
    sqlite3* db = nullptr;
    char ok = 'n';
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, readersToo ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK)
      ok = 'y';
    (void)!write(up[1], &ok, 1);
    char c;
    (void)!read(down[0], &c, 1);  // until released, or the parent is gone
    // _exit leaves the database open: the lock goes when the process ends.
    _exit(0);
  }
  // Closing the unused ends lets each read see end of file once the other side is gone, rather
  // than block forever.
  close(up[1]);
  close(down[0]);
  toChild_ = down[1];
  char ok = 'n';
  // A failed fork gives -1, and a child that died before answering gives end of file, so neither
  // counts as an answer.
  const bool answered = pid > 0 && read(up[0], &ok, 1) == 1;
  close(up[0]);
  pid_ = pid;
  // A holder that got no lock reaps its child at once and keeps pid_ at -1.
  if (!answered || ok != 'y') Release();
}

// Both fields are reset, so a second call, such as the destructor's after an explicit one, does
// nothing.
void LockHolder::Release() {
  if (toChild_ >= 0) {
    const char c = 'x';
    (void)!write(toChild_, &c, 1);
    close(toChild_);
    toChild_ = -1;
  }
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

LockHolder::~LockHolder() { Release(); }

// Without a busy timeout, BEGIN IMMEDIATE fails at once while any other connection holds a write
// lock; a lock taken here is rolled back, so nothing stays held.
bool CanTakeWriteLock(const QString& path) {
  sqlite3* db = nullptr;
  bool taken = false;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    taken = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (taken) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  // Closed even when opening failed, since the open may still hand back a handle; closing null
  // does nothing.
  sqlite3_close_v2(db);
  return taken;
}

// The schema text, then each table's rows in rowid order, fields ended by '|', NULL as <null>;
// "(cannot open)" when the file cannot be opened.
QString DatabaseDump(const QString& path) {
  sqlite3* db = nullptr;
  QString out;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return QStringLiteral("(cannot open)");
  }
  // Waits up to five seconds for another process's lock instead of failing at once.
  sqlite3_busy_timeout(db, 5000);
  QStringList tables;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master ORDER BY name", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + u'\n';
  }
  sqlite3_finalize(st);
  for (const QString& table : tables) {
    const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
    // sqlite_master also lists indexes, which cannot be selected from, so their statements fail to
    // prepare and are skipped; their schema lines still appear above.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) continue;
    out += table + u':';
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        out += (text ? QString::fromUtf8(text) : QStringLiteral("<null>")) + u'|';
      }
      out += u'\n';
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return out;
}

// The copy comes first: when it fails the file is left in place. An open connection keeps working
// on the unlinked inode.
bool RemoveDatabaseFile(const QString& path, const QString& keep) {
  QFile::remove(keep);
  return QFile::copy(path, keep) && QFile::remove(path);
}

// rename puts a new inode under the name in one step, while an open connection keeps the old one.
bool ReplaceDatabaseFile(const QString& path) {
  const QString copy = path + QStringLiteral(".copy");
  QFile::remove(copy);
  return QFile::copy(path, copy) &&
         std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0;
}

namespace {
// A mount namespace of this process's own, its mounts kept from every other process.
bool ownMounts() {
  // Computed once per process, failure included. Making / recursively private keeps the mounts
  // made here from reaching other namespaces.
  static const bool own = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}
// The folders made read-only here: only those are ever unmounted.
QStringList& readOnlyFolders() {
  static QStringList folders;
  return folders;
}
}  // namespace

// A bind mount takes its read-only flag only through a later remount. The folder is recorded
// before that remount so that the failure path can unmount the bind.
bool MakeFolderReadOnly(const QString& folder) {
  const QByteArray name = QFile::encodeName(folder);
  if (!ownMounts() || mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0) return false;
  readOnlyFolders() << folder;
  struct statvfs fs {};
  if (mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0 ||
      statvfs(name.constData(), &fs) != 0 || (fs.f_flag & ST_RDONLY) == 0) {
    MakeFolderWritable(folder);
    return false;
  }
  return true;
}

void MakeFolderWritable(const QString& folder) {
  // MNT_DETACH unmounts even while files under it are still open.
  if (readOnlyFolders().removeAll(folder) > 0) umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

namespace {
// What a new file in the folder meets: 0 when it can be made (it is removed again), else the
// system's error number.
int newFileError(const QString& folder) {
  const QByteArray name = QFile::encodeName(folder + QStringLiteral("/new-file-check"));
  // O_EXCL makes an existing file of that name count as a failure (EEXIST) rather than be reused
  // and then removed.
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(name.constData());
  return 0;
}

// Flags are read, then written back with FS_IMMUTABLE_FL set or cleared; false when the file
// system or the process's rights refuse either ioctl.
bool setImmutable(const QString& folder, bool on) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (set) {
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return set;
}
}  // namespace

bool MakeFolderImmutable(const QString& folder) {
  if (!setImmutable(folder, true)) return false;
  // An immutable folder refuses new files with EPERM, which confirms the flag took.
  if (newFileError(folder) == EPERM) return true;
  MakeFolderMutable(folder);
  return false;
}

void MakeFolderMutable(const QString& folder) { setImmutable(folder, false); }

namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

mode_t modeOf(const QByteArray& path) {
  struct stat st {};
  // The permission bits, special ones included; 0600 when stat fails, so that is what comeBack
  // later restores.
  return ::stat(path.constData(), &st) == 0 ? st.st_mode & 07777 : 0600;
}
}  // namespace

FolderNotWritableToTheUser::FolderNotWritableToTheUser(const QString& folder, const QString& file)
    : folder_(QFile::encodeName(folder)), file_(QFile::encodeName(file)) {
  // Modes are saved and changed_ set before anything changes, so comeBack restores them even when
  // making the fault fails.
  folderMode_ = modeOf(folder_);
  fileMode_ = modeOf(file_);
  changed_ = true;
  if (::geteuid() == 0) {
    // Root owns the folder: nobody may look into it but not write it, and may write the file.
    asNobody_ = ::chmod(folder_.constData(), 0755) == 0 && ::chmod(file_.constData(), 0666) == 0 &&
                ::setegid(kNoGroup) == 0 && ::seteuid(kNobody) == 0;
  } else {
    ::chmod(folder_.constData(), folderMode_ & ~mode_t(0222));
  }
  // The fault holds only when the effective user cannot write the folder but can still write the
  // database file.
  made_ = ::euidaccess(folder_.constData(), W_OK) != 0 && ::euidaccess(file_.constData(), W_OK) == 0;
  if (!made_) comeBack();
}

FolderNotWritableToTheUser::~FolderNotWritableToTheUser() { comeBack(); }

void FolderNotWritableToTheUser::comeBack() {
  // The effective user goes back before the group, because setegid needs the privilege regained;
  // the flags are cleared, so the destructor after a failed construction does nothing.
  if (!changed_) return;
  // Without root again nothing could be cleaned up, this test's folder included.
  if (::geteuid() != ::getuid() && (::seteuid(::getuid()) != 0 || ::setegid(::getgid()) != 0)) std::abort();
  ::chmod(folder_.constData(), folderMode_);
  ::chmod(file_.constData(), fileMode_);
  changed_ = made_ = asNobody_ = false;
}

void FolderNotWritableToTheUser::LetThemWrite() {
  if (!made_) return;
  if (!asNobody_) {
    ::chmod(folder_.constData(), folderMode_ | 0200);
    return;
  }
  // The saved set-user-ID is still root, so the effective user can rise to chmod the folder and
  // drop again.
  if (::seteuid(0) != 0) std::abort();
  ::chmod(folder_.constData(), 0777);
  if (::seteuid(kNobody) != 0) std::abort();
}

namespace {
// The image files of each folder put on a disk of its own, the one mounted last at the end.
QHash<QString, QStringList>& ownDisks() {
  // First entry is the image made for the folder; later entries are copies mounted on top of it.
  static QHash<QString, QStringList> disks;
  return disks;
}

QString systemProgram(const QString& name) {
  const QString found = QStandardPaths::findExecutable(name);
  // Falls back to the sbin folders, which a non-root PATH often lacks.
  return found.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                         : found;
}

bool runQuietly(const QString& program, const QStringList& arguments) {
  QProcess run;
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(program, arguments);
  // False on a run longer than 30 seconds, a crash or a nonzero exit code.
  return run.waitForFinished(30000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}
}  // namespace

bool PutFolderOnItsOwnDisk(const QString& folder) {
  const QString mkfs = systemProgram(QStringLiteral("mkfs.ext4"));
  const QString mount = systemProgram(QStringLiteral("mount"));
  // 16 << 20 makes a 16 MiB image. -N 128 gives few inodes, so UseUpFilesOnFolderDisk runs out
  // quickly; -d copies the folder's files in, so the database file sits on the new disk once it is
  // mounted over the folder. Connections opened before keep the files underneath.
  if (::geteuid() != 0 || mkfs.isEmpty() || mount.isEmpty() || !ownMounts()) return false;
  static int disks = 0;
  const QString image = QDir::temp().filePath(QStringLiteral("halvion-disk-%1-%2.img").arg(::getpid()).arg(++disks));
  struct stat before {};
  ::stat(QFile::encodeName(folder).constData(), &before);
  QFile file(image);
  // The mount runs in a child, which starts in this process's own mount namespace.
  const bool mounted = file.open(QIODevice::WriteOnly) && file.resize(16 << 20) &&
                       runQuietly(mkfs, {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-N"),
                                         QStringLiteral("128"), QStringLiteral("-d"), folder, image}) &&
                       runQuietly(mount, {QStringLiteral("-o"), QStringLiteral("loop,errors=remount-ro"), image,
                                          folder});
  struct stat after {};
  // A changed device number of the folder shows that the mount covers it.
  if (!mounted || ::stat(QFile::encodeName(folder).constData(), &after) != 0 || after.st_dev == before.st_dev) {
    if (mounted) ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    QFile::remove(image);
    return false;
  }
  ownDisks().insert(folder, {image});
  return true;
}

bool SwapFolderDiskForACopy(const QString& folder, const QString& file) {
  const QString mount = systemProgram(QStringLiteral("mount"));
  if (!ownDisks().contains(folder) || mount.isEmpty()) return false;
  const QByteArray name = QFile::encodeName(file);
  struct stat before {};
  if (::stat(name.constData(), &before) != 0) return false;
  // What the disk holds now, as a block copy reads it: the file system's pages written out first.
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // syncfs writes the folder's file system out, so that the image copied next holds the latest
  // data.
  const bool written = ::syncfs(fd) == 0;
  ::close(fd);
  QStringList& images = ownDisks()[folder];
  // Named after the stack height: the first swap makes "<image>.copy1".
  const QString copy = images.first() + QStringLiteral(".copy%1").arg(images.size());
  QFile::remove(copy);
  if (!written || !QFile::copy(images.first(), copy)) return false;
  if (!runQuietly(mount, {QStringLiteral("-o"), QStringLiteral("loop,errors=remount-ro"), copy, folder})) {
    QFile::remove(copy);
    return false;
  }
  // Recorded before the check below, so that TakeFolderOffItsOwnDisk unmounts the copy whatever
  // the check finds.
  images << copy;
  struct stat after {};
  // A block copy keeps inode numbers: the same inode on another device is what the swap must give.
  return ::stat(name.constData(), &after) == 0 && after.st_dev != before.st_dev && after.st_ino == before.st_ino;
}

bool BreakFolderDisk(const QString& folder) {
  if (!ownDisks().contains(folder)) return false;
  struct stat st {};
  if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return false;
  // The disk's name, as /sys/fs/ext4 lists it (loop3).
  const QString device = QFileInfo(QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev)))
                             .symLinkTarget();
  // With errors=remount-ro, an error reported through this file turns the mount read-only; a new
  // file then meeting EROFS confirms it.
  QFile trigger(QStringLiteral("/sys/fs/ext4/%1/trigger_fs_error").arg(QFileInfo(device).fileName()));
  if (!trigger.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      trigger.write("a failing write, for a test\n") < 0)
    return false;
  return newFileError(folder) == EROFS;
}

namespace {
QString fillerFolder(const QString& folder) { return folder + QStringLiteral("/filler"); }
}  // namespace

bool UseUpFilesOnFolderDisk(const QString& folder) {
  if (!ownDisks().contains(folder) || !QDir().mkdir(fillerFolder(folder))) return false;
  for (int n = 0; n < 100000; ++n) {
    const QByteArray name = QFile::encodeName(fillerFolder(folder) + QStringLiteral("/%1").arg(n));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Success needs both the filler and a file in the folder itself to be refused for space; any
    // other error is false.
    if (fd < 0) return errno == ENOSPC && newFileError(folder) == ENOSPC;
    ::close(fd);
  }
  // 100000 files without running out means the disk's inodes did not run out as expected.
  return false;
}

void FreeFilesOnFolderDisk(const QString& folder) {
  // Removing the filler frees the inodes again.
  if (ownDisks().contains(folder)) QDir(fillerFolder(folder)).removeRecursively();
}

void TakeFolderOffItsOwnDisk(const QString& folder) {
  // Detached at once, the one on top first: a loop device goes with the last file still open on its
  // disk.
  for (const QString& image : ownDisks().take(folder)) {
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    QFile::remove(image);
  }
}
