// The database file removed under the running program, met by a record save, a cancellation and
// the back-up: each says that the file was removed or replaced and that Halvion must be started
// again (in the words its own message carries them), and nothing is written.
#include <QFileInfo>
#include <QTemporaryDir>

#include "billing/labxray/testcancelform.h"
#include "billing/outpatient/frmCancelBill.h"
#include "faults.h"
#include "shell/frmCopyDB.h"
#include "shell/users_support.h"

namespace {

const char* const kRemoved =
    "the database file was removed or replaced while Halvion was running: close Halvion and start it again "
    "(attempt to write a readonly database)";

class RemovedFileTest : public UsersTest {
protected:
  // Removes the file; the program's connection goes on with the one it opened.
  void removeTheFile() { ASSERT_TRUE(RemoveDatabaseFile(dbPath(), folder() + "/kept.mdb")); }
  // What the program's connection holds.
  QString held(const char* sql) const { return gCon->QueryValue(QString::fromLatin1(sql)).toText(); }
  // The boxes a click shows, none of them scripted.
  std::vector<ShownBox> shownBy(QWidget& button) {
    boxes().allowAny(vbYes);
    boxes().clearShown();
    Click(button);
    boxes().strict();
    return boxes().shown();
  }
};

TEST_F(RemovedFileTest, ARecordSaveSaysSoAndKeepsTheNewRowPending) {
  addUser("tumbo");
  open();
  clickNew();
  fill("kip", "pw", "pw", 0);
  removeTheFile();
  const std::vector<ShownBox> shown = shownBy(form->Picture9);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].prompt, QString("Cannot add the row: ") + kRemoved);
  EXPECT_EQ(mode(), "edit");
  EXPECT_EQ(held("SELECT group_concat(UserName) FROM SettingsNewUser"), "tumbo");
}

// The out-patient cancellation shows the database's words alone; the laboratory one its
// "Database Error" box with the words on a second line.
TEST_F(RemovedFileTest, ACancellationSaysSoAndMarksNothing) {
  exec("INSERT INTO OutPatientPrintDetails VALUES "
       "(5, '2026-12-09', '70', '', '', '', '', '', '', '70', 'Mini', 'OP5', 'Available');"
       "INSERT INTO LabPrintDetails VALUES (5, '2026-12-03', 'CBC', '150', '0', '150', '150', 'Tara', 'OP21', "
       "'Available')");
  struct Case {
    const char* name;
    std::function<QWidget*()> open;  // the form with bill 5 shown; its cancel button
    const char* says;
    const char* title;
    const char* table;
  };
  const Case cases[] = {
      {"out-patient",
       [] {
         auto* f = ShowForm<frmCancelBill>();
         TypeKeys(f->cmbBillNumber, "5");
         return static_cast<QWidget*>(&f->Picture1);
       },
       "Cannot change the row: ", "", "OutPatientPrintDetails"},
      {"laboratory",
       [] {
         auto* f = ShowForm<frmCancelLabBill>();
         TypeKeys(f->cmbBillNumber, "5");
         return static_cast<QWidget*>(&f->Picture1);
       },
       "Database Error. Please Check the database and try again\r\nCannot change the row: ", "Database Error",
       "LabPrintDetails"},
  };
  removeTheFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* cancel = c.open();
    const std::vector<ShownBox> shown = shownBy(*cancel);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt, "Do you Wish to Cancel ( Delete ) the Current Bill");
    EXPECT_EQ(shown[1].prompt, QString(c.says) + kRemoved);
    EXPECT_EQ(shown[1].title, c.title);
    EXPECT_EQ(held(QStringLiteral("SELECT group_concat(BillDelete) FROM %1").arg(c.table).toLatin1().constData()),
              "Available");
  }
}

// The copy is written from the file the program has open, and said to be stored; the second line
// says why its folder was not remembered.
TEST_F(RemovedFileTest, TheBackUpIsWrittenAndItsSecondLineSaysSo) {
  QTemporaryDir target;
  auto* f = ShowForm<frmCopyDB>();
  ASSERT_TRUE(f);
  f->dirList.SetPath(target.path());
  removeTheFile();
  const std::vector<ShownBox> shown = shownBy(f->Picture1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].prompt, "Back-up Successfully stored in " + target.path() +
                                 " this Directory\r\nThe folder was not remembered for the next back-up: "
                                 "Cannot change the row: " +
                                 kRemoved);
  EXPECT_TRUE(QFileInfo(target.path() + "/backupostrel.mdb").isFile());
}

}  // namespace
