// The words a write the storage refuses is told in, for every fault that has words of its own: the
// headline says what happened and what to do, and what follows it in brackets is the reason the
// look that decided gave. That is SQLite's message where SQLite's code decided (a full database,
// writes refused on the connection), the system's where the file Halvion makes in the folder did (a
// folder it may not write, a read-only disk, a disk with no file left), and nothing where the file
// was found removed or replaced: SQLite then says "attempt to write a readonly database", which
// such a file is not. The log keeps SQLite's message beside a description that leaves it out.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "faults.h"
#include "platform/log.h"
#include "support/fixture.h"

namespace {

enum class Fault {
  Removed,
  Replaced,
  DiskSwapped,
  WritesRefused,
  ReadOnlyMount,
  ReadOnlyAfterAnError,
  FolderNotWritableToTheUser,
  FolderImmutable,
  DiskFull,
  NoFileLeft,
};

struct WordsCase {
  const char* name;
  Fault fault;
  const char* step;      // the step refused, as its description begins
  const char* headline;  // {folder} standing for the program folder
  const char* follows;   // in brackets after the headline, "" for nothing
  const char* logAlso;   // SQLite's words the log adds to the description, "" for none
};
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

const char* const kWrite = "INSERT INTO fault_words VALUES (zeroblob(5000))";
const char* const kWriteRefused = "Cannot run \"INSERT INTO fault_words VALUES (zeroblob(5000))\"";
// A file of the same inode at the name, on another disk: SQLite's own look lets the write through,
// and the commit is refused.
const char* const kCommitRefused = "Cannot save the changes";

bool onItsOwnDisk(Fault fault) {
  return fault == Fault::DiskSwapped || fault == Fault::ReadOnlyAfterAnError || fault == Fault::NoFileLeft;
}

class FaultWordsTest : public HalvionTest, public ::testing::WithParamInterface<WordsCase> {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    exec(QStringLiteral("CREATE TABLE fault_words (x)"));
    // Outside the folder, which some faults put on a disk of its own or keep from being written, and
    // writable to anybody, as the test may go on as another user.
    ASSERT_TRUE(QFile::setPermissions(logDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    logPath = logDir.filePath(QStringLiteral("halvion.log"));
    OpenLogFile(logPath);
    if (onItsOwnDisk(GetParam().fault) && !PutFolderOnItsOwnDisk(folder()))
      GTEST_SKIP() << "no disk of its own for the folder here (not root, no loop device or no mkfs.ext4)";
    con = openDb();
  }
  void TearDown() override {
    con.reset();
    notWritable.reset();
    MakeFolderWritable(folder());
    MakeFolderMutable(folder());
    TakeFolderOffItsOwnDisk(folder());
    OpenLogFile(QString());
    HalvionTest::TearDown();
  }

  // Makes the fault; false where it cannot be made here.
  bool makeTheFault() {
    const QString kept = folder() + QStringLiteral("/kept.mdb");
    switch (GetParam().fault) {
      case Fault::Removed: return RemoveDatabaseFile(dbPath(), kept);
      case Fault::Replaced: return ReplaceDatabaseFile(dbPath());
      case Fault::DiskSwapped: return SwapFolderDiskForACopy(folder(), dbPath());
      case Fault::WritesRefused: RefuseWrites(*con); return true;
      case Fault::ReadOnlyMount: return MakeFolderReadOnly(folder());
      case Fault::ReadOnlyAfterAnError: return BreakFolderDisk(folder());
      case Fault::FolderNotWritableToTheUser:
        notWritable = std::make_unique<FolderNotWritableToTheUser>(folder(), dbPath());
        return notWritable->made();
      case Fault::FolderImmutable: return MakeFolderImmutable(folder());
      case Fault::DiskFull: return FillDisk(*con);
      case Fault::NoFileLeft: return UseUpFilesOnFolderDisk(folder());
    }
    return false;
  }

  // The log's entries of database errors, each from its description on.
  QStringList loggedErrors() const {
    QFile f(logPath);
    QStringList errors;
    if (!f.open(QIODevice::ReadOnly)) return errors;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
      const qsizetype at = line.indexOf(QStringLiteral(" - "));
      if (line.contains(QStringLiteral("database error")) && at >= 0) errors << line.mid(at + 3);
    }
    return errors;
  }

  QTemporaryDir logDir;
  QString logPath;
  std::shared_ptr<Connection> con;
  std::unique_ptr<FolderNotWritableToTheUser> notWritable;
};

TEST_P(FaultWordsTest, TheHeadlineIsFollowedByTheReasonOfTheLookThatDecidedAndTheLogKeepsSQLitesWords) {
  // The transaction begun first, as a bill's is: writes refused on the connection refuse its begin.
  con->BeginTrans();
  if (!makeTheFault()) GTEST_SKIP() << "the fault cannot be made here (not root, or no such mark or mount)";
  QString said;
  try {
    con->Execute(QString::fromLatin1(kWrite));
    con->CommitTrans();
    ADD_FAILURE() << "stored";
  } catch (const DbError& e) {
    said = e.Description();
  }
  const WordsCase& c = GetParam();
  QString says = QString::fromUtf8(c.step) + ": " + QString::fromUtf8(c.headline).replace("{folder}", folder());
  if (*c.follows) says += " (" + QString::fromUtf8(c.follows) + ")";
  EXPECT_EQ(said, says);

  const QString logAlso = QString::fromUtf8(c.logAlso);
  EXPECT_EQ(loggedErrors(), QStringList{logAlso.isEmpty() ? says : says + " - SQLite's words: " + logAlso});
}

const char* const kTakenAway =
    "the database file was removed or replaced while Halvion was running: close Halvion and start it again";
const char* const kReadOnly =
    "the database file or the disk it is on is read-only: nothing can be saved until it may be written again";
const char* const kNotWritable =
    "the folder holding the database (\"{folder}\") may not be written, and Halvion needs to write there: make it "
    "writable for the user Halvion runs as, then try again";
const char* const kFull = "the disk holding the database is full: make room on it, then try again";
const char* const kSQLiteReadOnly = "attempt to write a readonly database";
const char* const kSQLiteCannotOpen = "unable to open database file";

const WordsCase kCases[] = {
    {"FileRemoved", Fault::Removed, kWriteRefused, kTakenAway, "", kSQLiteReadOnly},
    {"FileReplaced", Fault::Replaced, kWriteRefused, kTakenAway, "", kSQLiteReadOnly},
    {"DiskSwappedForABlockCopy", Fault::DiskSwapped, kCommitRefused, kTakenAway, "", ""},
    {"WritesRefused", Fault::WritesRefused, kWriteRefused, kReadOnly, kSQLiteReadOnly, ""},
    {"ReadOnlyMount", Fault::ReadOnlyMount, kWriteRefused, kReadOnly, "Read-only file system", kSQLiteCannotOpen},
    {"ReadOnlyAfterAnError", Fault::ReadOnlyAfterAnError, kWriteRefused, kReadOnly, "Read-only file system",
     kSQLiteCannotOpen},
    {"FolderNotWritableToTheUser", Fault::FolderNotWritableToTheUser, kWriteRefused, kNotWritable,
     "Permission denied", kSQLiteReadOnly},
    {"FolderImmutable", Fault::FolderImmutable, kWriteRefused, kNotWritable, "Operation not permitted",
     kSQLiteCannotOpen},
    {"DiskFull", Fault::DiskFull, kWriteRefused, kFull, "database or disk is full", ""},
    {"NoFileLeft", Fault::NoFileLeft, kWriteRefused, kFull, "No space left on device", kSQLiteCannotOpen},
};
INSTANTIATE_TEST_SUITE_P(Faults, FaultWordsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
