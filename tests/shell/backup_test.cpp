// The database back-up: the folder it starts in and remembers, the copy and its messages, and
// the copies that fail.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "data/employees.h"
#include "framework/mainmenus.h"
#include "globals.h"
#include "shell/copydatabase.h"
#include "shell/frmCopyDB.h"
#include "support/fixture.h"
#include "support/input.h"
#include "support/shown_text.h"

namespace {

// Scripted by copy() before every press of the copy button, so a press made without copy() meets a
// box nobody answers.
const QString kQuestion = QStringLiteral("Do you really want to take Back-up On this Folder");
// Every case of AFailedCopySaysSoAndStoresNothing expects this as a critical box titled "Warning".
const QString kFailed = QStringLiteral("Backup Error! Select Correct Folder");

// The folder goes in exactly as given, blanks included: "  /t " gives "Back-up Successfully stored
// in   /t  this Directory".
QString saved(const QString& folder) {
  return QStringLiteral("Back-up Successfully stored in ") + folder + QStringLiteral(" this Directory");
}

class BackupTest : public HalvionTest {
protected:
  // Employee '7' is the one known row, so a fresh back-up read through employeesIn gives "7".
  void SetUp() override {
    HalvionTest::SetUp();
    gCon = openDb();
    RecordMainMenus(menus);
    target = std::make_unique<QTemporaryDir>();
    exec("INSERT INTO SettingsEmployeeDetails(EmployeeID, FirstName) VALUES ('7', 'Ravi')");
  }

  // Updates every row of SettingsCopyDB; with no row left it changes nothing.
  void store(const QString& folder) { exec("UPDATE SettingsCopyDB SET BackupPath = '" + folder + "'"); }
  QString stored() const { return scalar("SELECT BackupPath FROM SettingsCopyDB"); }
  // Keeps the newest form in form, which copy() clicks and the tests unload.
  frmCopyDB* open() { return form = ShowForm<frmCopyDB>(); }
  // The copy button pressed and the question answered; `then` is the message that must follow.
  void copy(int answer = vbYes, const QString& then = {}, const QString& title = {}, int style = vbOKOnly) {
    // The question is scripted first because it is shown first; answering vbNo must leave the
    // folder empty and nothing stored.
    boxes().expect(kQuestion, QStringLiteral("Back-up"), vbYesNo, answer);
    // With then empty no second box is scripted, so any message after the answer fails the test.
    if (!then.isEmpty()) boxes().expect(then, title, style);
    Click(form->Picture1);
  }
  // The employees a back-up file holds, read through a connection of its own.
  static QString employeesIn(const QString& file) {
    // A connection of its own reads the written file itself, not the database the program has
    // open.
    auto con = std::make_shared<Connection>();
    con->Open(file);
    Recordset rs;
    rs.Open("SELECT EmployeeID FROM SettingsEmployeeDetails", con);
    QStringList ids;
    // Ids are joined in the order the query returns them, e.g. "7,8" after the second back-up.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids << rs.Fields(0).toText();
    return ids.join(',');
  }
  QString backupFile() const { return target->path() + "/backupostrel.mdb"; }
  // Folders are listed too, so a leftover folder or a second file shows up in the comparison.
  QStringList filesInTarget() const { return QDir(target->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

  std::unique_ptr<QTemporaryDir> target;
  frmCopyDB* form = nullptr;
  QStringList menus;
};

TEST_F(BackupTest, TheFirstBackUpStartsAtHomeAndItsFolderIsRememberedUntrimmed) {
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(menus, QStringList{"hide"});
  EXPECT_EQ(gActiveForm.data(), form);
  // The title text carries 20 leading spaces.
  EXPECT_EQ(form->ShockwaveFlash1.GetVariable("Receive"), QString(20, ' ') + "Back-Up Database");
  EXPECT_EQ(form->lblFilesCount.text(), QDir::homePath());
  EXPECT_EQ(form->dirList.Path(), QDir::homePath());
  EXPECT_EQ(form->drvList.itemText(0), "/");
  EXPECT_EQ(form->Label1.text(), "New Back-up Directory Path");
  EXPECT_EQ(form->Picture11.toolTip(), "Click to take Back up on Selected Drive");

  form->dirList.SetPath(target->path());  // the user opens the folder
  EXPECT_EQ(form->lblFilesCount.text(), target->path());
  // Answered No: no file is written and BackupPath stays empty.
  copy(vbNo);
  EXPECT_TRUE(filesInTarget().isEmpty());
  EXPECT_EQ(stored(), "");

  copy(vbYes, saved(target->path()));
  EXPECT_EQ(boxes().pending(), 0);
  EXPECT_EQ(filesInTarget(), QStringList{"backupostrel.mdb"});
  EXPECT_EQ(employeesIn(backupFile()), "7");
  EXPECT_EQ(stored(), target->path());

  // A second back-up replaces the first without asking more; the stored folder with blanks at
  // its ends is the folder trimmed for the copy and kept as it is everywhere else.
  form->Unload();
  exec("INSERT INTO SettingsEmployeeDetails(EmployeeID) VALUES ('8')");
  // Blanks at both ends: the folder list gets the trimmed path, while the label, the message and
  // the stored value keep the blanks.
  const QString padded = "  " + target->path() + " ";
  store(padded);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(form->lblFilesCount.text(), padded);
  EXPECT_EQ(form->dirList.Path(), target->path());
  copy(vbYes, saved(padded));
  EXPECT_EQ(boxes().pending(), 0);
  EXPECT_EQ(employeesIn(backupFile()), "7,8");
  EXPECT_EQ(filesInTarget(), QStringList{"backupostrel.mdb"});
  EXPECT_EQ(stored(), padded);

  // ShockwaveFlash2 closes the form; processEvents lets the unload finish, and the menus are shown
  // again, giving one hide and show pair per opening.
  Click(form->ShockwaveFlash2);
  QCoreApplication::processEvents();
  EXPECT_EQ(LoadedForm<frmCopyDB>(), nullptr);
  EXPECT_EQ(menus, (QStringList{"hide", "show", "hide", "show"}));
}

TEST_F(BackupTest, AnyFileOfTheBackUpsNameIsReplacedByAWorkingDatabase) {
  // Not a database, so the test shows the copy replaces the file rather than opening or appending
  // to it.
  QFile old(backupFile());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an old back-up that is no database");
  old.close();
  store(target->path());
  ASSERT_NE(open(), nullptr);
  copy(vbYes, saved(target->path()));
  EXPECT_EQ(employeesIn(backupFile()), "7");
  EXPECT_EQ(filesInTarget(), QStringList{"backupostrel.mdb"});
}

TEST_F(BackupTest, ACopyWrittenWhileAnotherConnectionWritesHoldsOnlyCommittedRows) {
  // The row '99' is written but never committed on this second connection, and is rolled back only
  // after the copy is made.
  auto other = openDb();
  other->BeginTrans();
  Recordset rs;
  rs.Open(EmployeesRead(), other, adOpenDynamic, adLockOptimistic);
  rs.AddNew();
  rs.SetField(0, QStringLiteral("99"));
  rs.Update();
  EXPECT_TRUE(BackUpDatabase(gCon.get(), backupFile()));
  other->RollbackTrans();
  EXPECT_EQ(employeesIn(backupFile()), "7");
}

TEST_F(BackupTest, AFailedCopySaysSoAndStoresNothing) {
  struct Case {
    const char* name;
    std::function<void()> spoil;  // after the form has opened on the target folder
    const char* loadMessage;                 // shown while the form opens; nullptr: none
  };
  const Case cases[] = {
      {"the folder is gone", [this] { target->remove(); }, nullptr},
      {"the folder was removed before opening", [] {}, "Error:Path not found"},
      {"the folder is really a file",
       [this] {
         target->remove();
         QFile f(target->path());
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       },
       nullptr},
      {"a folder has the back-up's name", [this] { QDir(target->path()).mkdir("backupostrel.mdb"); },
       nullptr},
      {"the database is not open", [] { gCon = std::make_shared<Connection>(); }, nullptr},
  };
  // Each case takes a fresh folder and connection, because one case leaves gCon an unopened
  // Connection and others remove the folder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target = std::make_unique<QTemporaryDir>();
    gCon = openDb();
    const QString folder = target->path();
    store(folder);
    // Here the folder is gone before the form opens, so loading shows "Error:Path not found" while
    // the label still names the stored folder.
    if (c.loadMessage) {
      target->remove();
      boxes().expect(QLatin1String(c.loadMessage), QString(), vbOKOnly);
    }
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(form->lblFilesCount.text(), folder);
    c.spoil();
    // Stored after the form opened, so "before" surviving shows a failed copy wrote nothing to the
    // settings.
    store("before");
    copy(vbYes, kFailed, QStringLiteral("Warning"), vbCritical);
    EXPECT_EQ(boxes().pending(), 0);
    EXPECT_EQ(stored(), "before");
    EXPECT_FALSE(QFileInfo(folder + "/backupostrel.mdb").isFile());
    // Neither the back-up nor a .part file may be left behind.
    EXPECT_FALSE(QFileInfo::exists(folder + "/backupostrel.mdb.part"));
    form->Unload();
    // Removes the plain file that the "really a file" case leaves at the folder's path.
    QFile::remove(folder);
  }
}

TEST_F(BackupTest, AMissingSettingsRowIsALineAfterTheCopyIsReportedStored) {
  store(target->path());
  ASSERT_NE(open(), nullptr);
  exec("DELETE FROM SettingsCopyDB");
  // Without Requery the form's recordset would still stand on the deleted row.
  form->MainRecordset->Requery();
  copy(vbYes,
       saved(target->path()) +
           "\r\nThe folder was not remembered for the next back-up: There is no current row: the recordset stands "
           "before its first row, after its last row or on a deleted row");
  EXPECT_EQ(boxes().pending(), 0);
  // The copy is written even though the folder cannot be remembered.
  EXPECT_EQ(employeesIn(backupFile()), "7");  // written, as the message says
}

TEST_F(BackupTest, AFolderNamedAsMarkupIsShownAndReportedAsWritten) {
  const QString folder = target->path() + "/<h1>BIG</h1>";
  ASSERT_TRUE(QDir().mkpath(folder));
  const struct {
    const char* how;
    std::function<void()> choose;
  } cases[] = {
      {"opened in the folder list", [&] { open()->dirList.SetPath(folder); }},
      {"remembered from the last back-up", [&] {
         store(folder);
         open();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Records the boxes actually drawn, besides the scripted answers.
    const RealBoxesBesideTheScript real;
    c.choose();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->lblFilesCount.text(), folder);
    EXPECT_EQ(form->lblFilesCount.textFormat(), Qt::PlainText);
    EXPECT_TRUE(DrawsTextAsWritten(form->lblFilesCount));

    copy(vbYes, saved(folder));
    EXPECT_EQ(boxes().pending(), 0);
    EXPECT_EQ(employeesIn(folder + "/backupostrel.mdb"), "7");
    EXPECT_EQ(stored(), folder);
    // Exactly two boxes are drawn, and each must be plain text drawn as written, markup included.
    ASSERT_EQ(real.drawn().size(), 2u);  // the question, then the copy stored
    EXPECT_EQ(real.drawn()[1].text, saved(folder));
    for (const DrawnBox& box : real.drawn()) {
      EXPECT_TRUE(box.formatPlain) << box.text.toStdString();
      EXPECT_TRUE(box.asWritten) << box.text.toStdString();
    }
    form->Unload();
  }
}

TEST_F(BackupTest, TheTargetIsTheTrimmedFolderAndTheNameJoinedByOneSlash) {
  struct Case {
    const char* folder;
    const char* target;
  };
  // "/" must give "/backupostrel.mdb" rather than a doubled slash, and a trailing slash or blanks
  // are dropped before the name is joined.
  for (const Case& c : {Case{"/", "/backupostrel.mdb"}, Case{"/srv/backups", "/srv/backups/backupostrel.mdb"},
                        Case{" /srv/backups/ ", "/srv/backups/backupostrel.mdb"}})
    EXPECT_EQ(frmCopyDB::BackupTarget(QLatin1String(c.folder)), QLatin1String(c.target)) << c.folder;
}

}  // namespace
