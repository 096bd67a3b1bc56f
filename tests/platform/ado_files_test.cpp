// Whole database files: which file opens, a new file, and the online back-up.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QObject>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

#include "data/schema.h"
#include "platform/ado_support.h"
#include "platform/waitcursor.h"

namespace {

std::string s(const QString& text) { return text.toStdString(); }

void rawExec(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The employees a file holds, read through a connection of its own.
QString employeesIn(const QString& path) {
  auto other = std::make_shared<Connection>();
  other->Open(path);
  Recordset rs;
  rs.Open("SELECT EmployeeID FROM SettingsEmployeeDetails", other);
  QStringList ids;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids << rs.Fields(0).toText();
  return ids.join(',');
}

// Another program (the sqlite3 shell) begins a write on the file at once, and undoes it: what it
// said when it could not, or "" when it wrote.
QString anotherProgramBeginsAWrite(const QString& path) {
  QProcess shell;
  shell.start(QStringLiteral("sqlite3"), {path, QStringLiteral("BEGIN IMMEDIATE; ROLLBACK;")});
  EXPECT_TRUE(shell.waitForFinished(10000)) << "the sqlite3 shell did not run";
  const QString said = QString::fromUtf8(shell.readAllStandardError()).trimmed();
  return shell.exitCode() == 0 && said.isEmpty() ? QString() : said + QStringLiteral(" ");
}

// The rows of table t a file holds, read through a handle of its own.
QString rowsOf(const QString& path) {
  sqlite3* db = nullptr;
  QString count = "(cannot open)";
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM t", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      count = QString::number(sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return count;
}

using AdoFiles = AdoTest;

// The layer knows no schema: it refuses a file of another version only when its caller names the
// version its files carry.
TEST_F(AdoFiles, TheVersionIsCheckedOnlyWhenTheCallerNamesIt) {
  rawExec(dbPath(), "PRAGMA user_version = 2");
  const struct {
    std::optional<int> version;
    bool opens;
  } cases[] = {{std::nullopt, true}, {2, true}, {kSchemaVersion, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version ? *c.version : -1);
    Connection connection;
    try {
      connection.Open(dbPath(), c.version);
      EXPECT_TRUE(c.opens);
    } catch (const DbError& e) {
      EXPECT_FALSE(c.opens);
      EXPECT_EQ(e.Description(), QStringLiteral("Cannot open the database file \"%1\": it is not this program's "
                                                "database (schema version 2, expected 1)")
                                     .arg(dbPath()));
    }
    EXPECT_EQ(connection.State(), c.opens ? adStateOpen : adStateClosed);
  }
}

TEST_F(AdoFiles, CreateMakesOnlyANewFile) {
  const struct {
    const char* name;
    std::function<QString()> path;
    bool made;
  } cases[] = {
      {"a new file", [this] { return folder() + "/new.mdb"; }, true},
      {"an existing database", [this] { return dbPath(); }, false},
      {"an existing file of another kind",
       [this] {
         writeFile(folder() + "/notes.mdb", "some notes");
         return folder() + "/notes.mdb";
       },
       false},
      {"a folder that is not there", [this] { return folder() + "/gone/new.mdb"; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = c.path();
    const bool existed = QFile::exists(path);
    const QByteArray before = bytesOf(path);
    Connection connection;
    try {
      connection.Create(path);
      EXPECT_TRUE(c.made);
    } catch (const DbError& e) {
      EXPECT_FALSE(c.made);
      EXPECT_EQ(e.Number(), adErrProvider);
      EXPECT_TRUE(e.Description().contains(path)) << s(e.Description());
    }
    EXPECT_EQ(connection.State(), c.made ? adStateOpen : adStateClosed);
    EXPECT_EQ(QFile::exists(path), c.made || existed);
    EXPECT_FALSE(QFile::exists(path + "-journal"));
    if (existed) {
      EXPECT_EQ(bytesOf(path), before);
    }
    if (c.made) {
      // An empty database the connection writes to, and one that opens again.
      connection.Execute("CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('x')");
      Connection again;
      again.Open(path);
      EXPECT_EQ(again.QueryValue("SELECT a FROM t").toText(), "x");
    }
  }
}

TEST_F(AdoFiles, BackupToWritesTheWholeCopyOrNothing) {
  con->Execute("INSERT INTO SettingsEmployeeDetails(EmployeeID) VALUES ('7')");
  const QString target = folder() + "/backup.mdb";
  const struct {
    const char* name;
    std::function<void()> prepare;
    QString path;
    int error;  // 0: the copy is made
  } cases[] = {
      {"a new file", [] {}, target, 0},
      {"a file of that name that is no database", [&] { writeFile(target, "an old back-up"); }, target, 0},
      {"a folder that is not there", [] {}, folder() + "/gone/backup.mdb", adErrProvider},
      {"a folder of that name", [&] { QDir(folder()).mkdir("taken.mdb"); }, folder() + "/taken.mdb", adErrProvider},
      {"no file name", [] {}, QString(), adErrProvider},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(target);
    c.prepare();
    const QFileInfo before(c.path);
    try {
      con->BackupTo(c.path);
      EXPECT_EQ(c.error, 0);
    } catch (const DbError& e) {
      EXPECT_EQ(e.Number(), c.error);
      EXPECT_TRUE(e.Description().contains(c.path)) << s(e.Description());
    }
    if (c.error == 0) {
      EXPECT_EQ(employeesIn(c.path), "7");
    } else {
      EXPECT_EQ(QFileInfo(c.path).exists(), before.exists());
      EXPECT_EQ(QFileInfo(c.path).isDir(), before.isDir());
    }
    EXPECT_FALSE(QFile::exists(c.path + ".part"));
    EXPECT_FALSE(QFile::exists(c.path + ".part-journal"));
  }
  EXPECT_EQ(con->QueryValue("SELECT count(*) FROM SettingsEmployeeDetails").toText(), "1");
}

// What SQLite says reaches the caller, and a closed connection copies nothing.
TEST_F(AdoFiles, ABackUpThatCannotBeWrittenSaysWhy) {
  try {
    con->BackupTo(folder() + "/gone/backup.mdb");
    ADD_FAILURE() << "written";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.Description().contains("unable to open database file")) << s(e.Description());
  }
  Connection closed;
  EXPECT_EQ(ErrorOf([&] { closed.BackupTo(folder() + "/backup.mdb"); }), adErrObjectClosed);
  EXPECT_FALSE(QFile::exists(folder() + "/backup.mdb"));
}

// A connection opened and closed while another of this process holds the write lock: the open
// reads the file through SQLite alone, so nothing of its own closes a descriptor of the file and
// takes SQLite's locks with it.
TEST_F(AdoFiles, AConnectionOpenedAndClosedLeavesTheWriteLockOfAnotherInPlace) {
  con->BeginTrans();
  ASSERT_TRUE(anotherProgramBeginsAWrite(dbPath()).contains("database is locked"));
  {
    Connection other;
    other.Open(dbPath(), kSchemaVersion);
    EXPECT_EQ(other.QueryValue("SELECT count(*) FROM SettingsNewUser").toText(), "1");
  }
  EXPECT_TRUE(anotherProgramBeginsAWrite(dbPath()).contains("database is locked"))
      << "another program began a write while this one's transaction was open";
  con->RollbackTrans();
  EXPECT_EQ(anotherProgramBeginsAWrite(dbPath()), QString());
}

// A write the file or its disk refuses is told in words that say what to do, SQLite's own after
// them where they agree. A file removed or replaced under the connection is told as such, whatever
// SQLite refused the write for, and without SQLite's "attempt to write a readonly database".
TEST_F(AdoFiles, AWriteTheFileOrItsDiskRefusesSaysWhatToDo) {
  const QString moved =
      "the database file was removed or replaced while Halvion was running: close Halvion and start it again";
  const QString readOnly =
      "the database file or the disk it is on is read-only: nothing can be saved until it may be written again "
      "(attempt to write a readonly database)";
  const QString full = "the disk holding the database is full: make room on it, then try again (database or disk "
                       "is full)";
  enum Fault { Removed = 1, Replaced = 2, WritesRefused = 4, DiskFull = 8 };
  const struct {
    const char* name;
    int faults;
    const QString& says;
  } cases[] = {
      {"removed", Removed, moved},
      {"replaced", Replaced, moved},
      {"removed, its writes refused", Removed | WritesRefused, moved},
      {"writes refused", WritesRefused, readOnly},
      {"disk full", DiskFull, full},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder() + "/" + c.name + ".mdb";
    Connection file;
    file.Create(path);
    file.Execute("CREATE TABLE t (x)");
    if (c.faults & Removed) {
      ASSERT_TRUE(QFile::remove(path));
    }
    if (c.faults & Replaced) {
      ASSERT_TRUE(QFile::copy(path, path + ".copy"));
      ASSERT_EQ(std::rename(QFile::encodeName(path + ".copy").constData(), QFile::encodeName(path).constData()), 0);
    }
    if (c.faults & WritesRefused) file.Execute("PRAGMA query_only=1");
    if (c.faults & DiskFull)
      file.Execute("PRAGMA max_page_count=" + file.QueryValue("PRAGMA page_count").toText());
    try {
      file.Execute("INSERT INTO t VALUES (zeroblob(5000))");
      ADD_FAILURE() << "written";
    } catch (const DbError& e) {
      EXPECT_EQ(e.Description(), "Cannot run \"INSERT INTO t VALUES (zeroblob(5000))\": " + c.says);
    }
  }
}

// SQLite refuses a write met after the file was removed or replaced, but commits writes made
// before. Such a commit would store them in a file nobody reads again, so it is refused in the
// words of a file taken away and the writes are undone, in the file the connection has open too.
// Where the file goes only while the commit waits for a reader, after that look, the changes are
// committed into the open file alone, and the commit says so rather than return as saved.
TEST_F(AdoFiles, ACommitIntoAFileRemovedOrReplacedSinceItsWritesSaysSoAndStoresNothingAtTheName) {
  const QString moved =
      "the database file was removed or replaced while Halvion was running: close Halvion and start it again";
  const struct {
    const char* name;
    bool removed;       // else replaced
    bool whileWaiting;  // the file goes while the commit waits for a reader, else before the commit
    QString says;
    QString inTheOpenFile;  // the rows the connection reads afterwards
  } cases[] = {
      {"removed", true, false, "Cannot save the changes: " + moved, "0"},
      {"replaced", false, false, "Cannot save the changes: " + moved, "0"},
      {"removed while waiting", true, true,
       "Cannot save the changes where Halvion will read them: " + moved +
           " (the changes went only into the file Halvion had open)",
       "1"},
      {"replaced while waiting", false, true,
       "Cannot save the changes where Halvion will read them: " + moved +
           " (the changes went only into the file Halvion had open)",
       "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder() + "/" + c.name + ".mdb";
    const QString kept = path + ".kept";
    {
      Connection file;
      file.Create(path);
      file.Execute("CREATE TABLE t (x)");
    }
    Connection file;
    file.Open(path);
    auto move = [&] {
      ASSERT_TRUE(QFile::copy(path, kept));
      if (c.removed) {
        ASSERT_TRUE(QFile::remove(path));
      } else {
        ASSERT_TRUE(QFile::copy(path, path + ".copy"));
        ASSERT_EQ(std::rename(QFile::encodeName(path + ".copy").constData(), QFile::encodeName(path).constData()), 0);
      }
    };
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    if (c.whileWaiting) {
      ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM t;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    file.BeginTrans();
    file.Execute("INSERT INTO t VALUES (1)");
    QString said;
    try {
      if (c.whileWaiting) {
        bool gone = false;
        file.CommitTrans(std::chrono::seconds(10), [&](std::chrono::milliseconds) {
          if (gone) return;
          gone = true;
          move();
          sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        });
        EXPECT_TRUE(gone) << "the commit never waited for the reader";
      } else {
        move();
        file.CommitTrans();
      }
    } catch (const DbError& e) {
      said = e.Description();
    }
    sqlite3_close(reader);
    EXPECT_EQ(said, c.says);
    EXPECT_FALSE(file.InTransaction());
    EXPECT_EQ(file.QueryValue("SELECT count(*) FROM t").toText(), c.inTheOpenFile);
    EXPECT_EQ(rowsOf(c.removed ? kept : path), "0") << "the file at the name holds the changes";
    EXPECT_FALSE(QFile::exists(path + "-journal")) << "a journal was left beside the file at the name";
  }
}

// A commit that waits for the file's readers gives up once its wait is over, as one that waited
// the busy timeout does, and the transaction can then be undone. Meanwhile it hands its caller the
// time left, over and over, shows nothing itself, and refuses every other use of the connection
// from the caller (a statement begun inside SQLite's wait would run under the commit that waits).
TEST_F(AdoFiles, ACommitWaitingForReadersGivesUpOnlyPastItsWaitAndTakesNoOtherWorkMeanwhile) {
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(dbPath().toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM SettingsNewUser;", nullptr, nullptr, nullptr), SQLITE_OK);
  QStringList cursor;
  SetWaitCursorHandler([&](bool shown) { cursor << (shown ? "shown" : "gone"); });
  con->BeginTrans();
  con->Execute("INSERT INTO SettingsEmployeeDetails(EmployeeID, FirstName) VALUES ('7', 'Ravi')");
  Recordset employees;
  employees.Open(TableRead{.table = "SettingsEmployeeDetails"}, con, adOpenDynamic, adLockOptimistic);
  std::vector<qint64> left;
  std::vector<int> refused;
  QElapsedTimer clock;
  clock.start();
  try {
    con->CommitTrans(std::chrono::milliseconds(2500), [&](std::chrono::milliseconds l) {
      left.push_back(l.count());
      if (left.size() > 1) return;
      refused = {ErrorOf([&] { con->QueryValue("SELECT 1"); }),
                 ErrorOf([&] { con->Execute("DELETE FROM SettingsEmployeeDetails"); }),
                 ErrorOf([&] { Recordset rs; rs.Open("SELECT 1", con); }),
                 ErrorOf([&] {
                   employees.MoveFirst();
                   employees.SetField(1, "Anil");
                   employees.Update();
                 }),
                 ErrorOf([&] {
                   employees.CancelUpdate();
                   employees.Requery();
                 }),
                 ErrorOf([&] { con->RollbackTrans(); }),
                 ErrorOf([&] { con->CommitTrans(); }),
                 ErrorOf([&] { con->BackupTo(folder() + "/backup.mdb"); })};
    });
    ADD_FAILURE() << "committed under a reader";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.Description().contains("kept it busy for more than 2 seconds (database is locked)"))
        << s(e.Description());
  }
  EXPECT_GE(clock.elapsed(), 2500) << "gave up after the busy timeout, not the wait";
  SetWaitCursorHandler({});
  EXPECT_EQ(cursor, QStringList()) << "the layer showed a cursor of its own";
  EXPECT_EQ(refused, std::vector<int>(8, adErrIllegalOperation));
  ASSERT_GT(left.size(), 20u) << "the caller was not told of the wait as it went on";
  EXPECT_LE(left.front(), 2500);
  EXPECT_GT(left.front(), 2000);
  EXPECT_TRUE(std::is_sorted(left.rbegin(), left.rend())) << "the time left went up";
  EXPECT_GT(left.back(), 0);
  EXPECT_LE(left.back(), 100);
  con->RollbackTrans();
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  EXPECT_EQ(con->QueryValue("SELECT count(*) FROM SettingsEmployeeDetails").toText(), "0");
  EXPECT_FALSE(QFile::exists(folder() + "/backup.mdb"));
}

// What the caller runs while the commit waits may fail: the wait goes on to its end without it,
// and the commit is done once the reader lets go.
TEST_F(AdoFiles, ACommitWaitingForReadersGoesOnWhenItsCallerFails) {
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(dbPath().toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM SettingsNewUser;", nullptr, nullptr, nullptr), SQLITE_OK);
  con->BeginTrans();
  con->Execute("INSERT INTO SettingsEmployeeDetails(EmployeeID, FirstName) VALUES ('7', 'Ravi')");
  int calls = 0;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(ErrorOf([&] {
              con->CommitTrans(std::chrono::milliseconds(600), [&](std::chrono::milliseconds) {
                ++calls;
                throw std::runtime_error("the note could not be shown");
              });
            }),
            adErrProvider);
  EXPECT_GE(clock.elapsed(), 600);
  EXPECT_EQ(calls, 1);
  con->RollbackTrans();
  // The connection is usable again, and commits once nobody reads.
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  con->BeginTrans();
  con->Execute("INSERT INTO SettingsEmployeeDetails(EmployeeID, FirstName) VALUES ('8', 'Anil')");
  con->CommitTrans(std::chrono::milliseconds(600), [&](std::chrono::milliseconds) { ++calls; });
  EXPECT_EQ(calls, 1) << "a commit with nobody in the way waits for nobody";
  EXPECT_EQ(con->QueryValue("SELECT group_concat(EmployeeID) FROM SettingsEmployeeDetails").toText(), "8");
}

// A commit that waits for a reader holding the file (a handle of its own, in a read), an employee
// added under it. At the first moment of the wait it runs `meanwhile`, then the program's events
// as a note over the wait does, and then the reader lets go when `letGo` says so; a commit that
// gave up is undone before it returns, as a save's transaction is. Whether it stored.
bool CommitPastAReader(Connection& con, const QString& path, bool letGo, const std::function<void()>& meanwhile) {
  sqlite3* reader = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr);
  EXPECT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM SettingsNewUser;", nullptr, nullptr, nullptr), SQLITE_OK);
  con.BeginTrans();
  con.Execute("INSERT INTO SettingsEmployeeDetails(EmployeeID, FirstName) VALUES ('7', 'Ravi')");
  bool first = true;
  bool stored = true;
  try {
    con.CommitTrans(std::chrono::milliseconds(600), [&](std::chrono::milliseconds) {
      if (!std::exchange(first, false)) return;
      meanwhile();
      QCoreApplication::processEvents();
      if (letGo) sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    });
  } catch (const DbError&) {
    stored = false;
    con.RollbackTrans();
  }
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  return stored;
}

// What the program's events would run inside a commit's wait for readers and would read the
// database (a box's look-up as the note takes the focus) is kept for after it: posted once the
// commit returns, stored or given up, it runs once, on a connection usable again, unless the
// object it belongs to is gone by then. Outside such a wait it runs at once; posted as one wait
// ends and come round inside the next, it is kept again.
TEST_F(AdoFiles, AStepKeptWhileACommitWaitsForReadersRunsOnceTheWaitIsOverUnlessItsObjectIsGone) {
  QStringList ran;
  // The step of one box: what it read, and whether it ran inside a wait.
  const auto lookUp = [&](const char* name) {
    return [this, &ran, name] {
      ran << QString::fromLatin1(name) + (SaveWaitsForReaders() ? " inside a wait " : " ") +
                 con->QueryValue("SELECT count(*) FROM SettingsEmployeeDetails").toText();
    };
  };
  for (const bool letGo : {true, false}) {
    SCOPED_TRACE(letGo ? "stored once the reader let go" : "given up past the wait");
    con->Execute("DELETE FROM SettingsEmployeeDetails");
    ran.clear();
    QObject form;
    auto closed = std::make_unique<QObject>();       // gone during the wait
    auto closedAfter = std::make_unique<QObject>();  // gone after the commit, before the events ran
    RunWhenNoSaveWaits(&form, lookUp("at once"));
    bool waiting = false;
    EXPECT_EQ(CommitPastAReader(*con, dbPath(), letGo,
                                [&] {
                                  waiting = SaveWaitsForReaders();
                                  RunWhenNoSaveWaits(&form, lookUp("kept"));
                                  RunWhenNoSaveWaits(closed.get(), lookUp("closed"));
                                  RunWhenNoSaveWaits(closedAfter.get(), lookUp("closed after"));
                                  closed.reset();
                                }),
              letGo);
    EXPECT_TRUE(waiting);
    EXPECT_FALSE(SaveWaitsForReaders());
    EXPECT_EQ(ran, QStringList{"at once 0"}) << "a step ran before the commit was over";
    closedAfter.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{"at once 0", letGo ? "kept 1" : "kept 0"}));
  }

  con->Execute("DELETE FROM SettingsEmployeeDetails");
  ran.clear();
  QObject form;
  ASSERT_TRUE(CommitPastAReader(*con, dbPath(), true, [&] { RunWhenNoSaveWaits(&form, lookUp("kept")); }));
  ASSERT_TRUE(CommitPastAReader(*con, dbPath(), true, [] {}));  // its events run the step posted
  EXPECT_EQ(ran, QStringList()) << "a step ran inside the second wait";
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, QStringList{"kept 2"});
}

}  // namespace
