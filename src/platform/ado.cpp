// Errors, values, the connection, its transactions, the one-value query and the text a read of
// one table runs as. The recordset itself is in ado_recordset.cpp, its reads in ado_loading.cpp.
#include "platform/ado.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/ado_sqlite.h"
#include "platform/ado_statement.h"
#include "platform/vbruntime.h"

namespace {
int gUnlogged = 0;
}  // namespace

DbError::DbError(int number, const QString& description, DbFault fault, const QString& sqliteWords)
    : std::runtime_error(description.toStdString()), number_(number), description_(description), fault_(fault) {
  // Raised here, whoever catches it: the log keeps the description the message box may drop, and
  // SQLite's own words the description left out.
  if (gUnlogged != 0) return;
  if (sqliteWords.isEmpty())
    qCWarning(lcPlatform).noquote() << "database error" << number << "-" << description;
  else
    qCWarning(lcPlatform).noquote() << "database error" << number << "-" << description << "- SQLite's words:"
                                    << sqliteWords;
}

UnloggedDbErrors::UnloggedDbErrors() { ++gUnlogged; }
UnloggedDbErrors::~UnloggedDbErrors() { --gUnlogged; }

namespace {

// The device and inode of the file each open connection's handle opened, taken as it opened it.
// SQLite's own look at a moved file compares the inode at the name alone, so a disk swapped under
// the folder for a block copy of itself, whose file at the name has the same inode, passes it.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
};
struct Identities {
  std::mutex guard;
  std::vector<std::pair<const sqlite3*, FileIdentity>> entries;
};
// Never destroyed: a connection held by a global may close after the statics are gone.
Identities& identities() {
  static auto* all = new Identities;
  return *all;
}

// The file at the name `db` opened, now; none for a handle with no file.
std::optional<FileIdentity> identityAtTheName(sqlite3* db) {
  const char* file = sqlite3_db_filename(db, "main");
  struct stat st {};
  if (!file || !*file || ::stat(file, &st) != 0) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

bool sqliteSaysMoved(sqlite3* db) {
  int moved = 0;
  return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

// The file a handle just opened, as the file at its name: none where SQLite's own look then finds
// another inode at the name than the one it opened.
std::optional<FileIdentity> identityOfTheFileOpened(sqlite3* db) {
  const std::optional<FileIdentity> atTheName = identityAtTheName(db);
  if (!atTheName || sqliteSaysMoved(db)) return std::nullopt;
  return atTheName;
}

void forgetIdentity(const sqlite3* db) {
  const std::lock_guard<std::mutex> guard(identities().guard);
  std::erase_if(identities().entries, [db](const auto& entry) { return entry.first == db; });
}

void rememberIdentity(const sqlite3* db, std::optional<FileIdentity> identity) {
  forgetIdentity(db);
  if (!identity) return;
  const std::lock_guard<std::mutex> guard(identities().guard);
  identities().entries.emplace_back(db, *identity);
}

std::optional<FileIdentity> rememberedIdentity(const sqlite3* db) {
  const std::lock_guard<std::mutex> guard(identities().guard);
  for (const auto& [handle, identity] : identities().entries)
    if (handle == db) return identity;
  return std::nullopt;
}

// Whether the file `db` has open is no longer the one at its name: removed, another file put in
// its place, or another disk mounted over its folder, while the program ran. Its writes then go
// nowhere anybody will read them. One look at the name, as SQLite's own takes: SQLite's (the inode
// at the name against the open file's, or no file there) serves a handle whose file was not
// identified as it opened, and adds nothing to ours for one that was.
bool fileHasMoved(sqlite3* db) {
  if (!db) return false;
  const std::optional<FileIdentity> opened = rememberedIdentity(db);
  if (!opened) return sqliteSaysMoved(db);
  const std::optional<FileIdentity> now = identityAtTheName(db);
  return !now || now->device != opened->device || now->inode != opened->inode;
}

const QString& takenAwayWords() {
  static const QString words = QStringLiteral(
      "the database file was removed or replaced while Halvion was running: close Halvion and start it again");
  return words;
}

// The folder of the file `db` has open, "" where it has none open.
QString databaseFolder(sqlite3* db) {
  const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
  if (!file || !*file) return QString();
  return QFileInfo(QString::fromUtf8(file)).absolutePath();
}

// What the system says to a new file in `folder`, as SQLite makes its journal there beside the
// database for every write: 0 where one can be made (it is removed at once), else its error
// number. This tells what SQLite's "unable to open database file" or "disk I/O error" does not: a
// disk that is read-only (EROFS, also where the kernel made it so after an error and statvfs does
// not say so yet), a folder this user may not write (EACCES, or EPERM for one nobody may), a disk
// with no room for another file. The name is this process's own and new each time, so no file
// already there is ever touched.
int folderRefusal(const QString& folder) {
  static std::atomic<int> tries = 0;
  const QByteArray path =
      QFile::encodeName(QStringLiteral("%1/.halvion-write-check-%2-%3").arg(folder).arg(::getpid()).arg(++tries));
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(path.constData());
  return 0;
}

// What the clerk can do about a fault of the file, its folder or its disk, where SQLite's words do
// not say it, and what follows those words in brackets: the reason the look that decided gave.
// That is SQLite's message where its code decided, the system's where the file made in the folder
// did ("Permission denied"), and nothing where the file was found moved: SQLite then says
// "attempt to write a readonly database", which no file taken away is. No words for any other
// failure.
struct FaultWords {
  QString words;
  QString reason;
  DbFault fault = DbFault::Other;
};

FaultWords faultWords(sqlite3* db, int code, const QString& sqliteWords) {
  const int primary = code & 0xff;
  if (primary != SQLITE_READONLY && primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN && primary != SQLITE_FULL)
    return {};
  if (code == SQLITE_READONLY_DBMOVED || fileHasMoved(db)) return {takenAwayWords(), QString(), DbFault::FileTakenAway};
  const QString full = QStringLiteral("the disk holding the database is full: make room on it, then try again");
  if (primary == SQLITE_FULL) return {full, sqliteWords};
  // Any other refusal may be the folder's or its disk's: a file made there tells which.
  const QString folder = databaseFolder(db);
  const int refused = folder.isEmpty() ? 0 : folderRefusal(folder);
  const QString systemWords = refused == 0 ? QString() : QString::fromLocal8Bit(std::strerror(refused));
  if (refused == EACCES || refused == EPERM)
    return {QStringLiteral("the folder holding the database (\"%1\") may not be written, and Halvion needs to write "
                           "there: make it writable for the user Halvion runs as, then try again")
                .arg(folder),
            systemWords};
  const QString readOnly = QStringLiteral(
      "the database file or the disk it is on is read-only: nothing can be saved until it may be written again");
  if (refused == EROFS) return {readOnly, systemWords};
  if (primary == SQLITE_READONLY) return {readOnly, sqliteWords};
  if (refused == ENOSPC) return {full, systemWords};
  return {};
}

}  // namespace

namespace ado_detail {

SqliteFailure DescribeFailure(sqlite3* db, int rc, int busySeconds) {
  const QString sqliteWords = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  // A primary code alone still tells its kind; the handle's extended one may tell more of it.
  int code = rc;
  if (db && code == (code & 0xff) && (sqlite3_extended_errcode(db) & 0xff) == code) code = sqlite3_extended_errcode(db);
  const int primary = code & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    return {QStringLiteral("the database is locked: another connection or program kept it busy for more "
                           "than %1 seconds (%2)")
                .arg(busySeconds)
                .arg(sqliteWords)};
  const FaultWords told = faultWords(db, code, sqliteWords);
  if (told.words.isEmpty()) return {sqliteWords};
  if (told.reason.isEmpty()) return {told.words, sqliteWords, told.fault};
  return {told.words + QStringLiteral(" (") + told.reason + QStringLiteral(")"),
          told.reason == sqliteWords ? QString() : sqliteWords, told.fault};
}

DbError ProviderError(sqlite3* db, int rc, const QString& context, int busySeconds) {
  const SqliteFailure failure = DescribeFailure(db, rc, busySeconds);
  return DbError(adErrProvider, context + QStringLiteral(": ") + failure.text, failure.fault, failure.sqliteWords);
}

std::optional<QDate> IsoDate(const char* p, qsizetype n) {
  if (n != 10 || p[4] != '-' || p[7] != '-') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const int starts[3] = {0, 5, 8};
  const int lengths[3] = {4, 2, 2};
  for (int k = 0; k < 3; ++k)
    for (int i = starts[k]; i < starts[k] + lengths[k]; ++i) {
      if (p[i] < '0' || p[i] > '9') return std::nullopt;
      parts[k] = parts[k] * 10 + (p[i] - '0');
    }
  const QDate date(parts[0], parts[1], parts[2]);
  if (!date.isValid()) return std::nullopt;
  return date;
}

QByteArray IsoText(const QDate& date) {
  return QByteArray::number(date.year()).rightJustified(4, '0') + '-' +
         QByteArray::number(date.month()).rightJustified(2, '0') + '-' +
         QByteArray::number(date.day()).rightJustified(2, '0');
}

}  // namespace ado_detail

using namespace ado_detail;

// ---- Value ----

namespace {
// VB's day numbers count from 30 December 1899.
const qint64 kVbDayZero = QDate(1899, 12, 30).toJulianDay();
}  // namespace

Value::Value(const QDate& v) {
  if (v.isValid()) {
    kind_ = Kind::Date;
    i_ = v.toJulianDay();
  }
}

QString Value::toText() const {
  switch (kind_) {
    case Kind::Null: return QString();
    case Kind::Integer: return QString::number(i_);
    case Kind::Real: return NumberText(d_);
    case Kind::Text: return s_;
    case Kind::Date: return QDate::fromJulianDay(i_).toString(QStringLiteral("dd/MM/yyyy"));
  }
  return QString();
}

double Value::toDouble() const {
  switch (kind_) {
    case Kind::Null: return 0;
    case Kind::Integer: return double(i_);
    case Kind::Real: return d_;
    case Kind::Text: return Val(s_);
    case Kind::Date: return double(i_ - kVbDayZero);  // VB's CDbl of a date
  }
  return 0;
}

std::optional<QDate> Value::toDate() const {
  if (kind_ == Kind::Date) return QDate::fromJulianDay(i_);
  if (kind_ == Kind::Text) {
    const QByteArray utf8 = s_.toUtf8();
    return IsoDate(utf8.constData(), utf8.size());
  }
  return std::nullopt;
}

bool Value::operator==(const Value& o) const {
  if (kind_ != o.kind_) return false;
  switch (kind_) {
    case Kind::Null: return true;
    case Kind::Integer:
    case Kind::Date: return i_ == o.i_;
    case Kind::Real: return d_ == o.d_;
    case Kind::Text: return s_ == o.s_;
  }
  return false;
}

// ---- Connection ----

namespace {

int execSql(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The database header's page size and page count (bytes 16, 28; the count is valid while the
// change counter at 24 equals the version-valid-for number at 92) against the file's length. Both
// are read through SQLite's own descriptor of the file: closing a descriptor of our own would drop
// every lock this process holds on the file, SQLite's included, and let another writer in.
bool isCutShort(sqlite3* db) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
    return false;
  sqlite3_int64 size = 0;
  if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) return false;
  if (size < 100) return true;
  unsigned char h[100];
  if (file->pMethods->xRead(file, h, sizeof h, 0) != SQLITE_OK) return false;
  auto be32 = [&](int at) {
    return quint32(h[at]) << 24 | quint32(h[at + 1]) << 16 | quint32(h[at + 2]) << 8 | quint32(h[at + 3]);
  };
  const quint32 raw = quint32(h[16]) << 8 | h[17];
  const qint64 pageSize = raw == 1 ? 65536 : raw;
  if (be32(24) != be32(92) || be32(28) == 0) return false;  // no valid count: nothing to compare
  return size < qint64(be32(28)) * pageSize;
}

// The settings every connection works under, on a handle just opened.
int configure(sqlite3* db) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // A rollback journal rather than WAL, so that a plain copy of the one file is a whole back-up.
  // A page cache of 32 MiB in place of SQLite's 2: the indexes the long lists are read from, and
  // the rows a read in an index's order looks up by rowid, stay in memory from one read to the next.
  for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=OFF",
                             "PRAGMA cache_size=-32768"}) {
    const int rc = execSql(db, pragma);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// A database file and the journal SQLite may have left beside it.
void removeDatabaseFile(const QString& path) {
  QFile::remove(path);
  QFile::remove(path + QStringLiteral("-journal"));
}

}  // namespace

Connection::~Connection() {
  // Closing rolls back a transaction left open; nothing is committed on the way out.
  if (!db_) return;
  forgetIdentity(db_);
  sqlite3_close_v2(db_);
}

void Connection::Open(const QString& path, std::optional<int> userVersion) {
  if (db_) raise(adErrIllegalOperation, QStringLiteral("The connection is already open"));
  sqlite3* db = nullptr;
  auto fail = [&](const QString& description, const QString& sqliteWords = QString()) {
    sqlite3_close_v2(db);
    throw DbError(adErrProvider, description, DbFault::Other, sqliteWords);
  };
  const QString what = QStringLiteral("Cannot open the database file \"%1\"").arg(path);
  auto failWith = [&](int rc) {
    const SqliteFailure failure = DescribeFailure(db, rc);
    fail(what + QStringLiteral(": ") + failure.text, failure.sqliteWords);
  };

  // Never SQLITE_OPEN_CREATE: a missing file must stay missing, not become an empty database.
  // A connection is only ever used by the thread that opened it, so SQLite need not take its
  // mutex on every column read, which a long list makes once for each of its rows.
  int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) failWith(rc);
  // The file SQLite has just opened, as the one at its name: what a commit later compares that
  // name's file with.
  const std::optional<FileIdentity> opened = identityOfTheFileOpened(db);
  // SQLite quietly falls back to read-only for a file it may not write; every form writes.
  if (sqlite3_db_readonly(db, "main") != 0) fail(what + QStringLiteral(": the file cannot be written"));
  rc = configure(db);
  if (rc != SQLITE_OK) failWith(rc);
  // Reading the version reads the header too, so a foreign file is refused here.
  int version = -1;
  bool cutShort = false;
  {
    Statement s;
    rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s.st, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(s.st);
      if (rc == SQLITE_ROW) {
        version = sqlite3_column_int(s.st, 0);
        // A file cut short (a copy that stopped, a full disk) opens and reads as if whole until the
        // first missing page; its header, consistent again once a hot journal was rolled back by
        // this read, tells how long it must be. Looked at while the statement still holds the
        // file's read lock, so that no writer changes the header in between.
        cutShort = isCutShort(db);
        rc = SQLITE_OK;
      }
    }
  }
  if (rc != SQLITE_OK) failWith(rc);
  if (userVersion && version != *userVersion)
    fail(what + QStringLiteral(": it is not this program's database (schema version %1, expected %2)")
                    .arg(version)
                    .arg(*userVersion));
  if (cutShort) fail(what + QStringLiteral(": the file is damaged (shorter than its header says)"));
  rememberIdentity(db, opened);
  db_ = db;
  path_ = path;
}

void Connection::Create(const QString& path) {
  if (db_) raise(adErrIllegalOperation, QStringLiteral("The connection is already open"));
  if (QFile::exists(path)) raise(adErrProvider, QStringLiteral("The database file already exists: ") + path);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  const std::optional<FileIdentity> made = rc == SQLITE_OK ? identityOfTheFileOpened(db) : std::nullopt;
  if (rc == SQLITE_OK) rc = configure(db);
  if (rc != SQLITE_OK) {
    const SqliteFailure failure = DescribeFailure(db, rc);
    sqlite3_close_v2(db);
    removeDatabaseFile(path);
    throw DbError(adErrProvider, QStringLiteral("Cannot create the database file \"%1\": %2").arg(path, failure.text),
                  DbFault::Other, failure.sqliteWords);
  }
  rememberIdentity(db, made);
  db_ = db;
  path_ = path;
}

void Connection::BackupTo(const QString& path) const {
  use();
  if (path.isEmpty()) raise(adErrProvider, QStringLiteral("Cannot write a back-up without a file name"));
  // The copy is written under a name of its own and only renamed into place once it is complete,
  // so a failed back-up never leaves a half-written file under the back-up's name.
  const QString part = path + QStringLiteral(".part");
  removeDatabaseFile(part);

  sqlite3* dest = nullptr;
  SqliteFailure error;
  int rc = sqlite3_open_v2(QFile::encodeName(part).constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  if (rc != SQLITE_OK) {
    error = DescribeFailure(dest, rc);
  } else if (sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db_, "main")) {
    rc = sqlite3_backup_step(backup, -1);
    // The step's error, if any, is the finish's too, and its message is then the target's.
    const int finished = sqlite3_backup_finish(backup);
    if (finished != SQLITE_OK) error = DescribeFailure(dest, finished);
    else if (rc != SQLITE_DONE) error = DescribeFailure(nullptr, rc);
  } else {
    error = DescribeFailure(dest, sqlite3_errcode(dest));
  }
  rc = sqlite3_close(dest);
  if (error.text.isEmpty() && rc != SQLITE_OK) error = DescribeFailure(nullptr, rc);
  if (error.text.isEmpty() &&
      std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0)
    error = {QString::fromLocal8Bit(std::strerror(errno))};
  if (!error.text.isEmpty()) {
    removeDatabaseFile(part);
    throw DbError(adErrProvider, QStringLiteral("Cannot write the back-up \"%1\": %2").arg(path, error.text),
                  DbFault::Other, error.sqliteWords);
  }
}

void Connection::Execute(const QString& sql) {
  use();
  const int rc = execSql(db_, sql.toUtf8().constData());
  if (rc != SQLITE_OK) throw ProviderError(db_, rc, QStringLiteral("Cannot run \"%1\"").arg(sql));
}

void Connection::BeginTrans() {
  use();
  if (inTransaction_) raise(adErrIllegalOperation, QStringLiteral("A transaction is already open on this connection"));
  // IMMEDIATE takes the write lock now, so a busy database fails the save before any write.
  const int rc = execSql(db_, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) throw ProviderError(db_, rc, QStringLiteral("Cannot begin a transaction"));
  inTransaction_ = true;
  for (Recordset* rs : recordsets_) rs->journalBegin();
}

void Connection::CommitTrans() { commit(kBusyTimeoutMs / 1000); }

sqlite3* Connection::handle() const { return use(); }

sqlite3* Connection::use() const {
  if (!db_) raise(adErrObjectClosed, QStringLiteral("The connection is not open"));
  if (waiting_)
    raise(adErrIllegalOperation,
          QStringLiteral("The database cannot be used while a save waits for the programs reading it"));
  return db_;
}

// ---- the steps kept while a save waits for readers ----

namespace {
// The commits waiting for readers now, and the steps kept for after them.
int gSavesWaiting = 0;
struct KeptStep {
  QPointer<QObject> context;
  std::function<void()> step;
};
std::vector<KeptStep>& keptSteps() {
  static std::vector<KeptStep> kept;
  return kept;
}

// While one stands, a save waits for readers; the last to go posts the steps kept meanwhile. A
// step posted runs from the event loop once the commit's caller is back in it, and goes with its
// context should that be destroyed first.
struct SaveWait {
  SaveWait() { ++gSavesWaiting; }
  ~SaveWait() {
    if (--gSavesWaiting > 0) return;
    std::vector<KeptStep> kept;
    kept.swap(keptSteps());
    for (KeptStep& k : kept) {
      QObject* context = k.context.data();
      if (!context) continue;
      QMetaObject::invokeMethod(
          context, [context, step = std::move(k.step)] { RunWhenNoSaveWaits(context, step); }, Qt::QueuedConnection);
    }
  }
  SaveWait(const SaveWait&) = delete;
  SaveWait& operator=(const SaveWait&) = delete;
};
}  // namespace

bool SaveWaitsForReaders() { return gSavesWaiting > 0; }

void RunWhenNoSaveWaits(QObject* context, std::function<void()> step) {
  // Also a step posted as one wait ended that comes round inside the next one.
  if (SaveWaitsForReaders()) {
    keptSteps().push_back({context, std::move(step)});
    return;
  }
  step();
}

// The busy handler of a commit that waits for the file's readers: in a rollback journal a
// committing writer holds the lock that lets no new reader in and waits for the readers already
// there to finish. The caller's WhileReadersRead runs between the tries, from the first one on.
struct Connection::ReadersWait {
  Connection* con = nullptr;
  qint64 boundMs = 0;
  const WhileReadersRead* whileWaiting = nullptr;
  QElapsedTimer clock;

  static int wait(void* self, int) {
    auto* w = static_cast<ReadersWait*>(self);
    if (!w->clock.isValid()) w->clock.start();
    const qint64 left = w->boundMs - w->clock.elapsed();
    if (left <= 0) return 0;
    if (w->whileWaiting && *w->whileWaiting) {
      // Nothing may unwind through SQLite, and nothing the caller runs may use the connection.
      w->con->waiting_ = true;
      try {
        (*w->whileWaiting)(std::chrono::milliseconds(left));
      } catch (...) {
        LogSwallowed(lcPlatform, "what a commit does while it waits for readers", std::current_exception());
        w->whileWaiting = nullptr;
      }
      w->con->waiting_ = false;
    }
    sqlite3_sleep(10);
    return 1;
  }
};

void Connection::CommitTrans(std::chrono::milliseconds readersWait, const WhileReadersRead& whileWaiting) {
  use();
  const SaveWait saving;
  ReadersWait wait;
  wait.con = this;
  wait.boundMs = readersWait.count();
  wait.whileWaiting = &whileWaiting;
  sqlite3_busy_handler(db_, &ReadersWait::wait, &wait);
  struct Restore {
    sqlite3* db;
    ~Restore() { sqlite3_busy_timeout(db, kBusyTimeoutMs); }
  } restore{db_};
  commit(int(std::chrono::duration_cast<std::chrono::seconds>(readersWait).count()));
}

void Connection::commit(int busySeconds) {
  use();
  if (!inTransaction_) raise(adErrIllegalOperation, QStringLiteral("No transaction is open on this connection"));
  // SQLite refuses a write met after the file was removed or replaced, but not the commit of writes
  // made before (a bill written, then its sheet printing while the file goes): that commit would
  // store them in a file nobody reads again, gone with this handle or no longer at the name, whose
  // successor lacks them. Undone instead, and told as such a write is.
  if (fileHasMoved(db_)) {
    const DbError error(adErrProvider, QStringLiteral("Cannot save the changes: ") + takenAwayWords(),
                        DbFault::FileTakenAway);
    try {
      RollbackTrans();
    } catch (const DbError&) {
      // Logged as it was raised; the transaction stays open for the caller's own rollback.
    }
    throw error;
  }
  const int rc = execSql(db_, "COMMIT");
  if (rc != SQLITE_OK) {
    const DbError error = ProviderError(db_, rc, QStringLiteral("Cannot save the changes"), busySeconds);
    // After a full disk or an I/O error SQLite may have rolled the transaction back itself; the
    // recordsets then go back too. Otherwise the transaction stays open for a rollback.
    if (sqlite3_get_autocommit(db_)) RollbackTrans();
    throw error;
  }
  inTransaction_ = false;
  const std::vector<Recordset*> all = recordsets_;
  for (Recordset* rs : all) rs->journalDiscard();
  // The file may also go between that look and the commit's own write, which can wait a minute for
  // the file's readers: the changes are then committed, but only into the file this handle has
  // open, and the caller must not take them for saved.
  if (fileHasMoved(db_))
    throw DbError(adErrProvider,
                  QStringLiteral("Cannot save the changes where Halvion will read them: ") + takenAwayWords() +
                      QStringLiteral(" (the changes went only into the file Halvion had open)"),
                  DbFault::FileTakenAway);
}

void Connection::RollbackTrans() {
  use();
  if (!inTransaction_) raise(adErrIllegalOperation, QStringLiteral("No transaction is open on this connection"));
  int rc = SQLITE_OK;
  if (!sqlite3_get_autocommit(db_)) rc = execSql(db_, "ROLLBACK");
  const std::optional<DbError> error =
      rc == SQLITE_OK ? std::nullopt
                      : std::optional<DbError>(ProviderError(db_, rc, QStringLiteral("Cannot undo the changes")));
  inTransaction_ = !sqlite3_get_autocommit(db_);
  // A recordset restored here may re-read itself or close, so walk a copy of the list.
  const std::vector<Recordset*> all = recordsets_;
  for (Recordset* rs : all) rs->journalRollback();
  if (error) throw *error;
}

void Connection::attach(Recordset* rs) {
  if (std::find(recordsets_.begin(), recordsets_.end(), rs) == recordsets_.end()) recordsets_.push_back(rs);
}

void Connection::detach(Recordset* rs) { std::erase(recordsets_, rs); }

// ---- Transaction ----

Transaction::Transaction(std::shared_ptr<Connection> con) : con_(std::move(con)) {
  if (!con_) raise(adErrObjectClosed, QStringLiteral("The connection is not open"));
  con_->BeginTrans();
}

Transaction::~Transaction() {
  if (done_ || !con_->InTransaction()) return;
  try {
    con_->RollbackTrans();
  } catch (const DbError&) {
    // A destructor must not throw; SQLite undoes an unfinished transaction when the connection closes.
  }
}

void Transaction::Commit() {
  if (done_) raise(adErrIllegalOperation, QStringLiteral("The transaction is already committed"));
  con_->CommitTrans();
  done_ = true;
}

void Transaction::Commit(std::chrono::milliseconds readersWait, const Connection::WhileReadersRead& whileWaiting) {
  if (done_) raise(adErrIllegalOperation, QStringLiteral("The transaction is already committed"));
  con_->CommitTrans(readersWait, whileWaiting);
  done_ = true;
}

// ---- one value ----

Value Connection::QueryValue(const QString& sql, const std::vector<Value>& parameters) {
  use();
  Statement s;
  s.prepare(db_, sql.toUtf8(), QStringLiteral("Cannot read \"%1\"").arg(sql));
  for (std::size_t i = 0; i < parameters.size(); ++i) bindValue(s.st, int(i) + 1, parameters[i]);
  const int rc = sqlite3_step(s.st);
  if (rc == SQLITE_DONE) return Value();
  if (rc != SQLITE_ROW) throw ProviderError(db_, rc, QStringLiteral("Cannot read \"%1\"").arg(sql));
  return valueOf(cellOf(s.st, 0), false);
}

// ---- reads of one table ----

QString TableRead::Sql() const {
  QString text = QStringLiteral("SELECT *, rowid FROM ") + QString::fromUtf8(quoteIdentifier(table));
  if (!condition.isEmpty()) text += QStringLiteral(" WHERE ") + condition;
  text += QStringLiteral(" ORDER BY ");
  if (!orderBy.isEmpty()) {
    text += QString::fromUtf8(quoteIdentifier(orderBy)) + QStringLiteral(", ");
    if (!thenBy.isEmpty()) text += QString::fromUtf8(quoteIdentifier(thenBy)) + QStringLiteral(", ");
  }
  return text + QStringLiteral("rowid");
}

TableRead RowByRowIdRead(const QString& table, qint64 rowid) {
  return {.table = table, .condition = QStringLiteral("rowid=?"), .parameters = {Value(rowid)}};
}
